// coil_dialog.h - CoilOutEdit (dialog 31): the coil of a program line and the
// function block behind it. It is handed the coil as the line holds it and
// gives back the letter, number and output type; on OK it has already stored
// the block's record and set ChangedBlockKind when a numeric setting of the
// block changed while monitoring.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "document/function_blocks.h"
#include "ladder/gui/block_fields.h"
#include "ui/dialog.h"

inline constexpr int kCoilDialogId = 31;

// Control ids of dialog 31.
enum CoilDialogControl : int {
    kCoilTabs = 101,
    kCoilCurrent = 102,       // T, C, H current value
    kCoilPreset = 103,        // T, C preset; H A2
    kCoilNumberRange = 107,
    kCoilLetterText = 106,
    kCoilNumberList = 105,
    kCoilAccel = 109,
    kCoilDecel = 110,
    kCoilSetFreq = 111,
    kCoilUnit2 = 112,
    kCoilUnit3 = 113,
    kCoilLabel2 = 114,
    kCoilLabel3 = 115,
    kCoilOutNormal = 116,
    kCoilOutSet = 117,
    kCoilOutReset = 118,
    kCoilOutPulse = 119,
    kCoilDirNumber = 120,
    kCoilModeList = 121,
    kCoilModeRange = 122,
    kCoilDirLetter = 124,
    kCoilDirGroup = 125,
    kCoilLabel1 = 127,
    kCoilModeName = 129,
    kCoilResetLetter = 132,
    kCoilTimeBase = 134,      // T time base, G source
    kCoilResetGroup = 135,
    kCoilBetween1 = 136,
    kCoilSecondUnit2 = 137,
    kCoilSecondCurrent = 138,
    kCoilSecondPreset = 139,  // T Off time; H C
    kCoilSecondUnit3 = 140,
    kCoilUnitList = 141,      // T second time base, G representation
    kCoilResetNumber = 142,
    kCoilOnHeading = 143,
    kCoilOffHeading = 144,
    kCoilSetSource = 145,
    kCoilSegSource = 146,
    kCoilUnit1 = 147,
    kCoilSegAnalog = 148,
    kCoilSegFreq = 149,
    kCoilSetAnalog = 150,
    kCoilUpper = 151,
    kCoilLower = 152,
    kCoilAnalogCurrent = 153,
};

// The tabs, in their order.
enum CoilTab : int { kTabQ, kTabM, kTabT, kTabC, kTabG, kTabH, kTabF, kTabNone, kCoilTabCount };

class CoilOutEdit : public ui::Dialog {
public:
    CoilOutEdit(ui::Window* parent, int resId, int tabIndex, int number, int outputType, bool existingCoil,
                const ui::Module& module);

    void SetupWindow() override;
    void CmOk() override;
    void CmCancel() override;

    // The coil that stands in the line's coil cell now, which the edited coil
    // replaces, however the dialog was opened (the caller's to set; opened on
    // an existing coil, that coil).
    void ReplacesCoil(char letter, int number) {
        replacedLetter_ = letter;
        replacedNumber_ = number;
    }

    // The result, read by the caller after OK.
    char CoilLetter = ' ';
    int Number = 0;
    int OutputType = 0;  // 1 normal, 2 set, 3 reset, 4 pulse; 0 none

    int TabIndex() const { return tab_; }
    int Mode() const { return mode_; }
    bool TimerRunning() const { return timerRunning_; }

private:
    // ---- the reload and its steps ----------------------------------------
    void Reload();
    void ClearControls();
    void FillNumbers();
    void FillModes();
    void FillLetterList(int listId, char letter);
    void LoadBlock();
    void LoadTimer(TimerRecord r);
    void LoadCounter(CounterRecord r);
    void LoadAnalog(AnalogCompareRecord r);
    void LoadEncoder(EncoderCompareRecord r);
    void LoadControl(ControlBlockRecord r);
    void LoadContact(int listId, int editId, ContactRef c);
    void LayoutControls();
    void ShowKindTexts();
    void ShowModeName();
    void ShowOnOffTimes();
    void HideOnOffTimes();
    void FillTimeBases(int listId, int timeBase);
    void FillUnits();

    // ---- fields --------------------------------------------------------------
    void SetField(int editId, FieldForm form, int64_t value, bool editable = true);
    void SetFieldForm(int editId, FieldForm form, bool editable);
    int ReadField(int editId, FieldForm form);
    void SetContactFilter(int editId, char letter);
    ContactRef ReadContact(int listId, int editId) const;
    void ShowAnalogFrequencies();

    // ---- handlers ---------------------------------------------------------
    void EvTabSelChange();
    void EvNumberSelChange();
    void EvModeSelChange();
    void EvTimeBaseSelChange();
    void EvUnitSelChange();
    void EvDirLetterSelChange();
    void EvResetLetterSelChange();
    void EvSetSourceSelChange();
    void EvSegSourceSelChange();
    void CmOutNormal() { OutputType = 1; }
    void CmOutSet() { OutputType = 2; }
    void CmOutReset() { OutputType = 3; }
    void CmOutPulse() { OutputType = 4; }
    void EvTimer(unsigned timerId);
    void FrequencySourceChange(int listId, int& source, int editId);
    void ChangeTimeBase(int presetId, int currentId, int& base, int sel, const int32_t* currents);
    void ChangeAnalogForm(const std::function<void()>& change, bool resetAbove);
    int ParseAccelTime();
    int ParseDecelTime();

    // ---- OK ------------------------------------------------------------------
    bool CheckControlBlock();
    bool CheckEncoderBlock();
    bool CheckCoilNumber();
    bool CheckDuplicateBlock();
    bool Refuse(const std::string& text, int focusId, bool selectText);
    void StoreBlock();
    void StopTimer();

    std::string Str(int id) const;
    bool IsBlock() const { return tab_ >= kTabT && tab_ <= kTabF; }
    bool Frozen() const;  // running or monitoring: only numeric settings change
    FunctionBlockRecord& Record();

    int tab_;
    int mode_ = 0;
    int timeBase_ = 0;        // T
    int secondTimeBase_ = 0;  // T mode 7
    int source_ = 0;          // G
    int representation_ = 0;  // G
    int setSource_ = 0;       // F
    int segSource_ = 0;       // F
    int dirLetterIndex_ = -1;
    int resetLetterIndex_ = -1;
    int maxNumber_ = 0;

    // What the last loaded timer record held, kept for the On/Off column and
    // the reset contact across mode changes.
    int loadedSecondPreset_ = 0;
    int loadedSecondCurrent_ = 0;
    ContactRef loadedReset_;

    char initialLetter_ = ' ';
    int initialNumber_ = 0;
    int initialOutputType_ = 0;
    bool existingCoil_;
    char replacedLetter_ = ' ';
    int replacedNumber_ = 0;
    bool timerRunning_ = false;
    FunctionBlockRecord scratch_{};  // stands for the record of a number with none

    UI_DECLARE_RESPONSE_TABLE();
};

// The coil letter of a tab: Q M T C G H F, blank for no coil.
char CoilTabLetter(int tabIndex);
