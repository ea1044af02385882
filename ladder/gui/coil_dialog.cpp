// coil_dialog.cpp - the coil and function-block dialog: layout by kind, the
// block's values shown and typed in the block's units, live values while the
// ladder runs, the checks and the store on OK.
#include "ladder/gui/coil_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "document/mode_flags.h"
#include "document/records.h"
#include "ladder/sim_state.h"
#include "resources/string_ids.h"
#include "ui/controls.h"
#include "ui/message_box.h"
#include "ui/module.h"
#include "ui/timer.h"
#include "ui/validator.h"

// Two lists change meaning with the tab. kCoilTimeBase holds a timer's time base or the analog
// comparator's source, and kCoilUnitList holds a mode 7 timer's second time base or the
// comparator's representation. Their handlers therefore branch on tab_ before they use the
// selection.
UI_DEFINE_RESPONSE_TABLE(CoilOutEdit, ui::Dialog,
    ui::OnCommand<&CoilOutEdit::CmOk>(ui::IDOK),
    ui::OnCommand<&CoilOutEdit::CmCancel>(ui::IDCANCEL),
    ui::OnCommand<&CoilOutEdit::CmOutNormal>(kCoilOutNormal),
    ui::OnCommand<&CoilOutEdit::CmOutSet>(kCoilOutSet),
    ui::OnCommand<&CoilOutEdit::CmOutReset>(kCoilOutReset),
    ui::OnCommand<&CoilOutEdit::CmOutPulse>(kCoilOutPulse),
    ui::OnNotify<&CoilOutEdit::EvTabSelChange>(kCoilTabs, ui::TCN_SELCHANGE),
    ui::OnNotify<&CoilOutEdit::EvNumberSelChange>(kCoilNumberList, ui::CBN_SELCHANGE),
    ui::OnNotify<&CoilOutEdit::EvModeSelChange>(kCoilModeList, ui::CBN_SELCHANGE),
    ui::OnNotify<&CoilOutEdit::EvTimeBaseSelChange>(kCoilTimeBase, ui::CBN_SELCHANGE),
    ui::OnNotify<&CoilOutEdit::EvUnitSelChange>(kCoilUnitList, ui::CBN_SELCHANGE),
    ui::OnNotify<&CoilOutEdit::EvDirLetterSelChange>(kCoilDirLetter, ui::CBN_SELCHANGE),
    ui::OnNotify<&CoilOutEdit::EvResetLetterSelChange>(kCoilResetLetter, ui::CBN_SELCHANGE),
    ui::OnNotify<&CoilOutEdit::EvSetSourceSelChange>(kCoilSetSource, ui::CBN_SELCHANGE),
    ui::OnNotify<&CoilOutEdit::EvSegSourceSelChange>(kCoilSegSource, ui::CBN_SELCHANGE),
    ui::OnTimer<&CoilOutEdit::EvTimer>());

namespace {

// The tab texts, the tab letters and the range texts below are all indexed by tab number, so a new
// or moved tab must change in each of them. The last tab stands for no coil; its letter is a
// blank.
constexpr char kTabTexts[kCoilTabCount][4] = {"Q", "M", "T", "C", "G", "H", "F", "' '"};
constexpr char kTabLetters[kCoilTabCount + 1] = "QMTCGHF ";

// The range text of the numbers each tab offers (DeviceNumberCount of its letter).
constexpr const char* kNumberRangeTexts[kCoilTabCount] = {
    "(1~2)", "(1~9,A,B,C,D,E,F)", "(1~8)", "(1~4)", "(1~4)", "(1~6)", "(1~8)", "",
};

// Modes of the block kinds that have them, the range text and the string of
// the first mode's name.
struct ModeRange {
    // A count of 0 marks a tab without modes; FillModes and ShowModeName both test it.
    int count;
    const char* rangeText;
    int firstNameId;
};
// The mode names must have consecutive string ids in mode order, because ShowModeName adds mode -
// 1 to firstNameId. Timer mode 3, for instance, takes kStrFirstTimerMode + 2.
constexpr ModeRange ModesOf(int tab) {
    switch (tab) {
    case kTabT: return {7, "(1~7)", kStrFirstTimerMode};
    case kTabC: return {4, "(1~4)", kStrFirstCounterMode};
    case kTabG: return {3, "(1~3)", kStrFirstAnalogMode};
    case kTabH: return {2, "(1~2)", kStrFirstEncoderMode};
    default: return {0, "", 0};
    }
}

// Time bases are numbered from 1, so the list index is the time base minus one.
constexpr const char* kTimeBaseItems[3] = {"0.1Sec", "1 Sec", "1 Min"};
// Sources are numbered from 1 as well: V3 sits at index 2 and is stored as source 3.
constexpr const char* kSourceItems[7] = {"V1", "V2", "V3", "V4", "V5", "V6", "V7"};
// Here the list index is the representation itself, with no offset.
constexpr const char* kUnitItems[4] = {"Volt.", "Amp.", "Freq.", "Scale"};
// The index is the stored source: 0 for the block's own constant, 1 for V3 and 2 for V5.
constexpr const char* kFrequencySourceItems[3] = {"n", "V3", "V5"};

// ---- layout by kind -----------------------------------------------------------

// The controls whose enabled state the layout sets; the unit list 141 is
// never disabled by it, only hidden where it has no use.
constexpr int kManaged[] = {105, 116, 117, 118, 119, 121, 134, 102, 103, 138, 139, 109, 110, 111,
                            145, 146, 147, 148, 149, 150, 151, 152, 153, 124, 120, 132, 142};

// Timers have two layouts because mode 7 needs a second preset, a second current value and a
// second time base.
enum class Layout { QM, TimerPlain, TimerOnOff, Counter, Encoder, Analog, Control, None };

// Zero ends each list.
struct LayoutRow {
    // Unused places in the three arrays are filled with zeros by aggregate initialisation, which
    // is what ends the lists. A list longer than its array does not compile.
    Layout layout;
    int enabled[12];
    int shown[8];
    int hidden[16];
};
#define F_CONTROLS 109, 110, 111, 145, 146, 148, 149, 150
#define G_CONTROLS 151, 152, 153
// An enabled id takes effect only if it is also in kManaged, or is the unit list. The Control row
// names only some of F_CONTROLS, since LayoutControls picks one field of each frequency pair by
// its source. A control in neither the shown nor the hidden list keeps its visibility.
constexpr LayoutRow kLayouts[] = {
    {Layout::QM, {105, 116, 117, 118, 119}, {134, 102, 103}, {141, 138, 139, F_CONTROLS, G_CONTROLS}},
    {Layout::TimerPlain, {105, 116, 121, 134, 102, 103}, {134, 102, 103}, {141, 138, 139, F_CONTROLS, G_CONTROLS}},
    {Layout::TimerOnOff, {105, 116, 121, 134, 141, 102, 103, 138, 139}, {134, 141, 102, 103, 138, 139},
     {F_CONTROLS, G_CONTROLS}},
    {Layout::Counter, {105, 116, 121, 102, 103, 124, 120, 132, 142}, {134, 102, 103},
     {141, 138, 139, F_CONTROLS, G_CONTROLS}},
    {Layout::Encoder, {105, 116, 121, 102, 103, 139, 124, 120, 132, 142}, {134, 102, 103, 139},
     {141, 138, F_CONTROLS, G_CONTROLS}},
    {Layout::Analog, {105, 116, 121, 134, 141, 153}, {134, 151, 152, 153}, {102, 103, 138, 139, F_CONTROLS}},
    {Layout::Control, {105, 116, 109, 110, 145, 146, 124, 120, 132, 142}, {109, 110, 145, 146},
     {134, 141, 102, 103, 138, 139, G_CONTROLS}},
    {Layout::None, {}, {134, 102, 103}, {141, 138, 139, F_CONTROLS, G_CONTROLS}},
};
#undef F_CONTROLS
#undef G_CONTROLS

// ---- texts by kind --------------------------------------------------------------

enum class Cell {
    // Cells from here to Literal are fixed; the kinds after them are worked out in ShowKindTexts
    // from the current mode, time base, source or representation.
    Empty,
    String,          // string `id`
    Literal,         // `text`
    TimeUnit,        // the unit of TimeBase
    SecondUnit,      // mode 7: the unit of SecondTimeBase
    OnHeading,       // mode 7: "On"
    OffHeading,      // mode 7: "Off"
    AnalogUnit,      // the unit of the comparator's values
    AnalogArrow,     // "-->" for V3-V5
    SetHertz,        // kStrHertz while the set frequency is the record's own
    SegmentHertz,    // the same for the segment frequency
};
struct TextCell {
    Cell cell;
    int id;
    const char* text;
};
constexpr TextCell E{Cell::Empty, 0, nullptr};
constexpr TextCell S(int id) { return {Cell::String, id, nullptr}; }
constexpr TextCell L(const char* text) { return {Cell::Literal, 0, text}; }
constexpr TextCell K(Cell c) { return {c, 0, nullptr}; }

// Column c of kKindTexts is written to the static control kTextIds[c], so both must keep the same
// order and length.
constexpr int kTextIds[] = {127, 114, 115, 136, 147, 112, 113, 137, 140, 143, 144, 125, 135};
constexpr int kTextColumns = sizeof kTextIds / sizeof kTextIds[0];
// Rows: T, C, G, H, F, and every tab without a block.
constexpr TextCell kKindTexts[6][kTextColumns] = {
    {S(kStrTimeUnitLabel), S(kStrCurrentValueLabel), S(kStrPresetLabel), E, E, K(Cell::TimeUnit),
     K(Cell::TimeUnit), K(Cell::SecondUnit), K(Cell::SecondUnit), K(Cell::OnHeading), K(Cell::OffHeading),
     S(kStrDirectionLabel), S(kStrResetInputLabel)},
    {E, S(kStrCurrentValueLabel), S(kStrPresetLabel), E, E, E, E, E, E, E, E, S(kStrDirectionLabel),
     S(kStrResetInputLabel)},
    {S(kStrSelectLabel), S(kStrCurrentValueLabel), S(kStrUpDownLabel), K(Cell::AnalogArrow), E,
     K(Cell::AnalogUnit), L(" / "), E, E, E, E, S(kStrDirectionLabel), S(kStrResetInputLabel)},
    {E, S(kStrCurrentValueLabel), S(kStrPresetLabel), E, E, S(kStrA1CLabel), S(kStrA2Label), E, S(kStrCLabel),
     E, E, S(kStrDirectionLabel), S(kStrResetInputLabel)},
    {S(kStrAccelDecelLabel), S(kStrSetFrequencyLabel), S(kStrSegmentFrequencyLabel), L(" / "), S(kStrSeconds),
     L("-->"), L("-->"), K(Cell::SetHertz), K(Cell::SegmentHertz), E, E, S(kStrForwardReverseLabel),
     S(kStrTerminalControlLabel)},
    {E, S(kStrCurrentValueLabel), S(kStrPresetLabel), E, E, E, E, E, E, E, E, S(kStrDirectionLabel),
     S(kStrResetInputLabel)},
};

// True for V3 and V5, whose frequency comes from an analog input; source 0 uses the constant typed
// into the block.
bool IsAnalogFrequencySource(int source) { return source == 1 || source == 2; }
// Modes 1 and 5 have no reset contact, and mode 7 uses the space for its second time instead.
bool HasResetContact(int timerMode) { return timerMode == 2 || timerMode == 3 || timerMode == 4 || timerMode == 6; }

// Numbers are shown as one hexadecimal digit, so 12 becomes "C". The mask keeps the index inside
// the digit string.
std::string HexItem(int n) { return std::string(1, "0123456789ABCDEF"[n & 15]); }

}  // namespace

