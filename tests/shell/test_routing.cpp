// The client's command router: commands to their members, the enablers, the
// private requests, the keys and their shortcuts, the timers, size and focus.
#include <gtest/gtest.h>

#include <set>

#include "document/channels.h"
#include "shell_fixture.h"
#include "tracing_client.h"
#include "ui/timer.h"

namespace {

using shelltest::Command;
using shelltest::PtyLine;
using shelltest::RecordingChild;
using shelltest::ShellTest;
using shelltest::TracingClient;

// Fixture for tests that feed raw messages to a TracingClient and then read what it logged: trace
// holds the names of the members reached, busy a number logged as the work runs. The tests look
// only at these logs and at the global flag records, so the real work behind a command never has
// to happen.
class Routing : public ShellTest {
protected:
    // The code travels in wParam and the mark in lParam. The client acts on a request only when
    // the mark is its own, so kClientMark is the default and a test passes another value to see
    // the request ignored.
    ui::Result Request(unsigned code, long mark = kClientMark) {
        return client_.Dispatch({ui::WM_USER, code, mark});
    }
    // The modifiers ride inside the key message itself, so a test can send Ctrl with a letter
    // without first sending a press of the Ctrl key.
    void Key(unsigned key, unsigned mods = 0) {
        client_.Dispatch({ui::WM_KEYDOWN, key, ui::KeyLParam(1, mods)});
    }
    void KeyUp(unsigned key, unsigned mods = 0) {
        client_.Dispatch({ui::WM_KEYUP, key, ui::KeyLParam(1, mods)});
    }
    TracingClient client_;
};

// Checks the command ids one by one, then the whole tool range, then ids that lie just outside the
// used ranges.
TEST_F(Routing, CommandsReachTheirMembers) {
    const std::pair<int, const char*> table[] = {
        {101, "CmFileNew"}, {102, "CmFileOpen"}, {110, "CmCompareDriveDefault"}, {111, "CmCompareFiles"},
        {112, "CmCompareFileDefault"}, {103, "CmFileSave"}, {104, "CmFileSaveAs"}, {105, "CmPrintTitle"},
        {106, "CmPrintPreview"}, {107, "CmPrint"}, {890, "CmRecentFile1"}, {891, "CmRecentFile2"},
        {892, "CmRecentFile3"}, {893, "CmRecentFile4"}, {201, "CmStationDesc"}, {202, "CmClearProgram"},
        {205, "CmSymbolList"}, {206, "CmClearComments"}, {301, "CmMonitor"}, {302, "CmSimulate"},
        {303, "CmPlcRun"}, {304, "CmPlcStop"}, {305, "CmRead"}, {306, "CmWrite"}, {307, "CmClearLadder"},
        {308, "CmConnect"}, {309, "CmLadderExit"}, {311, "CmPasswordSet"}, {312, "CmPasswordClear"},
        {401, "CmViewIoStatus"}, {402, "CmViewInverterStatus"}, {403, "CmViewCapacity"}, {404, "CmEditFind"},
        {405, "CmEditReplace"}, {406, "CmViewLadderToolBar"}, {407, "CmViewInputStatusTool"},
        {408, "CmViewAnalogTool"}, {409, "CmViewEncoderTool"}, {502, "CmLadderTool1"}, {508, "CmLadderTool7"},
        {515, "CmLadderTool14"},
    };
    for (const auto& [id, member] : table) {
        // Cleared for each id, so the comparison below fails both when the wrong member runs and
        // when a second one runs as well.
        client_.trace.clear();
        Command(client_, id);
        EXPECT_EQ(client_.trace, std::vector<std::string>{member}) << id;
    }
    // The table names only three of the tool buttons; this loop covers the whole range. The member
    // number is the id less 501, so 502 gives CmLadderTool1 and 515 gives CmLadderTool14. The
    // trace is not cleared here, hence the look at the last entry only.
    for (int id = 502; id <= 515; ++id) {
        Command(client_, id);
        EXPECT_EQ(client_.Last(), "CmLadderTool" + std::to_string(id - 501));
    }
    // Ids of no entry reach nothing.
    client_.trace.clear();
    // These sit at the edges and gaps of the table: 109 lies between 108 and 110, and 501 and 516
    // enclose the tools. 894 does occur in the File menu, as the separator under the recent names,
    // but runs nothing.
    for (int id : {100, 109, 113, 894, 501, 516, 903}) Command(client_, id);
    EXPECT_TRUE(client_.trace.empty());
}

// Each state: the document and mode flags, the link, and the commands then enabled.
TEST_F(Routing, EnablersFollowTheDocumentAndModeFlags) {
    // Kept out of the state rows and merged into each expected set below, so a row lists only what
    // depends on its flags.
    const std::vector<int> always = {108, 308, 311, 312, 901, 902};
    // Only ids in this list are probed. A new command has to be added here as well as to the rows:
    // an id named in a row but missing here makes the test fail, and one missing from both goes
    // unchecked. 502 and 515 stand for the tool range, 890 and 893 for the recent files.
    const std::vector<int> allIds = {101, 102, 103, 104, 105, 106, 107, 108, 110, 111, 112, 201, 202, 205, 206,
                                     301, 302, 303, 304, 305, 306, 307, 308, 309, 311, 312, 401, 402, 403, 404,
                                     405, 406, 407, 408, 409, 502, 515, 890, 893, 901, 902};
    struct State {
        const char* what;
        bool open, ladder, compare, modified, connected, monitoring, running, simulating;
        std::vector<int> enabled;  // besides the commands that are always enabled
    };
    // What the ladder rows have in common, whatever the link or the mode; each of them adds its
    // own ids to this.
    const std::vector<int> ladderDoc = {104, 105, 106, 107, 202, 205, 206, 302, 309, 401, 403, 404};
    // Takes the first list by value, so ladderDoc itself stays unchanged from row to row.
    auto with = [](std::vector<int> a, std::initializer_list<int> b) {
        a.insert(a.end(), b);
        return a;
    };
    // Reading across the rows shows the rules. 101, 102, 111, 112 and the recent files go away
    // while monitoring; 110 needs the link and no monitoring; 305 needs only the link; 103 appears
    // only for the modified document; 405 goes once the ladder runs or is monitored.
    const State states[] = {
        {"nothing open", false, false, false, false, false, false, false, false,
         {101, 102, 111, 112, 890, 893}},
        {"nothing open, connected", false, false, false, false, true, false, false, false,
         {101, 102, 110, 111, 112, 305, 890, 893}},
        {"ladder", true, true, false, false, false, false, false, false,
         with(ladderDoc, {101, 102, 111, 112, 890, 893, 405, 406, 502, 515})},
        {"modified ladder, connected", true, true, false, true, true, false, false, false,
         with(ladderDoc, {101, 102, 103, 110, 111, 112, 890, 893, 301, 303, 304, 305, 306, 307, 405, 406, 502, 515})},
        {"ladder while monitoring", true, true, false, false, true, true, true, false,
         with(ladderDoc, {301, 303, 304, 305, 306, 402, 407})},
        {"parameters while monitoring", true, false, false, false, true, true, false, false,
         {104, 105, 106, 107, 201, 301, 305}},
        {"comparison", true, false, true, false, true, false, false, false,
         {101, 102, 104, 105, 106, 107, 110, 111, 112, 301, 305, 890, 893}},
        {"simulated ladder running", true, true, false, false, false, false, true, true,
         with(ladderDoc, {101, 102, 111, 112, 890, 893, 402, 407, 408, 409})},
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.what);
        // All eight flags are written for every row, so nothing carries over from the row before
        // and the rows can be reordered.
        DocumentState.DocOpen = s.open;
        DocumentState.DocIsLadder = s.ladder;
        DocumentState.DocIsCompare = s.compare;
        DocumentState.DocModified = s.modified;
        Connection.Connected = s.connected;
        ModeFlags.MonitorActive = s.monitoring;
        ModeFlags.LadderRunning = s.running;
        ModeFlags.Simulating = s.simulating;
        // Sets make the order of the lists above irrelevant and would swallow an id listed twice.
        std::set<int> expected(s.enabled.begin(), s.enabled.end());
        expected.insert(always.begin(), always.end());
        std::set<int> enabled;
        for (int id : allIds)
            if (client_.CommandEnabled(id)) enabled.insert(id);
        EXPECT_EQ(enabled, expected);
    }
}

