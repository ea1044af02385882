// The client's drive commands against emulated drives on COM1: connect and
// disconnect, read, write, the password, the clear of the drive's ladder.
// Dialogs are answered as a person would; the checks are what is shown, the
// frames the drives saw and the document before and after.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "comm/gui/comm_dialog.h"
#include "comm/gui/failure_report.h"
#include "comm/gui/password_dialogs.h"
#include "comm/gui/progress_dialog.h"
#include "comm/gui/read_dialog.h"
#include "comm/gui/write_dialog.h"
#include "comm/register_map.h"
#include "document/document_file.h"
#include "document_fixture.h"
#include "params/gui/station_dialog.h"
#include "tests/support/emulator_fixture.h"
#include "tests/support/gui/pictures.h"
#include "ui/controls.h"
#include "text/gbk.h"
#include "ui/cp936.h"

namespace {

using namespace std::chrono_literals;
using shelltest::DocumentTest;
using Clock = std::chrono::steady_clock;

// UTF-8 as std::string.
std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }
std::string Shown(ui::TextGadget* g) { return g ? ui::Cp936ToUtf8(g->GetText()) : std::string(); }
int ParamRegisterOf(int code) { return *ParamRegister(code); }

// The next dialog `id` gets `text` in edit `edit` and OK.
void AnswerStations(int id, int edit, std::string text) {
    ui::test::AnswerDialog(id, [edit, text](ui::Dialog& d) {
        ui::Edit(d, edit).SetText(text.c_str());
        d.PressButton(ui::IDOK);
    });
}

// The next password dialog `id` gets the numbers (one or two edits) and OK.
void AnswerPassword(int id, const char* first, const char* second = nullptr) {
    ui::test::AnswerDialog(id, [first, second](ui::Dialog& d) {
        ui::Edit(d, kPasswordEdit).Type(first);
        if (second) ui::Edit(d, kNewPasswordEdit).Type(second);
        d.PressButton(ui::IDOK);
    });
}

// The next station dialog 50 chooses `station`.
void AnswerStationChoice(int station) {
    ui::test::AnswerDialog(kSelectStationDialogId, [station](ui::Dialog& d) {
        ui::ComboBox(d, kStationCombo).Choose(station - 1);
        d.PressButton(ui::IDOK);
    });
}

// The progress window open now, if any: the window layer's handles are small
// numbers, so a look over them finds it.
SPEEDDialog* OpenProgressWindow() {
    for (ui::Handle h = 1; h < 4096; ++h)
        if (auto* d = dynamic_cast<SPEEDDialog*>(ui::WindowFromHandle(h)); d && d->IsWindow()) return d;
    return nullptr;
}

// Runs `step` whenever the window thread serves events - inside a transfer,
// between two exchanges - until it returns true.
class BetweenExchanges {
public:
    explicit BetweenExchanges(std::function<bool()> step) : step_(std::move(step)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (step_()) timer_.stop();
        });
        timer_.start(0);
    }

private:
    std::function<bool()> step_;
    QTimer timer_;
};

// What a failed or cancelled command must leave as it was.
struct DocumentCopy {
    LadderProgramRecord ladder;
    FunctionBlockTablesRecord blocks;
    int32_t values[kParamGroups][kParamsPerGroup];
    char fileName[80];
    uint8_t isLadder, isCompare, modified, untitled;

    static DocumentCopy Take() {
        DocumentCopy c;
        std::memcpy(&c.ladder, &Ladder, sizeof Ladder);
        c.blocks = FunctionBlockTables;
        for (int g = 0; g < kParamGroups; ++g)
            for (int i = 0; i < kParamsPerGroup; ++i) c.values[g][i] = Params.ParameterTable[g][i].Value;
        std::memcpy(c.fileName, DocumentState.DocFileName, sizeof c.fileName);
        c.isLadder = DocumentState.DocIsLadder;
        c.isCompare = DocumentState.DocIsCompare;
        c.modified = DocumentState.DocModified;
        c.untitled = DocumentState.DocUntitled;
        return c;
    }
    bool operator==(const DocumentCopy& o) const {
        return std::memcmp(&ladder, &o.ladder, sizeof ladder) == 0 && std::memcmp(&blocks, &o.blocks, sizeof blocks) == 0 &&
               std::memcmp(values, o.values, sizeof values) == 0 && std::memcmp(fileName, o.fileName, sizeof fileName) == 0 &&
               isLadder == o.isLadder && isCompare == o.isCompare && modified == o.modified && untitled == o.untitled;
    }
};

// Each fault of the emulator that every try meets, with what the program
// shows for it. A late reply is a time-out that the link itself mends, and a
// vanished port ends the line: both have their own tests.
struct FaultCase {
    emu::Fault fault;
    const char* name;
    int dialog;       // 5 or 6; 0 for the exception's text
};
std::vector<FaultCase> FaultsEveryTryMeets() {
    std::vector<FaultCase> cases;
    for (const emu::FaultInfo& f : emu::kFaultTable) {
        if (f.fault == emu::Fault::LateReply || f.fault == emu::Fault::PortVanishes) continue;
        const int dialog = f.expected == emu::Expected::Timeout ? kDialogTimeout
                           : f.expected == emu::Expected::BadFrame ? kDialogBadFrame : 0;
        cases.push_back({f.fault, f.name, dialog});
    }
    return cases;
}
constexpr int kExceptionCode = 0x53;  // string 3004
constexpr int kSaveDoneDialogId = 26;  // "保存完毕!!"

class DriveCommands : public DocumentTest {
protected:
    void TearDown() override {
        DocumentTest::TearDown();
        drives_.reset();
    }

    // Drives at `stations`, the frame with a first document of the kind.
    void StartDrives(std::vector<int> stations = {1}, bool ladder = true) {
        NewDrives(stations);
        StartWithDocument(ladder);
        // The document's model is the drives' own, so a parameter write goes through.
        Params.ParameterTable[15][0].Value = Drives().Register(stations.front(), reg::kModelCode);
    }
    // Other drives on a new line, as after the adapter was plugged in again.
    void NewDrives(std::vector<int> stations) {
        drives_.reset();
        present_ = stations.front();
        emu::EmulatorOptions o;
        o.stations = std::move(stations);
        drives_ = std::make_unique<DrivesOnCom1>(std::move(o));
        std::string error;
        ASSERT_TRUE(drives_->Start(error)) << error;
    }
    emu::DriveEmulator& Drives() { return **drives_; }

    // Connects through the connection dialog with the station text `text`.
    void ConnectTo(const char* text) {
        AnswerStations(kCommDialogId, kCommStationText, text);
        Run(CM_CONNECT);
    }
    // Connected to one station as a person would connect; the frames of the
    // connect are forgotten.
    void ConnectedTo(int station) {
        ConnectTo(std::to_string(station).c_str());
        ASSERT_TRUE(Connection.Connected);
        Drives().ClearFaults();
        ui::test::Reset();
        sent_ = Drives().Requests().size();
    }
    // The frames sent since the last ConnectedTo or Forget.
    std::vector<std::string> Sent() {
        const std::vector<std::string> all = Drives().Requests();
        return {all.begin() + std::ptrdiff_t(sent_), all.end()};
    }
    int SentTo(int station) { return FramesFor(Sent(), station); }
    // Forgets the frames and dialogs so far. A failure before may have left
    // the link to get back in step: a loop-back does that first, so that
    // every case counts its own frames alone.
    void Forget() {
        if (Client().Pg().IsOpen()) {
            const uint8_t station = Connection.CurrentStation;
            Connection.CurrentStation = uint8_t(present_);
            Client().Pg().SendLoopback();
            Connection.CurrentStation = station;
        }
        sent_ = Drives().Requests().size();
        ui::test::Reset();
    }
    // Every try of every request to `station` meets `fault`.
    void Arm(emu::Fault fault, int station = 1) { Drives().AddFault({fault, station, -1, 700, kExceptionCode}); }

