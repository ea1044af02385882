// The serial link against emulated drives on a pseudo-terminal: replies,
// each fault of the emulator, time-outs, broadcast, late replies and Close.
#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "comm/register_map.h"
#include "comm/retry.h"
#include "tests/support/emulator_fixture.h"
#include "tests/comm/link_test_support.h"

namespace {

using namespace std::chrono_literals;

LinkOutcome OutcomeOf(emu::Expected e) {
    switch (e) {
        case emu::Expected::Timeout: return LinkOutcome::Timeout;
        case emu::Expected::BadFrame: return LinkOutcome::Bad;
        case emu::Expected::Exception: return LinkOutcome::Exception;
    }
    return LinkOutcome::Good;
}

class Link_ : public EmulatedLine {};

TEST_F(Link_, AGoodReplyLandsInRxBuffer) {
    Connect();
    EXPECT_EQ(pg.ReadVersion(), LinkOutcome::Good);
    EXPECT_EQ(Link.ReplyTimeout + Link.ReplyBad + Link.ReplyException, 0);
    EXPECT_EQ(std::string(Link.RxBuffer, size_t(Link.RxLength)), ":010302012CCD\r\n");
    EXPECT_EQ(ReplyWord(Link.RxBuffer, 0), 300);

    emulator->SetRegister(1, 0x0018, 5000);
    RegisterRequest = {0x0018, 2, {}};
    EXPECT_EQ(pg.ReadRegisters(), LinkOutcome::Good);
    EXPECT_EQ(ReplyWord(Link.RxBuffer, 0), 5000);
    EXPECT_EQ(pg.WriteParam(300, 4000), LinkOutcome::Good);
    EXPECT_EQ(emulator->Register(1, 0x0018), 4000);
}

// Every fault of the emulator's table, each with the outcome the table names
// and in the time that outcome takes; the next request is answered again.
TEST_F(Link_, EachFaultGivesItsOutcome) {
    Connect();
    for (const emu::FaultInfo& f : emu::kFaultTable) {
        if (f.fault == emu::Fault::PortVanishes) continue;  // ends the line: below
        SCOPED_TRACE(f.name);
        emulator->AddFault({f.fault, 1, 1, 700, 0x52});
        LinkOutcome outcome{};
        const auto took = Timed([&] { outcome = pg.ReadPlcRunState(); });
        EXPECT_EQ(outcome, OutcomeOf(f.expected));
        EXPECT_EQ(LastOutcome(), outcome);
        EXPECT_EQ(Link.ReplyTimeout + Link.ReplyBad + Link.ReplyException, 1);
        if (outcome == LinkOutcome::Timeout) {
            EXPECT_GE(took, 500ms);
            EXPECT_LT(took, 800ms);
        } else {
            EXPECT_LT(took, 400ms);
        }
        const FailureReport report = ReportFor(outcome, Link.RxBuffer, Link.RxLength);
        EXPECT_EQ(report.dialogId, f.expected == emu::Expected::Timeout    ? kDialogTimeout
                                   : f.expected == emu::Expected::BadFrame ? kDialogBadFrame
                                                                           : 0);
        if (outcome == LinkOutcome::Exception) {
            EXPECT_EQ(report.textId, 3003);
        }
        EXPECT_EQ(pg.ReadPlcRunState(), LinkOutcome::Good);
    }
}

TEST_F(Link_, AVanishedPortTimesOutAndCloses) {
    Connect();
    emulator->AddFault({emu::Fault::PortVanishes, 0, 1});
    LinkOutcome outcome{};
    auto took = Timed([&] { outcome = pg.ReadVersion(); });
    EXPECT_EQ(outcome, LinkOutcome::Timeout);
    // The hang-up ends the wait of the request that met it.
    EXPECT_LT(took, 400ms);
    // The dead line answers at once from now on, and Close does not hang.
    took = Timed([&] { outcome = pg.ReadVersion(); });
    EXPECT_EQ(outcome, LinkOutcome::Timeout);
    EXPECT_LT(took, 400ms);
    took = Timed([&] { pg.Close(); });
    EXPECT_FALSE(pg.IsOpen());
    EXPECT_LT(took, 400ms);
}

TEST_F(Link_, NoDriveTimesOutAfterTheWait) {
    Connect();
    Connection.CurrentStation = 9;  // nobody there
    LinkOutcome outcome{};
    const auto took = Timed([&] { outcome = pg.SendLoopback(); });
    EXPECT_EQ(outcome, LinkOutcome::Timeout);
    EXPECT_EQ(Link.ReplyBad + Link.ReplyException, 0);
    EXPECT_EQ(Link.RxLength, 0);
    EXPECT_GE(took, 500ms);
    EXPECT_LT(took, 800ms);
}

// Station 0 takes the writes of a broadcast pass alone: every drive acts on
// them and none answers. Any other request to it, and any request once the
// pass has ended, is refused and never reaches the line.
TEST_F(Link_, StationZeroTakesOnlyTheWritesOfABroadcastPass) {
    emu::EmulatorOptions two;
    two.stations = {1, 2};
    Connect(two);
    const int words[2] = {7, 8};
    const struct {
        const char* name;
        std::function<LinkOutcome()> send;
        bool write;  // function 06 or 10
    } requests[] = {
        {"read registers", [&] { return pg.ReadRegisters(); }, false},
        {"version", [&] { return pg.ReadVersion(); }, false},
        {"parameter read", [&] { return pg.ReadParam(102); }, false},
        {"monitor values", [&] { return pg.ReadDriveValues(); }, false},
        {"loop-back", [&] { return pg.SendLoopback(); }, false},
        {"clear ladder", [&] { return pg.SendClearLadder(); }, true},
        {"PLC run", [&] { return pg.SendPlcRun(); }, true},
        {"password write", [&] { return pg.WriteRegister(); }, true},
        {"parameter write", [&] { return pg.WriteParam(102, 4321); }, true},
        {"program words", [&] { return pg.WriteWords(0x0200, words, 2); }, true},
    };
    auto refused = [&](const char* name, const std::function<LinkOutcome()>& send) {
        SCOPED_TRACE(name);
        const std::size_t before = emulator->Requests().size();
        EXPECT_EQ(send(), LinkOutcome::Refused);
        EXPECT_EQ(Link.ReplyBad, 1);
        EXPECT_EQ(Link.ReplyTimeout + Link.ReplyException, 0);
        EXPECT_EQ(Link.RxLength, 0);
        // A request to a drive that answers shows whether anything went before it.
        Connection.CurrentStation = 1;
        EXPECT_EQ(pg.SendLoopback(), LinkOutcome::Good);
        Connection.CurrentStation = 0;
        const std::vector<std::string> seen = emulator->Requests();
        ASSERT_EQ(seen.size(), before + 1);
        EXPECT_EQ(seen.back().substr(0, 5), ":0108");
    };
    RegisterRequest = {reg::kPassword, 1, {1234}};
    Connection.CurrentStation = 0;
    for (const auto& r : requests) refused(r.name, r.send);
    EXPECT_EQ(emulator->Register(1, reg::kPassword), 0);

    {
        CommPg::BroadcastPass pass(pg);
        for (const auto& r : requests)
            if (!r.write) refused(r.name, r.send);
        const std::size_t before = emulator->Requests().size();
        EXPECT_EQ(SendWithRetries(kWriteTries, [&] { return pg.WriteParam(102, 4321); }), LinkOutcome::Timeout);
        EXPECT_EQ(SendWithRetries(kWriteTries, [&] { return pg.WriteRegister(); }), LinkOutcome::Timeout);
        // A broadcast's time-out is the normal end, not repeated.
        EXPECT_EQ(emulator->Requests().size(), before + 2);
        for (int s : {1, 2}) {
            EXPECT_EQ(emulator->Register(s, *ParamRegister(102)), 4321) << s;
            EXPECT_EQ(emulator->Register(s, reg::kPassword), 1234) << s;
        }
        EXPECT_EQ(emulator->RepliesSent(), int(before));  // the loop-backs' replies only
    }
    // The allowance ends with its pass.
    RegisterRequest.RequestData[0] = 0;
    refused("password write after the pass", [&] { return pg.WriteRegister(); });
    EXPECT_EQ(emulator->Register(2, reg::kPassword), 1234);
}

TEST_F(Link_, ALateReplyIsNeverTheNextRequestsReply) {
    Connect();
    emulator->AddFault({emu::Fault::LateReply, 1, 1, 600});
    EXPECT_EQ(pg.ReadVersion(), LinkOutcome::Timeout);
    // The late reply comes while the link gets back in step, and is dropped.
    EXPECT_EQ(pg.ReadModelCode(), LinkOutcome::Good);
    EXPECT_EQ(ReplyWord(Link.RxBuffer, 0), 1205);
    RegisterRequest = {0x0098, 1, {}};
    emulator->SetRegister(1, 0x0098, 77);
    EXPECT_EQ(pg.ReadRegisters(), LinkOutcome::Good);
    EXPECT_EQ(ReplyWord(Link.RxBuffer, 0), 77);
}

// The function codes of the requests the drive received from request `from`
// on, in order.
std::string Functions(emu::DriveEmulator& e, std::size_t from = 0) {
    const std::vector<std::string> seen = e.Requests();
    std::string f;
    for (std::size_t i = from; i < seen.size(); ++i) f += seen[i].substr(3, 2) + " ";
    return f;
}

// After a time-out or a bad frame one loop-back, with a test word of its own
// each time, goes before the next request; in step nothing goes before it.
TEST_F(Link_, OutOfStepALoopBackGoesFirst) {
    Connect();
    emulator->AddFault({emu::Fault::NoReply, 1, 1});
    EXPECT_EQ(pg.ReadVersion(), LinkOutcome::Timeout);
    EXPECT_EQ(pg.ReadVersion(), LinkOutcome::Good);
    EXPECT_EQ(pg.ReadVersion(), LinkOutcome::Good);
    emulator->AddFault({emu::Fault::OtherStation, 1, 1});
    EXPECT_EQ(pg.ReadVersion(), LinkOutcome::Bad);
    EXPECT_EQ(pg.ReadVersion(), LinkOutcome::Good);
    const std::vector<std::string> seen = emulator->Requests();
    EXPECT_EQ(Functions(*emulator), "03 08 03 03 03 08 03 ");
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_NE(seen[1], seen[5]);
    EXPECT_EQ(seen[1].substr(0, 9), ":01080000");
    EXPECT_NE(seen[1].substr(9, 4), "5AA5");  // never the probe's own word
}

// The connect scan's probes get back in step by themselves: an absent station
// costs its two probes and no more.
TEST_F(Link_, AScanOfAbsentStationsSendsOnlyItsProbes) {
    Connect();
    for (int station : {2, 3}) {
        Connection.CurrentStation = uint8_t(station);
        EXPECT_EQ(SendWithRetries(kProbeTries, [&] { return pg.SendLoopback(); }), LinkOutcome::Timeout);
    }
    Connection.CurrentStation = 1;
    EXPECT_EQ(SendWithRetries(kProbeTries, [&] { return pg.SendLoopback(); }), LinkOutcome::Good);
    EXPECT_EQ(Functions(*emulator), "08 08 08 08 08 ");
    EXPECT_EQ(emulator->Requests().back().substr(0, 9), ":01080000");
}

// The drive's own answer to the loop-back that gets the link back in step
// is the outcome, and the request is not sent: a wrong station or a broken
// frame is a bad frame, an exception shows its code's text.
TEST_F(Link_, TheLoopBacksOwnAnswerIsTheOutcome) {
    Connect();
    const struct {
        emu::Fault fault;
        LinkOutcome outcome;
    } table[] = {
        {emu::Fault::OtherStation, LinkOutcome::Bad},
        {emu::Fault::BadLrc, LinkOutcome::Bad},
        {emu::Fault::Exception, LinkOutcome::Exception},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(emu::InfoOf(t.fault).name);
        emulator->AddFault({emu::Fault::NoReply, 1, 1});
        EXPECT_EQ(pg.ReadVersion(), LinkOutcome::Timeout);
        emulator->AddFault({t.fault, 1, 1, 700, 0x54});
        const std::size_t before = emulator->Requests().size();
        EXPECT_EQ(pg.ReadModelCode(), t.outcome);
        const FailureReport report = ReportFor(t.outcome, Link.RxBuffer, Link.RxLength);
        EXPECT_EQ(report.textId, t.outcome == LinkOutcome::Exception ? 3005 : 0);
        EXPECT_EQ(report.dialogId, t.outcome == LinkOutcome::Bad ? kDialogBadFrame : 0);
        // Still out of step: the next request has a loop-back of its own.
        EXPECT_EQ(pg.ReadModelCode(), LinkOutcome::Good);
        EXPECT_EQ(ReplyWord(Link.RxBuffer, 0), 1205);
        EXPECT_EQ(Functions(*emulator, before), "08 08 03 ");
    }
}

// When the drive gives no echo of the loop-back, the request is not sent.
TEST_F(Link_, NoEchoNoRequest) {
    Connect();
    emulator->AddFault({emu::Fault::NoReply, 1, 2});
    RegisterRequest = {0x0330, 1, {1}};
    EXPECT_EQ(pg.ReadVersion(), LinkOutcome::Timeout);
    EXPECT_EQ(pg.WriteRegister(), LinkOutcome::Timeout);
    EXPECT_EQ(Functions(*emulator), "03 08 ");
    EXPECT_EQ(emulator->Register(1, 0x0330), 0);
    EXPECT_EQ(pg.WriteRegister(), LinkOutcome::Good);
    EXPECT_EQ(emulator->Register(1, 0x0330), 1);
}

TEST_F(Link_, RetriesFollowThePolicy) {
    Connect();
    emulator->AddFault({emu::Fault::BadLrc, 1, 1});
    EXPECT_EQ(SendWithRetries(kRequestTries, [&] { return pg.ReadVersion(); }), LinkOutcome::Good);
    EXPECT_EQ(Functions(*emulator), "03 08 03 ");
    emulator->AddFault({emu::Fault::Exception, 1, 1});
    EXPECT_EQ(SendWithRetries(kRequestTries, [&] { return pg.ReadVersion(); }), LinkOutcome::Exception);
    EXPECT_EQ(emulator->Requests().size(), 4u);  // an exception is never repeated
    emulator->AddFault({emu::Fault::CutShort, 1, 3});
    EXPECT_EQ(SendWithRetries(kProbeTries, [&] { return pg.SendLoopback(); }), LinkOutcome::Bad);
    EXPECT_EQ(emulator->Requests().size(), 6u);
    // A fault armed for no request never acts.
    emulator->ClearFaults();
    emulator->AddFault({emu::Fault::NoReply, 1, 0});
    EXPECT_EQ(SendWithRetries(kRequestTries, [&] { return pg.ReadVersion(); }), LinkOutcome::Good);
}

TEST_F(Link_, TransactTwiceSendsTheSameRequestTwice) {
    Connect();
    Connection.CurrentStation = 1;
    EXPECT_EQ(pg.ReadReg0120(), LinkOutcome::Good);
    EXPECT_EQ(pg.Transact(), LinkOutcome::Good);
    const std::vector<std::string> seen = emulator->Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], ":010301200003D8\r\n");
    EXPECT_EQ(seen[1], seen[0]);
}

