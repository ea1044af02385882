// station_dialog.cpp - the station selection dialog in its two forms.
#include "params/gui/station_dialog.h"

#include <cstdio>

#include "comm/records.h"
#include "params/gui/choice_lists.h"
#include "resources/string_ids.h"
#include "ui/controls.h"
#include "ui/module.h"

namespace {

// Asks for a station in one of two forms, picked by the constructor: without a mode it is the
// comparison form, with one the caption names the command. SetupWindow selects the connection's
// current station and, in the comparison form, the frequency given by FiftyHzFlag, so that flag
// must be set before the dialog runs. The change handlers follow the lists, and CmOk writes the
// final Station and flag.
constexpr int kModeTextIds[4] = {kStrRun, kStrStop, kStrSetPassword, kStrClearPassword};

}  // namespace

UI_DEFINE_RESPONSE_TABLE(CompINVDef, ui::Dialog,
    ui::OnNotify<&CompINVDef::EvStationChange>(kStationCombo, ui::CBN_SELCHANGE),
    ui::OnNotify<&CompINVDef::EvFrequencyChange>(kDefaultsFrequencyCombo, ui::CBN_SELCHANGE),
    ui::OnCommand<&CompINVDef::CmCancel>(ui::IDCANCEL),
    ui::OnCommand<&CompINVDef::CmOk>(ui::IDOK));

CompINVDef::CompINVDef(ui::Window* parent, int resId, const ui::Module& module)
    : ui::Dialog(parent, resId, module) {}

CompINVDef::CompINVDef(ui::Window* parent, int resId, int mode, const ui::Module& module)
    : ui::Dialog(parent, resId, module), Mode(mode) {
    char title[40];
    module.LoadString(kStrStationSelect, title, sizeof title);
    for (int i = 0; i < 4; ++i) module.LoadString(kModeTextIds[i], ModeTexts[i], sizeof ModeTexts[i]);
    // Modes 1 to 3 map to texts 0 to 2 and everything else to text 3: mode 2 shows the stop text,
    // mode 4 or 9 the password clear.
    const int shown = mode >= kStationModeRun && mode <= kStationModeSetPassword ? mode - 1 : 3;
    std::snprintf(CaptionText, sizeof CaptionText, "%s (%s)", title, ModeTexts[shown]);
    SetCaption(CaptionText);
}

void CompINVDef::SetupWindow() {
    ui::Dialog::SetupWindow();

    Station = Connection.CurrentStation;
    ui::ComboBox stations(*this, kStationCombo);
    FillStationList(stations);
    // A station outside 1-254 (none chosen yet) selects nothing until the
    // user picks one.
    const bool valid = Station >= 1 && Station <= kMaxStation;
    // Entry 0 is station 1, so station 17 selects entry 16.
    stations.SetSelIndex(valid ? Station - 1 : -1);
    if (!valid) Station = 0;

    if (Mode == kStationModeCompare) {
        FrequencyIndex = FiftyHzFlag ? 0 : 1;
        ui::ComboBox frequencies(*this, kDefaultsFrequencyCombo);
        FillFrequencyList(frequencies);
        frequencies.SetSelIndex(FrequencyIndex);
    }
}

// With nothing selected the index is -1, which gives 0, the value for no station.
void CompINVDef::EvStationChange() { Station = ui::ComboBox(*this, kStationCombo).GetSelIndex() + 1; }

void CompINVDef::EvFrequencyChange() {
    FrequencyIndex = ui::ComboBox(*this, kDefaultsFrequencyCombo).GetSelIndex();
}

void CompINVDef::CmOk() {
    ui::ComboBox stations(*this, kStationCombo);
    const int chosen = stations.GetSelIndex();
    // The list is read again here, so the result rests on what is selected now and not on Station.
    // Without a usable selection the dialog stays open with the focus on the list.
    if (chosen < 0 || chosen >= kMaxStation) {
        stations.SetFocus();
        return;
    }
    Station = chosen + 1;
    if (Mode == kStationModeCompare) FiftyHzFlag = FrequencyIndex == 0;
    CloseWindow(ui::IDOK);
}

void CompINVDef::CmCancel() { Destroy(ui::IDCANCEL); }
