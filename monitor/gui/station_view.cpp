// station_view.cpp - one monitored station's controls, shared by both
// monitor windows.
#include "monitor/gui/station_view.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "document/channels.h"
#include "document/poll_pause.h"
#include "gui/modules.h"
#include "monitor/window_requests.h"
#include "params/catalogue.h"
#include "params/gui/module_strings.h"
#include "params/value_entry.h"
#include "params/value_text.h"
#include "resources/string_ids.h"
#include "ui/controls.h"
#include "ui/dialog.h"
#include "ui/message_box.h"
#include "ui/messaging.h"
#include "ui/module.h"
#include "ui/validator.h"

namespace {

const char* Word(const StatusWords& words, int id) { return words[id - kStrRun]; }

// The frequency edit: digits, blanks and at most one point, so that no
// letter is read as 0 Hz and sent to a running drive.
class FrequencyValidator : public ui::FilterValidator {
public:
    FrequencyValidator() : ui::FilterValidator("0-9. ") {}
    bool IsValidInput(std::string& text, bool suppressFill) override {
        return std::count(text.begin(), text.end(), '.') <= 1 && FilterValidator::IsValidInput(text, suppressFill);
    }
};

// The typed text of an entry edit, at most its six characters.
void TypedText(ui::Dialog& d, int editId, char (&typed)[kMonitorEntryChars + 1]) {
    ui::Edit(d, editId).GetText(typed, sizeof typed);
}

// The refusal as the parameter editor shows it, with the poll held while it
// is up, then the typed text selected again.
void Refuse(ui::Dialog& d, int editId, const char* message) {
    PollPause pause;
    ui::MessageBeep(ui::MB_ICONEXCLAMATION);
    char caption[80];
    d.GetModule().LoadString(kStrError, caption, sizeof caption);
    ui::MessageBox(&d, message, caption, ui::MB_OK | ui::MB_ICONINFORMATION);
    ui::Edit edit(d, editId);
    edit.SetFocus();
    edit.SetSelection(0, kMonitorEntryChars);
}

}  // namespace

void ShownTexts::Set(ui::Dialog& d, int id, const char* text) {
    auto [at, added] = texts_.try_emplace(id, text);
    if (!added && at->second == text) return;
    at->second = text;
    ui::Control(d, id).SetText(text);
}

void ShownTexts::Check(ui::Dialog& d, int id, bool on) {
    ui::CheckBox box(d, id);
    if ((box.GetCheck() == ui::BF_CHECKED) != on) box.SetCheck(on ? ui::BF_CHECKED : ui::BF_UNCHECKED);
}

void ShownTexts::Empty(ui::Dialog& d, int id) {
    ui::Edit edit(d, id);
    if (!edit.GetText().empty()) edit.SetText("");
}

void LoadStatusWords(const ui::Module& module, StatusWords& words) {
    for (int i = 0; i < 4; ++i) module.LoadString(kStrRun + i, words[i], sizeof words[i]);
}

void ShowReadings(ui::Dialog& d, ShownTexts& shown, const ReadingControls& c, const DriveTexts& t,
                  const StatusWords& words) {
    shown.Set(d, c.run, Word(words, t.runTextId));
    shown.Set(d, c.direction, Word(words, t.directionTextId));
    const std::pair<int, const char*> texts[] = {
        {c.setFrequency, t.setFrequency}, {c.outputFrequency, t.outputFrequency},
        {c.voltage, t.voltage},           {c.current, t.current},
        {c.power, t.power},               {c.torque, t.torque},
        {c.busVoltage, t.busVoltage},     {c.fault, t.fault},
    };
    for (const auto& [id, text] : texts) shown.Set(d, id, text);
}

void EmptyReadings(ui::Dialog& d, ShownTexts& shown, const ReadingControls& c) {
    for (int id : {c.run, c.direction, c.setFrequency, c.outputFrequency, c.voltage, c.current, c.power, c.torque,
                   c.busVoltage, c.fault})
        shown.Set(d, id, "");
}

void ShowPresentValue(ui::Dialog& d, ShownTexts& shown, const StationControls& c, int s, uint8_t attr) {
    char text[kValueTextSize];
    ShortValueText(PresentValue(s), attr, text, sizeof text);
    shown.Set(d, c.presentValue, text);
}

void DrawStation(ui::Dialog& d, ShownTexts& shown, const StationControls& c, int s, uint8_t attr,
                 const StatusWords& words) {
    ShowReadings(d, shown, c.readings, FormatDrive(StationDriveReadings(s)), words);
    for (int box = 0; box < kStationBoxes; ++box) ShownTexts::Check(d, c.boxes[box], BoxReading(s, box) != 0);
    ShowPresentValue(d, shown, c, s, attr);
}

void EmptyStation(ui::Dialog& d, ShownTexts& shown, const StationControls& c) {
    EmptyReadings(d, shown, c.readings);
    shown.Set(d, c.presentValue, "");
    for (int id : {c.newValue, c.frequencyEntry}) ShownTexts::Empty(d, id);
}

void FillParameterList(ui::Dialog& d, int listId, int selected) {
    ui::ComboBox list(d, listId);
    list.ClearList();
    for (int position = 0; position < kParamCount; ++position) {
        const int code = CodeAtPosition(position);
        char text[16];
        std::snprintf(text, sizeof text, "%d-%02d", code / 100, code % 100);
        list.AddString(text);
    }
    list.SetSelIndex(selected);
}

void SetValuePicture(ui::Dialog& d, int editId, int code) {
    ui::Edit(d, editId).SetValidator(std::make_unique<ui::PictureValidator>(ValuePicture(code), true));
}

void SetFrequencyFilter(ui::Dialog& d, int editId) {
    ui::Edit(d, editId).SetValidator(std::make_unique<FrequencyValidator>());
}

bool EnterParameter(ui::Dialog& d, const StationControls& c, int s, int code, uint8_t attr, int32_t& entered) {
    char typed[kMonitorEntryChars + 1];
    TypedText(d, c.newValue, typed);
    const ParameterEntry entry = CheckParameterEntry(code, attr, typed, ModuleStrings(d.GetModule()));
    if (!entry.accepted) {
        Refuse(d, c.newValue, entry.message);
        return false;
    }
    entered = entry.value;
    ui::Edit(d, c.newValue).SetText(entry.text);
    RequestParameter(s, code, entry.value);
    return true;
}

bool EnterFrequency(ui::Dialog& d, const StationControls& c, int s, int32_t& entered) {
    char typed[kMonitorEntryChars + 1];
    TypedText(d, c.frequencyEntry, typed);
    const FrequencyEntry entry = CheckFrequencyEntry(typed, LowerFrequencyLimit(s), UpperFrequencyLimit(s),
                                                     ModuleStrings(d.GetModule()));
    if (!entry.accepted) {
        Refuse(d, c.frequencyEntry, entry.message);
        return false;
    }
    entered = entry.value;
    ui::Edit(d, c.frequencyEntry).SetText(entry.text);
    RequestFrequency(s, entry.value);
    return true;
}

void PostToClient(ui::Window& w, unsigned code) {
    if (ui::Window* parent = w.GetParent()) ui::Post(parent->GetHandle(), ui::WM_USER, code, kClientMark);
}
