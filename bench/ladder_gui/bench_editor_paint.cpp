// The editor's paint of one full page into a memory image at 1920 x 1080
// (15 ladder rows, every cell, comment texts, labels, running colours, panel
// and a two-part value box; target <= 2 ms), and of a parameter page.
//
//   bench_editor_paint [runs]              prints the median and the worst paint
//   bench_editor_paint --screenshots DIR   saves the frame at 1024 x 768 with the
//                                          ladder (programming and simulating)
//                                          and with the parameter view as PNG files
// It runs on the display the environment names (QT_QPA_PLATFORM=offscreen for none).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/ladder_lines.h"
#include "document/channels.h"
#include "document/function_blocks.h"
#include "document/mode_flags.h"
#include "document/records.h"
#include "document/shell_state.h"
#include "ladder/gui/editor.h"
#include "ladder/rows.h"
#include "ladder/sim_state.h"
#include "shell/app.h"
#include "shell/frame.h"
#include "ui/messaging.h"
#include "ui/test_seam.h"

namespace {

void Send(unsigned code) { ui::SendNotify(WindowHandles.ActiveChildHwnd, ui::WM_USER, code, kEditorMark); }

// Every cell used, links, comment rows with four texts, every label long.
void FixtureLadder() {
    static const char* contacts[] = {"I1m2T3", "c4G1h2", "F3- D ", "d Q1I7", "M9MAi5"};
    static const char* coils[] = {"\x03Q1", "\xEFM3", "\xF5T2", "PC1", "\x03G2", "\x03H3", "\x03" "F1"};
    for (int line = 0; line < kProgramLines; ++line) {
        PutProgramLine(line, contacts[line % 5], coils[line % 7]);
        if (line % 3 == 1) LineLink(line, 2) = kLinkUp;
        if (line % 4 == 2) LineLink(line, 5) = kLinkUp;
    }
    Ladder.CommentLineCount = 3;
    for (int row : {2, 6, 9}) {
        Ladder.RowIsComment[row] = 1;
        for (int t = 0; t < kCommentTextsPerRow; ++t)
            std::snprintf(Ladder.CommentTexts[row][t], kCommentTextSize, "comment row %d, text %d: the pump starts", row, t + 1);
    }
    for (int i = 0; i < kDeviceLabelCount; ++i) std::snprintf(Ladder.DeviceLabelTable[i], kDeviceLabelSize, "LABEL%02d-LONG", i);
    Timer(2).setMode(7);
    Timer(2).setTimeBases(1, 2);
    Timer(2).setPreset(125);
    Timer(2).setSecondPreset(40);
    RelinkLadder();
}

MyEditChild* StartEditor(MyApp& app, bool ladder) {
    app.InitMainWindow();
    if (!app.Frame()->Create()) return nullptr;
    app.Frame()->Show();
    DocumentState.DocIsLadder = ladder;
    app.Frame()->Client().InitNewDocument();
    return dynamic_cast<MyEditChild*>(EditorWindow);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Measure(MyEditChild& editor, const char* what, int runs) {
    ui::Bitmap page(1920, 1080);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        EditorView.RepaintAll = 1;
        ui::MemoryDC dc(page);
        const auto start = std::chrono::steady_clock::now();
        editor.Paint(dc, true, {0, 0, 1920, 1080});
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("%s: median %.3f ms, worst %.3f ms over %d paints\n", what, Median(times),
                *std::max_element(times.begin(), times.end()), runs);
}

}  // namespace

int main(int argc, char** argv) {
    const bool shots = argc > 2 && std::strcmp(argv[1], "--screenshots") == 0;
    const int runs = !shots && argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    if (!PrepareProgramStart()) return 1;
    MyFrame::SplashWait = std::chrono::milliseconds(0);
    MyApp app(argc, argv);
    // The benchmark's page is a 1920 x 1080 screen's; the screenshots are of a
    // 1024 x 768 one, the smallest the editor is laid out for.
    if (!shots) ui::test::SetScreen(1920, 1080, 96);
    else ui::test::SetScreen(1024, 768, 96);
    MyEditChild* editor = StartEditor(app, true);
    if (!editor) return 1;
    FixtureLadder();
    Send(EditorCmdEnterView);

    if (shots) {
        const std::string dir = argv[2];
        EditorView.CursorColumn = 6;
        EditorView.LadderCursorRow = 3;
        ui::test::ProcessEvents();
        bool ok = ui::test::Screenshot(*app.Frame(), dir + "/editor_ladder.png");
        // Simulating: half of the devices on, the counter's box beside its coil.
        ModeFlags.Simulating = ModeFlags.LadderRunning = 1;
        for (int row = 0; row < kDeviceRows; ++row)
            for (int n = 1; n < kDevicesPerRow; n += 2) Simulation.DeviceStates[row][n] = 1;
        Simulation.BlockCurrentValues.Counter[1] = 17;
        EditorView.LadderCursorRow = 5;  // display row 5: line 3, the coil C1
        Send(EditorCmdRepaint);
        ui::test::ProcessEvents();
        ok = ui::test::Screenshot(*app.Frame(), dir + "/editor_ladder_simulating.png") && ok;
        ModeFlags.Simulating = ModeFlags.LadderRunning = 0;
        DocumentState.DocIsLadder = 0;
        app.Frame()->Client().InitNewDocument();
        app.Frame()->Client().ShowParameterView();
        Send(EditorCmdEnterView);
        ui::test::ProcessEvents();
        ok = ui::test::Screenshot(*app.Frame(), dir + "/editor_parameters.png") && ok;
        return ok ? 0 : 1;
    }

    // The ladder running in the simulation, half of the devices on, the
    // cursor on the mode-7 timer's coil.
    ModeFlags.Simulating = ModeFlags.LadderRunning = 1;
    for (int row = 0; row < kDeviceRows; ++row)
        for (int n = 0; n < kDevicesPerRow; n += 2) Simulation.DeviceStates[row][n] = 1;
    EditorView.CursorColumn = 6;
    EditorView.LadderCursorRow = 3;  // display row 3: line 2, the coil T2
    Measure(*editor, "ladder page, 15 rows", runs);

    ModeFlags.Simulating = ModeFlags.LadderRunning = 0;
    DocumentState.DocIsLadder = 0;
    Send(EditorCmdNewDocument);
    Send(EditorCmdEnterView);
    Measure(*editor, "parameter page, 37 rows", runs);
    return 0;
}