// An index outside the tabs gives a blank, the same letter as the tab without a coil.
char CoilTabLetter(int tabIndex) {
    return tabIndex >= 0 && tabIndex < kCoilTabCount ? kTabLetters[tabIndex] : ' ';
}

// The tab index is clamped before anything uses it, so tab_ can index the tab tables directly. The
// letter is then taken from the clamped tab rather than from the argument.
CoilOutEdit::CoilOutEdit(ui::Window* parent, int resId, int tabIndex, int number, int outputType,
                         bool existingCoil, const ui::Module& module)
    : ui::Dialog(parent, resId, module),
      Number(number),
      OutputType(outputType),
      tab_(std::clamp(tabIndex, 0, kCoilTabCount - 1)),
      existingCoil_(existingCoil) {
    CoilLetter = CoilTabLetter(tab_);
}

std::string CoilOutEdit::Str(int id) const { return GetModule().LoadString(id); }

// Frozen means the ladder is running or being monitored. SetupWindow then locks the choices that
// define the block and leaves the numeric value fields alone.
bool CoilOutEdit::Frozen() const { return ModeFlags.LadderRunning || ModeFlags.MonitorActive; }

FunctionBlockRecord& CoilOutEdit::Record() {
    // The kinds must follow the order of the tabs from T to F, because the tab's distance from
    // kTabT picks the entry.
    const BlockKind kinds[] = {BlockKind::Timer, BlockKind::Counter, BlockKind::AnalogCompare,
                               BlockKind::EncoderCompare, BlockKind::ControlBlock};
    // Without a block, or with a number outside 1 to kBlockRecords, callers get the dialog's own
    // scratch record, so loading and storing need no separate test. For a real block the result is
    // a reference, and StoreBlock writes straight through it.
    if (!IsBlock() || Number < 1 || Number > kBlockRecords) return scratch_;
    return BlockRecord(kinds[tab_ - kTabT], Number);
}