TEST_F(Routing, ClientRequestsReachTheirMembers) {
    // Both are needed by request 14 alone, which is dropped without the connection or without
    // online editing; the other codes are checked under the same state.
    Connection.Connected = true;
    ModeFlags.OnlineEdit = 1;
    // Two codes may lead to one member: 3 and 9 both run the drive, 6 and 10 both stop it. Code 11
    // is absent because it reaches no traced member; it has a test of its own.
    const std::pair<unsigned, const char*> table[] = {
        {1, "CmRead"}, {2, "CmWrite"}, {3, "CmPlcRun"}, {4, "WriteFunctionBlock"}, {6, "CmPlcStop"},
        {7, "CmClearLadder"}, {9, "CmPlcRun"}, {10, "CmPlcStop"}, {12, "MonitorSendCommand"},
        {13, "MonitorWriteParameters"}, {14, "WriteParameterOnline"}, {15, "MonitorWriteFrequency"},
    };
    for (const auto& [code, member] : table) {
        client_.trace.clear();
        EXPECT_EQ(Request(code), 0);
        EXPECT_EQ(client_.trace, std::vector<std::string>{member}) << code;
    }
    client_.trace.clear();
    // The gaps in the table and numbers past its end. They carry the right mark, so only the code
    // keeps them from a member.
    for (unsigned code : {0u, 5u, 8u, 16u, 99u}) Request(code);
    // Code 1 would reach CmRead with the client's own mark, so an empty trace here shows that the
    // mark is compared before the code counts.
    Request(1, 555);  // another channel's mark
    Request(1, 3333);
    EXPECT_TRUE(client_.trace.empty());
}

