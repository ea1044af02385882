// monitor_io.cpp - the client's monitor members: the poll cycle and the
// monitor and on-line writes run by monitor/, shown on the client's screen.
#include "shell/monitor_io.h"

#include <cstdio>
#include <memory>

#include "comm/gui/failure_report.h"
#include "comm/gui/progress_dialog.h"
#include "gui/modules.h"
#include "monitor/gui/mon_err_dialog.h"
#include "monitor/monitor_sequences.h"
#include "monitor/monitor_state.h"
#include "shell/client.h"
#include "shell/frame.h"
#include "ui/dialog.h"
#include "ui/message_box.h"
#include "ui/module.h"
#include "ui/text.h"

namespace {

// Shows on the client's window what a monitor sequence asks for: notices, questions, status texts
// and a progress window. The client's members at the end each build a MonitorSequences over *pg_
// and Screen(), run one operation and let it go, so the sequence object lasts for one call. The
// screen is made on first use and kept, and with it the progress state that OpenProgress sets,
// StepProgress uses and CloseProgress clears.
class ClientMonitorScreen final : public MonitorScreen {
public:
    explicit ClientMonitorScreen(MyEditClient& client) : client_(client) {}

    void Beep() override { ui::MessageBeep(ui::MB_ICONEXCLAMATION); }
    int RunDialog(int id) override { return RunNotice(&client_, id); }
    int AskContinue(int station) override {
        MonErrDialog dialog(&client_, kMonErrDialogId, station, ResModule());
        return dialog.Execute();
    }
    // The leading :: is needed: a plain InfoBox would find this member, which hides the free
    // function and takes no window.
    void InfoBox(int textId, int captionId) override { ::InfoBox(&client_, textId, captionId); }
    // Any result other than IDYES counts as no.
    bool AskYesNo(int textId, int captionId) override {
        return ui::MessageBox(&client_, ResModule(), textId, captionId, ui::MB_YESNO | ui::MB_ICONEXCLAMATION) == ui::IDYES;
    }
    void ShowMessage(const char* textUtf8, int captionId) override {
        ui::MessageBox(&client_, ui::Text::FromUtf8(textUtf8), ResModule().LoadString(captionId),
                       ui::MB_OK | ui::MB_ICONEXCLAMATION);
    }

    void ShowStation() override { client_.ShowStation(); }
    void ShowStatusString(StatusField field, int stringId) override {
        SetStatusText(Gadget(field), ResModule().LoadString(stringId).c_str());
    }
    // The text comes in as UTF-8 and goes to the gadget as code page 936 bytes. The converted
    // string is a temporary that lives until the call returns.
    void ShowStatusText(StatusField field, const char* textUtf8) override {
        SetStatusText(Gadget(field), ui::Text::FromUtf8(textUtf8).ToCp936().c_str());
    }

    void OpenProgress(int textId, int steps) override {
        progressText_ = textId;
        transfer_ = std::make_unique<TransferWindow>(&client_);
        hooks_ = transfer_->Hooks();
        hooks_.Open(textId, steps);
    }
    void StepProgress() override {
        // The caller passes no text, so the id kept by OpenProgress is given again. Without an
        // open window a step does nothing.
        if (transfer_) hooks_.Step({progressText_});
    }
    void CloseProgress() override {
        // The hooks came from the transfer window, so they are dropped before it is destroyed.
        // Closing twice is harmless, as both members are then already empty.
        hooks_ = {};
        transfer_.reset();
    }

    void SendEditor(unsigned code) override { client_.SendEditor(code); }

private:
    static ui::TextGadget* Gadget(StatusField field) {
        switch (field) {
            case StatusField::LadderState: return StatusGadgets.LadderStateGadget;
            case StatusField::Station: return StatusGadgets.StationGadget;
            case StatusField::Version: return StatusGadgets.VersionGadget;
            case StatusField::EditMode: return StatusGadgets.EditModeGadget;
        }
        // Reached just for a value outside the four cases; callers pass the null on to
        // SetStatusText.
        return nullptr;
    }

    MyEditClient& client_;
    std::unique_ptr<TransferWindow> transfer_;
    // Declared after transfer_, so that it is destroyed before the window it was taken from.
    TransferHooks hooks_;
    int progressText_ = 0;
};

}  // namespace

std::unique_ptr<MonitorScreen> MakeClientScreen(MyEditClient& client) {
    return std::make_unique<ClientMonitorScreen>(client);
}

MonitorScreen& MyEditClient::Screen() {
    // Later calls return this same object, so a progress window left open by one sequence is still
    // there for the next.
    if (!screen_) screen_ = MakeClientScreen(*this);
    return *screen_;
}

void MyEditClient::StopMonitorState() { ::StopMonitorState(Screen()); }

// ---- the six members -----------------------------------------------------------------

void MyEditClient::PollCycle() { MonitorSequences(*pg_, Screen()).PollCycle(); }
// pg_ must point to an object before any of these members is called, since it is dereferenced at
// once.
void MyEditClient::WriteFunctionBlock() { MonitorSequences(*pg_, Screen()).WriteFunctionBlock(); }
void MyEditClient::MonitorSendCommand() { MonitorSequences(*pg_, Screen()).MonitorSendCommand(); }
void MyEditClient::MonitorWriteParameters() { MonitorSequences(*pg_, Screen()).MonitorWriteParameters(); }
void MyEditClient::MonitorWriteFrequency() { MonitorSequences(*pg_, Screen()).MonitorWriteFrequency(); }
void MyEditClient::WriteParameterOnline() { MonitorSequences(*pg_, Screen()).WriteParameterOnline(); }
