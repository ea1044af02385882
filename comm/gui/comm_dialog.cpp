// comm_dialog.cpp - the connection dialog.
#include "comm/gui/comm_dialog.h"

#include <cstdio>

#include "comm/records.h"
#include "comm/station_list.h"
#include "ui/controls.h"

namespace {

// Lets the user set up the serial port and choose the stations to connect to.
// Connection.PortSettings is the state and the port controls mirror it: their handlers write the
// record, and SyncControls then sets the radios and the port list from it. The station choice
// stays in all_ and the edit until CmOk turns it into Connection.StationList. CmCancel therefore
// leaves the station list alone, while port choices made before it remain.
constexpr int kBaudRadios[] = {113, 114, 115, 116};
// Paired by index with kBaudRadios: radio 115 stands for 19200.
constexpr int kBaudRates[] = {4800, 9600, 19200, 38400};
constexpr int kData7Radio = 119, kData8Radio = 120;
constexpr int kNoneRadio = 122, kEvenRadio = 123, kOddRadio = 124;
constexpr int kStop1Radio = 126, kStop2Radio = 127;
constexpr int kStationTextLimit = 19;

PortSettingsRecord& Port() { return Connection.PortSettings; }

}  // namespace

UI_DEFINE_RESPONSE_TABLE(COMMDialog, ui::Dialog,
    ui::OnNotify<&COMMDialog::EvPort>(kCommPortCombo, ui::CBN_SELCHANGE),
    ui::OnCommand<&COMMDialog::CmBaud4800>(113),
    ui::OnCommand<&COMMDialog::CmBaud9600>(114),
    ui::OnCommand<&COMMDialog::CmBaud19200>(115),
    ui::OnCommand<&COMMDialog::CmBaud38400>(116),
    ui::OnCommand<&COMMDialog::CmData7>(kData7Radio),
    ui::OnCommand<&COMMDialog::CmData8>(kData8Radio),
    ui::OnCommand<&COMMDialog::CmParityNone>(kNoneRadio),
    ui::OnCommand<&COMMDialog::CmParityEven>(kEvenRadio),
    ui::OnCommand<&COMMDialog::CmParityOdd>(kOddRadio),
    ui::OnCommand<&COMMDialog::CmStop1>(kStop1Radio),
    ui::OnCommand<&COMMDialog::CmStop2>(kStop2Radio),
    ui::OnCommand<&COMMDialog::CmDefaults>(kCommDefaults),
    ui::OnCommand<&COMMDialog::CmSingle>(kCommSingle),
    ui::OnCommand<&COMMDialog::CmAll>(kCommAll),
    ui::OnCommand<&COMMDialog::CmDisconnect>(kCommDisconnect),
    ui::OnCommand<&COMMDialog::CmCancel>(ui::IDCANCEL),
    ui::OnCommand<&COMMDialog::CmOk>(ui::IDOK));

COMMDialog::COMMDialog(ui::Window* parent, const ui::Module& module) : ui::Dialog(parent, kCommDialogId, module) {}

void COMMDialog::SetupWindow() {
    ui::Dialog::SetupWindow();
    ui::ComboBox ports(*this, kCommPortCombo);
    // The items must exist before SyncControls selects one, and they run from 1 without a gap
    // because the index is taken as the port number minus 1.
    for (int n = 1; n <= 8; ++n) {
        char item[4];
        std::snprintf(item, sizeof item, "%d", n);
        ports.AddString(item);
    }
    SyncControls();
    // The dialog opens on the single station. The flag must agree with the two radios set below,
    // since CmOk looks at the flag and not at them.
    all_ = false;
    ui::RadioButton(*this, kCommSingle).Check();
    ui::RadioButton(*this, kCommAll).Uncheck();
    ui::Edit station(*this, kCommStationText);
    station.SetTextLimit(kStationTextLimit);
    char number[8];
    std::snprintf(number, sizeof number, "%d", Connection.CurrentStation);
    station.SetText(number);
    if (Connection.Connected) {
        // Connected: only Disconnect and Close.
        const int locked[] = {kCommPortCombo, 113, 114, 115, 116, kData7Radio, kData8Radio, kNoneRadio, kEvenRadio,
                              kOddRadio, kStop1Radio, kStop2Radio, kCommDefaults, kCommSingle, kCommAll, kCommStationText,
                              ui::IDOK};
        // Locking comes after the controls are filled, so they still show their values while
        // disabled.
        for (int id : locked) ui::Control(*this, id).Enable(false);
    }
}