void CoilOutEdit::SetupWindow() {
    ui::Dialog::SetupWindow();

    ui::TabControl tabs(*this, kCoilTabs);
    for (const char* t : kTabTexts) tabs.Add(t);
    tabs.SetSel(tab_);
    // Changing the tab would select another block, which must not happen while the program runs.
    if (Frozen()) tabs.Enable(false);

    ui::Static(*this, kCoilLetterText).SetText(std::string(1, CoilLetter));
    // The letter, number and output type the dialog opened with are kept so that
    // CheckDuplicateBlock can recognise an unchanged coil.
    if (existingCoil_) {
        initialLetter_ = CoilLetter;
        initialNumber_ = Number;
        initialOutputType_ = OutputType;
        ReplacesCoil(CoilLetter, Number);
    }
    // Stays at "none" unless StoreBlock finds a changed value while monitoring. The tabs and the
    // number list are disabled at that time, so the block number can be noted here already.
    ChangedBlockKind = kChangedNone;
    ChangedBlockNumber = Number;

    // Output types count from 1 in the order of the radio button ids: type 3 checks the button
    // kCoilOutNormal + 2. A type of 0 checks none.
    for (int id = kCoilOutNormal; id <= kCoilOutPulse; ++id)
        ui::RadioButton(*this, id).SetCheck(id - kCoilOutNormal + 1 == OutputType);

    Reload();

    // This must come after Reload, because LayoutControls enables controls by kind and would undo
    // the locking. The preset and limit fields are not in the list, so values can still be changed
    // in a running block.
    if (Frozen()) {
        for (int id = kCoilOutNormal; id <= kCoilOutPulse; ++id)
            if (id - kCoilOutNormal + 1 != OutputType) ui::RadioButton(*this, id).Enable(false);
        for (int id : {kCoilNumberList, kCoilModeList, kCoilTimeBase, kCoilUnitList, kCoilSetSource, kCoilSegSource,
                       kCoilDirLetter, kCoilResetLetter, kCoilDirNumber, kCoilResetNumber})
            ui::Control(*this, id).Enable(false);
        // Live values exist only for blocks. The flag lets StopTimer know whether there is a timer
        // to end.
        if (IsBlock()) timerRunning_ = SetTimer(ui::BlockValueTimer, 400);
    }
}

// ---- reload ------------------------------------------------------------------------

void CoilOutEdit::Reload() {
    // The order matters. The lists are only appended to while loading, so they must be emptied
    // first. LoadBlock then sets mode_, the time bases and the sources, which the later steps
    // read. Values come from the stored record, so anything typed but not confirmed with OK is
    // dropped.
    ClearControls();
    LoadBlock();
    FillModes();
    FillNumbers();
    LayoutControls();
    ShowKindTexts();
}

// Empties the lists and fields of all kinds, not just those of the current tab, so nothing from
// the previous kind remains when a control is shown again.
void CoilOutEdit::ClearControls() {
    for (int id : {kCoilNumberList, kCoilModeList, kCoilTimeBase, kCoilUnitList, kCoilDirLetter, kCoilResetLetter,
                   kCoilSetSource, kCoilSegSource})
        ui::ComboBox(*this, id).ClearList();
    for (int id : {107, 122, 129, 127, 143, 144, 136, 147, 112, 113, 137, 140})
        ui::Static(*this, id).SetText("");
    for (int id : {102, 103, 109, 110, 111, 120, 138, 139, 142, 148, 149, 150, 151, 152, 153})
        ui::Edit(*this, id).SetText("");
    // With no letter remembered, the next pick in either letter list counts as a change, until
    // FillLetterList sets the index again.
    dirLetterIndex_ = resetLetterIndex_ = -1;
}

void CoilOutEdit::FillModes() {
    const ModeRange r = ModesOf(tab_);
    // A mode of 0 leaves the list empty, as for Q, M, F and the tab without a coil.
    if (mode_ == 0 || r.count == 0) return;
    ui::ComboBox modes(*this, kCoilModeList);
    for (int m = 1; m <= r.count; ++m) modes.AddString(HexItem(m));
    ui::Static(*this, kCoilModeRange).SetText(r.rangeText);
    // Mode 1 is at index 0. A stored mode outside the range selects nothing instead of a wrong
    // entry.
    modes.SetSelIndex(mode_ >= 1 && mode_ <= r.count ? mode_ - 1 : -1);
}

// Offers 1 to the device count of the tab's letter as hexadecimal digits; number 12 is the item
// "C" at index 11. The count is kept in maxNumber_, against which CheckCoilNumber later checks the
// choice.
void CoilOutEdit::FillNumbers() {
    const int count = DeviceNumberCount(CoilTabLetter(tab_));
    ui::ComboBox numbers(*this, kCoilNumberList);
    for (int n = 1; n <= count; ++n) numbers.AddString(HexItem(n));
    ui::Static(*this, kCoilNumberRange).SetText(kNumberRangeTexts[tab_]);
    maxNumber_ = count;
    numbers.SetSelIndex(Number >= 1 && Number <= count ? Number - 1 : -1);
}

// Serves both contact letter lists. Besides filling the list it records the selected index, which
// the letter handlers compare with to tell a new letter from the same one picked again. A list id
// other than kCoilDirLetter updates the reset letter's index.
void CoilOutEdit::FillLetterList(int listId, char letter) {
    ui::ComboBox list(*this, listId);
    list.ClearList();
    for (char c : kContactLetters) list.AddString(std::string(1, c));
    const int index = ContactLetterIndex(letter);
    list.SetSelIndex(index);
    (listId == kCoilDirLetter ? dirLetterIndex_ : resetLetterIndex_) = index;
}

// Used for the first time base and, in the unit list, for the second one of mode 7. An invalid
// base selects nothing.
void CoilOutEdit::FillTimeBases(int listId, int timeBase) {
    ui::ComboBox list(*this, listId);
    list.ClearList();
    for (const char* t : kTimeBaseItems) list.AddString(t);
    list.SetSelIndex(ValidTimeBase(timeBase) ? timeBase - 1 : -1);
}

void CoilOutEdit::FillUnits() {
    ui::ComboBox list(*this, kCoilUnitList);
    list.ClearList();
    for (const char* t : kUnitItems) list.AddString(t);
    list.SetSelIndex(ValidRepresentation(representation_) ? representation_ : -1);
}

void CoilOutEdit::LoadBlock() {
    // Kinds without modes never set mode_, so it must not keep the value of the block shown
    // before.
    mode_ = 0;
    FunctionBlockRecord& r = Record();
    switch (tab_) {
    case kTabT: LoadTimer(TimerRecord(r)); break;
    case kTabC: LoadCounter(CounterRecord(r)); break;
    case kTabG: LoadAnalog(AnalogCompareRecord(r)); break;
    case kTabH: LoadEncoder(EncoderCompareRecord(r)); break;
    case kTabF: LoadControl(ControlBlockRecord(r)); break;
    // The tab without a coil resets number and output type to 0, so the caller sees no coil
    // whatever was chosen earlier.
    case kTabNone:
        Number = 0;
        OutputType = 0;
        break;
    default: break;
    }
    ShowModeName();
}

// Falls back to the "no mode" string when the kind has no modes or the mode is out of range, so an
// id outside the kind's own names is never loaded.
void CoilOutEdit::ShowModeName() {
    const ModeRange r = ModesOf(tab_);
    const bool named = r.count > 0 && mode_ >= 1 && mode_ <= r.count;
    ui::Static(*this, kCoilModeName).SetText(Str(named ? r.firstNameId + mode_ - 1 : kStrNoMode));
}

// The number filter depends on the letter, so both are set together. A blank as the stored number
// shows as an empty field.
void CoilOutEdit::LoadContact(int listId, int editId, ContactRef c) {
    FillLetterList(listId, c.letter);
    SetContactFilter(editId, c.letter);
    ui::Edit(*this, editId).SetText(c.number == ' ' ? std::string() : std::string(1, c.number));
}

