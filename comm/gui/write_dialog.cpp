// write_dialog.cpp - the write dialog.
#include "comm/gui/write_dialog.h"

#include <cstdio>

#include "comm/records.h"
#include "comm/station_list.h"
#include "ui/controls.h"

namespace {
constexpr int kStationTextLimit = 20;
}

// The two radio commands go to handlers that keep all_, the button marks and the enabled state of
// the text box in step; CmOk then looks at all_ only.
UI_DEFINE_RESPONSE_TABLE(WriteDialog, ui::Dialog,
    ui::OnCommand<&WriteDialog::CmSingle>(kWriteSingle),
    ui::OnCommand<&WriteDialog::CmAll>(kWriteAll),
    ui::OnCommand<&WriteDialog::CmCancel>(ui::IDCANCEL),
    ui::OnCommand<&WriteDialog::CmOk>(ui::IDOK));

WriteDialog::WriteDialog(ui::Window* parent, const ui::Module& module) : ui::Dialog(parent, kWriteDialogId, module) {}

void WriteDialog::SetupWindow() {
    ui::Dialog::SetupWindow();
    all_ = false;
    ui::RadioButton(*this, kWriteSingle).Check();
    ui::RadioButton(*this, kWriteAll).Uncheck();
    ui::Edit station(*this, kWriteStationText);
    station.SetTextLimit(kStationTextLimit);
    char number[8];
    // CurrentStation is an 8-bit value, so at most three digits and the terminator go into the
    // buffer.
    std::snprintf(number, sizeof number, "%d", Connection.CurrentStation);
    station.SetText(number);
}

void WriteDialog::CmSingle() {
    all_ = false;
    ui::RadioButton(*this, kWriteSingle).Check();
    ui::RadioButton(*this, kWriteAll).Uncheck();
    ui::Edit(*this, kWriteStationText).Enable(true);
}

void WriteDialog::CmAll() {
    all_ = true;
    ui::RadioButton(*this, kWriteSingle).Uncheck();
    ui::RadioButton(*this, kWriteAll).Check();
    ui::Edit(*this, kWriteStationText).Enable(false);
}

void WriteDialog::CmOk() {
    // Text left in the disabled box is ignored when all_ is set. The temporary string from GetText
    // lives until the whole statement ends, so the c_str pointer stays valid while it is parsed.
    Connection.StationList = all_ ? AllStations() : ParseStationText(ui::Edit(*this, kWriteStationText).GetText().c_str());
    CloseWindow(ui::IDOK);
}

// The dialog stores the list in CmOk alone, so cancelling keeps the previous one.
void WriteDialog::CmCancel() { Destroy(ui::IDCANCEL); }
