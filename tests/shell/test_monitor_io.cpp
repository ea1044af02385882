// The client's monitor members in the running program against emulated
// drives: the on-line edit from the read dialog to the drive, and what a
// request or a tick does while the poll's error dialog is up.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <time.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "comm/gui/comm_dialog.h"
#include "comm/gui/progress_dialog.h"
#include "comm/gui/read_dialog.h"
#include "comm/register_map.h"
#include "document/channels.h"
#include "ladder/gui/view_state.h"
#include "monitor/gui/mon_err_dialog.h"
#include "params/gui/value_dialog.h"
#include "params/listing.h"
#include "shell/frame.h"
#include "shell_fixture.h"
#include "tests/monitor/monitor_fixture.h"
#include "ui/controls.h"
#include "ui/cp936.h"
#include "ui/timer.h"

namespace {

using namespace std::chrono_literals;

// A null gadget gives an empty string, so a missing status field shows up as a text mismatch
// instead of a crash. The gadget holds CP936 bytes and the expected texts are UTF-8, hence the
// conversion.
std::string Shown(ui::TextGadget* g) { return g ? ui::Cp936ToUtf8(g->GetText()) : std::string(); }

// Counts the calling thread's processor time, not wall time: time spent blocked in an event loop
// adds nothing, while a spinning wait adds its full length.
double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// Serves the window thread's events for `ms` milliseconds.
void Serve(int ms) {
    // The loop is local and nested, so this also works from inside a dialog's answer, where the
    // outer handler is still on the stack. The timer is what ends it.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Each test begins with the client already connected to emulated drives and with an empty record
// of dialogs.
class MonitorIo : public shelltest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        emu::EmulatorOptions options;
        // The drives must be listening before the client starts and connects, or the connect
        // command would find nobody on the line.
        drives_ = std::make_unique<DrivesOnCom1>(options);
        std::string error;
        ASSERT_TRUE(drives_->Start(error)) << error;
        Start();
        // The answer is registered before the command, because the dialog is up and closed again
        // by the time the command returns; the check of Connected right after it relies on that.
        ui::test::AnswerDialog(kCommDialogId, [](ui::Dialog& d) {
            ui::Edit(d, kCommStationText).SetText("1");
            d.PressButton(ui::IDOK);
        });
        shelltest::Command(Client(), CM_CONNECT);
        ASSERT_EQ(Connection.Connected, 1);
        // Forgets the connection dialog, so that DialogsShown holds just what the test itself
        // brings up; one test compares that whole list.
        ui::test::Reset();
    }
    void TearDown() override {
        // The client goes first, while the drives it talks to still exist; the base class is torn
        // down last.
        app_.reset();
        drives_.reset();
        FrameTest::TearDown();
    }
    // Two dereferences: one for the unique_ptr, one for the drives object it owns.
    emu::DriveEmulator& Drives() { return **drives_; }
    // A running total that includes whatever connecting sent, so tests compare two counts rather
    // than use one alone.
    std::size_t Frames() { return Drives().Requests().size(); }

    std::unique_ptr<DrivesOnCom1> drives_;
};

