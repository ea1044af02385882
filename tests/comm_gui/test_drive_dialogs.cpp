// The drive dialogs through the window layer: the connection dialog and its
// port settings, the progress window, the password dialogs, the read and the
// write dialogs, and pictures of each (written under the build folder).
#include <gtest/gtest.h>

#include <QLineEdit>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "comm/gui/comm_dialog.h"
#include "comm/gui/password_dialogs.h"
#include "comm/gui/progress_dialog.h"
#include "comm/gui/read_dialog.h"
#include "comm/gui/write_dialog.h"
#include "comm/records.h"
#include "comm/transfers.h"
#include "document/channels.h"
#include "document/mode_flags.h"
#include "document/records.h"
#include "gui/modules.h"
#include "params/gui/station_dialog.h"
#include "tests/params_gui/params_gui_fixture.h"
#include "tests/support/emulator_fixture.h"
#include "tests/support/gui/dialog_pictures.h"
#include "tests/support/records_reset.h"
#include "ui/controls.h"
#include "ui/cp936.h"
#include "ui/messaging.h"
#include "ui/module.h"
#include "ui/native.h"
#include "ui/test_seam.h"

namespace {

// Resource strings are in code page 936 and are turned into UTF-8 here. Control texts come back in
// code page 936, so a test that compares one with a resource string has to convert the string
// back.
std::string Str(int id) { return ui::Cp936ToUtf8(ResModule().LoadString(id)); }

std::vector<int> Stations() {
    const StationListRecord& l = Connection.StationList;
    // The numbers start at index 1, so the range runs from there for StationCount entries; a count
    // of 0 gives an empty vector.
    return {l.StationNumbers + 1, l.StationNumbers + 1 + l.StationCount};
}

// The parameter windows' fixture serves here too: clean records, the
// resource library and an owner window.
class DriveDialogs : public paramsgui::WindowTest {};

// ---- the connection dialog ----------------------------------------------------------

TEST_F(DriveDialogs, EveryPortChoiceReachesTheSettingsAtOnce) {
    COMMDialog d(&Owner(), ResModule());
    // The lambda works on the open dialog, and its last button press ends it. Run returns the id
    // of that button, which is the second value compared.
    EXPECT_EQ(Run<COMMDialog>(d, [](COMMDialog& d) {
                  PortSettingsRecord& p = Connection.PortSettings;
                  // The combo counts from 0, so entry 3 is port 4.
                  ui::ComboBox(d, kCommPortCombo).Choose(3);
                  EXPECT_EQ(p.PortNumber, 4);
                  struct Click {
                      int radio;
                      // A pointer to a member lets one loop check four different settings;
                      // p.*c.field below reads as p.*(c.field).
                      int PortSettingsRecord::*field;
                      int value;
                  };
                  const Click clicks[] = {
                      {113, &PortSettingsRecord::BaudRate, 4800},  {115, &PortSettingsRecord::BaudRate, 19200},
                      {119, &PortSettingsRecord::DataBits, 7},     {123, &PortSettingsRecord::Parity, kParityEven},
                      {124, &PortSettingsRecord::Parity, kParityOdd}, {127, &PortSettingsRecord::StopBits, kTwoStopBits},
                  };
                  for (const Click& c : clicks) {
                      SCOPED_TRACE(c.radio);
                      ui::RadioButton(d, c.radio).Click();
                      // The setting is checked while the dialog is still open, so a choice must
                      // not wait for the dialog to close.
                      EXPECT_EQ(p.*c.field, c.value);
                      EXPECT_EQ(ui::RadioButton(d, c.radio).GetCheck(), 1);
                  }
                  // The defaults keep the port.
                  ui::Button(d, kCommDefaults).Click();
                  EXPECT_EQ(p.PortNumber, 4);
                  EXPECT_EQ(p.BaudRate, 38400);
                  EXPECT_EQ(p.DataBits, 8);
                  EXPECT_EQ(p.Parity, kParityNone);
                  EXPECT_EQ(p.StopBits, kOneStopBit);
                  // Radio 116 is the button for 38400, so the defaults have to move the buttons as
                  // well as the record.
                  EXPECT_EQ(ui::RadioButton(d, 116).GetCheck(), 1);
                  // Radio 114 is 9600. It is chosen after the defaults so that the check after
                  // closing sees a value that differs from them, even though the dialog ends with
                  // Cancel.
                  ui::RadioButton(d, 114).Click();
                  d.PressButton(ui::IDCANCEL);
              }),
              ui::IDCANCEL);
    // Closing keeps what was chosen.
    EXPECT_EQ(Connection.PortSettings.BaudRate, 9600);
}

TEST_F(DriveDialogs, TheConnectionDialogBuildsTheStationList) {
    struct Case {
        const char* text;  // nullptr: all inverters
        std::vector<int> stations;
    };
    std::vector<int> all;
    for (int s = 1; s <= 254; ++s) all.push_back(s);
    // The second text is cut to 1234567890123456789, still far above the highest station, and
    // gives 254. An empty text falls back to station 1, but a lone separator gives an empty list.
    const Case cases[] = {
        {"1,3,5-7", {1, 3, 5, 6, 7}},
        {"12345678901234567890123", {254}},  // the edit keeps 19 characters
        {"", {1}},
        {",", {}},
        {nullptr, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "all");
        // A station outside the expected single lists shows that the edit starts from the current
        // station and that the list comes from the typed text.
        Connection.CurrentStation = 17;
        COMMDialog d(&Owner(), ResModule());
        EXPECT_EQ(Run<COMMDialog>(d, [&](COMMDialog& d) {
                      ui::Edit station(d, kCommStationText);
                      EXPECT_EQ(station.GetText(), "17");
                      EXPECT_EQ(ui::RadioButton(d, kCommSingle).GetCheck(), 1);
                      if (c.text) {
                          // The edit opens with 17 in it, so it is emptied first to leave nothing
                          // of that in the typed text.
                          station.SetText("");
                          station.Type(c.text);
                          EXPECT_LE(station.GetText().size(), 19u);
                      } else {
                          ui::RadioButton(d, kCommAll).Click();
                          // With all inverters chosen the text no longer counts, and the edit is
                          // locked.
                          EXPECT_FALSE(station.IsEnabled());
                      }
                      d.PressButton(ui::IDOK);
                  }),
                  ui::IDOK);
        // The list is looked at after OK has closed the dialog.
        EXPECT_EQ(Stations(), c.stations);
    }
}

TEST_F(DriveDialogs, ConnectedTheDialogOffersOnlyDisconnectAndClose) {
    // Set before the dialog opens, since its controls are checked in their opening state.
    Connection.Connected = 1;
    COMMDialog d(&Owner(), ResModule());
    EXPECT_EQ(Run<COMMDialog>(d, [](COMMDialog& d) {
                  // OK is among the locked controls, so while connected the dialog cannot be used
                  // to build a new station list.
                  const int locked[] = {kCommPortCombo, 113, 114, 115, 116, 119, 120, 122, 123, 124,
                                        126, 127, kCommDefaults, kCommSingle, kCommAll, kCommStationText, ui::IDOK};
                  for (int id : locked) EXPECT_FALSE(ui::Control(d, id).IsEnabled()) << id;
                  EXPECT_TRUE(ui::Control(d, kCommDisconnect).IsEnabled());
                  EXPECT_TRUE(ui::Control(d, ui::IDCANCEL).IsEnabled());
                  // Disconnect closes the dialog with its own id, which lets the caller tell it
                  // from Cancel.
                  d.PressButton(kCommDisconnect);
              }),
              kCommDisconnect);
}

// ---- the progress window ------------------------------------------------------------

TEST_F(DriveDialogs, OnlyTheProgressStepMovesTheBar) {
    // The window takes its text from this shared record when it is created, so both values are set
    // first.
    ProgressSteps = 10;
    std::strcpy(ProgressText, "abc");
    SPEEDDialog p(&Owner());
    // The window is created without a modal loop, so the test can send messages to it and look at
    // it in between.
    ASSERT_TRUE(p.Create());
    ui::Gauge bar(p, kProgressBarControl);
    EXPECT_EQ(bar.GetValue(), 0);
    EXPECT_EQ(ui::Static(p, kProgressTextControl).GetText(), "abc");
    // Other pairs of codes sent with the same message must leave the bar where it is.
    const std::pair<long, long> others[] = {{1, 5999}, {2, 6000}, {0, 0}};
    for (const auto& [w, l] : others) ui::SendNotify(p.GetHandle(), ui::WM_USER, w, l);
    EXPECT_EQ(bar.GetValue(), 0);
    // The step code and the mark together move the bar, by one step for one message.
    ui::SendNotify(p.GetHandle(), ui::WM_USER, kProgressStepCode, kProgressMark);
    EXPECT_EQ(bar.GetValue(), 1);
    // A new text shows only with UpdateText.
    std::strcpy(ProgressText, "def");
    EXPECT_EQ(ui::Static(p, kProgressTextControl).GetText(), "abc");
    p.UpdateText();
    EXPECT_EQ(ui::Static(p, kProgressTextControl).GetText(), "def");
    // Esc asks the transfer to stop; the window stays for it to close.
    ui::test::KeyPress(p, ui::VK_ESCAPE);
    EXPECT_TRUE(p.CancelRequested());
    EXPECT_TRUE(p.IsWindow());
    // Esc has only recorded the request, so the test closes the window itself.
    p.Destroy(ui::IDCANCEL);
}

// The window of a real transfer, between two of its exchanges.
TEST_F(DriveDialogs, TheProgressWindowMidTransferAndAScreenshot) {
    emu::EmulatorOptions o;
    DrivesOnCom1 drives(o);
    std::string error;
    // The emulated drives have to be running before the port is opened below.
    ASSERT_TRUE(drives.Start(error)) << error;
    CommPg pg;
    ASSERT_TRUE(pg.Open(Connection.PortSettings).ok);
    const std::string png = ScreenshotPath("dialog7_mid_read.png");
    TransferWindow window(&Owner());
    TransferHooks hooks = window.Hooks();
    int exchanges = 0;
    // The window's own CarryOn is copied before it is replaced, so that the new one can still call
    // it. The new lambda holds references to locals, which all outlive the read.
    const auto carryOn = hooks.CarryOn;
    hooks.CarryOn = [&] {
        const bool go = carryOn();
        // CarryOn runs once for an exchange, after the step has been shown, so at the 40th call
        // the bar stands at 40. Returning false there ends the read as cancelled.
        if (++exchanges == 40) {
            SPEEDDialog* p = window.Progress();
            EXPECT_NE(p, nullptr);
            if (p) {
                EXPECT_EQ(ui::Gauge(*p, kProgressBarControl).GetValue(), 40);
                // The resource text is joined with the parameter code as UTF-8 and then converted,
                // because the control returns code page 936.
                EXPECT_EQ(ui::Static(*p, kProgressTextControl).GetText(), ui::Utf8ToCp936(Str(2016) + ", 3-13"));
                EXPECT_TRUE(ui::test::Screenshot(*p, png));
            }
            return false;
        }
        return go;
    };
    ReadStagingRecord staging{};
    EXPECT_EQ(ReadParameters(pg, staging, 300, hooks).end, TransferEnd::Cancelled);
    // The transfer closes its window on cancelling too, and the pointer is cleared with it.
    EXPECT_EQ(window.Progress(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(png));
    pg.Close();
}

// ---- the password dialogs -----------------------------------------------------------

TEST_F(DriveDialogs, APasswordIsOneToFourDigitsMasked) {
    // One class serves both dialogs, so both ids must follow the same rules for digits and zeros.
    for (int id : {kPasswordDialogId, kConfirmPasswordDialogId}) {
        SCOPED_TRACE(id);
        PASSDialog d(&Owner(), id, ResModule());
        EXPECT_EQ(Run<PASSDialog>(d, [](PASSDialog& d) {
                      ui::Edit edit(d, kPasswordEdit);
                      // The masking is checked on the native Qt line edit behind the control.
                      auto* line = qobject_cast<QLineEdit*>(ui::NativeOf(edit));
                      ASSERT_NE(line, nullptr);
                      EXPECT_EQ(line->echoMode(), QLineEdit::Password);
                      // Letters and the dash are dropped as they are typed, which leaves the three
                      // zeros.
                      edit.Type("0a0-0");
                      EXPECT_EQ(edit.GetText(), "000");
                      // Only zeros: the edit empties, takes the focus and the dialog stays.
                      ui::Control(d, ui::IDCANCEL).SetFocus();
                      d.PressButton(ui::IDOK);
                      ui::test::ProcessEvents();
                      EXPECT_TRUE(d.IsWindowVisible());
                      EXPECT_EQ(edit.GetText(), "");
                      EXPECT_TRUE(edit.HasFocus());
                      edit.Type("123456");
                      // Six digits are typed and the first four stay.
                      EXPECT_EQ(edit.GetText(), "1234");
                      d.PressButton(ui::IDOK);
                  }),
                  ui::IDOK);
        EXPECT_EQ(d.Password, 1234);
        // A password of zeros is turned down without a message, so no box may have been shown.
        EXPECT_TRUE(ui::test::MessageBoxesShown().empty());
    }
}

TEST_F(DriveDialogs, TheChangeDialogWantsTheDrivesPasswordAndANewOne) {
    // 42 stands for the password the drive holds; the old password typed below is compared with
    // it.
    WRITEPASSDialog d(&Owner(), kChangePasswordDialogId, 42, ResModule());
    // The answer is set up before the dialog runs, because the message box opens inside the press
    // of OK and would otherwise wait.
    ui::test::AnswerMessageBox(ui::IDOK);
    EXPECT_EQ(Run<WRITEPASSDialog>(d, [](WRITEPASSDialog& d) {
                  ui::Edit old(d, kPasswordEdit), next(d, kNewPasswordEdit);
                  // An old password of zeros: emptied, no message.
                  old.Type("00");
                  next.Type("5");
                  d.PressButton(ui::IDOK);
                  EXPECT_EQ(old.GetText(), "");
                  EXPECT_TRUE(ui::test::MessageBoxesShown().empty());
                  // A wrong one: message 3009, the edits keep their text.
                  old.Type("41");
                  d.PressButton(ui::IDOK);
                  // The count is 1 after two presses of OK: the zeros gave no message, the wrong
                  // password one.
                  EXPECT_EQ(ui::test::MessageBoxesShown().size(), 1u);
                  EXPECT_EQ(old.GetText(), "41");
                  EXPECT_TRUE(d.IsWindowVisible());
                  // The right one and a new one of zeros: the new edit empties.
                  old.SetText("");
                  old.Type("42");
                  next.SetText("");
                  next.Type("0");
                  // The focus is put on the old password so that finding it on the new one shows
                  // the dialog moved it.
                  old.SetFocus();
                  d.PressButton(ui::IDOK);
                  ui::test::ProcessEvents();
                  EXPECT_TRUE(d.IsWindowVisible());
                  EXPECT_TRUE(next.HasFocus());
                  // The refused zero has been removed, so 9999 is the whole text.
                  next.Type("9999");
                  d.PressButton(ui::IDOK);
              }),
              ui::IDOK);
    EXPECT_EQ(d.NewPassword, 9999);
    // The text and caption of a message box are compared as UTF-8, without the conversion that
    // control texts need.
    EXPECT_EQ(ui::test::MessageBoxesShown().front().text, Str(3009));
    EXPECT_EQ(ui::test::MessageBoxesShown().front().caption, Str(1011));
}

// ---- the read and write dialogs ----------------------------------------------------

TEST_F(DriveDialogs, TheReadDialogChoosesStationAndKind) {
    // Station 12 is entry 11 of the combo, which counts from 0 over stations 1 to 254.
    Connection.CurrentStation = 12;
    DocumentState.DocIsLadder = 1;
    ModeFlags.OnlineEdit = 1;
    ReadDialog d(&Owner(), ResModule());
    EXPECT_EQ(Run<ReadDialog>(d, [](ReadDialog& d) {
                  ui::ComboBox kinds(d, kReadKindCombo);
                  ui::CheckBox online(d, kReadOnlineCheck);
                  EXPECT_EQ(ui::ComboBox(d, kReadStationCombo).GetSelIndex(), 11);
                  EXPECT_EQ(ui::ComboBox(d, kReadStationCombo).GetCount(), 254);
                  EXPECT_EQ(kinds.GetString(0), ui::Utf8ToCp936(Str(1040)));
                  EXPECT_EQ(kinds.GetSelIndex(), 1);
                  // The online choice belongs to kind 0. With the ladder kind chosen it is locked,
                  // though OnlineEdit is set; choosing kind 0 frees it and shows it checked.
                  EXPECT_FALSE(online.IsEnabled());
                  kinds.Choose(0);
                  EXPECT_TRUE(online.IsEnabled());
                  EXPECT_EQ(online.GetCheck(), 1);
                  // This clears the check, and OK carries it into OnlineEdit.
                  online.Click();
                  ui::ComboBox(d, kReadStationCombo).Choose(4);
                  d.PressButton(ui::IDOK);
              }),
              ui::IDOK);
    // Entry 4 is station 5. The station is handed back in the dialog, while the kind and the
    // online choice go straight into the shared records.
    EXPECT_EQ(d.Station, 5);
    EXPECT_EQ(DocumentState.DocIsLadder, 0);
    EXPECT_EQ(ModeFlags.OnlineEdit, 0);

    // While a monitor runs the kind and the online choice are fixed.
    ModeFlags.MonitorActive = 1;
    ReadDialog monitored(&Owner(), ResModule());
    EXPECT_EQ(Run<ReadDialog>(monitored, [](ReadDialog& d) {
                  EXPECT_FALSE(ui::ComboBox(d, kReadKindCombo).IsEnabled());
                  EXPECT_FALSE(ui::CheckBox(d, kReadOnlineCheck).IsEnabled());
                  d.PressButton(ui::IDCANCEL);
              }),
              ui::IDCANCEL);
    // Cancel leaves the kind as the first dialog set it.
    EXPECT_EQ(DocumentState.DocIsLadder, 0);
}

TEST_F(DriveDialogs, TheWriteDialogListsTheStations) {
    struct Case {
        const char* text;  // nullptr: all inverters
        std::vector<int> stations;
    };
    std::vector<int> all;
    for (int s = 1; s <= 254; ++s) all.push_back(s);
    // The list comes out in ascending order whatever the order typed: "3,1-2" gives 1, 2, 3. As in
    // the connection dialog, text with no number in it gives station 1 and a lone comma an empty
    // list.
    const Case cases[] = {{"3,1-2", {1, 2, 3}}, {",", {}}, {"x", {1}}, {nullptr, all}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "all");
        // 9 is in none of the short lists, so it cannot be mistaken for a result taken from the
        // typed text.
        Connection.CurrentStation = 9;
        WriteDialog d(&Owner(), ResModule());
        EXPECT_EQ(Run<WriteDialog>(d, [&](WriteDialog& d) {
                      ui::Edit station(d, kWriteStationText);
                      EXPECT_EQ(station.GetText(), "9");
                      if (c.text) {
                          station.SetText("");
                          station.Type(c.text);
                      } else {
                          ui::RadioButton(d, kWriteAll).Click();
                          EXPECT_FALSE(station.IsEnabled());
                          // Choosing all has to release the single choice, as the two form one
                          // group.
                          EXPECT_EQ(ui::RadioButton(d, kWriteSingle).GetCheck(), 0);
                      }
                      d.PressButton(ui::IDOK);
                  }),
                  ui::IDOK);
        EXPECT_EQ(Stations(), c.stations);
    }
}

// ---- pictures -----------------------------------------------------------------------

TEST_F(DriveDialogs, Screenshots) {
    Connection.CurrentStation = 3;
    DocumentState.DocIsLadder = 1;
    struct Shot {
        int id;
        const char* file;
        std::function<int()> run;
    };
    // The dialogs are built before the table because its lambdas hold references to them; they
    // must live until the last picture is taken.
    COMMDialog comm(&Owner(), ResModule());
    ReadDialog read(&Owner(), ResModule());
    WriteDialog write(&Owner(), ResModule());
    PASSDialog pass(&Owner(), kPasswordDialogId, ResModule());
    WRITEPASSDialog change(&Owner(), kChangePasswordDialogId, 1, ResModule());
    PASSDialog confirm(&Owner(), kConfirmPasswordDialogId, ResModule());
    CompINVDef station(&Owner(), kSelectStationDialogId, kStationModeSetPassword, ResModule());
    const Shot shots[] = {
        {kCommDialogId, "dialog3_connect.png", [&] { return comm.Execute(); }},
        {kReadDialogId, "dialog40_read.png", [&] { return read.Execute(); }},
        {kWriteDialogId, "dialog41_write.png", [&] { return write.Execute(); }},
        {kPasswordDialogId, "dialog20_password.png", [&] { return pass.Execute(); }},
        {kChangePasswordDialogId, "dialog33_change_password.png", [&] { return change.Execute(); }},
        {kConfirmPasswordDialogId, "dialog63_confirm_password.png", [&] { return confirm.Execute(); }},
        {kSelectStationDialogId, "dialog50_set_password_station.png", [&] { return station.Execute(); }},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.file);
        const std::string png = ScreenshotPath(s.file);
        // The handler is registered before the dialog runs, because Execute does not return until
        // the dialog is closed. It refers to s and png, which last for this pass of the loop.
        ui::test::AnswerDialog(s.id, [&](ui::Dialog& d) {
            // Some digits are typed so that the picture shows the masked text.
            if (s.id == kPasswordDialogId) ui::Edit(d, kPasswordEdit).Type("123");
            EXPECT_TRUE(ui::test::Screenshot(d, png));
            // Cancel ends the dialog without accepting its input, and the id it returns is checked
            // below.
            d.PressButton(ui::IDCANCEL);
        });
        EXPECT_EQ(s.run(), ui::IDCANCEL);
        EXPECT_TRUE(std::filesystem::exists(png));
    }
}

}  // namespace