    // A case of its own: the faults cleared, the frames forgotten, `c`
    // armed for every try and its report answered.
    void Meet(const FaultCase& c) {
        Drives().ClearFaults();
        Forget();
        Arm(c.fault);
        AnswerReport(c);
    }
    // The report of `c` was shown: its dialog, or the exception's text.
    void ExpectReport(const FaultCase& c) {
        const std::vector<int>& dialogs = ui::test::DialogsShown();
        if (c.dialog) {
            EXPECT_NE(std::find(dialogs.begin(), dialogs.end(), c.dialog), dialogs.end());
        } else {
            EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Box(3004, 3001)}));
        }
    }
    void AnswerReport(const FaultCase& c) {
        if (c.dialog) ui::test::AnswerDialogWith(c.dialog, ui::IDOK);
        else ui::test::AnswerMessageBox(ui::IDOK);
    }
    // Tries the fault's first request met: one for an exception, else three.
    static int Tries(const FaultCase& c) { return c.dialog ? 3 : 1; }

    void FaultsOfAWrite(bool ladder);
    // A read or write of the parameters that loses its port midway.
    void PortVanishesDuring(int command);

    std::unique_ptr<DrivesOnCom1> drives_;
    int present_ = 1;
    std::size_t sent_ = 0;
};

// ---- connect and disconnect -----------------------------------------------------------

TEST_F(DriveCommands, OneStationConnectsWithItsRunStateVersionAndModel) {
    StartDrives({7});
    Drives().SetRegister(7, reg::kVersion, 289);
    Drives().SetRegister(7, reg::kPlcRunState, 1);
    ConnectTo("7");
    EXPECT_TRUE(Connection.Connected);
    EXPECT_TRUE(Client().Pg().IsOpen());
    EXPECT_EQ(Connection.CurrentStation, 7);
    EXPECT_EQ(Connection.DriveVersion, 289);
    EXPECT_EQ(ModeFlags.PlcRunShown, 1);
    EXPECT_EQ(Shown(StatusGadgets.VersionGadget), U8(u8"版本: 2.89"));
    EXPECT_EQ(Shown(StatusGadgets.StationGadget), Str(1045) + "   007");
    EXPECT_EQ(Shown(StatusGadgets.LadderStateGadget), Str(1018));
    EXPECT_EQ(DocumentState.ModelCode, Drives().Register(7, reg::kModelCode));
    EXPECT_EQ(FramesSeen(Drives(), 7, "03"), 3);  // run state, version, model: no probe
    EXPECT_TRUE(ui::test::DialogsShown() == std::vector<int>{kCommDialogId});

    // Connect while connected: the dialog offers nothing but Disconnect and Close.
    ui::test::AnswerDialog(kCommDialogId, [](ui::Dialog& d) {
        EXPECT_FALSE(ui::Control(d, ui::IDOK).IsEnabled());
        EXPECT_TRUE(ui::Control(d, kCommDisconnect).IsEnabled());
        d.PressButton(ui::IDCANCEL);
    });
    const std::size_t before = Drives().Requests().size();
    Run(CM_CONNECT);
    EXPECT_EQ(Drives().Requests().size(), before);
    EXPECT_TRUE(Connection.Connected);
}

TEST_F(DriveCommands, AnEmptyStationTextConnectsToStationOne) {
    StartDrives({1});
    ConnectTo("");
    EXPECT_TRUE(Connection.Connected);
    EXPECT_EQ(Connection.CurrentStation, 1);
    EXPECT_EQ(FramesSeen(Drives(), 1, "03"), 3);
}

// "1-5" with 2 and 4 present: the absent ones become 0 in place, the first
// that answered is the current station, and no version or model is read.
TEST_F(DriveCommands, TheScanKeepsTheStationsThatAnswered) {
    StartDrives({2, 4});
    const std::string versionBefore = Shown(StatusGadgets.VersionGadget);
    std::vector<int> bar;
    BetweenExchanges watch([&] {
        if (SPEEDDialog* p = OpenProgressWindow()) bar.push_back(ui::Gauge(*p, kProgressBarControl).GetValue());
        return false;
    });
    ConnectTo("1-5");
    EXPECT_TRUE(Connection.Connected);
    EXPECT_EQ(Connection.StationList.StationCount, 5);
    EXPECT_EQ(std::vector<int>(Connection.StationList.StationNumbers + 1, Connection.StationList.StationNumbers + 6),
              (std::vector<int>{0, 2, 0, 4, 0}));
    EXPECT_EQ(Connection.CurrentStation, 2);
    EXPECT_EQ(Shown(StatusGadgets.StationGadget), Str(1045) + "   002");
    EXPECT_EQ(Shown(StatusGadgets.VersionGadget), versionBefore);
    for (int s : {1, 3, 5}) EXPECT_EQ(FramesSeen(Drives(), s), 2) << s;
    for (int s : {2, 4}) EXPECT_EQ(FramesSeen(Drives(), s), 1) << s;
    EXPECT_EQ(FramesSeen(Drives(), 2, "03"), 0);
    // The bar was painted between the probes and went up to its end.
    ASSERT_FALSE(bar.empty());
    EXPECT_EQ(bar.back(), 5);
    EXPECT_EQ(OpenProgressWindow(), nullptr);
}

// Separators alone probe 1 to 254 with the progress window, and the current
// station is the first that answered, not the last one probed.
TEST_F(DriveCommands, ASeparatorOnlyScanTakesTheFirstStationThatAnswered) {
    std::vector<int> present;
    for (int s = 5; s <= 254; ++s) present.push_back(s);
    StartDrives(present);
    int bar = 0;
    BetweenExchanges watch([&] {
        if (SPEEDDialog* p = OpenProgressWindow()) bar = ui::Gauge(*p, kProgressBarControl).GetValue();
        return false;
    });
    ConnectTo("-,");
    EXPECT_TRUE(Connection.Connected);
    EXPECT_EQ(Connection.CurrentStation, 5);
    EXPECT_EQ(Connection.StationList.StationCount, 0);
    EXPECT_EQ(bar, 254);
    EXPECT_EQ(FramesSeen(Drives(), 4), 2);
    EXPECT_EQ(FramesSeen(Drives(), 254), 1);
}

TEST_F(DriveCommands, NoStationAnsweringTheScanFailsWithTheTimeOut) {
    StartDrives({9});
    ui::test::AnswerDialogWith(kDialogTimeout, ui::IDOK);
    ConnectTo("1,2");
    EXPECT_FALSE(Connection.Connected);
    EXPECT_FALSE(Client().Pg().IsOpen());
    EXPECT_EQ(ui::test::Beeps().size(), 1u);
}

TEST_F(DriveCommands, EachFaultOfTheConnectReadsClosesThePort) {
    StartDrives({1});
    for (const FaultCase& c : FaultsEveryTryMeets()) {
        SCOPED_TRACE(c.name);
        Meet(c);
        ConnectTo("1");
        EXPECT_FALSE(Connection.Connected);
        EXPECT_FALSE(Client().Pg().IsOpen());
        EXPECT_EQ(SentTo(1), Tries(c));
        ExpectReport(c);
    }
    // A bad frame on a probe's last try still answers: the scan connects.
    Drives().ClearFaults();
    Forget();
    Arm(emu::Fault::BadLrc);
    ConnectTo("1,2");
    EXPECT_TRUE(Connection.Connected);
    EXPECT_EQ(Connection.CurrentStation, 1);
}

TEST_F(DriveCommands, WhileSimulatingConnectOnlySaysSo) {
    StartDrives();
    ModeFlags.Simulating = 1;
    ui::test::AnswerDialogWith(kDialogSimulating, ui::IDOK);
    Run(CM_CONNECT);
    EXPECT_EQ(ui::test::DialogsShown(), (std::vector<int>{kDialogSimulating}));
    EXPECT_FALSE(Connection.Connected);
    EXPECT_TRUE(Drives().Requests().empty());
}

