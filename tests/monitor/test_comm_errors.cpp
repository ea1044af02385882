// What the monitor shows and leaves after a request's last try failed: each
// fault of the emulator met by every try, in the ladder monitor, the single-
// and multi-station windows and a window's write, answered with Continue and
// with Abort.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "document/records.h"
#include "monitor_fixture.h"
#include "resources/string_ids.h"

namespace {

using namespace std::chrono_literals;
using montest::MonitorLine;
using montest::MultiStandIn;
using montest::SingleStandIn;
using Clock = std::chrono::steady_clock;

enum class Where { Ladder, Single, Multi, Write };
const char* Name(Where w) {
    switch (w) {
        case Where::Ladder: return "Ladder";
        case Where::Single: return "Single";
        case Where::Multi: return "Multi";
        case Where::Write: return "Write";
    }
    return "";
}

struct Case {
    emu::FaultInfo fault;
    Where where;
    int answer;  // 1 continue, 2 abort (time-outs only)
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const emu::FaultInfo& f : emu::kFaultTable) {
        // A late reply is a time-out the link mends itself, and a vanished
        // port ends the line: both have their own tests.
        if (f.fault == emu::Fault::LateReply || f.fault == emu::Fault::PortVanishes) continue;
        for (Where w : {Where::Ladder, Where::Single, Where::Multi, Where::Write}) {
            cases.push_back({f, w, 1});
            if (f.expected == emu::Expected::Timeout) cases.push_back({f, w, 2});
        }
    }
    return cases;
}

class EveryFault : public MonitorLine, public ::testing::WithParamInterface<Case> {
protected:
    // Runs the case's sequence once with the fault on every request.
    void RunCase() {
        const Case& c = GetParam();
        Start({1, 2});
        if (c.where == Where::Ladder) DocumentState.DocIsLadder = 1;
        if (c.where == Where::Single || c.where == Where::Write) single = std::make_unique<SingleStandIn>(1);
        if (c.where == Where::Multi) {
            multi = std::make_unique<MultiStandIn>(0);
            MonitorTables.StationActive[1] = MonitorTables.StationActive[2] = 1;
        }
        emulator->SetRegister(1, 0x0018, 6000);
        emulator->AddFault({c.fault.fault, 1, -1});
        screen.answers = {c.answer};
        if (c.where == Where::Write) {
            ModeFlags.PollSuspended = 1;
            Seq().MonitorWriteFrequency();
            ModeFlags.PollSuspended = 0;
        } else {
            Tick();
        }
    }
    // Every frame the faulty station received: the request and the loop-backs
    // that open each later try.
    int Tries() {
        int n = 0;
        for (const std::string& r : emulator->Requests()) n += r.rfind(":01", 0) == 0;
        return n;
    }
    std::unique_ptr<SingleStandIn> single;
    std::unique_ptr<MultiStandIn> multi;
};