TEST_F(Routing, RequestsThatMustWaitAreDropped) {
    // A communication error is being shown: no second monitor write starts.
    ModeFlags.CommErrorShown = 1;
    for (unsigned code : {12u, 13u, 15u}) Request(code);
    EXPECT_TRUE(client_.trace.empty());
    // A dropped request must not leave the poll held, or monitoring would stay silent after the
    // error box is gone.
    EXPECT_EQ(ModeFlags.PollSuspended, 0);
    ModeFlags.CommErrorShown = 0;
    // An online parameter write needs the connection and online editing.
    for (const auto& [connected, online] : {std::pair{false, 1}, std::pair{true, 0}}) {
        // Each pass takes away just one of the two conditions, so either one missing has to be
        // enough to drop request 14.
        Connection.Connected = connected;
        ModeFlags.OnlineEdit = online;
        Request(14);
    }
    EXPECT_TRUE(client_.trace.empty());
}

// Two requests and three calls: the monitor command holds the poll even with monitoring off, while
// the block write holds it only when monitoring is on. That gives 1, 1 and 0 in busy, and the flag
// must be down again at the end.
TEST_F(Routing, RequestsHoldThePollWhileTheyRun) {
    Request(12);
    ModeFlags.MonitorActive = 1;
    Request(4);  // a block write while monitoring
    ModeFlags.MonitorActive = 0;
    Request(4);
    EXPECT_EQ(client_.busy, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(ModeFlags.PollSuspended, 0);
}

TEST_F(Routing, MonitorClosedEndsMonitoringAndTheRun) {
    // All three flags start set, so the checks below tell apart those the request clears from the
    // one it leaves: Simulating has to survive the end of the monitoring.
    ModeFlags.MonitorActive = ModeFlags.LadderRunning = ModeFlags.Simulating = 1;
    Request(11);
    EXPECT_EQ(ModeFlags.MonitorActive, 0);
    EXPECT_EQ(ModeFlags.LadderRunning, 0);
    EXPECT_EQ(ModeFlags.Simulating, 1);
    EXPECT_TRUE(client_.trace.empty());
}

// Each shortcut with the state that enables its command; without it the
// letter does nothing at all, not even reach the editor.
TEST_F(Routing, ShortcutsRunOnlyWhatTheirMenuItemsAllow) {
    // Made the active child so that any key the router lets through would show up in its received
    // list.
    RecordingChild editor;
    Activate(editor);
    struct Case {
        unsigned key;
        const char* member;
        // A plain function pointer is enough because the lambdas in the table capture nothing and
        // only touch global records.
        void (*enable)();
    };
    const Case cases[] = {
        {'N', "CmFileNew", [] {}},
        {'O', "CmFileOpen", [] {}},
        {'P', "CmPrint", [] { DocumentState.DocOpen = 1; }},
        {'Q', "CmLadderExit", [] { DocumentState.DocOpen = DocumentState.DocIsLadder = 1; }},
        {'R', "CmPlcRun", [] { DocumentState.DocOpen = DocumentState.DocIsLadder = 1; Connection.Connected = true; }},
        {'S', "CmFileSave", [] { DocumentState.DocOpen = DocumentState.DocModified = 1; }},
        {'T', "CmPlcStop", [] { DocumentState.DocOpen = DocumentState.DocIsLadder = 1; Connection.Connected = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        // Takes back what the previous case's enable set. The link and the monitoring flag are set
        // by hand after it, so each case starts from a state in which its command is disabled.
        ResetDocumentRecords();
        Connection.Connected = false;
        ModeFlags.MonitorActive = 1;  // disables New and Open
        client_.trace.clear();
        // First press, with the command disabled: nothing may run. The same key is pressed again
        // after enable, so the only difference between the two results is the state.
        Key(c.key, ui::KEYMOD_CTRL);
        EXPECT_TRUE(client_.trace.empty());
        ModeFlags.MonitorActive = 0;
        c.enable();
        Key(c.key, ui::KEYMOD_CTRL);
        EXPECT_EQ(client_.trace, std::vector<std::string>{c.member});
        EXPECT_EQ(KeyCode, c.key);
    }
    // Checked once for all cases and both presses: a shortcut letter with Ctrl is swallowed
    // whether or not its command ran.
    EXPECT_TRUE(editor.received.empty());
}

TEST_F(Routing, CtrlComesFromTheKeyNotFromALatch) {
    RecordingChild editor;
    Activate(editor);
    DocumentState.DocOpen = DocumentState.DocModified = 1;
    // The press is sent and its release never follows. A router that remembered Ctrl would take
    // the plain S below for Ctrl+S and save, which the modified document would allow.
    Key(ui::VK_CONTROL, ui::KEYMOD_CTRL);  // its key-up is lost
    Key('S');
    Key('A', ui::KEYMOD_CTRL);  // no shortcut: goes to the editor
    EXPECT_TRUE(client_.trace.empty());
    // One key-down each for Ctrl, S and A: none of them was taken as a shortcut, so all three went
    // on to the editor.
    EXPECT_EQ(editor.EditorCodes(), (std::vector<unsigned>{EditorCmdKeyDown, EditorCmdKeyDown, EditorCmdKeyDown}));
    EXPECT_EQ(KeyCode, unsigned('A'));
    KeyUp('A');
    EXPECT_EQ(editor.EditorCodes().back(), unsigned(EditorCmdKeyUp));
}

TEST_F(Routing, PageKeysTurnThePreviewOnlyWithoutCtrl) {
    RecordingChild preview;
    Activate(preview);
    for (unsigned key : {ui::VK_PRIOR, ui::VK_UP, ui::VK_NEXT, ui::VK_DOWN, ui::VK_HOME}) Key(key);
    EXPECT_TRUE(preview.PreviewCodes().empty());  // no preview yet
    WindowHandles.PreviewOpen = 1;
    for (unsigned key : {ui::VK_PRIOR, ui::VK_UP, ui::VK_NEXT, ui::VK_DOWN, ui::VK_HOME}) Key(key);
    // Page Up and Up both send 3, Page Down and Down both send 4, and Home sends nothing, so five
    // keys make four codes.
    EXPECT_EQ(preview.PreviewCodes(), (std::vector<unsigned>{3, 3, 4, 4}));
    Key(ui::VK_NEXT, ui::KEYMOD_CTRL);
    EXPECT_EQ(preview.PreviewCodes().size(), 4u);
    // Five keys before the preview, five with it and one with Ctrl make eleven. Turning a page
    // does not keep the key from the child.
    EXPECT_EQ(preview.EditorCodes().size(), 11u);  // every key went to the child as a key
}

TEST_F(Routing, KeysWithoutAnEditorReachNothing) {
    // No child was activated in this test, so the keys and the size message have nowhere to go and
    // must pass without effect.
    Key('X');
    KeyUp('X');
    Key(ui::VK_NEXT);
    client_.Dispatch({ui::WM_SIZE, 0, 0});
    EXPECT_TRUE(client_.trace.empty());
    // The key is recorded even though no window took it. X came first, so the value also shows
    // that the last key down wins.
    EXPECT_EQ(KeyCode, ui::VK_NEXT);
}

TEST_F(Routing, PollTimerPollsOnlyWhenMonitoringAndNotBusy) {
    RecordingChild editor;
    Activate(editor);
    struct Case {
        bool monitoring, busy;
        bool polls;
        size_t ticks;
    };
    // The fourth field is how many ticks the editor gets. It is 0 only when monitoring is on and
    // the poll is held; with monitoring off the editor ticks whether or not the poll is held.
    const Case cases[] = {
        {false, false, false, 1}, {false, true, false, 1}, {true, false, true, 1}, {true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "monitoring " << c.monitoring << " busy " << c.busy);
        client_.trace.clear();
        client_.busy.clear();
        editor.received.clear();
        ModeFlags.MonitorActive = c.monitoring;
        ModeFlags.PollSuspended = c.busy;
        client_.Dispatch({ui::WM_TIMER, ui::PollTimer, 0});
        EXPECT_EQ(client_.trace.size(), c.polls ? 1u : 0u);
        if (c.polls) {
            // The cycle runs with the poll held, so a timer message arriving in the middle of it
            // cannot start a second one.
            EXPECT_EQ(client_.busy, std::vector<int>{1});
        }
        // Parentheses, not braces, build the vector from a count and a value: ticks copies of the
        // one code, and an empty vector for 0.
        EXPECT_EQ(editor.EditorCodes(), std::vector<unsigned>(c.ticks, EditorCmdTick));
        // The flag must come back as it was: down again after a poll, but still up where someone
        // else was holding it.
        EXPECT_EQ(ModeFlags.PollSuspended, c.busy);
    }
}

// A poll cycle that ends the monitoring (the user aborted after a
// communication error) still drives the editor once.
TEST_F(Routing, PollCycleThatEndsMonitoringTicksOnce) {
    // A local client, because the cycle itself has to clear the flag while the timer message is
    // still being handled.
    struct Ending : TracingClient {
        void PollCycle() override { ModeFlags.MonitorActive = 0; }
    } client;
    RecordingChild editor;
    Activate(editor);
    ModeFlags.MonitorActive = 1;
    client.Dispatch({ui::WM_TIMER, ui::PollTimer, 0});
    EXPECT_EQ(editor.EditorCodes(), (std::vector<unsigned>{EditorCmdTick, EditorCmdTick}));
}

TEST_F(Routing, ClockTimersSizeAndFocusDriveTheEditor) {
    RecordingChild editor;
    Activate(editor);
    // The two simulation timers have an editor code each; the messages after them show up only as
    // repaints.
    client_.Dispatch({ui::WM_TIMER, ui::SimSecondTimer, 0});
    client_.Dispatch({ui::WM_TIMER, ui::SimMinuteTimer, 0});
    client_.Dispatch({ui::WM_TIMER, ui::BlockValueTimer, 0});
    client_.Dispatch({ui::WM_SIZE, 0, ui::MakeLParam(800, 600)});
    client_.Dispatch({ui::WM_SETFOCUS, 0, 0});
    EXPECT_EQ(editor.EditorCodes(), (std::vector<unsigned>{EditorCmdSecondTick, EditorCmdMinuteTick, EditorCmdRepaint,
                                                          EditorCmdRepaint}));
}

// ---- closing ---------------------------------------------------------------

class Closing : public Routing {
protected:
    // Builds everything a close has to deal with: a modified document, an active child, a running
    // poll timer and an open line. The window is created before the timer is set on it. The tests
    // then check which of these were let go and which were kept.
    void SetUp() override {
        Routing::SetUp();
        ASSERT_TRUE(client_.Create());
        Activate(editor_);
        DocumentState.DocOpen = DocumentState.DocModified = 1;
        ASSERT_TRUE(client_.SetTimer(ui::PollTimer, 400));
        client_.PollTimerArmed = 1;
        ASSERT_TRUE(PtyLine::OpenOn(client_));
    }
    // Sets the answer in advance, since the question comes up inside CanClose. The button is
    // captured by value because the lambda runs after this function has returned; the box is
    // copied to seen_ so that its texts can be checked afterwards.
    void Answer(int button) {
        ui::test::AnswerMessageBox([this, button](const ui::test::MessageBoxSeen& box) {
            seen_ = box;
            return button;
        });
    }
    PtyLine line_;
    RecordingChild editor_;
    ui::test::MessageBoxSeen seen_;
};

TEST_F(Closing, NoClosesWithoutSaving) {
    Answer(ui::IDNO);
    EXPECT_TRUE(client_.CanClose());
    EXPECT_EQ(seen_.text, "是否保存对当前文件的修改? ");
    EXPECT_EQ(seen_.caption, "信息框");
    EXPECT_EQ(seen_.type, ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
    // Answering No skips the coil check as well as the save.
    EXPECT_TRUE(client_.trace.empty());
    EXPECT_EQ(editor_.closes, 1);
    EXPECT_EQ(client_.PollTimerArmed, 0);
    // A failed KillTimer shows that the timer itself is gone and not just its PollTimerArmed flag.
    EXPECT_FALSE(client_.KillTimer(ui::PollTimer));  // already killed
    EXPECT_FALSE(line_.HeldOpen());
    EXPECT_EQ(ModeFlags.PollSuspended, 1);
    EXPECT_EQ(ui::test::Beeps(), std::vector<unsigned>{ui::MB_ICONEXCLAMATION});
}

TEST_F(Closing, CancelKeepsTheProgramOpen) {
    Answer(ui::IDCANCEL);
    EXPECT_FALSE(client_.CanClose());
    // Cancel has to come before any clearing up: child, timer and line must all still be in use,
    // as the program goes on running.
    EXPECT_EQ(editor_.closes, 0);
    EXPECT_EQ(client_.PollTimerArmed, 1);
    EXPECT_TRUE(line_.HeldOpen());
    EXPECT_EQ(ModeFlags.PollSuspended, 1);  // stays set also when refused
}

TEST_F(Closing, YesSavesAndCloses) {
    DocumentState.DocIsLadder = 1;
    Answer(ui::IDYES);
    EXPECT_TRUE(client_.CanClose());
    // The order matters: the check for coils used twice comes before the save, so that it can
    // still prevent it.
    EXPECT_EQ(client_.trace, (std::vector<std::string>{"CheckCoilDuplicates", "CmFileSave"}));
    EXPECT_EQ(editor_.closes, 1);
}

TEST_F(Closing, YesWithAFailedSaveKeepsTheDocument) {
    // A flag left over from an earlier save must not be taken for success of this one, or the
    // close would go on and lose the changes.
    DocumentState.SaveDone = 1;  // an earlier save
    client_.saveSucceeds = false;
    // A mark in the ladder, looked for again below: a refused close must not have emptied the
    // document.
    Ladder.LadderCells[1] = 'I';
    Answer(ui::IDYES);
    EXPECT_FALSE(client_.CanClose());
    EXPECT_EQ(client_.Last(), "CmFileSave");
    EXPECT_EQ(DocumentState.DocModified, 1);
    EXPECT_EQ(DocumentState.DocOpen, 1);
    EXPECT_EQ(Ladder.LadderCells[1], 'I');
    EXPECT_EQ(editor_.closes, 0);
    EXPECT_EQ(client_.PollTimerArmed, 1);
    EXPECT_TRUE(line_.HeldOpen());
}

TEST_F(Closing, YesWithACoilUsedTwiceKeepsTheProgramOpen) {
    DocumentState.DocIsLadder = 1;
    client_.coilDuplicates = 1;
    Answer(ui::IDYES);
    EXPECT_FALSE(client_.CanClose());
    // The save is missing from the trace: a duplicate coil ends the close before any file is
    // written.
    EXPECT_EQ(client_.trace, std::vector<std::string>{"CheckCoilDuplicates"});
    EXPECT_EQ(editor_.closes, 0);
}

// The ladder left behind by a parameter document does not hold its save back.
TEST_F(Closing, AParameterDocumentIsSavedWithoutTheCoilCheck) {
    // The check would fail if it were run, so a successful close means it was skipped. DocIsLadder
    // is not set here, unlike in the two ladder tests above.
    client_.coilDuplicates = 1;
    Answer(ui::IDYES);
    EXPECT_TRUE(client_.CanClose());
    EXPECT_EQ(client_.trace, std::vector<std::string>{"CmFileSave"});
}

TEST_F(Closing, AnUnmodifiedDocumentClosesWithoutAsking) {
    DocumentState.DocModified = 0;
    EXPECT_TRUE(client_.CanClose());
    EXPECT_TRUE(ui::test::MessageBoxesShown().empty());
    // Without a question the child is still closed, just as after No.
    EXPECT_EQ(editor_.closes, 1);
}

}  // namespace