TEST_F(DriveCommands, DisconnectClosesAndResetsAlsoWhenNothingIsConnected) {
    StartDrives();
    for (bool connected : {true, false}) {
        SCOPED_TRACE(connected);
        if (connected) ConnectedTo(1);
        ModeFlags.MonitorActive = ModeFlags.LadderRunning = ModeFlags.OnlineEdit = ModeFlags.CommErrorShown = 1;
        ui::test::AnswerDialogWith(kCommDialogId, kCommDisconnect);
        Run(CM_CONNECT);
        EXPECT_FALSE(Connection.Connected);
        EXPECT_FALSE(Client().Pg().IsOpen());
        EXPECT_EQ(ModeFlags.MonitorActive + ModeFlags.LadderRunning + ModeFlags.OnlineEdit + ModeFlags.CommErrorShown, 0);
        EXPECT_EQ(Shown(StatusGadgets.StationGadget), Str(1039));
        EXPECT_EQ(Shown(StatusGadgets.VersionGadget), U8(u8"版本: x.xx"));
        EXPECT_EQ(Shown(StatusGadgets.EditModeGadget), Str(1048));
        EXPECT_EQ(Shown(StatusGadgets.LadderStateGadget), Str(1001));
    }
    // The settings chosen in the dialog stay for the next connect.
    ui::test::AnswerDialog(kCommDialogId, [](ui::Dialog& d) {
        ui::RadioButton(d, 114).Click();
        d.PressButton(ui::IDCANCEL);
    });
    Run(CM_CONNECT);
    EXPECT_EQ(Connection.PortSettings.BaudRate, 9600);
    ConnectTo("1");
    EXPECT_TRUE(Connection.Connected);
    EXPECT_EQ(Drives().BitRate(), 9600);
}

// ---- password -------------------------------------------------------------------------------

TEST_F(DriveCommands, SettingAPasswordOnADriveWithoutOneAsksOnce) {
    StartDrives({1, 3});
    ConnectedTo(1);
    AnswerStationChoice(3);
    AnswerPassword(kPasswordDialogId, "4321");
    Run(CM_PASSWORDSET);
    EXPECT_EQ(Drives().Register(3, reg::kPassword), 4321);
    EXPECT_EQ(Connection.CurrentStation, 3);
    EXPECT_EQ(ui::test::DialogsShown(), (std::vector<int>{kSelectStationDialogId, kPasswordDialogId}));
    EXPECT_TRUE(BoxTexts().empty());
    // The number does not stay in the frames.
    EXPECT_EQ(std::string(Link.TxFrame, sizeof Link.TxFrame), std::string(sizeof Link.TxFrame, '\0'));
}

TEST_F(DriveCommands, ChangingAPasswordTakesTheOldOneAndAConfirmation) {
    StartDrives();
    ConnectedTo(1);
    Drives().SetRegister(1, reg::kPassword, 1234);
    const std::string wrong = Box(3009, 1011);
    struct Case {
        const char* old;
        const char* next;
        const char* confirm;
        int stored;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"1234", "77", "77", 77, {}},
        {"77", "5", "6", 77, {wrong}},   // the confirmation differs: nothing written
        {"9", nullptr, nullptr, 77, {wrong}},  // a wrong old one keeps the dialog; then Cancel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.old);
        Forget();
        AnswerStationChoice(1);
        if (c.next) {
            AnswerPassword(kChangePasswordDialogId, c.old, c.next);
            AnswerPassword(kConfirmPasswordDialogId, c.confirm);
        } else {
            ui::test::AnswerDialog(kChangePasswordDialogId, [&](ui::Dialog& d) {
                ui::Edit(d, kPasswordEdit).Type(c.old);
                ui::Edit(d, kNewPasswordEdit).Type("1");
                d.PressButton(ui::IDOK);
                EXPECT_TRUE(d.IsWindowVisible());
                d.PressButton(ui::IDCANCEL);
            });
        }
        ui::test::AnswerMessageBox(ui::IDOK);
        Run(CM_PASSWORDSET);
        EXPECT_EQ(Drives().Register(1, reg::kPassword), c.stored);
        EXPECT_EQ(BoxTexts(), c.boxes);
        EXPECT_EQ(FramesSeen(Drives(), 1, "06"), 1);  // the first case's write only
    }
}

TEST_F(DriveCommands, ClearingThePassword) {
    StartDrives();
    ConnectedTo(1);
    // No password: the read, and nothing asked.
    AnswerStationChoice(1);
    Run(CM_PASSWORDCLEAR);
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(ui::test::DialogsShown(), (std::vector<int>{kSelectStationDialogId}));

    Drives().SetRegister(1, reg::kPassword, 1234);
    Forget();
    AnswerStationChoice(1);
    AnswerPassword(kPasswordDialogId, "1235");
    ui::test::AnswerMessageBox(ui::IDOK);
    Run(CM_PASSWORDCLEAR);
    EXPECT_EQ(Drives().Register(1, reg::kPassword), 1234);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Box(3009, 1011)}));

    Forget();
    AnswerStationChoice(1);
    ui::test::AnswerDialogWith(kPasswordDialogId, ui::IDCANCEL);
    Run(CM_PASSWORDCLEAR);
    EXPECT_EQ(Drives().Register(1, reg::kPassword), 1234);
    EXPECT_EQ(Sent().size(), 1u);

    Forget();
    AnswerStationChoice(1);
    AnswerPassword(kPasswordDialogId, "1234");
    Run(CM_PASSWORDCLEAR);
    EXPECT_EQ(Drives().Register(1, reg::kPassword), 0);
    EXPECT_TRUE(BoxTexts().empty());
}

