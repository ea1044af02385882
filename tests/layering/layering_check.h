// layering_check.h - the rules that keep the model free of the window layer
// and the layer's Qt objects inside it: what a model library links, which
// files include window headers, and which include the layer's own headers.
#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace layering {

// Each library target of the build and what it links directly, as the build
// itself records it: one line a target, "name<TAB>lib;lib;...".
using LinkGraph = std::map<std::string, std::vector<std::string>>;
LinkGraph ReadLinkGraph(std::istream& in);

// One line for each model library that reaches Qt or cvorven_ui, with the
// chain that brings it in; also one for a model library the graph lacks.
std::vector<std::string> ForbiddenLinks(const LinkGraph& graph, const std::vector<std::string>& models);

// Whether a file (path relative to the source root) is window code and may
// include ui/ and Qt headers.
bool IsWindowCode(const std::filesystem::path& relative);

// One line ("path:line: includes <header>") for each ui/ or Qt header that a
// file outside the window code includes, and for each of the window layer's
// own headers (ui/native.h, ui/*internal.h) that a file outside ui/ and the
// tests includes.
std::vector<std::string> ForbiddenIncludes(const std::filesystem::path& root);

}  // namespace layering
