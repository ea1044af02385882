// The layering check itself: each rule flags a small tree or graph that
// breaks it, and lets the one that keeps it pass.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/layering/layering_check.h"
#include "tests/support/scratch_dir.h"

namespace {

using layering::ForbiddenIncludes;
using layering::ForbiddenLinks;
using layering::ReadLinkGraph;

// Sends the text through ReadLinkGraph, so the link tests also cover the parser and its handling
// of the build's markers, not just the walk over the graph.
layering::LinkGraph Graph(const std::string& text) {
    std::istringstream in(text);
    return ReadLinkGraph(in);
}

// The link lines as the build writes them, with CMake's own markers.
const char* const kCleanGraph =
    "cvorven_text\t\n"
    "cvorven_document\tcvorven_text\n"
    "cvorven_ladder\tcvorven_doc;::@(0x5581)\n"
    "cvorven_comm\tcvorven_doc;$<LINK_ONLY:Threads::Threads>\n"
    "cvorven_ui\tcvorven_text;Qt6::Widgets\n"
    "cvorven_shell\tcvorven_ui;cvorven_comm\n";

// cvorven_doc has no line of its own here, yet the libraries that link it pass: a missing line is
// a fault for a model named in the second argument, not for a library met on the way. cvorven_ui
// and cvorven_shell may reach Qt because they are not in that list.
TEST(LayeringLinks, ModelLibrariesOfACleanGraphPass) {
    EXPECT_EQ(ForbiddenLinks(Graph(kCleanGraph), {"cvorven_text", "cvorven_document", "cvorven_ladder", "cvorven_comm"}),
              std::vector<std::string>{});
}

TEST(LayeringLinks, QtOrTheWindowLayerReachedAnyWayIsNamedWithItsChain) {
    struct Case {
        const char* graph;
        const char* model;  // the library checked
        // The exact lines expected; an empty list means the graph must pass.
        std::vector<std::string> faults;
    };
    // The chain ends at the first forbidden library. In the first case cvorven_ui itself links
    // Qt6::Widgets, but one line naming cvorven_ui is expected and none for Qt.
    const Case cases[] = {
        {"cvorven_document\tcvorven_ui\ncvorven_ui\tQt6::Widgets\n", "cvorven_document",
         {"cvorven_document links cvorven_ui: cvorven_document -> cvorven_ui"}},
        // Through a window library, a private dependency and a folder marker.
        {"cvorven_params\t$<LINK_ONLY:cvorven_shell>\ncvorven_shell\tcvorven_ui::@(0x1)\ncvorven_ui\t\n",
         "cvorven_params", {"cvorven_params links cvorven_ui: cvorven_params -> cvorven_shell -> cvorven_ui"}},
        {"cvorven_comm\tcvorven_helper\ncvorven_helper\tQt6::Core\n", "cvorven_comm",
         {"cvorven_comm links Qt6::Core: cvorven_comm -> cvorven_helper -> Qt6::Core"}},
        {"cvorven_document\t/usr/lib/x86_64-linux-gnu/libQt6Gui.so.6\n", "cvorven_document",
         {"cvorven_document links /usr/lib/x86_64-linux-gnu/libQt6Gui.so.6: cvorven_document -> "
          "/usr/lib/x86_64-linux-gnu/libQt6Gui.so.6"}},
        // A cycle ends, and a library the graph lacks is a fault, not a pass.
        {"cvorven_document\tcvorven_text\ncvorven_text\tcvorven_doc\n", "cvorven_document", {}},
        {"cvorven_text\t\n", "cvorven_document", {"cvorven_document: no link information (is the link graph out of date?)"}},
    };
    for (const Case& c : cases) {
        // The cases share one assertion, so a failure needs the graph text to tell which of them
        // broke.
        SCOPED_TRACE(c.graph);
        EXPECT_EQ(ForbiddenLinks(Graph(c.graph), {c.model}), c.faults);
    }
}

TEST(LayeringIncludes, WindowHeadersOutsideTheWindowCodeAreFlagged) {
    ScratchDir dir;
    namespace fs = std::filesystem;
    // Creates the parent folders before writing, so that a case can name a nested path directly.
    const auto put = [&](const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(dir.file(path)).parent_path());
        dir.put(path, text);
    };
    put("document/records.h", "#pragma once\n#include \"ui/window.h\"\n");
    put("ladder/scan.cpp", "// #include <QWidget> is only a comment\n#include <cstring>\n  #  include <QString>\n");
    put("tests/params/test_x.cpp", "#include <QtCore/QList>\n");
    put("bench/comm/bench_y.cpp", "#include <QtGlobal>\n");
    // Window code may.
    put("ui/dc.cpp", "#include <QPainter>\n");
    put("ladder/gui/editor.cpp", "#include \"ui/window.h\"\n#include <QWidget>\n");
    put("shell/frame.h", "#include \"ui/frame.h\"\n");
    put("tests/ladder_gui/test_editor.cpp", "#include \"ui/test_seam.h\"\n");
    put("tests/support/gui/main.cpp", "#include <QApplication>\n");
    put("bench/shell/bench_startup.cpp", "#include \"ui/application.h\"\n");
    // The layer's own headers: only ui/ and the tests.
    put("ui/frame.cpp", "#include \"ui/internal.h\"\n#include \"ui/native.h\"\n");
    put("tests/params_gui/test_z.cpp", "#include \"ui/native.h\"\n");
    // shell/ may include ui/frame.h, as above, but not the layer's own headers, so being window
    // code is not enough for this rule.
    put("shell/recent.cpp", "#include \"ui/native.h\"\n");
    put("ladder/gui/paint.cpp", "#include \"ui/seam_internal.h\"\n");
    put("bench/shell/bench_z.cpp", "#include \"ui/internal.h\"\n");
    // Neither a build tree nor a file that is no source is read.
    put("build/test/moc_x.cpp", "#include <QObject>\n");
    put("docs/notes.md", "#include <QObject>\n");
    // Near misses for a Qt match: a path with a capital Q after the folder, and a standard header
    // that starts with a small q.
    put("document/quaint.h", "#include \"document/Query.h\"\n#include <queue>\n");

