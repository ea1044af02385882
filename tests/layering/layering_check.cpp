// layering_check.cpp - walks the build's link graph and the source tree.
#include "tests/layering/layering_check.h"

#include <deque>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace layering {

namespace {

// A link item as CMake lists it, reduced to the target or library name:
// $<LINK_ONLY:x> marks a static library's private dependency, and items
// starting with "::@" mark the folder a target_link_libraries call came from.
std::string LinkName(std::string item) {
    const std::string linkOnly = "$<LINK_ONLY:";
    if (item.rfind(linkOnly, 0) == 0 && item.back() == '>') item = item.substr(linkOnly.size(), item.size() - linkOnly.size() - 1);
    const auto marker = item.find("::@");
    if (marker != std::string::npos) item.erase(marker);
    return item;
}

bool IsForbidden(const std::string& name) {
    if (name == "cvorven_ui") return true;
    if (name.rfind("Qt6::", 0) == 0 || name.rfind("Qt::", 0) == 0) return true;
    const std::string file = fs::path(name).filename().string();
    return file.rfind("libQt", 0) == 0;  // a Qt library named by its path
}

}  // namespace

LinkGraph ReadLinkGraph(std::istream& in) {
    LinkGraph graph;
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        std::vector<std::string>& links = graph[line.substr(0, tab)];
        std::stringstream items(line.substr(tab + 1));
        std::string item;
        while (std::getline(items, item, ';')) {
            item = LinkName(item);
            if (!item.empty()) links.push_back(item);
        }
    }
    return graph;
}

std::vector<std::string> ForbiddenLinks(const LinkGraph& graph, const std::vector<std::string>& models) {
    std::vector<std::string> found;
    for (const std::string& model : models) {
        if (!graph.count(model)) {
            found.push_back(model + ": no link information (is the link graph out of date?)");
            continue;
        }
        // Breadth first, so each report names a shortest chain.
        std::map<std::string, std::string> cameFrom{{model, ""}};
        std::deque<std::string> queue{model};
        std::set<std::string> reported;
        while (!queue.empty()) {
            const std::string at = queue.front();
            queue.pop_front();
            const auto it = graph.find(at);
            if (it == graph.end()) continue;  // a system library: no further links known
            for (const std::string& next : it->second) {
                if (cameFrom.count(next)) continue;
                cameFrom[next] = at;
                if (IsForbidden(next)) {
                    std::string chain = next;
                    for (std::string step = at; !step.empty(); step = cameFrom[step]) chain = step + " -> " + chain;
                    found.push_back(model + " links " + next + ": " + chain);
                    continue;
                }
                queue.push_back(next);
            }
        }
    }
    return found;
}

// The window layer and the tests may include the layer's own headers.
bool IsLayerOrTest(const fs::path& relative) {
    const fs::path top = *relative.begin();
    return relative.has_parent_path() && (top == "ui" || top == "tests");
}

bool IsWindowCode(const fs::path& relative) {
    std::vector<std::string> parts;
    for (const fs::path& part : relative.parent_path()) parts.push_back(part.string());
    // Tests and benchmarks of window code are window code.
    if (!parts.empty() && (parts.front() == "tests" || parts.front() == "bench")) parts.erase(parts.begin());
    if (parts.empty()) return false;
    static const std::set<std::string> kWindowFolders = {"ui", "gui", "print", "shell", "app"};
    if (kWindowFolders.count(parts.front())) return true;
    // A test folder of a window library may be named like tests/ladder_gui.
    const std::string& top = parts.front();
    if (top.size() > 4 && top.compare(top.size() - 4, 4, "_gui") == 0) return true;
    for (const std::string& part : parts)
        if (part == "gui") return true;
    return false;
}

std::vector<std::string> ForbiddenIncludes(const fs::path& root) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    static const std::regex kWindowHeader(R"(^(ui/.*|Qt[A-Za-z]*/.*|Q[A-Z][A-Za-z0-9]*|Qt[A-Za-z]*))");
    static const std::regex kLayerOwnHeader(R"(^ui/(native|[A-Za-z0-9_]*internal)\.h$)");
    static const std::set<std::string> kSources = {".h", ".hpp", ".cpp", ".cc", ".cxx", ".c"};
    std::vector<std::string> found;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), root);
        const std::string name = it->path().filename().string();
        if (it->is_directory()) {
            // Build trees and hidden folders hold no code of ours.
            if (name.front() == '.' || (relative.parent_path().empty() && name == "build")) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || !kSources.count(it->path().extension().string())) continue;
        const bool windowCode = IsWindowCode(relative);
        const bool layerOrTest = IsLayerOrTest(relative);
        if (windowCode && layerOrTest) continue;
        std::ifstream in(it->path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, kInclude)) continue;
            const std::string header = m[2].str();
            if ((!windowCode && std::regex_match(header, kWindowHeader)) ||
                (!layerOrTest && std::regex_match(header, kLayerOwnHeader)))
                found.push_back(relative.string() + ":" + std::to_string(number) + ": includes " + m[1].str() + header +
                                (m[1] == "<" ? ">" : "\""));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace layering
