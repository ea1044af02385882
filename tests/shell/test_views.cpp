// The coil-duplicate check, the view switches, the model question, the
// simulation guard and the check marks of the Operation and View menus.
#include <gtest/gtest.h>

#include "document_fixture.h"
#include "shell/type_dialog.h"
#include "ui/controls.h"
#include "ui/menu.h"

namespace {

using shelltest::DocumentTest;

// Drives the client through its document commands and checks what a user would notice: the warning
// for repeated coils, the editor's place and commands, the tool bar, the model field and the menu
// marks. Each test sets the global records, calls a client method, then reads the result back from
// those records, from editor_->codes and from the boxes ui::test has recorded. An answer for a box
// or dialog has to be registered before the call that shows it, because the box opens inside that
// call.
class Views : public DocumentTest {};

TEST_F(Views, CoilsUsedTwiceAreListedByLetterAndNumber) {
    struct Use {
        int line;
        char letter, number;
        uint8_t mode;
    };
    const struct {
        const char* what;
        std::vector<Use> coils;
        const char* list;  // nullptr: accepted
    } cases[] = {
        {"T1 and F8", {{3, 'T', '1', kCoilPlain}, {17, 'T', '1', kCoilPlain}, {1, 'F', '8', kCoilPlain}, {2, 'F', '8', kCoilPlain}}, "T1 F8 "},
        {"set and reset", {{0, 'C', '2', kCoilSet}, {5, 'C', '2', kCoilReset}}, "C2 "},
        {"Q and M", {{0, 'Q', '1', kCoilPlain}, {1, 'Q', '1', kCoilPlain}, {2, 'M', 'A', kCoilPlain}, {3, 'M', 'A', kCoilPlain}}, nullptr},
        {"out of range", {{0, 'T', '9', kCoilPlain}, {1, 'T', '9', kCoilPlain}, {2, 'H', '7', kCoilPlain}, {3, 'H', '7', kCoilPlain}}, nullptr},
        {"order", {{0, 'H', '6', kCoilPlain}, {1, 'H', '6', kCoilPlain}, {2, 'G', '4', kCoilPlain}, {3, 'G', '4', kCoilPlain},
                   {4, 'T', '2', kCoilPlain}, {5, 'T', '2', kCoilPlain}, {39, 'T', '2', kCoilPlain}}, "T2 G4 H6 "},
        {"once each", {{0, 'T', '1', kCoilPlain}, {1, 'T', '2', kCoilPlain}}, nullptr},
    };
    StartWithDocument(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one document, so boxes, beeps and cells from the row before must go
        // first; otherwise the box count below would add up and old coils would pair with new
        // ones.
        ui::test::Reset();
        std::memset(Ladder.LadderCells, 0, sizeof Ladder.LadderCells);
        for (const Use& u : c.coils) Coil(u.line, u.letter, u.number, u.mode);
        // Starting at -1 tells a box that never appeared from one that appeared with the flag at
        // 0.
        int suspended = -1;
        ui::test::AnswerMessageBox([&](const ui::test::MessageBoxSeen&) {
            suspended = ModeFlags.PollSuspended;
            return ui::IDOK;
        });
        EXPECT_EQ(Client().CheckCoilDuplicates(), c.list ? 1 : 0);
        if (!c.list) {
            EXPECT_TRUE(ui::test::MessageBoxesShown().empty());
            continue;
        }
        // An ASSERT, since the next line takes element 0 and must not run on an empty list.
        ASSERT_EQ(ui::test::MessageBoxesShown().size(), 1u);
        const auto& box = ui::test::MessageBoxesShown()[0];
        // Each name brings its own trailing space, the last one too, so the expected lists end in
        // a blank.
        EXPECT_EQ(box.text, Str(5003) + "\n" + c.list);
        EXPECT_EQ(box.caption, Str(1011));
        // The icon sits in bits 4 to 7 of the type; the mask leaves the button choice out of the
        // comparison.
        EXPECT_EQ(box.type & 0xF0, ui::MB_ICONINFORMATION);
        EXPECT_EQ(ui::test::Beeps(), std::vector<unsigned>{ui::MB_ICONEXCLAMATION});
        // The flag must be up while the box waits for its answer and down again once the check
        // returns.
        EXPECT_EQ(suspended, 1);
        EXPECT_EQ(ModeFlags.PollSuspended, 0);
    }
}

// The screen size is set before the document opens, because opening the first document is what
// measures it. G1 on two lines then makes the first switch fail, which must leave view, bar and
// editor untouched.
TEST_F(Views, SwitchesPlaceTheEditorAndMoveTheToolBar) {
    ui::test::SetScreen(1024, 768, 96);
    StartWithDocument(true);
    Coil(0, 'G', '1');
    Coil(1, 'G', '1');
    ui::test::AnswerMessageBox(ui::IDOK);
    Client().ShowParameterView();  // refused: the ladder view stays, bar and all
    EXPECT_EQ(DocumentState.DocIsLadder, 1);
    EXPECT_TRUE(LadderToolBar->IsVisible());
    EXPECT_TRUE(editor_->codes.empty());

    // Turns the second G1 into Q1. G1 is now used once and Q is not checked for repeats, so the
    // same call goes through.
    LineCell(1, 10) = 'Q';
    Client().ShowParameterView();
    EXPECT_EQ(DocumentState.DocIsLadder, 0);
    EXPECT_FALSE(LadderToolBar->IsVisible());
    EXPECT_EQ(editor_->codes, std::vector<unsigned>{EditorCmdParamViewTop});
    // The screen taken is the one a covering frame would have for this
    // frame's client (the first document measured it).
    const int W = EditorFrame.ScreenWidth, H = EditorFrame.ScreenHeight;
    ui::Rect r = editor_->GetWindowRect();
    EXPECT_EQ(r.right - r.left, W - 15);
    EXPECT_EQ(r.bottom - r.top, H - 100);

    editor_->codes.clear();
    // Zeroed so that the counts checked below can only come from this switch, not from an earlier
    // one.
    EditorFrame.LadderRowsPerPage = EditorFrame.ParamRowsPerPage = 0;
    Client().ShowLadderView();
    EXPECT_EQ(DocumentState.DocIsLadder, 1);
    EXPECT_TRUE(LadderToolBar->IsVisible());
    EXPECT_EQ(editor_->codes, std::vector<unsigned>{EditorCmdLadderViewTop});
    r = editor_->GetWindowRect();
    // The ladder view is 33 pixels lower in height than the parameter view (H - 133 against H -
    // 100), as the tool bar is shown with it.
    EXPECT_EQ(r.bottom - r.top, H - 133);
    EXPECT_EQ(r.bottom, Frame().GetClientAreaSize().cy - 2);
    // Both page sizes are worked out, whichever view is shown, and whole rows only: an H of 700
    // would give 532 / 60 = 8 ladder rows and 565 / 25 = 22 parameter rows.
    EXPECT_EQ(EditorFrame.LadderRowsPerPage, (H - 168) / 60);
    EXPECT_EQ(EditorFrame.ParamRowsPerPage, (H - 135) / 25);
}

TEST_F(Views, TheToolWindowsFollowTheRunState) {
    StartWithDocument(true);
    // Monitoring: the parameter view shows the inputs and the status panel,
    // and hides the simulation's tools.
    ModeFlags.MonitorActive = 1;
    ModeFlags.StatusPanelOpen = 1;
    ModeFlags.SimAnaInToolOpen = 1;
    Client().ShowParameterView();
    // The status panel is already open and the encoder tool already closed, so neither gets a
    // command. The comparison also fixes the order: tools first, the view's own command last.
    EXPECT_EQ(editor_->codes, (std::vector<unsigned>{EditorCmdShowInputTool, EditorCmdHideAnalogTool, EditorCmdParamViewTop}));

    // A simulation back in the ladder view: every tool not yet open.
    editor_->codes.clear();
    // Drops the monitoring flags as well as the open-tool flags, so the second half starts from a
    // known state with just the input tool open.
    ModeFlags = {};
    ModeFlags.LadderRunning = 1;
    ModeFlags.SimInToolOpen = 1;
    Client().ShowLadderView();
    EXPECT_EQ(editor_->codes, (std::vector<unsigned>{EditorCmdShowStatusPanel, EditorCmdShowAnalogTool,
                                                     EditorCmdShowEncoderTool, EditorCmdLadderViewTop}));
}

TEST_F(Views, SelectModelStoresTheChoiceAndMarksAChangedModel) {
    StartWithDocument(false);
    DocumentState.ModelCode = kDefaultModelCode;
    // The dialog is filled in and confirmed from this callback while SelectModel is still running.
    // Entry 0 of the frequency box is the one that must end as FiftyHz 1.
    ui::test::AnswerDialog(kTypeDialogId, [](ui::Dialog& d) {
        ui::ComboBox(d, kModelCombo).Choose(3);
        ui::ComboBox(d, kFrequencyCombo).Choose(0);
        d.PressButton(ui::IDOK);
    });
    Client().SelectModel();
    EXPECT_EQ(DocumentState.ModelChosen, 1);
    EXPECT_NE(DocumentState.ModelCode, kDefaultModelCode);
    EXPECT_EQ(DocumentState.FiftyHz, 1);
    EXPECT_EQ(DocumentState.DocModified, 1);
    EXPECT_EQ(StatusGadgets.ModelGadget->GetText(), ModelFieldText(DocumentState.ModelCode));
    EXPECT_EQ(editor_->codes, std::vector<unsigned>{EditorCmdRepaint});
}

// A client whose simulation stop is seen.
class SimulatingClient : public MyEditClient {
public:
    int stops = 0;
    // Remains -1 if the stop is never reached, which neither value of the flag could show.
    int suspendedWhileStopping = -1;
    // Clears Simulating itself, and notes the busy flag at the moment of the call, since the flag
    // is down again by the time the test can look.
    void StopSimulation() override {
        ++stops;
        suspendedWhileStopping = ModeFlags.PollSuspended;
        ModeFlags.Simulating = 0;
    }
};

// With no simulation the call must do nothing, not even show a box. With one running, the user is
// told once and the stop happens with polling suspended.
TEST_F(Views, StopSimulationFirstTellsTheUserThenStops) {
    SimulatingClient client;
    ASSERT_TRUE(client.Create());
    client.StopSimulationFirst();
    EXPECT_EQ(client.stops, 0);
    EXPECT_TRUE(ui::test::MessageBoxesShown().empty());

    ModeFlags.Simulating = 1;
    ui::test::AnswerMessageBox(ui::IDOK);
    client.StopSimulationFirst();
    EXPECT_EQ(client.stops, 1);
    EXPECT_EQ(client.suspendedWhileStopping, 1);
    EXPECT_EQ(ModeFlags.PollSuspended, 0);
    ASSERT_EQ(ui::test::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(ui::test::MessageBoxesShown()[0].text, Str(1020));
    EXPECT_EQ(ui::test::MessageBoxesShown()[0].caption, Str(1016));
}

// ---- menus ----------------------------------------------------------------------

// Opens a pop-up and the pop-ups inside it, as the user would.
void OpenWithPopups(ui::Menu& menu) {
    // Opened before its items are walked, so that count and submenus are those of the opened menu;
    // plain items give a null submenu and end the recursion.
    ui::test::OpenMenu(menu);
    for (int pos = 0; pos < menu.GetItemCount(); ++pos)
        if (ui::Menu* inner = menu.GetSubMenu(pos)) OpenWithPopups(*inner);
}

// Each state as the real menus show it when opened: the enabled commands
// among those named, and the checked ones of the Operation and View menus.
TEST_F(Views, MenusShowTheStateWhenOpened) {
    // The marks 303 and 304 exclude each other. When connected, plcRun decides: the simulating row
    // has running set but still expects 304. When not connected, running decides and gives 303.
    struct State {
        const char* what;
        bool open, ladder, compare, connected, monitoring, running, plcRun, simulating, barShown;
        std::vector<int> enabled;   // of the ids below
        std::vector<int> checked;
    };
    // The results are gathered in this order, so each enabled list must keep it. 103 is in no row,
    // as DocModified is 0 throughout.
    const std::vector<int> probed = {101, 102, 103, 104, 110, 111, 112, 201, 305, 306, 308, 406, 890};
    const State states[] = {
        {"nothing open", false, false, false, false, false, false, false, false, true, {101, 102, 111, 112, 308, 890}, {304, 401, 403}},
        {"nothing open, connected", false, false, false, true, false, false, false, false, true,
         {101, 102, 110, 111, 112, 305, 308, 890}, {304, 401, 403}},
        {"parameters, monitoring", true, false, false, true, true, false, false, false, false, {104, 201, 305, 308}, {301, 304, 401, 403}},
        {"ladder, monitoring", true, true, false, true, true, false, false, false, true, {104, 305, 306, 308}, {301, 304, 401, 403, 406}},
        {"comparison", true, false, true, true, false, false, false, false, false, {101, 102, 104, 110, 111, 112, 305, 308, 890}, {304, 401, 403}},
        {"connected, drive stopped, simulating", true, true, false, true, false, true, false, true, true,
         {101, 102, 104, 110, 111, 112, 305, 306, 308, 890}, {302, 304, 401, 403, 406}},
        {"connected, drive running", true, true, false, true, false, false, true, false, false,
         {101, 102, 104, 110, 111, 112, 305, 306, 308, 406, 890}, {303, 401, 403}},
        {"simulation running, not connected", true, true, false, false, false, true, false, true, true,
         {101, 102, 104, 111, 112, 308, 890}, {302, 303, 401, 403, 406}},
        {"parameters, bar shown", true, false, false, false, false, false, false, false, true, {101, 102, 104, 111, 112, 201, 308, 890}, {304, 401, 403}},
    };
    PutSetting("lastfile.cpu", "a.plc\r\n\r\n\r\n\r\n");  // so that item 890 exists
    Start();
    for (const State& s : states) {
        SCOPED_TRACE(s.what);
        DocumentState.DocOpen = s.open;
        DocumentState.DocIsLadder = s.ladder;
        DocumentState.DocIsCompare = s.compare;
        DocumentState.DocModified = 0;
        Connection.Connected = s.connected;
        ModeFlags.MonitorActive = s.monitoring;
        ModeFlags.LadderRunning = s.running;
        ModeFlags.PlcRunShown = s.plcRun;
        ModeFlags.Simulating = s.simulating;
        // Neighbouring rows often want the same bar state; acting only on a difference avoids
        // inserting or removing the bar twice.
        if (s.barShown != LadderToolBar->IsVisible()) {
            if (s.barShown) Harbor->Insert(*LadderToolBar, ui::Location::Bottom);
            else Harbor->Remove(*LadderToolBar);
        }
        // Must come after all flags of the row are set, because the marks are brought up to date
        // when a menu opens.
        for (ui::Menu* m : SubMenuHandles) OpenWithPopups(*m);
        std::vector<int> enabled, checked;
        for (int id : probed)
            for (ui::Menu* m : SubMenuHandles)
                if (m->HasItem(id) && m->IsEnabled(id)) enabled.push_back(id);
        // 402 and 407 to 409 are asked although no row expects them, so a stray check mark there
        // fails the test.
        for (int id : {301, 302, 303, 304, 401, 402, 403, 406, 407, 408, 409})
            for (ui::Menu* m : SubMenuHandles)
                if (m->HasItem(id) && m->IsChecked(id)) checked.push_back(id);
        EXPECT_EQ(enabled, s.enabled);
        EXPECT_EQ(checked, s.checked);
    }
}

}  // namespace
