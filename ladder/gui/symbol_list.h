// symbol_list.h - SymbolList (dialog 16): a label of up to 12 characters for
// each device, one device kind at a time, and how the ladder view names
// devices. It edits a working copy and stores it only on OK.
#pragma once

#include "document/records.h"
#include "ui/dialog.h"

inline constexpr int kSymbolListId = 16;
inline constexpr int kSymbolKinds = 8;
inline constexpr int kSymbolRows = 15;
// The rows' device-name statics and label edits, top to bottom.
inline constexpr int kSymbolNames[kSymbolRows] = {150, 151, 176, 177, 178, 179, 180, 181,
                                                  182, 183, 184, 185, 186, 187, 188};
inline constexpr int kSymbolEdits[kSymbolRows] = {113, 114, 163, 164, 165, 166, 167, 168,
                                                  169, 170, 171, 172, 173, 174, 175};
inline constexpr int kSymbolKindRadio = 102;  // kinds I Q M T C G H F: 102 .. 109
inline constexpr int kShowNameRadio = 111;    // LabelDisplayMode 1
inline constexpr int kShowLabelRadio = 112;   // 2
inline constexpr int kShowBothRadio = 115;    // 0

class SymbolList : public ui::Dialog {
public:
    SymbolList(ui::Window* parent, int resId, const ui::Module& module);

    void SetupWindow() override;
    void CmOk() override;

    int Kind() const { return kind_; }

private:
    void ShowKind();
    void ReadShown();
    void CmKind(int id);
    void CmShowName() { mode_ = 1; }
    void CmShowLabel() { mode_ = 2; }
    void CmShowBoth() { mode_ = 0; }

    // I1-I7, Q1-Q2, M1-MF, T1-T8, C1-C4, G1-G4, H1-H6, F1-F8.
    char labels_[kDeviceLabelCount][kDeviceLabelSize] = {};
    int kind_ = 0;
    int mode_ = 0;

    UI_DECLARE_RESPONSE_TABLE();
};