// Whatever way a command that handled a password ends, nothing of the frames
// that carried it stays with the link: its records and the reader's own copy
// of the last reply are all zeros.
TEST_F(DriveCommands, NoPasswordFrameStaysWithTheLinkAfterItsCommand) {
    StartDrives();
    ConnectedTo(1);
    const std::string zeros(ReplyAssembler::kCapacity, '\0');
    const struct {
        const char* name;
        int command;
        int drivePassword;
        std::function<void()> answer;
        int storedAfter;
    } cases[] = {
        {"set on a drive without one", CM_PASSWORDSET, 0, [] { AnswerPassword(kPasswordDialogId, "4321"); }, 4321},
        {"change", CM_PASSWORDSET, 4321,
         [] {
             AnswerPassword(kChangePasswordDialogId, "4321", "1234");
             AnswerPassword(kConfirmPasswordDialogId, "1234");
         },
         1234},
        {"clear, wrong number", CM_PASSWORDCLEAR, 1234,
         [] {
             AnswerPassword(kPasswordDialogId, "1");
             ui::test::AnswerMessageBox(ui::IDOK);
         },
         1234},
        {"clear", CM_PASSWORDCLEAR, 1234, [] { AnswerPassword(kPasswordDialogId, "1234"); }, 0},
        {"read, cancelled at the password", CM_READ, 77,
         [] {
             ui::test::AnswerDialogWith(kReadDialogId, ui::IDOK);
             ui::test::AnswerDialogWith(kPasswordDialogId, ui::IDCANCEL);
         },
         77},
        {"read, wrong password", CM_READ, 77,
         [] {
             ui::test::AnswerDialogWith(kReadDialogId, ui::IDOK);
             AnswerPassword(kPasswordDialogId, "78");
             ui::test::AnswerMessageBox(ui::IDOK);
         },
         77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Forget();
        Drives().SetRegister(1, reg::kPassword, uint16_t(c.drivePassword));
        if (c.command != CM_READ) AnswerStationChoice(1);
        c.answer();
        Run(c.command);
        EXPECT_EQ(Drives().Register(1, reg::kPassword), c.storedAfter);
        EXPECT_GT(SentTo(1), 0);
        EXPECT_EQ(Client().Pg().ReaderBufferBytes(), zeros);
        EXPECT_EQ(std::string(Link.RxBuffer, sizeof Link.RxBuffer), std::string(sizeof Link.RxBuffer, '\0'));
        EXPECT_EQ(Link.RxLength + Link.TxLength, 0);
    }
}

TEST_F(DriveCommands, EachFaultOfThePasswordReadEndsTheCommand) {
    StartDrives();
    ConnectedTo(1);
    for (int command : {CM_PASSWORDSET, CM_PASSWORDCLEAR})
        for (const FaultCase& c : FaultsEveryTryMeets()) {
            SCOPED_TRACE(c.name);
            Meet(c);
            AnswerStationChoice(1);
            Run(command);
            EXPECT_EQ(SentTo(1), Tries(c));
            ExpectReport(c);
            // A time-out alone comes without the warning beep.
            EXPECT_EQ(ui::test::Beeps().size(), c.fault == emu::Fault::NoReply ? 0u : 1u);
        }
}

// ---- clear the drive's ladder --------------------------------------------------------------

TEST_F(DriveCommands, ClearLadderTriesThreeTimesAndReportsEachFault) {
    StartDrives();
    ui::test::AnswerDialogWith(kDialogNotConnected, ui::IDOK);
    Run(CM_CLEARLADDER);
    EXPECT_EQ(ui::test::DialogsShown(), (std::vector<int>{kDialogNotConnected}));

    ConnectedTo(1);
    Drives().SetRegister(1, reg::kProgramImage, 0x1234);
    const DocumentCopy before = DocumentCopy::Take();
    Run(CM_CLEARLADDER);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent().front().substr(0, 13), ":010603310001");
    EXPECT_TRUE(ui::test::DialogsShown().empty());
    for (const FaultCase& c : FaultsEveryTryMeets()) {
        SCOPED_TRACE(c.name);
        Meet(c);
        ui::Post(Client().GetHandle(), ui::WM_USER, ClientReqClearLadder, kClientMark);
        ui::test::WaitUntil([&] { return !ui::test::DialogsShown().empty() || !BoxTexts().empty(); }, 5000);
        EXPECT_EQ(SentTo(1), Tries(c));
        ExpectReport(c);
        EXPECT_EQ(ui::test::Beeps().size(), 1u);
    }
    EXPECT_TRUE(DocumentCopy::Take() == before);

    // Station 0 is no station to clear: every drive would. The request is
    // refused unsent and reported as a bad frame.
    Drives().ClearFaults();
    Forget();
    Drives().SetRegister(1, reg::kProgramImage, 0x1234);
    Connection.CurrentStation = 0;
    ui::test::AnswerDialogWith(kDialogBadFrame, ui::IDOK);
    Run(CM_CLEARLADDER);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(ui::test::DialogsShown(), (std::vector<int>{kDialogBadFrame}));
    EXPECT_EQ(Drives().Register(1, reg::kProgramImage), 0x1234);
}

// ---- read -----------------------------------------------------------------------------------

// A program written to the drive, then read into a parameter document: the
// document becomes that program, renamed, and no longer any file's.
TEST_F(DriveCommands, AProgramReadMakesTheDriveProgramTheDocument) {
    StartDrives();
    ConnectedTo(1);
    Drives().SetRegister(1, reg::kVersion, 250);
    LineCell(0, 0) = 'I', LineCell(0, 1) = '2';
    Coil(0, 'Q', '1');
    TimerRecord(BlockRecord(BlockKind::Timer, 2)).setPreset(321);
    AnswerStations(kWriteDialogId, kWriteStationText, "1");
    Run(CM_WRITE);
    ASSERT_TRUE(ui::test::DialogsShown() == std::vector<int>{kWriteDialogId});
    EXPECT_EQ(Connection.DriveVersion, 250);  // a write to one station stores it
    const DocumentCopy written = DocumentCopy::Take();

    // A parameter document of its own file.
    Client().CmClearProgram();
    Client().ShowParameterView();
    ASSERT_EQ(DocumentState.DocIsLadder, 0);
    std::strcpy(DocumentState.DocFileName, "A.orv");
    DocumentState.DocUntitled = 0;
    DocumentState.KeepDocumentData = 1;
    DocumentState.DocModified = 0;
    Drives().SetRegister(1, reg::kPassword, 42);
    Drives().SetRegister(1, reg::kVersion, 301);
    Connection.DriveVersion = 250;
    Forget();
    editor_->codes.clear();
    ui::test::AnswerDialog(kReadDialogId, [](ui::Dialog& d) {
        ui::ComboBox(d, kReadKindCombo).Choose(1);
        d.PressButton(ui::IDOK);
    });
    AnswerPassword(kPasswordDialogId, "42");
    Run(CM_READ);
    EXPECT_EQ(Connection.ReadAborted, 0);
    EXPECT_EQ(DocumentState.DocIsLadder, 1);
    EXPECT_STREQ(DocumentState.DocFileName, "A.plc");
    EXPECT_STREQ(DocumentState.DocBaseName, "A");
    EXPECT_EQ(DocumentState.DocUntitled, 1);
    EXPECT_EQ(DocumentState.KeepDocumentData, 0);
    EXPECT_EQ(DocumentState.DocModified, 1);
    for (int k : {0, 1, 9, 10, 11}) EXPECT_EQ(LineCell(0, k), written.ladder.LadderCells[1 + k]) << k;
    EXPECT_EQ(LineCell(0, 1), '2');
    EXPECT_EQ(TimerRecord(BlockRecord(BlockKind::Timer, 2)).preset(), 321);
    EXPECT_EQ(editor_->codes.back(), unsigned(EditorCmdReadDone));
    // The version is shown, not kept; the model is kept.
    EXPECT_EQ(Shown(StatusGadgets.VersionGadget), U8(u8"版本: 3.01"));
    EXPECT_EQ(Connection.DriveVersion, 250);
    EXPECT_EQ(DocumentState.ModelCode, Drives().Register(1, reg::kModelCode));
    // Encoder comparators H1-H4 only below 290: the six blocks' registers stay unread.
    for (const std::string& f : Sent()) EXPECT_NE(f.substr(0, 9), ":0103029C") << f;
}

TEST_F(DriveCommands, AParameterReadIntoALadderDocumentRenamesAndSwitchesTheView) {
    StartDrives();
    ConnectedTo(1);
    Connection.DriveVersion = 220;
    Drives().SetRegister(1, ParamRegisterOf(311), 250);
    Drives().SetRegister(1, ParamRegisterOf(102), 1234);
    ui::test::AnswerDialog(kReadDialogId, [](ui::Dialog& d) {
        EXPECT_EQ(ui::ComboBox(d, kReadKindCombo).GetSelIndex(), 1);
        ui::ComboBox(d, kReadKindCombo).Choose(0);
        d.PressButton(ui::IDOK);
    });
    ui::test::AnswerMessageBox(ui::IDNO);  // 3-11 above 20.0 %: take 5.0 %
    Run(CM_READ);
    EXPECT_EQ(Connection.ReadAborted, 0);
    EXPECT_EQ(DocumentState.DocIsLadder, 0);
    EXPECT_STREQ(DocumentState.DocFileName, "None.orv");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Box(1052, 1003)}));
    EXPECT_EQ(Params.ParameterTable[3][11].Value, 50);
    EXPECT_EQ(Params.ParameterTable[1][2].Value, 1234);
    // The list is reset before the values arrive, then the read is done.
    const std::vector<unsigned>& codes = editor_->codes;
    const auto reset = std::find(codes.begin(), codes.end(), unsigned(EditorCmdParamListReset));
    ASSERT_NE(reset, codes.end());
    EXPECT_EQ(codes.back(), unsigned(EditorCmdReadDone));
    EXPECT_EQ(FramesSeen(Drives(), 1, "03"), 3 + 2 + kParamCount);  // connect, version and model, parameters
}