TEST_P(EveryFault, ShowsItsDialogAndLeavesTheFlagsAsTheAnswerSays) {
    RunCase();
    const Case& c = GetParam();
    const bool ladder = c.where == Where::Ladder;
    std::string dialog;
    switch (c.fault.expected) {
        case emu::Expected::Timeout: dialog = ladder ? "dialog 11" : "continue? 001"; break;
        case emu::Expected::BadFrame: dialog = "dialog 6"; break;
        case emu::Expected::Exception: dialog = ladder ? "info 3002/3001" : "dialog 57"; break;
    }
    ASSERT_EQ(screen.Lines(), std::vector<std::string>{dialog});
    EXPECT_EQ(screen.beeps, 1);
    EXPECT_EQ(Tries(), c.fault.expected == emu::Expected::Exception ? 1 : 3);
    // Inside the dialog the poll is held, and the windows' input and the
    // requests too.
    EXPECT_EQ(screen.shown[0].pollSuspended, 1);
    EXPECT_EQ(screen.shown[0].commErrorShown, 1);
    EXPECT_EQ(ModeFlags.PollSuspended, 0);
    EXPECT_EQ(ModeFlags.CommErrorShown, 0);
    // A reply that failed fills nothing.
    EXPECT_EQ(ModeFlags.FrequencyLimitsCurrent[0], 65000);
    EXPECT_EQ(MonitorTables.FrequencyLimits[kUpperLimit][1], 65000);

    const bool aborted = c.answer == 2;
    const bool dropsStation = aborted && c.where == Where::Multi;
    const bool endsAll = aborted && !dropsStation;
    EXPECT_EQ(Connection.Connected, endsAll ? 0 : 1);
    EXPECT_EQ(pg.IsOpen(), !endsAll);
    EXPECT_EQ(ModeFlags.MonitorActive, endsAll ? 0 : 1);
    if (single) {
        EXPECT_EQ(single->destroyed, endsAll ? 1 : 0);
        EXPECT_EQ(ModeFlags.SingleMonitorOpen, endsAll ? 0 : 1);
    }
    if (multi) {
        EXPECT_EQ(MonitorTables.StationActive[1], dropsStation ? 0 : 1);
        EXPECT_EQ(multi->cleared, dropsStation ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(ModeFlags.MultiMonitorOpen, 1);
    }
    if (endsAll) {
        EXPECT_EQ(screen.stationField, std::to_string(kStrNoStation));
        EXPECT_EQ(screen.version, "版本: x.xx");
        EXPECT_EQ(screen.editMode, std::to_string(kStrOfflineEdit));
        EXPECT_EQ(screen.ladderState, std::to_string(kStrLadderStopped));
    }
}

INSTANTIATE_TEST_SUITE_P(Monitor, EveryFault, ::testing::ValuesIn(Cases()), [](const auto& info) {
    std::string name = info.param.fault.name;
    for (char& ch : name)
        if (ch == '-') ch = '_';
    return name + "_" + Name(info.param.where) + (info.param.answer == 2 ? "_Abort" : "_Continue");
});

class CommErrors : public MonitorLine {};

TEST_F(CommErrors, AnAbortWhileSimulatingKeepsTheLadderRunState) {
    Start();
    DocumentState.DocIsLadder = 1;
    ModeFlags.Simulating = ModeFlags.PlcRunShown = 1;
    emulator->AddFault({emu::Fault::NoReply, 1, -1});
    screen.answers = {2};
    screen.ladderState = "kept";
    Tick();
    EXPECT_EQ(Connection.Connected, 0);
    EXPECT_EQ(ModeFlags.PlcRunShown, 1);
    EXPECT_EQ(screen.ladderState, "kept");
}

TEST_F(CommErrors, AnExceptionOutside51To55BeepsAndShowsNothing) {
    Start();
    SingleStandIn window(1);
    emulator->AddFault({emu::Fault::Exception, 1, -1, 700, 0x02});
    Tick();
    EXPECT_EQ(screen.beeps, 1);
    EXPECT_TRUE(screen.shown.empty());
    EXPECT_EQ(ModeFlags.CommErrorShown, 0);
    DocumentState.DocIsLadder = 1;
    Tick();
    EXPECT_EQ(screen.beeps, 2);
    EXPECT_TRUE(screen.shown.empty());
}

TEST_F(CommErrors, ASilentStationIsAskedAboutAfterItsTriesAndAnAbortDropsItAlone) {
    Start({1, 2, 3});
    MultiStandIn window(0);
    for (int s : {1, 2, 3}) MonitorTables.StationActive[s] = 1;
    emulator->AddFault({emu::Fault::NoReply, 2, -1});
    const Clock::time_point start = Clock::now();
    Clock::duration untilDialog{};
    screen.inside = [&] { untilDialog = Clock::now() - start; };
    screen.answers = {1, 2};
    Tick();
    // Three tries of 500 ms each, after station 1's four quick reads.
    EXPECT_GE(untilDialog, 1450ms);
    EXPECT_LT(untilDialog, 2500ms);
    EXPECT_EQ(screen.Lines(), std::vector<std::string>{"continue? 002"});
    // Without station 2's limits the tick ends: station 3 waits for the next.
    std::vector<std::string> sent = Sent();
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const std::string& r) { return r.rfind("03 ", 0) == 0; }), 0);

    // Continue: tried again next tick, and asked again; Abort drops it.
    Tick();
    EXPECT_EQ(screen.Lines().size(), 2u);
    EXPECT_EQ(MonitorTables.StationActive[2], 0);
    EXPECT_EQ(window.cleared, std::vector<int>{2});
    Sent();
    Tick();
    sent = Sent();
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const std::string& r) { return r.rfind("02 ", 0) == 0; }), 0);
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const std::string& r) { return r.rfind("03 ", 0) == 0; }), 4);
    EXPECT_EQ(Connection.Connected, 1);
}

TEST_F(CommErrors, AValueReadThatFailsSkipsOnlyToTheNextStation) {
    Start({1, 2});
    MultiStandIn window(0);
    MonitorTables.StationActive[1] = MonitorTables.StationActive[2] = 1;
    // Station 1's limits answer; its next read and every one after it fail.
    std::thread arm([this] {
        if (emulator->WaitForRequests(1, 5s)) emulator->AddFault({emu::Fault::BadLrc, 1, -1});
    });
    Tick();
    arm.join();
    EXPECT_EQ(screen.Lines(), std::vector<std::string>{"dialog 6"});
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const std::string& r) { return r.rfind("02 ", 0) == 0; }), 4);
}

TEST_F(CommErrors, AVanishedPortIsReportedAtOnceAndAbortClosesIt) {
    Start();
    SingleStandIn window(1);
    emulator->AddFault({emu::Fault::PortVanishes, 1, 1});
    screen.answers = {2};
    const Clock::time_point start = Clock::now();
    Tick();
    EXPECT_LT(Clock::now() - start, 1200ms);
    EXPECT_EQ(screen.Lines(), std::vector<std::string>{"continue? 001"});
    EXPECT_FALSE(pg.IsOpen());
    EXPECT_EQ(window.destroyed, 1);
    EXPECT_EQ(Connection.Connected, 0);
}

}  // namespace
