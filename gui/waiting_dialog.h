// waiting_dialog.h - the modeless "please wait" dialog 4, shown while a
// document is made, loaded or printed, and closed when the object goes.
#pragma once

#include "gui/modules.h"
#include "ui/dialog.h"

inline constexpr int kWaitingDialogId = 4;

class WaitingDialog {
public:
    explicit WaitingDialog(ui::Window* parent) : dialog_(parent, kWaitingDialogId, ResModule()) {
        // Painted now: the work that follows serves no messages.
        if (dialog_.Create()) dialog_.UpdateWindow();
    }
    ~WaitingDialog() {
        if (dialog_.IsWindow()) dialog_.Destroy(ui::IDCANCEL);
    }
    WaitingDialog(const WaitingDialog&) = delete;
    WaitingDialog& operator=(const WaitingDialog&) = delete;

private:
    ui::Dialog dialog_;
};