// Parameters read into a comparison make it a plain parameter list: the
// values can be edited and written, and a save asks for a parameter file's
// name and writes one, leaving the comparison's file alone.
TEST_F(DriveCommands, AParameterReadTurnsAComparisonIntoAPlainParameterList) {
    StartDrives({1}, false);
    ConnectedTo(1);
    Drives().SetRegister(1, ParamRegisterOf(102), 55);
    Put("pair.cmp", "the comparison's own file");
    DocumentStateRecord& doc = DocumentState;
    doc.DocIsCompare = 1;
    Comparison.CompareKind = kCompareFileFile;
    CopyGbkText(doc.DocFileName, "pair.cmp");
    CopyGbkText(doc.DocBaseName, "pair");
    CopyGbkText(doc.DocDirectory, dir_);
    doc.DocUntitled = 0;
    doc.KeepDocumentData = 1;
    ASSERT_FALSE(Client().CommandEnabled(CM_WRITE));
    editor_->codes.clear();
    ui::test::AnswerDialogWith(kReadDialogId, ui::IDOK);
    Run(CM_READ);
    EXPECT_EQ(Connection.ReadAborted, 0);
    EXPECT_EQ(doc.DocIsLadder, 0);
    EXPECT_EQ(doc.DocIsCompare, 0);
    EXPECT_EQ(Comparison.CompareKind, kCompareNone);
    EXPECT_EQ(Params.ParameterTable[1][2].Value, 55);
    EXPECT_STREQ(doc.DocFileName, "pair.orv");
    EXPECT_EQ(doc.DocUntitled, 1);
    // The list is rebuilt as a plain list, then the values are formatted as such.
    const std::vector<unsigned>& codes = editor_->codes;
    EXPECT_NE(std::find(codes.begin(), codes.end(), unsigned(EditorCmdParamListReset)), codes.end());
    EXPECT_EQ(codes.back(), unsigned(EditorCmdReadDone));
    EXPECT_TRUE(Client().CommandEnabled(CM_WRITE));
    EXPECT_TRUE(Client().CommandEnabled(CM_STATIONDESC));

    ui::test::AnswerFileDialog(dir_ + "/read.orv");
    ui::test::AnswerDialogWith(kSaveDoneDialogId, ui::IDOK);
    Run(CM_FILESAVE);
    ASSERT_EQ(ui::test::FileDialogsShown().size(), 1u);
    EXPECT_EQ(ui::test::FileDialogsShown()[0].defaultExt, "orv");
    StagedDocument saved;
    ASSERT_TRUE(ReadDocumentFile((dir_ + "/read.orv").c_str(), saved).ok);
    EXPECT_EQ(saved.kind, DocumentKind::Parameters);
    EXPECT_EQ(scratch_.get("pair.cmp"), "the comparison's own file");
}

// A coil used twice keeps the ladder view: the parameter read ends there,
// the document as it was.
TEST_F(DriveCommands, AParameterReadThatCannotLeaveTheLadderViewEndsThere) {
    StartDrives();
    ConnectedTo(1);
    Coil(0, 'T', '1');
    Coil(1, 'T', '1');
    const DocumentCopy before = DocumentCopy::Take();
    ui::test::AnswerDialog(kReadDialogId, [](ui::Dialog& d) {
        ui::ComboBox(d, kReadKindCombo).Choose(0);
        d.PressButton(ui::IDOK);
    });
    ui::test::AnswerMessageBox(ui::IDOK);
    Run(CM_READ);
    EXPECT_EQ(Connection.ReadAborted, 1);
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(BoxTexts()[0].rfind(Str(5003), 0), 0u);
    EXPECT_TRUE(DocumentCopy::Take() == before);
    EXPECT_STREQ(DocumentState.DocFileName, "None.plc");
}

// While a monitor runs the read asks nothing: the kind and the station are
// the current ones. A name too short to lose its extension leaves an empty
// base name.
TEST_F(DriveCommands, WhileMonitoringTheReadAsksNothing) {
    StartDrives({1, 2}, false);
    ConnectedTo(2);
    ModeFlags.MonitorActive = 1;
    DocumentState.DocModified = 1;  // not even the save question
    Drives().SetRegister(2, ParamRegisterOf(102), 55);
    Run(CM_READ);
    EXPECT_EQ(Connection.ReadAborted, 0);
    EXPECT_TRUE(ui::test::DialogsShown().empty());
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(Params.ParameterTable[1][2].Value, 55);
    EXPECT_EQ(SentTo(2), 2 + kParamCount);

    ModeFlags.MonitorActive = 0;
    std::strcpy(DocumentState.DocFileName, ".orv");
    ui::test::AnswerMessageBox(ui::IDNO);  // the save question: go on
    ui::test::AnswerDialog(kReadDialogId, [](ui::Dialog& d) {
        ui::ComboBox(d, kReadKindCombo).Choose(1);
        d.PressButton(ui::IDOK);
    });
    Run(CM_READ);
    EXPECT_EQ(Connection.ReadAborted, 0);
    EXPECT_STREQ(DocumentState.DocBaseName, "");
    EXPECT_STREQ(DocumentState.DocFileName, ".plc");
}