// Besides filling the fields, this keeps the second times and the reset contact in the loaded
// members even when the mode does not show them. EvModeSelChange needs them when the user switches
// to a mode that does.
void CoilOutEdit::LoadTimer(TimerRecord r) {
    mode_ = r.mode();
    timeBase_ = r.timeBase();
    secondTimeBase_ = r.secondTimeBase();
    // The simulation's value arrays have kBlockSlots places; the clamp keeps the index valid for
    // any Number.
    const int n = std::clamp(Number, 0, kBlockSlots - 1);
    // Preset and current value are counts of time-base units, so the time base has to be known
    // before either can be formatted.
    SetField(kCoilPreset, TimerForm(timeBase_), r.preset());
    // The last argument marks the field as not editable: it gets the text limit of its form but no
    // validator.
    SetField(kCoilCurrent, TimerForm(timeBase_), Simulation.BlockCurrentValues.Timer[n], false);
    FillTimeBases(kCoilTimeBase, timeBase_);
    loadedSecondPreset_ = r.secondPreset();
    loadedSecondCurrent_ = Simulation.BlockCurrentValues.TimerSecond[n];
    loadedReset_ = r.resetContact();
    if (mode_ == 7) ShowOnOffTimes();
    if (HasResetContact(mode_)) LoadContact(kCoilResetLetter, kCoilResetNumber, loadedReset_);
}

void CoilOutEdit::LoadCounter(CounterRecord r) {
    mode_ = r.mode();
    const int n = std::clamp(Number, 0, kBlockSlots - 1);
    SetField(kCoilPreset, FieldForm::WholeFour, r.preset());
    SetField(kCoilCurrent, FieldForm::WholeFour, Simulation.BlockCurrentValues.Counter[n], false);
    LoadContact(kCoilDirLetter, kCoilDirNumber, r.directionContact());
    LoadContact(kCoilResetLetter, kCoilResetNumber, r.resetContact());
}

// Limits are shown in the form that belongs to the source and representation together, so both are
// read before any limit field is set. The time base list takes the sources here and relies on
// ClearControls having emptied it.
void CoilOutEdit::LoadAnalog(AnalogCompareRecord r) {
    mode_ = r.mode();
    source_ = r.source();
    representation_ = r.representation();
    ui::ComboBox sources(*this, kCoilTimeBase);
    for (const char* t : kSourceItems) sources.AddString(t);
    sources.SetSelIndex(ValidAnalogSource(source_) ? source_ - 1 : -1);
    // Sources without selectable forms leave the unit list empty, and LayoutControls hides it.
    if (AnalogSourceHasForms(source_)) FillUnits();
    const AnalogLimitForm& f = AnalogFormOf(source_, representation_);
    SetField(kCoilUpper, f.form, r.upperLimit());
    SetField(kCoilLower, f.form, r.lowerLimit());
    // The current value arrives as finished text, so only the form is set here, without formatting
    // a number.
    SetFieldForm(kCoilAnalogCurrent, f.form, false);
    ui::Edit(*this, kCoilAnalogCurrent)
        .SetText(AnalogCurrentText(source_, representation_, ModeFlags.MonitorActive));
}

// The divisor uses the field that holds the second preset of a mode 7 timer; CheckEncoderBlock and
// StoreBlock read it back from there.
void CoilOutEdit::LoadEncoder(EncoderCompareRecord r) {
    mode_ = r.mode();
    const int n = std::clamp(Number, 0, kBlockSlots - 1);
    SetField(kCoilPreset, FieldForm::WholeFive, r.compareValue());
    SetField(kCoilSecondPreset, FieldForm::WholeFive, r.divisor());
    SetField(kCoilCurrent, FieldForm::WholeFive, Simulation.BlockCurrentValues.Encoder[n], false);
    LoadContact(kCoilDirLetter, kCoilDirNumber, r.directionContact());
    LoadContact(kCoilResetLetter, kCoilResetNumber, r.resetContact());
}

void CoilOutEdit::LoadControl(ControlBlockRecord r) {
    setSource_ = r.setFrequencySource();
    segSource_ = r.segmentFrequencySource();
    // Both source lists offer the same three items, with the index equal to the stored source; a
    // source outside 0 to 2 selects nothing.
    for (int id : {kCoilSetSource, kCoilSegSource}) {
        ui::ComboBox list(*this, id);
        for (const char* t : kFrequencySourceItems) list.AddString(t);
        const int s = id == kCoilSetSource ? setSource_ : segSource_;
        list.SetSelIndex(s >= 0 && s <= 2 ? s : -1);
    }
    SetField(kCoilAccel, FieldForm::BlockTime, r.accelTime());
    SetField(kCoilDecel, FieldForm::BlockTime, r.decelTime());
    SetField(kCoilSetFreq, FieldForm::HundredthsFive, r.setFrequency());
    SetField(kCoilSegFreq, FieldForm::HundredthsFive, r.segmentFrequency());
    // These two fields show computed frequencies, so they get a form but no validator.
    SetFieldForm(kCoilSetAnalog, FieldForm::HundredthsFive, false);
    SetFieldForm(kCoilSegAnalog, FieldForm::HundredthsFive, false);
    ShowAnalogFrequencies();
    LoadContact(kCoilDirLetter, kCoilDirNumber, r.directionContact());
    LoadContact(kCoilResetLetter, kCoilResetNumber, r.terminalControlContact());
}

// The analog frequencies of the sources V3 and V5, recomputed from the
// drive's words while monitoring.
void CoilOutEdit::ShowAnalogFrequencies() {
    // Both fields are refreshed whatever the sources are; LayoutControls decides which of them is
    // visible.
    const bool monitoring = ModeFlags.MonitorActive;
    const int32_t upper = ModeFlags.FrequencyLimitsCurrent[0];
    const int32_t lower = ModeFlags.FrequencyLimitsCurrent[1];
    ui::Edit(*this, kCoilSetAnalog)
        .SetText(FormatField(FieldForm::HundredthsFive, ControlSourceFrequency(setSource_, monitoring, upper, lower)));
    ui::Edit(*this, kCoilSegAnalog)
        .SetText(FormatField(FieldForm::HundredthsFive, ControlSourceFrequency(segSource_, monitoring, upper, lower)));
}

void CoilOutEdit::ShowOnOffTimes() {
    // The times come from the values LoadTimer kept, not from the fields, which HideOnOffTimes may
    // have emptied. The unit list serves as the second time base list here.
    SetField(kCoilSecondPreset, TimerForm(secondTimeBase_), loadedSecondPreset_);
    SetField(kCoilSecondCurrent, TimerForm(secondTimeBase_), loadedSecondCurrent_, false);
    FillTimeBases(kCoilUnitList, secondTimeBase_);
}

// Clears only what is on screen. The loaded times stay, so a later return to mode 7 can show them
// again.
void CoilOutEdit::HideOnOffTimes() {
    ui::Edit(*this, kCoilSecondPreset).SetText("");
    ui::Edit(*this, kCoilSecondCurrent).SetText("");
    ui::ComboBox(*this, kCoilUnitList).ClearList();
}

// Only timers depend on the mode here; differences between modes within one layout are handled in
// LayoutControls.
static Layout CurrentLayout(int tab, int mode) {
    switch (tab) {
    case kTabQ: case kTabM: return Layout::QM;
    case kTabT: return mode == 7 ? Layout::TimerOnOff : Layout::TimerPlain;
    case kTabC: return Layout::Counter;
    case kTabG: return Layout::Analog;
    case kTabH: return Layout::Encoder;
    case kTabF: return Layout::Control;
    default: return Layout::None;
    }
}