TEST_F(MonitorIo, AnOnlineEditIsWrittenToTheDriveAndStandsInTheDocument) {
    // Set before the document is made, so that the editor opened is the parameter editor and not
    // the ladder's.
    DocumentState.DocIsLadder = 0;
    Client().InitNewDocument();
    ASSERT_NE(EditorWindow, nullptr);
    // The keys reach the editor as its activation makes it the active child.
    WindowHandles.ActiveChildHwnd = EditorWindow->GetHandle();
    ui::test::AnswerDialog(kReadDialogId, [](ui::Dialog& d) {
        ui::ComboBox(d, kReadKindCombo).Choose(0);  // the parameters
        ui::CheckBox(d, kReadOnlineCheck).Click();
        d.PressButton(ui::IDOK);
    });
    shelltest::Command(Client(), CM_READ);
    ASSERT_EQ(Connection.ReadAborted, 0);
    ASSERT_EQ(ModeFlags.OnlineEdit, 1);
    ASSERT_EQ(DocumentState.DocIsLadder, 0);

    // 0-06 (0~1) on the seventh row, from 0 to 1.
    EditorView.ParamScroll = 0;
    // Rows count from 0, so with no scroll row 6 is entry [0][6] of the table.
    EditorView.ParamCursorRow = 6;
    ASSERT_EQ(Params.ParameterTable[0][6].Value, 0);
    // Cleared so that the wait below sees this edit set it, not an earlier change.
    DocumentState.DocModified = 0;
    ui::test::AnswerDialog(kValueDialogId, [](ui::Dialog& d) {
        ui::Edit(d, kValueEdit).SetText("");
        ui::Edit(d, kValueEdit).Type("1");
        d.PressButton(ui::IDOK);
    });
    // The accepted value brings up dialog 55 as well. Its answer has to be ready before the key
    // starts the chain of dialogs.
    ui::test::AnswerDialogWith(55, ui::IDOK);
    // Taken after the on-line read, so the frames of that read are left out of the comparison
    // below.
    const std::size_t before = Frames();
    Client().Dispatch({ui::WM_KEYDOWN, ui::VK_SPACE, ui::KeyLParam(1, 0)});
    // The text after the assertion is built only on failure; it lists the dialogs seen and the
    // flags that decide where the edit stopped.
    ASSERT_TRUE(ui::test::WaitUntil([&] { return DocumentState.DocModified == 1; })) << [] {
        std::string shown;
        for (int id : ui::test::DialogsShown()) shown += std::to_string(id) + " ";
        return shown + " active " + std::to_string(WindowHandles.ActiveChildHwnd) + " online " + std::to_string(ModeFlags.OnlineEdit) + " mod " + std::to_string(DocumentState.DocModified) + " " + std::to_string(Params.ParameterTable[0][6].Value);
    }();

    const std::vector<std::string> all = Drives().Requests();
    std::vector<std::string> sent;
    for (std::size_t i = before; i < all.size(); ++i) sent.push_back(montest::Short(all[i]));
    char write[40];
    // Station 1, a register write (10 hex), the register of entry 6, a count of one and the value
    // 1.
    std::snprintf(write, sizeof write, "01 10 %04X 0001 0001", *ParamRegister(6));
    // Comparing the whole list also proves that no poll or second write went out with the edit.
    EXPECT_EQ(sent, std::vector<std::string>{write});
    EXPECT_EQ(Drives().Register(1, *ParamRegister(6)), 1);
    EXPECT_EQ(Params.ParameterTable[0][6].Value, 1);
    // rfind from position 0 is a prefix test: the listing's text must begin with 1, whatever
    // follows it.
    EXPECT_EQ(std::string(ParameterListing[6].Value).rfind("1", 0), 0u) << ParameterListing[6].Value;
    const std::vector<int>& dialogs = ui::test::DialogsShown();
    EXPECT_NE(std::find(dialogs.begin(), dialogs.end(), 55), dialogs.end());
}

TEST_F(MonitorIo, WhileTheErrorDialogIsUpNothingElseTalksToTheDrive) {
    montest::SingleStandIn window(1);
    ModeFlags.MonitorActive = 1;
    ResetStationTables();
    // A Run is left waiting for station 1, so both the tick and the posted request have something
    // they could send.
    MonitorTables.StationCommandRequests[1][kRequestRun] = 1;
    Drives().AddFault({emu::Fault::NoReply, 1, -1});
    // A Run posted just before the tick is served inside the tick's dialog.
    ui::Post(Client().GetHandle(), ui::WM_USER, ClientReqSendCommands, kClientMark);

    int dialogs = 0;
    uint8_t suspendedInside = 0;
    std::size_t framesAtDialog = 0, framesAfterWait = 0;
    // Starts above the limit, so the processor check fails if the dialog never comes up and the
    // answer never runs.
    double cpuInWait = 1;
    ui::test::AnswerDialog(kMonErrDialogId, [&](ui::Dialog& d) {
        ++dialogs;
        QCoreApplication::processEvents();  // the posted request
        suspendedInside = ModeFlags.PollSuspended;
        framesAtDialog = Frames();
        // Ticks fall due and the user clicks again; the line stays quiet and
        // the processor idle.
        ui::Post(Client().GetHandle(), ui::WM_USER, ClientReqSendCommands, kClientMark);
        const double cpu = ThreadCpuSeconds();
        // Three waits of 150 ms make 450 ms. A busy loop would use about 0.45 s of processor time,
        // three times the 0.15 s allowed below.
        for (int i = 0; i < 3; ++i) {
            ui::Post(Client().GetHandle(), ui::WM_TIMER, ui::PollTimer, 0);
            Serve(150);
        }
        cpuInWait = ThreadCpuSeconds() - cpu;
        framesAfterWait = Frames();
        d.PressButton(ui::IDOK);
    });
    // Dispatched directly, so the tick, its error dialog and the answer have all finished when
    // this returns, and the locals captured by reference are still alive.
    Client().Dispatch({ui::WM_TIMER, ui::PollTimer, 0});

    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(suspendedInside, 1);
    EXPECT_EQ(framesAfterWait, framesAtDialog);
    EXPECT_LT(cpuInWait, 0.15);
    EXPECT_EQ(ModeFlags.PollSuspended, 0);
    EXPECT_EQ(ModeFlags.CommErrorShown, 0);
    // The requests met the error and were dropped; the command word was never read.
    for (const std::string& r : Drives().Requests()) EXPECT_EQ(montest::Short(r).find("0101"), std::string::npos) << r;
    EXPECT_EQ(ModeFlags.MonitorActive, 1);
    // OK leaves the monitor window standing; the abort test below shows Cancel taking it down.
    EXPECT_EQ(window.destroyed, 0);
}