// A read replaces the document: before any frame, a modified one is saved,
// dropped or kept as the answer to the save question says. Yes whose save
// does not write the file ends the read as Cancel does.
TEST_F(DriveCommands, AReadOfAModifiedDocumentAsksToSaveItFirst) {
    StartDrives({1}, false);
    ConnectedTo(1);
    Drives().SetRegister(1, ParamRegisterOf(102), 55);
    const std::string fileError = Box(1010, 1014);
    const struct {
        const char* name;
        int answer;
        const char* saveAs;  // the Save As dialog's choice; nullptr: not shown, "": cancelled
        bool reads;
        std::vector<std::string> moreBoxes;  // after the question
    } cases[] = {
        {"yes", ui::IDYES, "mine.orv", true, {}},
        {"yes, save cancelled", ui::IDYES, "", false, {}},
        {"yes, save fails", ui::IDYES, "gone/mine.orv", false, {fileError}},
        {"no", ui::IDNO, nullptr, true, {}},
        {"cancel", ui::IDCANCEL, nullptr, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Forget();
        Connection.ReadAborted = 0;
        CopyGbkText(DocumentState.DocFileName, "None.orv");
        DocumentState.DocUntitled = 1;
        DocumentState.KeepDocumentData = 0;
        Params.ParameterTable[1][2].Value = 7;
        DocumentState.DocModified = 1;
        unsigned buttons = 0;
        ui::test::AnswerMessageBox([&](const ui::test::MessageBoxSeen& box) {
            buttons = box.type & 0x0F;
            return c.answer;
        });
        if (c.saveAs) ui::test::AnswerFileDialog(*c.saveAs ? dir_ + "/" + c.saveAs : "");
        for (std::size_t n = 0; n < c.moreBoxes.size(); ++n) ui::test::AnswerMessageBox(ui::IDOK);
        if (c.reads) {
            if (c.answer == ui::IDYES) ui::test::AnswerDialogWith(kSaveDoneDialogId, ui::IDOK);
            ui::test::AnswerDialogWith(kReadDialogId, ui::IDOK);
        }
        Run(CM_READ);
        std::vector<std::string> boxes{Box(1004, 1005)};
        boxes.insert(boxes.end(), c.moreBoxes.begin(), c.moreBoxes.end());
        EXPECT_EQ(BoxTexts(), boxes);
        EXPECT_EQ(buttons, ui::MB_YESNOCANCEL);
        EXPECT_EQ(Connection.ReadAborted, c.reads ? 0 : 1);
        if (c.reads) {
            EXPECT_EQ(SentTo(1), 2 + kParamCount);
            EXPECT_EQ(Params.ParameterTable[1][2].Value, 55);
        } else {
            EXPECT_TRUE(Sent().empty());
            EXPECT_EQ(Params.ParameterTable[1][2].Value, 7);
            EXPECT_EQ(DocumentState.DocModified, 1);
        }
        if (c.saveAs && *c.saveAs == 'm') {
            // The document as it was before the read went to its file.
            EXPECT_TRUE(std::filesystem::exists(dir_ + "/mine.orv"));
            EXPECT_STREQ(DocumentState.DocFileName, "mine.orv");
        }
    }
    // An unmodified document is replaced without a question.
    Forget();
    DocumentState.DocModified = 0;
    ui::test::AnswerDialogWith(kReadDialogId, ui::IDOK);
    Run(CM_READ);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(SentTo(1), 2 + kParamCount);
}

TEST_F(DriveCommands, AReadThatEndsEarlyLeavesTheDocumentAndItsKind) {
    StartDrives();
    ConnectedTo(1);
    LineCell(3, 0) = 'M';
    const DocumentCopy before = DocumentCopy::Take();
    // Cancel in the read dialog and in the password dialog; a wrong password.
    ui::test::AnswerDialogWith(kReadDialogId, ui::IDCANCEL);
    Run(CM_READ);
    EXPECT_EQ(Connection.ReadAborted, 1);
    Drives().SetRegister(1, reg::kPassword, 9);
    for (const char* typed : {"", "8"}) {
        Connection.ReadAborted = 0;
        ui::test::AnswerDialogWith(kReadDialogId, ui::IDOK);
        if (*typed) {
            AnswerPassword(kPasswordDialogId, typed);
            ui::test::AnswerMessageBox(ui::IDOK);
        } else {
            ui::test::AnswerDialogWith(kPasswordDialogId, ui::IDCANCEL);
        }
        Run(CM_READ);
        EXPECT_EQ(Connection.ReadAborted, 1);
    }
    EXPECT_TRUE(DocumentCopy::Take() == before);
    Drives().SetRegister(1, reg::kPassword, 0);

    // A parameter read that fails after the dialog chose it: the kind the
    // view shows comes back.
    for (const FaultCase& c : FaultsEveryTryMeets()) {
        SCOPED_TRACE(c.name);
        Drives().ClearFaults();
        Forget();
        Connection.ReadAborted = 0;
        ui::test::AnswerDialog(kReadDialogId, [](ui::Dialog& d) {
            ui::ComboBox(d, kReadKindCombo).Choose(0);
            d.PressButton(ui::IDOK);
        });
        // The fault meets the eleventh parameter's request.
        BetweenExchanges arm([&] {
            if (Drives().Requests().size() < sent_ + 2 + 10) return false;
            Arm(c.fault);
            return true;
        });
        AnswerReport(c);
        Run(CM_READ);
        EXPECT_EQ(Connection.ReadAborted, 1);
        EXPECT_EQ(SentTo(1), 2 + 10 + Tries(c));
        ExpectReport(c);
        EXPECT_TRUE(DocumentCopy::Take() == before);
        EXPECT_EQ(OpenProgressWindow(), nullptr);
    }
}

TEST_F(DriveCommands, EachFaultOfAProgramReadEndsItWithTheDocumentUntouched) {
    StartDrives();
    ConnectedTo(1);
    Coil(0, 'Q', '2');
    const DocumentCopy before = DocumentCopy::Take();
    // The fault meets the password read, the sixth ladder group, the limits
    // and the second control block: so many frames go well before it (the
    // password, version and model reads, 10 ladder groups, 8 timers, 4
    // counters, the limits, 4 analog and 6 encoder comparators).
    for (int good : {0, 3 + 5, 3 + 10 + 8 + 4, 3 + 10 + 8 + 4 + 1 + 4 + 6 + 1})
        for (const FaultCase& c : FaultsEveryTryMeets()) {
            SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(good));
            Drives().ClearFaults();
            Forget();
            Connection.ReadAborted = 0;
            ui::test::AnswerDialogWith(kReadDialogId, ui::IDOK);
            if (good == 0) Arm(c.fault);
            BetweenExchanges arm([&] {
                if (good == 0 || SentTo(1) < good) return false;
                Arm(c.fault);
                return true;
            });
            AnswerReport(c);
            Run(CM_READ);
            EXPECT_EQ(SentTo(1), good + Tries(c));
            ExpectReport(c);
            EXPECT_TRUE(DocumentCopy::Take() == before);
            EXPECT_EQ(Connection.ReadAborted, 1);
        }
}

// ---- write ------------------------------------------------------------------------------------

TEST_F(DriveCommands, AParameterWriteToSeveralStationsAsksAtEachAbsentOne) {
    StartDrives({1, 3}, false);
    ConnectedTo(1);
    Connection.DriveVersion = 250;
    Params.ParameterTable[3][11].Value = 300;
    Params.ParameterTable[1][2].Value = 4321;
    const DocumentCopy before = DocumentCopy::Take();
    AnswerStations(kWriteDialogId, kWriteStationText, "1-3");
    ui::test::AnswerMessageBox(ui::IDOK);                    // 1053, once
    ui::test::AnswerDialogWith(kDialogTimeoutNext, ui::IDOK);  // station 2: go on
    Run(CM_WRITE);
    for (int s : {1, 3}) {
        EXPECT_EQ(Drives().Register(s, ParamRegisterOf(311)), 50) << s;
        EXPECT_EQ(Drives().Register(s, ParamRegisterOf(102)), 4321) << s;
    }
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Box(1053, 1003)}));
    EXPECT_EQ(SentTo(2), 3);  // the model read's tries
    EXPECT_EQ(FramesSeen(Drives(), 1, "03") - 3, 1);  // no version read: the model only
    EXPECT_TRUE(DocumentCopy::Take() == before);

    // Abort at the absent station ends the command there.
    Forget();
    AnswerStations(kWriteDialogId, kWriteStationText, "2,3");
    ui::test::AnswerDialogWith(kDialogTimeoutNext, ui::IDCANCEL);
    Run(CM_WRITE);
    EXPECT_EQ(SentTo(3), 0);
}

TEST_F(DriveCommands, AWrongModelStopsAParameterWriteBeforeAnyParameter) {
    StartDrives({1, 2}, false);
    ConnectedTo(1);
    Params.ParameterTable[15][0].Value = 999;
    // One station: the message and the end.
    AnswerStations(kWriteDialogId, kWriteStationText, "1");
    ui::test::AnswerMessageBox(ui::IDOK);
    Run(CM_WRITE);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Box(3010, 3001)}));
    EXPECT_EQ(FramesSeen(Drives(), 1, "10"), 0);
    // Two: the question after each, Continue goes to the next.
    Forget();
    AnswerStations(kWriteDialogId, kWriteStationText, "1,2");
    ui::test::AnswerMessageBox(ui::IDOK);
    ui::test::AnswerDialogWith(kDialogNext, ui::IDOK);
    ui::test::AnswerMessageBox(ui::IDOK);
    ui::test::AnswerDialogWith(kDialogNext, ui::IDOK);
    Run(CM_WRITE);
    EXPECT_EQ(SentTo(1) + SentTo(2), 2);
    EXPECT_EQ(ui::test::DialogsShown(), (std::vector<int>{kWriteDialogId, kDialogNext, kDialogNext}));
}