// Starts from the table row of the layout, then adjusts it for the mode and sources. It reads
// mode_, source_, setSource_ and segSource_, so a handler must update these before it calls here.
void CoilOutEdit::LayoutControls() {
    const Layout layout = CurrentLayout(tab_, mode_);
    const LayoutRow* row = &kLayouts[0];
    for (const LayoutRow& r : kLayouts)
        if (r.layout == layout) row = &r;

    // Indexed directly by control id, so the ids used in the layout rows must stay below 256.
    // Controls not marked by the end are disabled if they are in kManaged.
    bool enabled[256] = {};
    for (int id : row->enabled)
        if (id) enabled[id] = true;
    auto show = [this](int id, bool on) { ui::Control(*this, id).Show(on); };
    for (int id : row->shown)
        if (id) show(id, true);
    for (int id : row->hidden)
        if (id) show(id, false);

    switch (layout) {
    case Layout::TimerPlain:
        // The plain layout covers modes 1 to 6, and the reset contact can be edited only in 2, 3,
        // 4 and 6.
        if (HasResetContact(mode_)) enabled[kCoilResetLetter] = enabled[kCoilResetNumber] = true;
        break;
    case Layout::Analog:
        // Mode 1 does not use the upper limit and mode 2 does not use the lower one, while mode 3
        // uses both. StoreBlock writes 0 for the limit that is disabled here.
        enabled[kCoilUpper] = mode_ != 1;
        enabled[kCoilLower] = mode_ != 2;
        show(kCoilUnitList, AnalogSourceHasForms(source_));
        break;
    case Layout::Control: {
        const bool setAnalog = IsAnalogFrequencySource(setSource_);
        const bool segAnalog = IsAnalogFrequencySource(segSource_);
        // Each frequency has two fields, one for the typed constant and one for the analog value.
        // Exactly one of them is enabled and shown, depending on the source.
        enabled[setAnalog ? kCoilSetAnalog : kCoilSetFreq] = true;
        enabled[segAnalog ? kCoilSegAnalog : kCoilSegFreq] = true;
        show(kCoilSetAnalog, setAnalog);
        show(kCoilSetFreq, !setAnalog);
        show(kCoilSegAnalog, segAnalog);
        show(kCoilSegFreq, !segAnalog);
        break;
    }
    default: break;
    }

    // All enabling happens in one pass at the end, after the switch has made its changes to the
    // table row.
    for (int id : kManaged) ui::Control(*this, id).Enable(enabled[id]);
    if (enabled[kCoilUnitList]) ui::Control(*this, kCoilUnitList).Enable(true);

    // The function area, which the hidden and shown controls share.
    const int right = DocumentState.LargeFontFlag ? 360 : 350;
    // The area is redrawn ten units wider with the large font.
    InvalidateRect(ui::Rect{114, 205, right, 340});
}

// Writes every text column each time, empty ones too, so labels of the previous kind cannot
// remain. Row 5 is the default for tabs without a block.
void CoilOutEdit::ShowKindTexts() {
    int row = 5;
    switch (tab_) {
    case kTabT: row = 0; break;
    case kTabC: row = 1; break;
    case kTabG: row = 2; break;
    case kTabH: row = 3; break;
    case kTabF: row = 4; break;
    default: break;
    }
    // Only the minute base gives minutes; the 0.1 second and 1 second bases both read as seconds.
    auto timeUnit = [this](int base) { return Str(base == kTimeBaseMinute ? kStrMinutes : kStrSeconds); };
    for (int c = 0; c < kTextColumns; ++c) {
        const TextCell& cell = kKindTexts[row][c];
        std::string text;
        switch (cell.cell) {
        case Cell::Empty: break;
        case Cell::String: text = Str(cell.id); break;
        case Cell::Literal: text = cell.text; break;
        case Cell::TimeUnit: text = timeUnit(timeBase_); break;
        case Cell::SecondUnit: if (mode_ == 7) text = timeUnit(secondTimeBase_); break;
        case Cell::OnHeading: if (mode_ == 7) text = "On"; break;
        case Cell::OffHeading: if (mode_ == 7) text = "Off"; break;
        case Cell::AnalogUnit: {
            // A form either carries its unit as a literal or names a string resource, and the
            // literal is preferred.
            const AnalogLimitForm& f = AnalogFormOf(source_, representation_);
            text = f.unit ? f.unit : Str(f.unitId);
            break;
        }
        case Cell::AnalogArrow: if (AnalogSourceHasForms(source_)) text = "-->"; break;
        // The analog field is shown for V3 and V5, so the unit beside the constant is left out for
        // them.
        case Cell::SetHertz: if (!IsAnalogFrequencySource(setSource_)) text = Str(kStrHertz); break;
        case Cell::SegmentHertz: if (!IsAnalogFrequencySource(segSource_)) text = Str(kStrHertz); break;
        }
        ui::Static(*this, kTextIds[c]).SetText(text);
    }
}

// ---- fields --------------------------------------------------------------------------

void CoilOutEdit::SetFieldForm(int editId, FieldForm form, bool editable) {
    const FieldFormSpec& spec = FormSpec(form);
    ui::Edit e(*this, editId);
    e.SetTextLimit(spec.textLimit);
    e.SetValidator(editable ? std::make_unique<ui::PictureValidator>(spec.picture) : nullptr);
}

// The form comes first so that limit and validator already belong to the text being written.
void CoilOutEdit::SetField(int editId, FieldForm form, int64_t value, bool editable) {
    SetFieldForm(editId, form, editable);
    ui::Edit(*this, editId).SetText(FormatField(form, value));
}

// Unlike a plain ReadFieldText, this writes the value back in the form's standard layout, so the
// user sees what was actually understood.
int CoilOutEdit::ReadField(int editId, FieldForm form) {
    ui::Edit e(*this, editId);
    const int value = ReadFieldText(form, e.GetText());
    e.SetText(FormatField(form, value));
    return value;
}

// A contact number is a single character, and the permitted characters depend on the contact
// letter. This must be called again whenever the letter changes.
void CoilOutEdit::SetContactFilter(int editId, char letter) {
    ui::Edit e(*this, editId);
    e.SetTextLimit(1);
    e.SetValidator(std::make_unique<ui::FilterValidator>(ContactNumberFilter(letter)));
}

// Always returns a complete contact: the first letter when nothing is selected, and number '1'
// when the field is empty. The const_cast is there because the control wrappers take a non-const
// window; the code only reads from them.
ContactRef CoilOutEdit::ReadContact(int listId, int editId) const {
    ui::ComboBox list(const_cast<CoilOutEdit&>(*this), listId);
    const int sel = list.GetSelIndex();
    const std::string number = ui::Edit(const_cast<CoilOutEdit&>(*this), editId).GetText();
    return {kContactLetters[sel >= 0 && sel < 16 ? sel : 0], number.empty() ? '1' : number[0]};
}

// ---- handlers ---------------------------------------------------------------------------

void CoilOutEdit::EvTabSelChange() {
    // The clamp keeps tab_ valid for the tables that it indexes.
    tab_ = std::clamp(ui::TabControl(*this, kCoilTabs).GetSel(), 0, kCoilTabCount - 1);
    CoilLetter = CoilTabLetter(tab_);
    ui::Static(*this, kCoilLetterText).SetText(std::string(1, CoilLetter));
    // A new kind starts at number 1 with the normal output, and Reload then shows that block's
    // stored record.
    Number = 1;
    OutputType = 1;
    mode_ = 1;
    for (int id = kCoilOutNormal; id <= kCoilOutPulse; ++id) ui::RadioButton(*this, id).SetCheck(id == kCoilOutNormal);
    Reload();
}

