// main.cpp - layering_check LINKS ROOT MODEL...: fails, naming each fault,
// when a model library links Qt or the window layer, or a file outside the
// window code includes a ui/ or Qt header.
#include <fstream>
#include <iostream>

#include "tests/layering/layering_check.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: layering_check LINKS ROOT MODEL...\n";
        return 2;
    }
    std::ifstream links(argv[1]);
    if (!links) {
        std::cerr << argv[1] << ": cannot read the link graph\n";
        return 2;
    }
    const layering::LinkGraph graph = layering::ReadLinkGraph(links);
    std::vector<std::string> faults = layering::ForbiddenLinks(graph, {argv + 3, argv + argc});
    for (const std::string& include : layering::ForbiddenIncludes(argv[2])) faults.push_back(include);
    for (const std::string& fault : faults) std::cout << fault << "\n";
    return faults.empty() ? 0 : 1;
}