// Separators alone: one pass to station 0, nothing read, every frame once;
// then the station the command began with is the current one again, so the
// commands after it reach that drive alone.
TEST_F(DriveCommands, ACommaWritesOnceToTheBroadcastStationAndEndsOnTheStationBefore) {
    StartDrives({1, 2}, false);
    ConnectedTo(1);
    Params.ParameterTable[0][1].Value = 777;
    for (int s : {1, 2}) Drives().SetRegister(s, reg::kProgramImage, 0x1234);
    AnswerStations(kWriteDialogId, kWriteStationText, ",");
    // Every broadcast frame waits out the reply time: three are enough.
    std::string shownDuring;
    BetweenExchanges stop([&] {
        SPEEDDialog* p = OpenProgressWindow();
        if (!p || ui::Gauge(*p, kProgressBarControl).GetValue() < 3) return false;
        shownDuring = Shown(StatusGadgets.StationGadget);
        ui::test::KeyPress(*p, ui::VK_ESCAPE);
        return true;
    });
    Run(CM_WRITE);
    EXPECT_EQ(shownDuring, Str(1045) + "   000");
    EXPECT_EQ(SentTo(0), 3);
    EXPECT_EQ(int(Sent().size()), 3);
    for (int s : {1, 2}) EXPECT_EQ(Drives().Register(s, ParamRegisterOf(1)), 777);
    EXPECT_TRUE(ui::test::DialogsShown() == std::vector<int>{kWriteDialogId});
    EXPECT_EQ(Connection.CurrentStation, 1);
    EXPECT_EQ(Shown(StatusGadgets.StationGadget), Str(1045) + "   001");

    // The clear of the drive's ladder erases station 1's program alone.
    Forget();
    Run(CM_CLEARLADDER);
    EXPECT_EQ(Sent(), (std::vector<std::string>{":010603310001C4\r\n"}));
    EXPECT_TRUE(ui::test::DialogsShown().empty());
    EXPECT_EQ(Drives().Register(1, reg::kProgramImage), 0);
    EXPECT_EQ(Drives().Register(2, reg::kProgramImage), 0x1234);

    // The password commands offer the station before, and reach it alone.
    for (int command : {CM_PASSWORDSET, CM_PASSWORDCLEAR}) {
        Forget();
        ui::test::AnswerDialogWith(kSelectStationDialogId, ui::IDOK);
        ui::test::AnswerDialogWith(kPasswordDialogId, ui::IDCANCEL);
        Run(command);
        EXPECT_EQ(Sent().size(), 1u);
        EXPECT_EQ(SentTo(1), 1);
    }
    // A read offers it too.
    ui::test::AnswerDialog(kReadDialogId, [](ui::Dialog& d) {
        EXPECT_EQ(ui::ComboBox(d, kReadStationCombo).GetSelIndex(), 0);
        d.PressButton(ui::IDCANCEL);
    });
    Run(CM_READ);
    EXPECT_EQ(SentTo(0), 0);
}

TEST_F(DriveCommands, AComparisonDocumentIsNotWritten) {
    StartDrives({1}, false);
    ConnectedTo(1);
    DocumentState.DocIsCompare = 1;
    AnswerStations(kWriteDialogId, kWriteStationText, "1");
    Run(CM_WRITE);
    ASSERT_EQ(Sent().size(), 1u);  // the version of the one station only
    EXPECT_EQ(Sent()[0].substr(0, 9), ":01030087");
}

TEST_F(DriveCommands, ALadderWriteEndsAtAnyFailure) {
    StartDrives({1, 3});
    ConnectedTo(1);
    // All stations: station 2 is absent and the command ends there.
    ui::test::AnswerDialog(kWriteDialogId, [](ui::Dialog& d) {
        ui::RadioButton(d, kWriteAll).Click();
        EXPECT_FALSE(ui::Control(d, kWriteStationText).IsEnabled());
        d.PressButton(ui::IDOK);
    });
    ui::test::AnswerDialogWith(kDialogTimeout, ui::IDOK);
    Run(CM_WRITE);
    EXPECT_EQ(Connection.StationList.StationCount, 254);
    EXPECT_EQ(SentTo(2), 3);
    EXPECT_EQ(SentTo(3), 0);
    EXPECT_EQ(ui::test::DialogsShown(), (std::vector<int>{kWriteDialogId, kDialogTimeout}));
}

// The fault meets the fifth write frame to station 2; a parameter write to
// several stations goes on after a time-out or an exception when asked.
void DriveCommands::FaultsOfAWrite(bool ladder) {
    StartDrives({1, 2, 3}, ladder);
    ConnectedTo(1);
    Connection.DriveVersion = 300;
    const DocumentCopy before = DocumentCopy::Take();
    for (const char* stations : {"2", "1-3"})
        for (const FaultCase& c : FaultsEveryTryMeets()) {
            const bool one = stations[1] == 0;
            SCOPED_TRACE(std::string(stations) + " " + c.name);
            Drives().ClearFaults();
            Forget();
            AnswerStations(kWriteDialogId, kWriteStationText, stations);
            // The version (one station only), the model (parameters only), four writes.
            const int good = (one ? 1 : 0) + (ladder ? 0 : 1) + 4;
            BetweenExchanges arm([&] {
                if (SentTo(2) < good) return false;
                Arm(c.fault, 2);
                return true;
            });
            const bool asks = !ladder && !one && c.dialog != kDialogBadFrame;
            if (asks) {
                if (c.dialog == 0) ui::test::AnswerMessageBox(ui::IDOK);
                ui::test::AnswerDialogWith(c.dialog ? kDialogTimeoutNext : kDialogNext, ui::IDOK);
            } else {
                AnswerReport(c);
            }
            Run(CM_WRITE);
            EXPECT_EQ(SentTo(2), good + Tries(c));
            EXPECT_EQ(SentTo(3) > 0, asks);
            if (!asks) ExpectReport(c);
            EXPECT_TRUE(DocumentCopy::Take() == before);
            EXPECT_EQ(OpenProgressWindow(), nullptr);
        }
}

TEST_F(DriveCommands, EachFaultOfALadderWriteAtOneAndAtThreeStations) { FaultsOfAWrite(true); }
TEST_F(DriveCommands, EachFaultOfAParameterWriteAtOneAndAtThreeStations) { FaultsOfAWrite(false); }

// ---- while a transfer runs --------------------------------------------------------------------

// Esc or closing the progress window after step n: the frame of step n is the
// last one sent, and the next command finds the line clean.
TEST_F(DriveCommands, CancelStopsAfterTheExchangeInFlight) {
    StartDrives({1});
    ConnectedTo(1);
    const DocumentCopy before = DocumentCopy::Take();
    for (bool close : {false, true})
        for (int n : {1, 4}) {
            SCOPED_TRACE(n);
            auto cancelAt = [close, n] {
                SPEEDDialog* p = OpenProgressWindow();
                if (!p || ui::Gauge(*p, kProgressBarControl).GetValue() < n) return false;
                if (close) ui::SendNotify(p->GetHandle(), ui::WM_CLOSE, 0, 0);
                else ui::test::KeyPress(*p, ui::VK_ESCAPE);
                return true;
            };
            // The scan: the port closes without a word.
            {
                BetweenExchanges cancel(cancelAt);
                ui::test::AnswerDialogWith(kCommDialogId, kCommDisconnect);
                Run(CM_CONNECT);
                Forget();
                ConnectTo("1-9");
                EXPECT_FALSE(Connection.Connected);
                EXPECT_FALSE(Client().Pg().IsOpen());
                EXPECT_EQ(int(Sent().size()), 1 + 2 * (n - 1));  // station 1 answers, 2.. do not
                EXPECT_TRUE(ui::test::DialogsShown() == std::vector<int>{kCommDialogId});
            }
            ConnectedTo(1);
            // A parameter read: aborted, the document as it was.
            {
                BetweenExchanges cancel(cancelAt);
                Connection.ReadAborted = 0;
                ui::test::AnswerDialog(kReadDialogId, [](ui::Dialog& d) {
                    ui::ComboBox(d, kReadKindCombo).Choose(0);
                    d.PressButton(ui::IDOK);
                });
                Run(CM_READ);
                EXPECT_EQ(Connection.ReadAborted, 1);
                EXPECT_EQ(int(Sent().size()), 2 + n);
                EXPECT_TRUE(Sent().back().rfind(":0103", 0) == 0);
                EXPECT_TRUE(DocumentCopy::Take() == before);
            }
            // A program write: what was written stays written.
            {
                Forget();
                BetweenExchanges cancel(cancelAt);
                AnswerStations(kWriteDialogId, kWriteStationText, "1");
                Run(CM_WRITE);
                EXPECT_EQ(int(Sent().size()), 1 + n);  // the version, then the ladder groups
                EXPECT_TRUE(Sent().back().rfind(":0110", 0) == 0);
            }
            // The next command succeeds.
            Forget();
            Run(CM_CLEARLADDER);
            EXPECT_EQ(Sent().size(), 1u);
            EXPECT_TRUE(ui::test::DialogsShown().empty());
            EXPECT_EQ(LastOutcome(), LinkOutcome::Good);
        }
}

