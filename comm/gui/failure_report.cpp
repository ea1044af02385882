// failure_report.cpp - the failure reports and notices of the drive commands.
#include "comm/gui/failure_report.h"

#include "comm/records.h"
#include "document/poll_pause.h"
#include "gui/modules.h"
#include "ui/dialog.h"
#include "ui/message_box.h"
#include "ui/module.h"

// Shows the notices and failure reports of the drive commands; every box goes through RunNotice or
// InfoBox, whose PollPause lasts until the user has answered.
int RunNotice(ui::Window* parent, int id) {
    PollPause pause;
    ui::Dialog d(parent, id, ResModule());
    return d.Execute();
}

void ReportFailure(ui::Window* parent, LinkOutcome outcome, bool beep) {
    // An exception code is read from the receive buffer as it stands now, so report before another
    // exchange fills it.
    const FailureReport r = ReportFor(outcome, Link.RxBuffer, Link.RxLength);
    if (beep || r.beep) ui::MessageBeep(ui::MB_ICONEXCLAMATION);
    if (r.dialogId) RunNotice(parent, r.dialogId);
    else if (r.textId) InfoBox(parent, r.textId, r.captionId);
}

void ReportNotConnected(ui::Window* parent) {
    ui::MessageBeep(ui::MB_ICONEXCLAMATION);
    RunNotice(parent, kDialogNotConnected);
}

int InfoBox(ui::Window* parent, int textId, int captionId, unsigned buttons) {
    PollPause pause;
    return ui::MessageBox(parent, ResModule(), textId, captionId, buttons | ui::MB_ICONINFORMATION);
}
