// progress_dialog.h - SPEEDDialog, the small modeless progress window of the
// long transfers (the program's own dialog 7: a text line over a bar), and
// TransferWindow, which shows it for a transfer of comm/transfers.h and lets
// Esc or closing it stop the transfer after the exchange in flight.
#pragma once

#include <memory>

#include "comm/transfers.h"
#include "ui/busy.h"
#include "ui/dialog.h"

inline constexpr int kProgressDialogId = 7;
inline constexpr int kProgressTextControl = 101;
inline constexpr int kProgressBarControl = 102;

// What the creator fills before it opens or updates the window.
extern char ProgressText[100];
extern int ProgressSteps;

class SPEEDDialog : public ui::Dialog {
public:
    explicit SPEEDDialog(ui::Window* parent);

    // Shows ProgressText, the bar at 0 of ProgressSteps.
    void SetupWindow() override;
    void UpdateText();
    // ProgressStep (WM_USER, 1, 6000) advances the bar; any other pair is ignored.
    ui::Result EvStep(ui::WParam wParam, ui::LParam lParam);
    void Step();
    // Esc and the close box ask the transfer to stop; the window stays until
    // the transfer closes it.
    void CmCancel() override;
    bool CancelRequested() const { return cancel_; }

private:
    bool cancel_ = false;

    UI_DECLARE_RESPONSE_TABLE();
};

// The hooks of one transfer command: a progress window for each Open, its
// line and step for each Step, and between exchanges the screen painted and
// the cancel asked. Input other than the progress window's, ticks and posted
// requests wait until the command ends.
class TransferWindow {
public:
    explicit TransferWindow(ui::Window* parent);
    ~TransferWindow();
    TransferWindow(const TransferWindow&) = delete;
    TransferWindow& operator=(const TransferWindow&) = delete;

    // Open, Step, Close and CarryOn filled; the questions are the caller's.
    TransferHooks Hooks();
    // Closes an open progress window (before a failure report or a question).
    void CloseProgress();
    bool Cancelled() const { return cancelled_; }
    SPEEDDialog* Progress() const { return progress_.get(); }

private:
    ui::Window* parent_;
    ui::BusyScope busy_;
    std::unique_ptr<SPEEDDialog> progress_;
    bool cancelled_ = false;
};