// Inside a transfer nothing else runs: a request posted meanwhile and a
// command key wait for its end.
TEST_F(DriveCommands, WhatArrivesDuringATransferRunsAfterIt) {
    StartDrives({1});
    ConnectedTo(1);
    bool posted = false;
    BetweenExchanges post([&] {
        if (!OpenProgressWindow()) return false;
        ui::Post(Client().GetHandle(), ui::WM_USER, ClientReqClearLadder, kClientMark);
        posted = true;
        return true;
    });
    AnswerStations(kWriteDialogId, kWriteStationText, "1");
    Run(CM_WRITE);
    ASSERT_TRUE(posted);
    std::vector<std::string> sent = Sent();
    for (const std::string& f : sent) EXPECT_NE(f.substr(0, 9), ":01060331");
    ui::test::WaitUntil([&] { return Sent().size() > sent.size(); }, 2000);
    sent = Sent();
    EXPECT_EQ(sent.back().substr(0, 9), ":01060331");
}

// The adapter pulled out in the middle: the time-out is reported at once;
// the document stays, Disconnect ends the reader and a new line connects.
void DriveCommands::PortVanishesDuring(int command) {
    StartDrives({1}, false);
    ConnectedTo(1);
    const DocumentCopy before = DocumentCopy::Take();
    Clock::time_point pulled{}, reported{};
    BetweenExchanges pull([&] {
        if (SentTo(1) < 8) return false;
        Drives().AddFault({emu::Fault::PortVanishes, 0, 1});
        pulled = Clock::now();
        return true;
    });
    ui::test::AnswerDialog(kDialogTimeout, [&](ui::Dialog& d) {
        reported = Clock::now();
        d.PressButton(ui::IDOK);
    });
    if (command == CM_WRITE) {
        AnswerStations(kWriteDialogId, kWriteStationText, "1");
    } else {
        ui::test::AnswerDialogWith(kReadDialogId, ui::IDOK);
    }
    Run(command);
    ASSERT_NE(reported, Clock::time_point{});
    // The hang-up ends the wait of the try that met it, and the tries after
    // it fail at once: no reply time is waited out.
    EXPECT_LT(reported - pulled, std::chrono::milliseconds(kReplyWaitMs / 2));
    EXPECT_TRUE(DocumentCopy::Take() == before);
    ui::test::AnswerDialogWith(kCommDialogId, kCommDisconnect);
    Run(CM_CONNECT);
    EXPECT_FALSE(Client().Pg().IsOpen());

    NewDrives({1});
    ConnectTo("1");
    EXPECT_TRUE(Connection.Connected);
}

TEST_F(DriveCommands, AVanishedPortMidRead) { PortVanishesDuring(CM_READ); }
TEST_F(DriveCommands, AVanishedPortMidWrite) { PortVanishesDuring(CM_WRITE); }

// ---- what the screen shows ------------------------------------------------------------------

// The program's own editor over an emulated drive.
class DriveCommandsOnScreen : public shelltest::FrameTest {
protected:
    void TearDown() override {
        app_.reset();
        ui::test::SetScreen(0, 0, 0);
        FrameTest::TearDown();
        drives_.reset();
    }
    // A ladder document of two lines in the editor, connected to station 1.
    void StartConnectedLadder() {
        emu::EmulatorOptions o;
        o.stations = {1};
        drives_ = std::make_unique<DrivesOnCom1>(std::move(o));
        std::string error;
        ASSERT_TRUE(drives_->Start(error)) << error;
        ui::test::SetScreen(1024, 768, 96);
        Start();
        DocumentState.DocIsLadder = 1;
        Client().InitNewDocument();
        ASSERT_NE(EditorWindow, nullptr);
        // The editor's activation names it; offscreen no activation comes.
        WindowHandles.ActiveChildHwnd = EditorWindow->GetHandle();
        LineCell(0, 0) = 'I', LineCell(0, 1) = '1';
        LineCell(0, 9) = kCoilPlain, LineCell(0, 10) = 'Q', LineCell(0, 11) = '1';
        LineCell(1, 0) = 'm', LineCell(1, 1) = '2';
        ToEditor(EditorCmdReadDone);
        AnswerStations(kCommDialogId, kCommStationText, "1");
        shelltest::Command(Client(), CM_CONNECT);
        ASSERT_TRUE(Connection.Connected);
        ui::test::Reset();
    }
    static void ToEditor(unsigned code) { ui::SendNotify(WindowHandles.ActiveChildHwnd, ui::WM_USER, code, kEditorMark); }
    // What the editor shows now, and what a paint of the whole view anew shows.
    static ui::Bitmap Shown() { return ui::test::Grab(*EditorWindow); }
    static ui::Bitmap PaintedAnew() {
        ToEditor(EditorCmdRepaintAll);
        return Shown();
    }
    static bool SamePicture(const ui::Bitmap& a, const ui::Bitmap& b) {
        return a.Width() == b.Width() && a.Height() == b.Height() && DifferingPixels(a, b) == 0;
    }
    std::unique_ptr<DrivesOnCom1> drives_;
};

// A parameter read chosen over a ladder document fails at its first request:
// while the report is up the editor ticks and paints, and afterwards it
// shows the ladder exactly as a paint of the whole view anew does.
TEST_F(DriveCommandsOnScreen, AFailedParameterReadLeavesTheLadderOnScreen) {
    StartConnectedLadder();
    const ui::Bitmap ladder = PaintedAnew();
    for (const FaultCase& c : FaultsEveryTryMeets()) {
        SCOPED_TRACE(c.name);
        (*drives_)->ClearFaults();
        // Back in step after the last case's failure, before the fault is armed.
        Client().Pg().SendLoopback();
        (*drives_)->AddFault({c.fault, 1, -1, 700, kExceptionCode});
        ui::test::AnswerDialog(kReadDialogId, [](ui::Dialog& d) {
            ui::ComboBox(d, kReadKindCombo).Choose(0);
            d.PressButton(ui::IDOK);
        });
        bool reported = false;
        // The poll timer's tick reaches the editor while the report is up.
        auto tickWhileShown = [&] {
            reported = true;
            ToEditor(EditorCmdTick);
            Shown();
        };
        if (c.dialog) {
            ui::test::AnswerDialog(c.dialog, [&](ui::Dialog& d) {
                tickWhileShown();
                d.PressButton(ui::IDOK);
            });
        } else {
            ui::test::AnswerMessageBox([&](const ui::test::MessageBoxSeen&) {
                tickWhileShown();
                return ui::IDOK;
            });
        }
        shelltest::Command(Client(), CM_READ);
        EXPECT_TRUE(reported);
        EXPECT_EQ(DocumentState.DocIsLadder, 1);
        const ui::Bitmap after = Shown();
        EXPECT_TRUE(SamePicture(after, PaintedAnew()));
        EXPECT_TRUE(SamePicture(after, ladder));
    }
}

}  // namespace