TEST_F(Link_, AnOverLongReplyIsCutTo256) {
    Connect();
    RegisterRequest = {0x0000, 70, {}};  // 291 characters
    EXPECT_EQ(pg.ReadRegisters(), LinkOutcome::Bad);
    EXPECT_EQ(Link.RxLength, 256);
    EXPECT_EQ(std::string(Link.RxBuffer, 7), ":01038C");
}

TEST_F(Link_, TheDrivesOwnExceptionsReachTheReport) {
    Connect();
    RegisterRequest = {0x0400, 1, {}};  // no such register
    EXPECT_EQ(pg.ReadRegisters(), LinkOutcome::Exception);
    EXPECT_EQ(ReplyExceptionCode(Link.RxBuffer, Link.RxLength), 0x52);
    EXPECT_EQ(ReportFor(LinkOutcome::Exception, Link.RxBuffer, Link.RxLength), (FailureReport{0, true, 3003, 3001}));
    RegisterRequest = {0x0087, 1, {400}};  // the version is the drive's own
    EXPECT_EQ(pg.WriteRegister(), LinkOutcome::Exception);
    EXPECT_EQ(ReportFor(LinkOutcome::Exception, Link.RxBuffer, Link.RxLength).textId, 3006);
    EXPECT_EQ(emulator->Register(1, 0x0087), 300);
}