void COMMDialog::SyncControls() {
    ui::ComboBox(*this, kCommPortCombo).SetSelIndex(Port().PortNumber - 1);
    // A rate outside the table leaves all four radios clear; the groups below behave alike for a
    // value they do not offer.
    for (int i = 0; i < 4; ++i) ui::RadioButton(*this, kBaudRadios[i]).SetCheck(Port().BaudRate == kBaudRates[i]);
    ui::RadioButton(*this, kData7Radio).SetCheck(Port().DataBits == 7);
    ui::RadioButton(*this, kData8Radio).SetCheck(Port().DataBits == 8);
    ui::RadioButton(*this, kNoneRadio).SetCheck(Port().Parity == kParityNone);
    ui::RadioButton(*this, kEvenRadio).SetCheck(Port().Parity == kParityEven);
    ui::RadioButton(*this, kOddRadio).SetCheck(Port().Parity == kParityOdd);
    ui::RadioButton(*this, kStop1Radio).SetCheck(Port().StopBits == kOneStopBit);
    ui::RadioButton(*this, kStop2Radio).SetCheck(Port().StopBits == kTwoStopBits);
}

void COMMDialog::EvPort() {
    const int index = ui::ComboBox(*this, kCommPortCombo).GetSelIndex();
    // With nothing selected the index is -1 and the port number stays as it was; index 2 means
    // port 3.
    if (index >= 0) Port().PortNumber = index + 1;
    SyncControls();
}

void COMMDialog::CmBaud4800() { Port().BaudRate = 4800, SyncControls(); }
void COMMDialog::CmBaud9600() { Port().BaudRate = 9600, SyncControls(); }
void COMMDialog::CmBaud19200() { Port().BaudRate = 19200, SyncControls(); }
void COMMDialog::CmBaud38400() { Port().BaudRate = 38400, SyncControls(); }
void COMMDialog::CmData7() { Port().DataBits = 7, SyncControls(); }
void COMMDialog::CmData8() { Port().DataBits = 8, SyncControls(); }
void COMMDialog::CmParityNone() { Port().Parity = kParityNone, SyncControls(); }
void COMMDialog::CmParityEven() { Port().Parity = kParityEven, SyncControls(); }
void COMMDialog::CmParityOdd() { Port().Parity = kParityOdd, SyncControls(); }
void COMMDialog::CmStop1() { Port().StopBits = kOneStopBit, SyncControls(); }
void COMMDialog::CmStop2() { Port().StopBits = kTwoStopBits, SyncControls(); }

// The port number is not among the defaults and keeps its value.
void COMMDialog::CmDefaults() {
    Port().BaudRate = 38400;
    Port().DataBits = 8;
    Port().Parity = kParityNone;
    Port().StopBits = kOneStopBit;
    SyncControls();
}

void COMMDialog::CmSingle() {
    all_ = false;
    ui::Edit(*this, kCommStationText).Enable(true);
}

void COMMDialog::CmAll() {
    // Disabling the edit leaves its text in place, ready for a return to the single station.
    all_ = true;
    ui::Edit(*this, kCommStationText).Enable(false);
}

void COMMDialog::CmOk() {
    // The list is built before CloseWindow, while the edit can still be read. The string from
    // GetText lives until the end of this statement, so its characters remain valid during the
    // call to ParseStationText.
    Connection.StationList = all_ ? AllStations() : ParseStationText(ui::Edit(*this, kCommStationText).GetText().c_str());
    CloseWindow(ui::IDOK);
}

// Ends with the button's own id as the result, which tells it apart from OK; the station list is
// not touched.
void COMMDialog::CmDisconnect() { CloseWindow(kCommDisconnect); }

void COMMDialog::CmCancel() { Destroy(ui::IDCANCEL); }
