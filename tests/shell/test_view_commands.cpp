// The View menu, Find and Replace and the ladder tool bar: which editor
// command each sends under which flags, and the editor's height with the
// ladder tool bar docked or away.
#include <gtest/gtest.h>

#include <functional>

#include "document/channels.h"
#include "shell_fixture.h"
#include "ui/mdi.h"

namespace {

using Codes = std::vector<unsigned>;
using shelltest::Command;
using shelltest::FrameTest;
using shelltest::RecordingChild;

// Runs the real frame and client but with a recording child in the editor's place, so a test reads
// the codes sent instead of their effect.
class ViewCommands : public FrameTest {
protected:
    // Start comes first because it builds the client that the commands go to; only then is the
    // child made active.
    void SetUp() override {
        FrameTest::SetUp();
        Start();
        Activate(child_);
    }
    // The editor codes one command sends.
    std::vector<unsigned> Sent(int command) {
        // Drops what earlier commands and the activation left behind, so the result belongs to
        // this command alone.
        child_.received.clear();
        Command(Client(), command);
        return child_.EditorCodes();
    }
    RecordingChild child_;
};

TEST_F(ViewCommands, EachSendsItsCodeOnlyUnderItsCondition) {
    // The panel and tool commands work as switches: one code opens and the next number closes, as
    // with 61 and 62 or 56 and 57, chosen by the flag that says it is open. An empty list means
    // that the command is refused. Tool buttons send their id less 471, so 502 gives 31 and 515
    // gives 44.
    const struct {
        const char* name;
        int command;
        std::function<void()> flags;
        Codes codes;
    } cases[] = {
        {"inverter status, nothing running", 402, [] {}, {}},
        {"inverter status monitoring a parameter set", 402, [] { ModeFlags.MonitorActive = 1; }, {61}},
        {"inverter status open", 402, [] { ModeFlags.MonitorActive = 1; ModeFlags.StatusPanelOpen = 1; }, {62}},
        {"inverter status, ladder running", 402, [] { DocumentState.DocIsLadder = 1; ModeFlags.LadderRunning = 1; },
         {61}},
        {"running without a ladder document", 402, [] { ModeFlags.LadderRunning = 1; }, {}},
        {"find", 404, [] { DocumentState.DocIsLadder = 1; }, {51}},
        {"find with find open", 404, [] { DocumentState.DocIsLadder = 1; ModeFlags.FindDialogOpen = 1; }, {}},
        {"find in a parameter set", 404, [] {}, {}},
        {"replace", 405, [] { DocumentState.DocIsLadder = 1; }, {52}},
        {"replace with find open", 405, [] { DocumentState.DocIsLadder = 1; ModeFlags.FindDialogOpen = 1; }, {}},
        {"replace with replace open", 405, [] { DocumentState.DocIsLadder = 1; ModeFlags.ReplaceDialogOpen = 1; }, {}},
        {"replace while running", 405, [] { DocumentState.DocIsLadder = 1; ModeFlags.LadderRunning = 1; }, {}},
        {"replace while monitoring", 405, [] { DocumentState.DocIsLadder = 1; ModeFlags.MonitorActive = 1; }, {}},
        {"input tool, stopped", 407, [] { DocumentState.DocIsLadder = 1; }, {}},
        {"input tool monitoring", 407, [] { DocumentState.DocIsLadder = 1; ModeFlags.MonitorActive = 1; }, {56}},
        {"input tool open", 407,
         [] { DocumentState.DocIsLadder = 1; ModeFlags.LadderRunning = 1; ModeFlags.SimInToolOpen = 1; }, {57}},
        {"analog tool running on the drive", 408, [] { DocumentState.DocIsLadder = 1; ModeFlags.LadderRunning = 1; },
         {}},
        {"analog tool simulating", 408,
         [] { DocumentState.DocIsLadder = 1; ModeFlags.LadderRunning = 1; ModeFlags.Simulating = 1; }, {58}},
        {"analog tool open", 408,
         [] {
             // The analog and encoder tools need a ladder that runs in simulation; a run on the
             // drive is not enough. With those flags set, the open flag alone turns 58 into 59.
             DocumentState.DocIsLadder = 1;
             ModeFlags.LadderRunning = ModeFlags.Simulating = ModeFlags.SimAnaInToolOpen = 1;
         },
         {59}},
        {"encoder tool simulating", 409,
         [] { DocumentState.DocIsLadder = 1; ModeFlags.LadderRunning = 1; ModeFlags.Simulating = 1; }, {63}},
        {"encoder tool open", 409,
         [] {
             // As with the analog tool: the first three flags allow the command, and the last one
             // turns 63 into 64.
             DocumentState.DocIsLadder = 1;
             ModeFlags.LadderRunning = ModeFlags.Simulating = ModeFlags.SimEncToolOpen = 1;
         },
         {64}},
        {"encoder tool simulating a parameter set", 409,
         [] { ModeFlags.LadderRunning = 1; ModeFlags.Simulating = 1; }, {}},
        {"tool button 502", 502, [] {}, {31}},
        {"tool button 513", 513, [] {}, {42}},
        {"tool button 515", 515, [] {}, {44}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets only the flags it needs, so all the others must be cleared first.
        // DocIsLadder lives in another record and is cleared separately.
        ResetModeFlags();
        DocumentState.DocIsLadder = 0;
        c.flags();
        EXPECT_EQ(Sent(c.command), c.codes);
    }
}

TEST_F(ViewCommands, ViewSwitchesFlipTheirFlagAndRedraw) {
    // The panel is on from the start, so the first switch turns it off. Code 12 is sent in both
    // directions, as the view has to be redrawn either way.
    ASSERT_EQ(ModeFlags.ViewIoPanel, 1);
    EXPECT_EQ(Sent(401), Codes{12});
    EXPECT_EQ(ModeFlags.ViewIoPanel, 0);
    EXPECT_EQ(Sent(401), Codes{12});
    EXPECT_EQ(ModeFlags.ViewIoPanel, 1);
    EXPECT_EQ(Sent(403), Codes{12});
    EXPECT_EQ(ModeFlags.ViewCapacity, 0);
    // Switching the capacity display must leave the other panel's flag alone.
    EXPECT_EQ(ModeFlags.ViewIoPanel, 1);
}

TEST_F(ViewCommands, LadderToolBarAwayMakesTheEditor33PixelsTaller) {
    // A real child window is needed here, as the test measures its size; the recording child still
    // receives the codes.
    ui::MdiChild editor(Client(), "Editor");
    ASSERT_TRUE(editor.Create());
    EditorWindow = &editor;
    // Fixed numbers for the size calculation, so that the expected heights do not depend on the
    // machine's display.
    EditorFrame.ScreenWidth = 1024;
    EditorFrame.ScreenHeight = 768;
    for (int large : {0, 1}) {
        SCOPED_TRACE(large);
        DocumentState.LargeFontFlag = uint8_t(large);
        // Each round hides the bar and shows it again, so the second round starts as the first
        // did.
        ASSERT_TRUE(LadderToolBar->IsVisible());
        EXPECT_EQ(Sent(406), Codes{28});
        EXPECT_FALSE(LadderToolBar->IsVisible());
        const ui::Rect away = editor.GetWindowRect();
        EXPECT_EQ(Sent(406), Codes{28});
        EXPECT_TRUE(LadderToolBar->IsVisible());
        const ui::Rect docked = editor.GetWindowRect();
        EXPECT_EQ(away.Height() - docked.Height(), 33);
        // With the bar docked the height is 768 less 133, or 635, with small fonts and 768 less
        // 146, or 622, with large ones. Without the bar it is 33 more: 668 and 655.
        EXPECT_EQ(docked.Height(), 768 + (large ? -146 : -133));
        EXPECT_EQ(docked.left, 2);
        EXPECT_EQ(docked.top, 2);
        EXPECT_EQ(docked.Width(), 1024 - 15);
    }
    // The global points at a local window, so it is cleared before that window goes out of scope.
    EditorWindow = nullptr;
}

}  // namespace