TEST_F(Link_, CloseWhileTheReaderWaits) {
    Connect();
    EXPECT_EQ(pg.ReadVersion(), LinkOutcome::Good);  // the reader is now blocked in its wait
    const auto took = Timed([&] { pg.Close(); });
    EXPECT_LT(took, 400ms);
    EXPECT_FALSE(pg.IsOpen());
    EXPECT_EQ(Timed([&] { EXPECT_EQ(pg.ReadVersion(), LinkOutcome::Timeout); }) < 100ms, true);
    // The port is free again: a second open works and talks.
    ASSERT_TRUE(pg.Open(Connection.PortSettings).ok);
    EXPECT_EQ(pg.ReadVersion(), LinkOutcome::Good);
}

TEST_F(Link_, ThePortsFormatReachesTheLine) {
    emu::EmulatorOptions options;
    Connect(options, 9600);
    EXPECT_EQ(emulator->BitRate(), 9600);
    EXPECT_EQ(emulator->BitsPerCharacter(), 10);
    pg.Close();
    Connection.PortSettings = {1, 19200, 7, kParityEven, kTwoStopBits};
    ASSERT_TRUE(pg.Open(Connection.PortSettings).ok);
    EXPECT_EQ(emulator->BitRate(), 19200);
    EXPECT_EQ(emulator->BitsPerCharacter(), 1 + 7 + 1 + 2);
    EXPECT_EQ(pg.ReadVersion(), LinkOutcome::Good);
}