TEST_F(MonitorIo, ABlockChangePostedBeforeALadderTickStartsNoTransferInItsDialog) {
    DocumentState.DocIsLadder = 1;
    ModeFlags.MonitorActive = 1;
    ChangedBlockKind = kChangedCounter;
    ChangedBlockNumber = 2;
    Drives().AddFault({emu::Fault::NoReply, 1, -1});
    ui::Post(Client().GetHandle(), ui::WM_USER, ClientReqWriteBlock, kClientMark);
    std::size_t framesAtDialog = 0, framesAfter = 0;
    ui::test::AnswerDialog(11, [&](ui::Dialog& d) {
        // Counted before the posted request is served, so a block write started by that request
        // would show as a difference.
        framesAtDialog = Frames();
        QCoreApplication::processEvents();  // the posted request
        Serve(100);
        framesAfter = Frames();
        d.PressButton(ui::IDOK);
    });
    Client().Dispatch({ui::WM_TIMER, ui::PollTimer, 0});
    // The whole list is compared: a transfer that started and failed would have added a dialog of
    // its own.
    EXPECT_EQ(ui::test::DialogsShown(), std::vector<int>{11});
    EXPECT_EQ(framesAfter, framesAtDialog);
    EXPECT_EQ(ModeFlags.CommErrorShown, 0);
    EXPECT_EQ(ModeFlags.PollSuspended, 0);
    EXPECT_EQ(Connection.Connected, 1);
}

TEST_F(MonitorIo, AnAbortInTheSingleWindowEndsTheConnectionAndSaysSo) {
    montest::SingleStandIn window(1);
    ModeFlags.MonitorActive = 1;
    ResetStationTables();
    Drives().AddFault({emu::Fault::NoReply, 1, -1});
    std::string stationDuring;
    ui::test::AnswerDialog(kMonErrDialogId, [&](ui::Dialog& d) {
        // Read while the dialog is up, because the abort replaces this text with the unconnected
        // one before the tick returns.
        stationDuring = Shown(StatusGadgets.StationGadget);
        d.PressButton(ui::IDCANCEL);
    });
    Client().Dispatch({ui::WM_TIMER, ui::PollTimer, 0});
    // The station number is padded to three digits, so station 1 reads 001.
    EXPECT_EQ(stationDuring, Str(1045) + "   001");
    EXPECT_EQ(window.destroyed, 1);
    EXPECT_FALSE(Client().Pg().IsOpen());
    EXPECT_EQ(Connection.Connected, 0);
    EXPECT_EQ(Shown(StatusGadgets.StationGadget), Str(1039));
    EXPECT_EQ(Shown(StatusGadgets.VersionGadget), "版本: x.xx");
    EXPECT_EQ(Shown(StatusGadgets.EditModeGadget), Str(1048));
    EXPECT_EQ(Shown(StatusGadgets.LadderStateGadget), Str(1001));
}

TEST_F(MonitorIo, AChangedBlockIsWrittenWithItsProgressTextAndNoWindowLeft) {
    ModeFlags.MonitorActive = 1;
    ChangedBlockKind = kChangedCounter;
    ChangedBlockNumber = 2;
    // Emptied so that text left by an earlier transfer cannot satisfy the check below.
    ProgressText[0] = 0;
    const std::size_t before = Frames();
    ui::Post(Client().GetHandle(), ui::WM_USER, ClientReqWriteBlock, kClientMark);
    ASSERT_TRUE(ui::test::WaitUntil([] { return DocumentState.DocModified == 1; }));
    const std::vector<std::string> all = Drives().Requests();
    ASSERT_EQ(all.size(), before + 1);
    // The first 15 characters cover station, function, register and count, leaving the written
    // value out. 0292 hex is 658.
    EXPECT_EQ(montest::Short(all.back()).substr(0, 15), "01 10 0292 0001");  // 650 + 8
    EXPECT_EQ(ui::Cp936ToUtf8(ProgressText), Str(2008));
    // Walks the handle numbers for a progress dialog. The cast gives null for a handle without a
    // window or with one of another type, so those pass.
    for (ui::Handle h = 1; h < 4096; ++h) {
        auto* p = dynamic_cast<SPEEDDialog*>(ui::WindowFromHandle(h));
        EXPECT_FALSE(p && p->IsWindow());
    }
    EXPECT_EQ(ModeFlags.PollSuspended, 0);
}

}  // namespace
