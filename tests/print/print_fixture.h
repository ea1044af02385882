// print_fixture.h - what the print dialog suites share: clean records with a
// blank ladder, an owner window, stand-in page bodies, and the output of
// poppler's tools that read a PDF back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "document/mode_flags.h"
#include "document/records.h"
#include "gui/modules.h"
#include "print/page_bodies.h"
#include "tests/params_gui/params_gui_fixture.h"
#include "tests/support/records_reset.h"
#include "tests/support/scratch_dir.h"
#include "ui/cp936.h"
#include "ui/dialog.h"
#include "ui/module.h"
#include "ui/test_seam.h"
#include "ui/window.h"

namespace printtest {

using paramsgui::Gbk;

// Stand-ins for the page bodies: each draws one text naming its kind and
// the page's first row, so the PDF shows which body drew which page.
inline void StandInBody(PrintPage& page, const char* kind) {
    const std::string text = std::string(kind) + " " + std::to_string(page.PageFirstRow + 1);
    page.Canvas.Text(page.Map.TextX(24), page.Map.Y(page.RowOrigin, 24), text);
}
inline const PageBodies kStandInBodies{
    [](PrintPage& p) { StandInBody(p, "LADDER"); },
    [](PrintPage& p) { StandInBody(p, "PARAMS"); },
    [](PrintPage& p) { StandInBody(p, "BLOCKS"); },
    nullptr,
};

// The parameter windows' fixture (clean records, the library, an owner
// window, Run) with a blank ladder and the print options all on.
class PrintWindowTest : public paramsgui::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        std::memset(&Ladder.LadderCells[1], ' ', kLadderCellCount);
        Params.SelectedParamCount = kParamCount;
        PrintOptions = {1, 40, 1, 1, 1, 1};
    }
    // Program line `line` (0-based) uses contact I1.
    static void Use(int line) {
        LineCell(line, 0) = 'I';
        LineCell(line, 1) = '1';
    }

    ScratchDir scratch_;
};

// The standard output of a command, "" when it fails.
inline std::string Capture(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe.get())) > 0) out.append(buf.data(), n);
    return out;
}

}  // namespace printtest