// ---- opening the port ----------------------------------------------------------

// Opens COMn with the device `path` (or the default one), keeping what went to stderr.
PortOpenResult OpenPort(CommPg& pg, int port, const char* path, std::string* err = nullptr) {
    const std::string name = "CVORVEN_COM" + std::to_string(port);
    if (path)
        setenv(name.c_str(), path, 1);
    else
        unsetenv(name.c_str());
    PortSettingsRecord settings = Connection.PortSettings;
    settings.PortNumber = port;
    testing::internal::CaptureStderr();
    const PortOpenResult r = pg.Open(settings);
    const std::string text = testing::internal::GetCapturedStderr();
    if (err) *err = text;
    unsetenv(name.c_str());
    return r;
}

TEST(PortOpen, AMissingDeviceGivesMessage3012AndTellsWhy) {
    ResetAllRecords();
    CommPg pg;
    std::string err;
    const PortOpenResult r = OpenPort(pg, 2, "/nonexistent/ttyX", &err);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(pg.IsOpen());
    EXPECT_EQ(r.textId, 3012);
    EXPECT_EQ(r.captionId, 3011);
    EXPECT_EQ(r.portNumber, 2);
    EXPECT_EQ(r.error, ENOENT);
    EXPECT_NE(err.find("/nonexistent/ttyX"), std::string::npos) << err;
    EXPECT_NE(err.find(std::strerror(ENOENT)), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

TEST(PortOpen, TheDefaultDeviceOfCom3IsTtyS2) {
    ResetAllRecords();
    CommPg pg;
    const PortOpenResult r = OpenPort(pg, 3, nullptr);
    EXPECT_EQ(r.devicePath, "/dev/ttyS2");
    if (!r.ok) {
        EXPECT_EQ(r.textId, 3012);
    }
}

TEST(PortOpen, AFileThatIsNoTerminalIsRefused) {
    ResetAllRecords();
    CommPg pg;
    const PortOpenResult r = OpenPort(pg, 2, "/dev/null");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.textId, 3012);
    EXPECT_EQ(r.error, ENOTTY);
}

// Three connects in a row to a line that stays up, as a user without root
// (whom the exclusive-use flag binds); 0, or the number of the step that failed.
int ConnectThreeTimes() {
    DrivesOnCom1 drive({});
    std::string error;
    if (!drive.Start(error)) return 10;
    CommPg pg;
    for (int round = 1; round <= 3; ++round) {
        if (!pg.Open(Connection.PortSettings).ok) return round;
        // While it is open nobody else gets the line.
        const int other = open(drive->Path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (other >= 0) {
            close(other);
            return 20 + round;
        }
        if (pg.ReadVersion() != LinkOutcome::Good) return 30 + round;
        pg.Close();
    }
    return 0;
}

TEST(PortOpen, AUserWithoutRootConnectsAgainAndAgain) {
    ResetCommRecords();
    if (geteuid() != 0) {
        EXPECT_EQ(ConnectThreeTimes(), 0);
        return;
    }
    constexpr uid_t kNobody = 65534;
    constexpr int kCannotDrop = 99;
    const pid_t child = fork();
    ASSERT_GE(child, 0) << std::strerror(errno);
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(kCannotDrop);
        _exit(ConnectThreeTimes());
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    if (WEXITSTATUS(status) == kCannotDrop) GTEST_SKIP() << "cannot become an unprivileged user (uid 65534) here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1-3: that connect failed; 21-23: a second open got in; 31-33: no reply";
}

class PortSetup : public EmulatedLine {};

TEST_F(PortSetup, AFormatTheDriveDoesNotHaveGivesMessage3016) {
    Connect();
    pg.Close();
    Connection.PortSettings.BaudRate = 1200;
    std::string err;
    const PortOpenResult r = OpenPort(pg, 1, emulator->Path().c_str(), &err);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(pg.IsOpen());
    EXPECT_EQ(r.textId, 3016);
    EXPECT_EQ(r.captionId, 3011);
    EXPECT_NE(err.find(emulator->Path()), std::string::npos) << err;
}

TEST_F(PortSetup, AReaderThatCannotStartEndsTheConnect) {
    ResetAllRecords();
    emulator = std::make_unique<emu::DriveEmulator>(emu::EmulatorOptions{});
    std::string error;
    ASSERT_TRUE(emulator->Start(error)) << error;
    CommPg failing([](std::function<void()>) -> std::thread {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    });
    const PortOpenResult r = OpenPort(failing, 1, emulator->Path().c_str());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(failing.IsOpen());
    EXPECT_STREQ(r.fixedText, "Thread is open fail");
    EXPECT_STREQ(r.fixedCaption, "Communication Message");
    EXPECT_EQ(r.error, EAGAIN);
    // Nothing is left open: the requests end at once instead of timing out one by one.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(failing.ReadVersion(), LinkOutcome::Timeout);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
    EXPECT_TRUE(emulator->Requests().empty());
}

}  // namespace