void CoilOutEdit::EvNumberSelChange() {
    const int sel = ui::ComboBox(*this, kCoilNumberList).GetSelIndex();
    // Without a selection the current number stays as it is.
    if (sel < 0) return;
    Number = sel + 1;
    Reload();
}

// Switching the mode does not reload the record, so the preset already typed is kept. Only the
// controls that differ between the old and the new mode are changed.
void CoilOutEdit::EvModeSelChange() {
    const int sel = ui::ComboBox(*this, kCoilModeList).GetSelIndex();
    if (sel < 0) return;
    const int previous = mode_;
    mode_ = sel + 1;
    if (mode_ == previous) return;
    ShowModeName();
    if (tab_ == kTabT) {
        // The second times belong to mode 7 alone and are cleared on leaving it.
        if (previous == 7) HideOnOffTimes();
        auto clearReset = [this] {
            ui::ComboBox(*this, kCoilResetLetter).ClearList();
            ui::Edit(*this, kCoilResetNumber).SetText("");
        };
        if (mode_ == 1 || mode_ == 5) {
            // Coming from 1 or 5 the reset contact is already empty.
            if (previous != 1 && previous != 5) clearReset();
        } else if (mode_ == 7) {
            ShowOnOffTimes();
            clearReset();
        } else {
            // clearReset empties the list but leaves resetLetterIndex_ alone, so a letter picked
            // earlier returns after a detour through mode 1. If none was picked, the loaded letter
            // is used. FillLetterList updates the index that the filter line reads next, so these
            // steps keep their order.
            const char letter = resetLetterIndex_ >= 0 ? kContactLetters[resetLetterIndex_] : loadedReset_.letter;
            FillLetterList(kCoilResetLetter, letter);
            SetContactFilter(kCoilResetNumber, kContactLetters[resetLetterIndex_]);
            ui::Edit(*this, kCoilResetNumber)
                .SetText(loadedReset_.number == ' ' ? std::string("1") : std::string(1, loadedReset_.number));
        }
    } else if (tab_ == kTabC) {
        // Read only to rewrite the typed preset in its standard layout; the value itself is not
        // needed yet.
        ReadField(kCoilPreset, FieldForm::WholeFour);
        for (int id : {kCoilDirNumber, kCoilResetNumber}) {
            ui::Edit e(*this, id);
            if (e.GetText().empty()) e.SetText("1");
        }
    }
    LayoutControls();
    ShowKindTexts();
}

// A timer's preset and current value re-read in the old time base and shown
// in the new one: the count of time-base units stays.
void CoilOutEdit::ChangeTimeBase(int presetId, int currentId, int& base, int sel, const int32_t* currents) {
    // The text must be read in the old form before base changes, since base refers to the member
    // that selects the form. With base 1 and sel 2, a count of 50 is read in the form of base 1
    // and rewritten as 50 units of base 3. Without a selection this only tidies the field.
    const int preset = ReadField(presetId, TimerForm(base));
    if (sel >= 0) base = sel + 1;
    SetField(presetId, TimerForm(base), preset);
    SetField(currentId, TimerForm(base), currents[std::clamp(Number, 0, kBlockSlots - 1)], false);
}

// Both comparator limits re-read in the form before `change` and shown in the
// form after it. A limit above the new maximum is clamped to it, or, when the
// representation changed, starts again from 0.
void CoilOutEdit::ChangeAnalogForm(const std::function<void()>& change, bool resetAbove) {
    const AnalogLimitForm& before = AnalogFormOf(source_, representation_);
    // Reading has to come before change(), which alters the source or representation that decides
    // how the text is understood.
    int limits[2] = {ReadField(kCoilUpper, before.form), ReadField(kCoilLower, before.form)};
    change();
    const AnalogLimitForm& after = AnalogFormOf(source_, representation_);
    for (int i = 0; i < 2; ++i) {
        // If the new maximum is 1000 and a limit was 1500, a change of source leaves 1000 and a
        // change of representation leaves 0. Limits at or below the maximum keep their number.
        if (limits[i] > after.maximum) limits[i] = resetAbove ? 0 : after.maximum;
        SetField(i == 0 ? kCoilUpper : kCoilLower, after.form, limits[i]);
    }
    SetFieldForm(kCoilAnalogCurrent, after.form, false);
    // The old reading does not fit the new form, so the form's zero text takes its place.
    ui::Edit(*this, kCoilAnalogCurrent).SetText(after.zeroText);
}

// StoreBlock also calls this on OK, to take over the selection and bring the fields into their
// standard layout before reading them.
void CoilOutEdit::EvTimeBaseSelChange() {
    const int sel = ui::ComboBox(*this, kCoilTimeBase).GetSelIndex();
    if (tab_ == kTabT) {
        ChangeTimeBase(kCoilPreset, kCoilCurrent, timeBase_, sel, Simulation.BlockCurrentValues.Timer);
    } else if (tab_ == kTabG) {
        ChangeAnalogForm([&] {
            const int previous = source_;
            if (sel >= 0) source_ = sel + 1;
            // The unit list is filled or emptied only when the source crosses between having forms
            // and not having them. A change between two sources with forms keeps the selected
            // unit.
            if (AnalogSourceHasForms(source_) && !AnalogSourceHasForms(previous)) FillUnits();
            if (AnalogSourceHasForms(previous) && !AnalogSourceHasForms(source_))
                ui::ComboBox(*this, kCoilUnitList).ClearList();
        }, false);
        // The new source may need the unit list shown or hidden.
        LayoutControls();
    }
    ShowKindTexts();
}

void CoilOutEdit::EvUnitSelChange() {
    const int sel = ui::ComboBox(*this, kCoilUnitList).GetSelIndex();
    if (tab_ == kTabT) {
        ChangeTimeBase(kCoilSecondPreset, kCoilSecondCurrent, secondTimeBase_, sel,
                       Simulation.BlockCurrentValues.TimerSecond);
    } else if (tab_ == kTabG) {
        // Representations count from 0, so the index is stored without the + 1 that the source and
        // the time bases need.
        ChangeAnalogForm([&] { if (sel >= 0) representation_ = sel; }, true);
    }
    ShowKindTexts();
}

void CoilOutEdit::EvDirLetterSelChange() {
    const int sel = ui::ComboBox(*this, kCoilDirLetter).GetSelIndex();
    // Picking the same letter again must not overwrite the number already typed.
    if (sel < 0 || sel == dirLetterIndex_) return;
    dirLetterIndex_ = sel;
    // The old number may not be allowed with the new letter, so the filter is renewed and the
    // number starts again at 1.
    SetContactFilter(kCoilDirNumber, kContactLetters[sel]);
    ui::Edit(*this, kCoilDirNumber).SetText("1");
}

void CoilOutEdit::EvResetLetterSelChange() {
    const int sel = ui::ComboBox(*this, kCoilResetLetter).GetSelIndex();
    if (sel < 0 || sel == resetLetterIndex_) return;
    resetLetterIndex_ = sel;
    SetContactFilter(kCoilResetNumber, kContactLetters[sel]);
    ui::Edit(*this, kCoilResetNumber).SetText("1");
}

// Shared by both frequencies; source refers to setSource_ or segSource_. The constant is rewritten
// in its standard layout even if the source stays the same, which is what CheckControlBlock relies
// on when it calls the handlers. The layout is redone only on a real change.
void CoilOutEdit::FrequencySourceChange(int listId, int& source, int editId) {
    const int sel = ui::ComboBox(*this, listId).GetSelIndex();
    ReadField(editId, FieldForm::HundredthsFive);
    const int previous = source;
    if (sel >= 0) source = sel;
    if (IsAnalogFrequencySource(source))
        ShowAnalogFrequencies();
    if (source != previous) {
        LayoutControls();
        ShowKindTexts();
    }
}

