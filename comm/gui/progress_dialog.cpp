// progress_dialog.cpp - the progress window and the transfer hooks behind it.
#include "comm/gui/progress_dialog.h"

#include <cstdio>

#include "document/channels.h"
#include "gui/modules.h"
#include "ui/controls.h"
#include "ui/messaging.h"
#include "ui/module.h"

// Shows how far a long transfer has come and lets the user stop it. The hooks made by
// TransferWindow pass the text and the step count through these two globals, which must be set
// before Create because SetupWindow reads them. Each step rewrites the text and sends the message
// that moves the bar. Cancelling sets a flag in the dialog, and the transfer learns of it when it
// next calls CarryOn.
char ProgressText[100] = {};
int ProgressSteps = 0;

UI_DEFINE_RESPONSE_TABLE(SPEEDDialog, ui::Dialog,
    ui::OnMessage<&SPEEDDialog::EvStep>(ui::WM_USER),
    ui::OnCommand<&SPEEDDialog::CmCancel>(ui::IDCANCEL));

SPEEDDialog::SPEEDDialog(ui::Window* parent) : ui::Dialog(parent, kProgressDialogId, OwnModule()) {}

void SPEEDDialog::SetupWindow() {
    ui::Dialog::SetupWindow();
    UpdateText();
    ui::Gauge bar(*this, kProgressBarControl);
    bar.SetRange(0, ProgressSteps);
    bar.SetValue(0);
}

void SPEEDDialog::UpdateText() { ui::Static(*this, kProgressTextControl).SetText(ProgressText); }

ui::Result SPEEDDialog::EvStep(ui::WParam wParam, ui::LParam lParam) {
    if (wParam == kProgressStepCode && lParam == kProgressMark) Step();
    return 0;
}

void SPEEDDialog::Step() {
    ui::Gauge bar(*this, kProgressBarControl);
    bar.SetValue(bar.GetValue() + 1);
}

void SPEEDDialog::CmCancel() { cancel_ = true; }

// ---- TransferWindow ------------------------------------------------------------

TransferWindow::TransferWindow(ui::Window* parent) : parent_(parent) {}

TransferWindow::~TransferWindow() { CloseProgress(); }

void TransferWindow::CloseProgress() {
    if (progress_ && progress_->IsWindow()) progress_->Destroy(ui::IDCANCEL);
    progress_.reset();
    // The deleted dialog must not remain named as the input window.
    busy_.SetInputWindow(nullptr);
}

// The hooks capture this, so they must not be called once the TransferWindow is gone.
TransferHooks TransferWindow::Hooks() {
    TransferHooks h;
    h.Open = [this](int textId, int steps) {
        CloseProgress();
        ProgressSteps = steps;
        ProgressText[0] = 0;
        if (textId) ResModule().LoadString(textId, ProgressText, sizeof ProgressText);
        progress_ = std::make_unique<SPEEDDialog>(parent_);
        // If no window can be created, the transfer can still run: Step then returns before it
        // touches the dialog.
        if (progress_->Create()) {
            busy_.SetInputWindow(progress_.get());
            progress_->UpdateWindow();
        }
    };
    h.Step = [this](const ProgressLine& line) {
        char text[80] = {};
        if (line.textId) ResModule().LoadString(line.textId, text, sizeof text);
        // A station takes precedence over a parameter code. Station 5 appends _005 and the dots;
        // code 1203 appends 12-03.
        if (line.station >= 0) std::snprintf(ProgressText, sizeof ProgressText, "%s_%03d ... ... ...", text, line.station);
        else if (line.paramCode >= 0)
            std::snprintf(ProgressText, sizeof ProgressText, "%s, %d-%02d", text, line.paramCode / 100, line.paramCode % 100);
        else std::snprintf(ProgressText, sizeof ProgressText, "%s", text);
        if (!progress_ || !progress_->IsWindow()) return;
        progress_->UpdateText();
        ui::SendNotify(progress_->GetHandle(), ui::WM_USER, kProgressStepCode, kProgressMark);
    };
    h.Close = [this] { CloseProgress(); };
    h.CarryOn = [this] {
        // Serve comes first so that an Esc it handles counts in this same call. The answer is
        // latched in cancelled_, since a later Open makes a new dialog whose own flag starts
        // false.
        busy_.Serve();
        if (progress_ && progress_->CancelRequested()) cancelled_ = true;
        return !cancelled_;
    };
    return h;
}
