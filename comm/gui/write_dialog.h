// write_dialog.h - WriteDialog (dialog 41): the stations to write to, one,
// a list or all 254 in turn; OK leaves them in StationList.
#pragma once

#include "ui/dialog.h"

inline constexpr int kWriteDialogId = 41;
inline constexpr int kWriteSingle = 103;
inline constexpr int kWriteAll = 106;
inline constexpr int kWriteStationText = 104;

class WriteDialog : public ui::Dialog {
public:
    WriteDialog(ui::Window* parent, const ui::Module& module);

    void SetupWindow() override;
    void CmOk() override;
    void CmCancel() override;

private:
    void CmSingle();
    void CmAll();

    bool all_ = false;

    UI_DECLARE_RESPONSE_TABLE();
};