void CoilOutEdit::EvSetSourceSelChange() { FrequencySourceChange(kCoilSetSource, setSource_, kCoilSetFreq); }
void CoilOutEdit::EvSegSourceSelChange() { FrequencySourceChange(kCoilSegSource, segSource_, kCoilSegFreq); }

int CoilOutEdit::ParseAccelTime() { return ReadField(kCoilAccel, FieldForm::BlockTime); }
int CoilOutEdit::ParseDecelTime() { return ReadField(kCoilDecel, FieldForm::BlockTime); }

// Refreshes only the current value fields, so it never disturbs a preset being typed. Each value
// is formatted as it was when the block was loaded.
void CoilOutEdit::EvTimer(unsigned timerId) {
    if (timerId != ui::BlockValueTimer) return;
    const int n = std::clamp(Number, 0, kBlockSlots - 1);
    const BlockValuesRecord& v = Simulation.BlockCurrentValues;
    switch (tab_) {
    case kTabT:
        ui::Edit(*this, kCoilCurrent).SetText(FormatField(TimerForm(timeBase_), v.Timer[n]));
        if (mode_ == 7)
            ui::Edit(*this, kCoilSecondCurrent).SetText(FormatField(TimerForm(secondTimeBase_), v.TimerSecond[n]));
        break;
    case kTabC: ui::Edit(*this, kCoilCurrent).SetText(FormatField(FieldForm::WholeFour, v.Counter[n])); break;
    case kTabH: ui::Edit(*this, kCoilCurrent).SetText(FormatField(FieldForm::WholeFive, v.Encoder[n])); break;
    case kTabG:
        ui::Edit(*this, kCoilAnalogCurrent)
            .SetText(AnalogCurrentText(source_, representation_, ModeFlags.MonitorActive));
        break;
    case kTabF:
        for (auto [source, id] : {std::pair{setSource_, kCoilSetAnalog}, std::pair{segSource_, kCoilSegAnalog}}) {
            // A source that is not analog is passed as 0, and an input of 0 leaves the field
            // untouched.
            const int input = ControlSourceInput(IsAnalogFrequencySource(source) ? source : 0);
            if (input)
                ui::Edit(*this, id).SetText(
                    FormatField(FieldForm::HundredthsFive, Simulation.AnalogScaledValues[input][kFormHertz]));
        }
        break;
    default: break;
    }
}

// ---- OK and Cancel ---------------------------------------------------------------------

bool CoilOutEdit::Refuse(const std::string& text, int focusId, bool selectText) {
    ui::MessageBeep(ui::MB_ICONEXCLAMATION);
    ui::MessageBox(this, text, Str(kStrError), ui::MB_OK | ui::MB_ICONINFORMATION);
    ui::Edit e(*this, focusId);
    e.SetFocus();
    if (selectText) e.SelectAll();
    return false;
}

bool CoilOutEdit::CheckControlBlock() {
    // All four fields are rewritten in their standard layout before the first test, so whichever
    // one is refused shows the value that was judged.
    const int accel = ParseAccelTime();
    const int decel = ParseDecelTime();
    EvSetSourceSelChange();
    EvSegSourceSelChange();
    // Both ends are allowed: 1 and 36000 pass, while 0 and 36001 are refused.
    if (accel < 1 || accel > 36000) return Refuse(Str(kStrAccelOutOfRange), kCoilAccel, true);
    if (decel < 1 || decel > 36000) return Refuse(Str(kStrDecelOutOfRange), kCoilDecel, true);
    // The maximum applies only to a typed constant; with V3 or V5 the constant field is hidden and
    // its content does not matter.
    if (!IsAnalogFrequencySource(setSource_) &&
        ReadFieldText(FieldForm::HundredthsFive, ui::Edit(*this, kCoilSetFreq).GetText()) > kMaxFrequency)
        return Refuse(Str(kStrFrequencyOutOfRange), kCoilSetFreq, true);
    if (!IsAnalogFrequencySource(segSource_) &&
        ReadFieldText(FieldForm::HundredthsFive, ui::Edit(*this, kCoilSegFreq).GetText()) > kMaxFrequency)
        return Refuse(Str(kStrFrequencyOutOfRange), kCoilSegFreq, true);
    return true;
}

bool CoilOutEdit::CheckEncoderBlock() {
    const int a2 = ReadFieldText(FieldForm::WholeFive, ui::Edit(*this, kCoilPreset).GetText());
    // The compare value may be 0 but must fit in 16 bits: 65535 passes and 65536 does not.
    if (a2 > 65535) return Refuse(Str(kStrPresetA2OutOfRange), kCoilPreset, true);
    const int c = ReadFieldText(FieldForm::WholeFive, ui::Edit(*this, kCoilSecondPreset).GetText());
    // A divisor of 0 is refused, which is the one difference from the range of the compare value.
    if (c > 65535 || c < 1) return Refuse(Str(kStrPresetCOutOfRange), kCoilSecondPreset, true);
    return true;
}

bool CoilOutEdit::CheckCoilNumber() {
    ui::ComboBox numbers(*this, kCoilNumberList);
    const int sel = numbers.GetSelIndex();
    const std::string text = sel >= 0 ? numbers.GetString(sel) : std::string();
    // The list item is turned back from its hexadecimal digit, so "C" gives 12. With nothing
    // selected the text is empty, the value becomes 0 and the number is refused.
    const bool hex = text.size() == 1 &&
                     ((text[0] >= '0' && text[0] <= '9') || (text[0] >= 'A' && text[0] <= 'F'));
    const int value = hex ? HexDigitValue(text[0]) : 0;
    if (value < 1 || value > maxNumber_) return Refuse(Str(kStrCoilNumberOutOfRange), kCoilNumberList, false);
    // Number is set only after the check, and both CheckDuplicateBlock and StoreBlock depend on
    // it.
    Number = value;
    return true;
}

bool CoilOutEdit::CheckDuplicateBlock() {
    // Q and M outputs may appear more than once, because they have no block record that two coils
    // would share.
    if (tab_ == kTabQ || tab_ == kTabM || tab_ == kTabNone) return true;
    const bool sameCoil = existingCoil_ && CoilLetter == initialLetter_ && Number == initialNumber_;
    // A coil confirmed without changes is accepted without counting, even if the program already
    // uses it twice.
    if (sameCoil && OutputType == initialOutputType_) return true;
    int count = 0;
    // Cells 10 and 11 of each line hold the coil's letter and its number as a hexadecimal digit.
    for (int line = 0; line < kProgramLines; ++line)
        if (LineCell(line, 10) == uint8_t(CoilLetter) && HexDigitValue(LineCell(line, 11)) == Number) ++count;
    // The coil being edited takes the place of the one in its cell: when that
    // is the same block it was counted above already, and is no second use.
    if (CoilLetter != replacedLetter_ || Number != replacedNumber_) ++count;
    // If T2 is changed to T3 and another line already has T3, the scan finds one and the edited
    // coil adds one, so 2 is refused. A T3 that only changes its output type is counted once and
    // passes.
    if (count < 2) return true;
    char text[160];
    std::snprintf(text, sizeof text, "%c%X\n\n%s", CoilLetter, Number, Str(kStrUsedTwice).c_str());
    return Refuse(text, kCoilNumberList, false);
}

