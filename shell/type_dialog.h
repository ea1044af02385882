// type_dialog.h - TypeDialog (dialog 14): the model, the kind of program
// (inverter parameters or PLC ladder) and the mains frequency of a new
// document. OK writes ModelCode and DocIsLadder itself and leaves the
// frequency in FiftyHzChoice for the caller; Cancel writes nothing.
#pragma once

#include <cstdint>

#include "ui/dialog.h"

inline constexpr int kTypeDialogId = 14;
inline constexpr int kModelTextControl = 104;
inline constexpr int kModelCombo = 101;
inline constexpr int kProgramCombo = 105;
inline constexpr int kFrequencyCombo = 107;

class TypeDialog : public ui::Dialog {
public:
    TypeDialog(ui::Window* parent, int resId, const ui::Module& module);

    void SetupWindow() override;
    void CmOk() override;
    void CmCancel() override;

    int ModelIndex = 0;      // 0..25 in the model table
    int ProgramIndex = 0;    // 0 inverter parameters, 1 PLC ladder
    int FrequencyIndex = 1;  // 0 "50 Hz", 1 "60 Hz"
    uint8_t FiftyHzChoice = 0;
    int ModelTextId = 0;
    char ModelText[300] = {};

private:
    void EvModelSelChange();
    void EvProgramSelChange();
    void EvFrequencySelChange();
    void ShowModelInfo();

    UI_DECLARE_RESPONSE_TABLE();
};