    // Compares the whole list, so a fault too many fails as well as one too few. The lines are
    // expected in path order, not in the order the files were written above.
    EXPECT_EQ(ForbiddenIncludes(dir.path()), (std::vector<std::string>{
                                                 "bench/comm/bench_y.cpp:1: includes <QtGlobal>",
                                                 "bench/shell/bench_z.cpp:1: includes \"ui/internal.h\"",
                                                 "document/records.h:2: includes \"ui/window.h\"",
                                                 "ladder/gui/paint.cpp:1: includes \"ui/seam_internal.h\"",
                                                 "ladder/scan.cpp:3: includes <QString>",
                                                 "shell/recent.cpp:1: includes \"ui/native.h\"",
                                                 "tests/params/test_x.cpp:1: includes <QtCore/QList>",
                                             }));
}

// The program the CTest check runs: a fault of either kind fails it.
TEST(LayeringProgram, FailsOnEitherFaultAndPassesWithout) {
    ScratchDir dir;
    std::filesystem::create_directories(dir.file("text"));
    dir.put("text/gbk.h", "#include <cstdint>\n");
    const std::string clean = dir.put("clean.txt", "cvorven_text\t\n");
    const std::string linksUi = dir.put("ui.txt", "cvorven_text\tcvorven_ui\n");
    // Returns the exit code with what the program printed to standard output; messages it sends to
    // standard error are not captured.
    const auto run = [&](const std::string& links) {
        // The quotes keep a path with spaces as one argument, since popen hands the command to a
        // shell.
        const std::string command = std::string(LAYERING_CHECK) + " '" + links + "' '" + dir.path() + "' cvorven_text";
        FILE* p = popen(command.c_str(), "r");
        std::string out;
        std::array<char, 256> buf;
        while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
        // pclose returns a wait status, not an exit code. A run that did not exit normally becomes
        // -1, which matches none of the expectations below.
        const int status = pclose(p);
        return std::make_pair(WIFEXITED(status) ? WEXITSTATUS(status) : -1, out);
    };
    EXPECT_EQ(run(clean), std::make_pair(0, std::string()));
    EXPECT_EQ(run(linksUi), std::make_pair(1, std::string("cvorven_text links cvorven_ui: cvorven_text -> cvorven_ui\n")));
    // Overwrites the harmless header while the link graph stays clean, so the exit code 1 can come
    // only from the include check.
    dir.put("text/gbk.h", "#include <QByteArray>\n");
    EXPECT_EQ(run(clean), std::make_pair(1, std::string("text/gbk.h:1: includes <QByteArray>\n")));
    // An unreadable graph gives 2, distinct from the 1 for faults, so a broken setup cannot be
    // taken for a broken rule.
    EXPECT_EQ(run(dir.file("missing.txt")).first, 2);
}

}  // namespace