// The one place in the dialog that writes to the block record. The checks in CmOk must have passed
// before, because the fields are read here without further messages. Tabs without a block leave
// the function early.
void CoilOutEdit::StoreBlock() {
    FunctionBlockRecord& rec = Record();
    // A copy from before the changes, compared byte by byte at the end.
    const FunctionBlockRecord before = rec;
    uint8_t* b = rec.bytes;
    int changedKind = kChangedNone;
    std::vector<int> numeric;
    switch (tab_) {
    case kTabT: {
        // Takes over the selected time base and rewrites the preset in it, so the read below uses
        // the matching form.
        EvTimeBaseSelChange();
        TimerRecord t(rec);
        const int preset = ReadFieldText(TimerForm(timeBase_), ui::Edit(*this, kCoilPreset).GetText());
        // The mode goes into the upper half of byte 1: mode 7 gives 0x70.
        b[1] = uint8_t((mode_ & 15) << 4);
        b[8] = uint8_t(0x10 + (timeBase_ & 15));
        t.setPreset(preset);
        if (mode_ == 1 || mode_ == 5) {
            // Modes without a reset contact store an empty one, so no contact from an earlier mode
            // remains in the record.
            t.setResetContact({});
        } else if (mode_ == 7) {
            // Does for the second time base what the call at the top of this case did for the
            // first; it must come before setTimeBases and the second preset.
            EvUnitSelChange();
            t.setTimeBases(timeBase_, secondTimeBase_);
            t.setSecondPreset(ReadFieldText(TimerForm(secondTimeBase_), ui::Edit(*this, kCoilSecondPreset).GetText()));
            t.setResetContact({});
        } else if (HasResetContact(mode_)) {
            t.setResetContact(ReadContact(kCoilResetLetter, kCoilResetNumber));
        }
        changedKind = kChangedTimer;
        // Offsets of the record bytes compared for ChangedBlockKind. The mode in byte 1 is not
        // among them, for this kind or the others.
        numeric = {2, 3, 4, 5};
        break;
    }
    case kTabC: {
        CounterRecord c(rec);
        b[1] = uint8_t((mode_ & 15) << 4);
        c.setPreset(ReadField(kCoilPreset, FieldForm::WholeFour));
        c.setDirectionContact(ReadContact(kCoilDirLetter, kCoilDirNumber));
        c.setResetContact(ReadContact(kCoilResetLetter, kCoilResetNumber));
        changedKind = kChangedCounter;
        numeric = {2, 3};
        break;
    }
    case kTabG: {
        // Also clamps limits above the maximum of the source, so the texts read below are already
        // within range.
        EvTimeBaseSelChange();
        AnalogCompareRecord g(rec);
        const AnalogLimitForm& f = AnalogFormOf(source_, representation_);
        const int upper = ReadFieldText(f.form, ui::Edit(*this, kCoilUpper).GetText());
        const int lower = ReadFieldText(f.form, ui::Edit(*this, kCoilLower).GetText());
        // Mode and source share byte 1: mode 2 with source V5 gives 0x25.
        b[1] = uint8_t(((mode_ & 15) << 4) + (source_ & 15));
        // The limit the mode does not use is stored as 0, whatever its disabled field shows.
        g.setUpperLimit(mode_ == 1 ? 0 : upper);
        g.setLowerLimit(mode_ == 2 ? 0 : lower);
        g.setRepresentation(AnalogSourceHasForms(source_) ? representation_ : 0);
        changedKind = kChangedAnalog;
        numeric = {2, 3, 4, 5, 6};
        break;
    }
    case kTabH: {
        EncoderCompareRecord h(rec);
        // The encoder stores its mode less one, unlike the other kinds: mode 1 gives 0x00 and mode
        // 2 gives 0x10.
        b[1] = uint8_t(((mode_ - 1) & 15) << 4);
        // Both values are held to the bounds that CheckEncoderBlock enforces, so they fit their 16
        // bits and the divisor stays at least 1.
        h.setCompareValue(std::min(ReadField(kCoilPreset, FieldForm::WholeFive), 65535));
        h.setDivisor(std::clamp(ReadField(kCoilSecondPreset, FieldForm::WholeFive), 1, 65535));
        h.setDirectionContact(ReadContact(kCoilDirLetter, kCoilDirNumber));
        h.setResetContact(ReadContact(kCoilResetLetter, kCoilResetNumber));
        changedKind = kChangedEncoder;
        numeric = {2, 3, 4, 5, 10};
        break;
    }
    case kTabF: {
        ControlBlockRecord f(rec);
        // This kind has no mode; byte 1 holds the two frequency sources instead. Set source V3
        // with segment source V5 gives 0x12.
        b[1] = uint8_t(((setSource_ & 15) << 4) + (segSource_ & 15));
        f.setAccelTime(ReadFieldText(FieldForm::BlockTime, ui::Edit(*this, kCoilAccel).GetText()));
        f.setDecelTime(ReadFieldText(FieldForm::BlockTime, ui::Edit(*this, kCoilDecel).GetText()));
        // A frequency taken from V3 or V5 keeps no constant of its own.
        f.setSetFrequency(IsAnalogFrequencySource(setSource_)
                              ? 0 : ReadFieldText(FieldForm::HundredthsFive, ui::Edit(*this, kCoilSetFreq).GetText()));
        f.setSegmentFrequency(IsAnalogFrequencySource(segSource_)
                                  ? 0 : ReadFieldText(FieldForm::HundredthsFive, ui::Edit(*this, kCoilSegFreq).GetText()));
        f.setDirectionContact(ReadContact(kCoilDirLetter, kCoilDirNumber));
        f.setTerminalControlContact(ReadContact(kCoilResetLetter, kCoilResetNumber));
        changedKind = kChangedControl;
        numeric = {2, 3, 4, 5, 6, 7, 8, 9, 14, 15};
        break;
    }
    default: return;
    }
    // Changes are reported only while monitoring; at other times the record is stored and
    // ChangedBlockKind stays at "none".
    if (!ModeFlags.MonitorActive) return;
    // One differing byte is enough, and storing equal values again reports nothing.
    for (int i : numeric)
        if (before.bytes[i] != rec.bytes[i]) ChangedBlockKind = changedKind;
}

// Clearing the flag makes a second call do nothing.
void CoilOutEdit::StopTimer() {
    if (timerRunning_) KillTimer(ui::BlockValueTimer);
    timerRunning_ = false;
}

// Each check shows its own message and leaves the dialog open when it fails. The number check
// comes before the duplicate check and the store, because it sets the Number both of them use.
// Nothing is written to the record until all checks have passed.
void CoilOutEdit::CmOk() {
    if (tab_ != kTabNone) {
        if (tab_ == kTabF && !CheckControlBlock()) return;
        if (tab_ == kTabH && !CheckEncoderBlock()) return;
        if (!CheckCoilNumber()) return;
    }
    if (!CheckDuplicateBlock()) return;
    StoreBlock();
    StopTimer();
    // Every field has been read and rewritten in its own form above.
    Destroy(ui::IDOK);
}

// The block record needs no restoring, since typed values stay in the controls and members until
// StoreBlock runs.
void CoilOutEdit::CmCancel() {
    StopTimer();
    Destroy(ui::IDCANCEL);
}
