// The drive transfers against emulated drives: the station-list parser, the
// version text, the scan, the reads and writes with their corrections, the
// tries each fault gets, cancelling between exchanges and broadcast writes.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "comm/register_map.h"
#include "comm/station_list.h"
#include "comm/transfers.h"
#include "document/function_blocks.h"
#include "document/mode_flags.h"
#include "tests/support/emulator_fixture.h"
#include "tests/comm/link_test_support.h"

namespace {

using namespace std::chrono_literals;

std::vector<int> Stations(const StationListRecord& list) {
    return {list.StationNumbers + 1, list.StationNumbers + 1 + list.StationCount};
}

std::vector<int> Span(int a, int b) {
    std::vector<int> v;
    for (int s = a; s <= b; ++s) v.push_back(s);
    return v;
}

TEST(StationText, ReadsNumbersRangesAndSeparators) {
    struct Case {
        const char* text;
        std::vector<int> stations;
    };
    std::vector<int> example{1, 3};
    for (int s = 5; s <= 12; ++s) example.push_back(s);
    const Case cases[] = {
        {"1,3,5-12", example},
        {"12-5", Span(5, 12)},
        {"7-", {7}},
        {"0", {1}},
        {"300", {254}},
        {"1-3-5", {1, 2, 3, 5}},
        {"5-9-", Span(5, 9)},
        {"-5,", {5}},
        {"3,,-,7", {3, 7}},
        {"250-999", Span(250, 254)},
        {"abc def", {1}},  // nothing of a list: station 1
        {"", {1}},
        {"a1b,2", {1, 2}},
        {",", {}},  // separators alone: the empty list
        {"-,-", {}},
        // Twenty digits neither wrap nor become a small station.
        {"99999999999999999999", {254}},
        {"1-99999999999999999999", Span(1, 254)},
        {"4294967297", {254}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Stations(ParseStationText(c.text)), c.stations);
    }
    EXPECT_EQ(Stations(AllStations()), Span(1, 254));
}

TEST(VersionText, ShowsTheVersionWordAsDigitsWithAPoint) {
    const std::pair<int, const char*> cases[] = {
        {289, "2.89"}, {12, "0.12"}, {0, "0.00"}, {999, "9.99"}, {1234, "12.34"}, {9999, "99.99"}, {10000, "100.00"},
        {65535, "655.35"},
    };
    for (const auto& [word, digits] : cases)
        EXPECT_EQ(VersionText(word), std::string(reinterpret_cast<const char*>(u8"版本: ")) + digits) << word;
}

class Transfers : public EmulatedLine {
protected:
    TransferHooks hooks;
    std::vector<ProgressLine> lines;
    std::vector<std::pair<int, int>> opened;  // text and steps
    int closes = 0;
    void Watch() {
        hooks.Open = [this](int text, int steps) { opened.emplace_back(text, steps); };
        hooks.Step = [this](const ProgressLine& l) { lines.push_back(l); };
        hooks.Close = [this] { ++closes; };
    }
};

TEST_F(Transfers, TheScanKeepsTheStationsThatAnswer) {
    emu::EmulatorOptions o;
    o.stations = {2, 4};
    Connect(o);
    Watch();
    StationListRecord list = ParseStationText("1-5");
    int first = -1;
    EXPECT_TRUE(ScanStations(pg, list, hooks, first).Done());
    EXPECT_EQ(Stations(list), (std::vector<int>{0, 2, 0, 4, 0}));
    EXPECT_EQ(first, 2);
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{0, 5}}));
    EXPECT_EQ(closes, 1);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3].textId, 1047);
    EXPECT_EQ(lines[3].station, 4);
    // Two tries for an absent station, one for a present one.
    EXPECT_EQ(FramesSeen(*emulator, 1), 2);
    EXPECT_EQ(FramesSeen(*emulator, 2), 1);
    EXPECT_EQ(FramesSeen(*emulator, 5), 2);
}

TEST_F(Transfers, ABadSecondProbeStillCountsAsAnAnswer) {
    emu::EmulatorOptions o;
    o.stations = {1, 2};
    o.faults = {{emu::Fault::BadLrc, 1, 2}, {emu::Fault::NoReply, 2, 1}, {emu::Fault::BadLrc, 2, 1}};
    Connect(o);
    StationListRecord list = ParseStationText("1,2");
    int first = 0;
    EXPECT_TRUE(ScanStations(pg, list, hooks, first).Done());
    EXPECT_EQ(Stations(list), (std::vector<int>{1, 2}));
    EXPECT_EQ(first, 1);
}

// Cancelling stops after the exchange in flight: the last frame sent is the
// one of the step that was cancelled, and the line is clean for the next.
TEST_F(Transfers, CancelEndsAfterTheExchangeInFlight) {
    emu::EmulatorOptions o;
    o.stations = {1};
    Connect(o);
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        emulator->ClearFaults();
        const std::size_t before = emulator->Requests().size();
        int steps = 0;
        hooks.Step = [&](const ProgressLine&) { ++steps; };
        hooks.CarryOn = [&] { return steps < n; };
        StationListRecord list = AllStations();
        int first = 0;
        EXPECT_EQ(ScanStations(pg, list, hooks, first).end, TransferEnd::Cancelled);
        // Station 1 answers once, the others take two tries.
        EXPECT_EQ(emulator->Requests().size() - before, std::size_t(1 + 2 * (n - 1)));
        // After an absent station's time-out one loop-back gets the link back
        // in step before the next request.
        const int inStep = n > 1 ? 1 : 0;
        Connection.CurrentStation = 1;
        steps = 0;
        ReadStagingRecord staging{};
        EXPECT_EQ(ReadParameters(pg, staging, 300, hooks).end, TransferEnd::Cancelled);
        EXPECT_EQ(emulator->Requests().size() - before, std::size_t(1 + 2 * (n - 1) + inStep + n));
        steps = 0;
        EXPECT_EQ(WriteProgram(pg, 300, hooks).end, TransferEnd::Cancelled);
        EXPECT_EQ(emulator->Requests().size() - before, std::size_t(1 + 2 * (n - 1) + inStep + 2 * n));
        int word = 0;
        EXPECT_EQ(ReadOneWord(pg, &CommPg::ReadVersion, word), LinkOutcome::Good);
        EXPECT_EQ(word, 300);
    }
}

// Every fault of the emulator: three tries for a time-out or a bad frame, one
// for an exception, and the outcome its table names.
TEST_F(Transfers, EachFaultGetsItsTries) {
    Connect();
    for (const emu::FaultInfo& f : emu::kFaultTable) {
        if (f.fault == emu::Fault::PortVanishes) continue;
        SCOPED_TRACE(f.name);
        emulator->ClearFaults();
        emulator->AddFault({f.fault, 1, -1, 700, 0x53});
        const std::size_t before = emulator->Requests().size();
        int password = -1;
        const LinkOutcome outcome = ReadPassword(pg, password);
        const std::size_t tries = emulator->Requests().size() - before;
        const bool exception = f.expected == emu::Expected::Exception;
        EXPECT_EQ(outcome, exception ? LinkOutcome::Exception
                           : f.expected == emu::Expected::Timeout ? LinkOutcome::Timeout : LinkOutcome::Bad);
        EXPECT_EQ(tries, exception ? 1u : 3u);
        EXPECT_EQ(password, -1);
    }
    emulator->ClearFaults();
    emulator->SetRegister(1, reg::kPassword, 1234);
    int password = 0;
    EXPECT_EQ(ReadPassword(pg, password), LinkOutcome::Good);
    EXPECT_EQ(password, 1234);
    EXPECT_NE(pg.ReaderBufferBytes().find(":010302"), std::string::npos);
    WipeLinkFrames(pg);
    EXPECT_EQ(pg.ReaderBufferBytes(), std::string(ReplyAssembler::kCapacity, '\0'));
    EXPECT_EQ(std::string(Link.RxBuffer, sizeof Link.RxBuffer), std::string(sizeof Link.RxBuffer, '\0'));
    EXPECT_EQ(std::string(Link.TxFrame, sizeof Link.TxFrame), std::string(sizeof Link.TxFrame, '\0'));
}

int ParamRegisterOf(int code) { return *ParamRegister(code); }

TEST_F(Transfers, AnOldDriveHasItsParametersCorrected) {
    struct Case {
        int version;
        bool keep;
        int asked;
        int v311, v510, v511;
    };
    const Case cases[] = {
        {220, false, 1, 50, 1000, 0},
        {220, true, 1, 250, 1000, 0},
        {200, true, 1, 250, 1000, 0},
        {221, false, 0, 250, 0, 9},  // a new drive's values stand
    };
    Connect();
    emulator->SetRegister(1, ParamRegisterOf(311), 250);
    emulator->SetRegister(1, ParamRegisterOf(510), 0);
    emulator->SetRegister(1, ParamRegisterOf(511), 9);
    emulator->SetRegister(1, ParamRegisterOf(1404), 777);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Watch();
        int asked = 0;
        hooks.KeepOld311 = [&] { return ++asked, c.keep; };
        ReadStagingRecord staging{};
        staging.StagedParamValues[15][10] = 5;  // no parameter: cleared
        ASSERT_TRUE(ReadParameters(pg, staging, c.version, hooks).Done());
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(staging.StagedParamValues[3][11], c.v311);
        EXPECT_EQ(staging.StagedParamValues[5][10], c.v510);
        EXPECT_EQ(staging.StagedParamValues[5][11], c.v511);
        EXPECT_EQ(staging.StagedParamValues[14][4], 777);
        EXPECT_EQ(staging.StagedParamValues[15][10], 0);
        ASSERT_EQ(lines.size(), std::size_t(kParamCount));
        EXPECT_EQ(lines.back().paramCode, 1506);
        lines.clear();
    }
}

TEST_F(Transfers, AParameterWriteSendsTheCorrectedValuesAndKeepsTheDocument) {
    Connect();
    EXPECT_EQ(WrittenParameterCodes().size(), 145u);
    for (int code : {1300, 1304, 1500, 1504, 1506}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(std::count(WrittenParameterCodes().begin(), WrittenParameterCodes().end(), code), 0);
    }
    Params.ParameterTable[3][11].Value = 300;
    Params.ParameterTable[5][10].Value = 10000;
    Params.ParameterTable[5][11].Value = 5;
    Params.ParameterTable[1][2].Value = 1234;
    int warnings = 0;
    hooks.WarnNew311 = [&] { ++warnings; };
    bool warned = false;
    for (int run = 0; run < 2; ++run) ASSERT_TRUE(WriteParameters(pg, 250, warned, hooks).Done());
    EXPECT_EQ(warnings, 1);  // once a command, not once a station
    EXPECT_EQ(emulator->Register(1, ParamRegisterOf(311)), 50);
    EXPECT_EQ(emulator->Register(1, ParamRegisterOf(510)), 1000);
    EXPECT_EQ(emulator->Register(1, ParamRegisterOf(511)), 0);
    EXPECT_EQ(emulator->Register(1, ParamRegisterOf(102)), 1234);
    EXPECT_EQ(Params.ParameterTable[3][11].Value, 300);

    warned = false;
    ASSERT_TRUE(WriteParameters(pg, 219, warned, hooks).Done());
    EXPECT_EQ(emulator->Register(1, ParamRegisterOf(311)), 300);
    EXPECT_EQ(warnings, 1);

    // A value no register holds is refused before it is sent.
    Params.ParameterTable[0][3].Value = 65536;
    const std::size_t before = emulator->Requests().size();
    const TransferResult r = WriteParameters(pg, 219, warned, hooks);
    EXPECT_EQ(r.end, TransferEnd::Failed);
    EXPECT_EQ(r.outcome, LinkOutcome::Refused);
    EXPECT_EQ(ReportFor(r.outcome, Link.RxBuffer, Link.RxLength).dialogId, kDialogBadFrame);
    EXPECT_EQ(emulator->Requests().size() - before, 3u);  // 0-00..0-02 only
}

// A program written and read back is the program; the frequency limits read
// between the counters and the analog comparators scale the references.
TEST_F(Transfers, AProgramMakesTheRoundTrip) {
    Connect();
    emulator->SetRegister(1, 0x0018, 5000);
    emulator->SetRegister(1, 0x0019, 100);
    ResetFunctionBlocks();
    std::memset(Ladder.LadderCells, ' ', sizeof Ladder.LadderCells);
    LineCell(0, 0) = 'I', LineCell(0, 1) = '1';
    LineCell(0, 9) = kCoilPlain, LineCell(0, 10) = 'Q', LineCell(0, 11) = '1';
    LineCell(5, 3) = 'M', LineCell(5, 4) = '2';
    LineCell(5, 9) = kCoilPlain, LineCell(5, 10) = 'T', LineCell(5, 11) = '3';
    LineCell(1, 2) = 1;  // the junction glyph: line 2 joined to line 1
    TimerRecord(BlockRecord(BlockKind::Timer, 3)).setPreset(1234);
    Watch();
    ASSERT_TRUE(WriteProgram(pg, 300, hooks).Done());
    EXPECT_EQ(opened.size(), 6u);
    EXPECT_EQ(opened[0], std::make_pair(2006, 10));
    EXPECT_EQ(opened[5], std::make_pair(2015, 8));
    EXPECT_EQ(ModeFlags.FrequencyLimitsCurrent[0], 5000);
    EXPECT_EQ(ModeFlags.FrequencyLimitsCurrent[1], 100);

    ReadStagingRecord staging{};
    ASSERT_TRUE(ReadProgram(pg, staging, 300, hooks).Done());
    for (int line : {0, 5})
        for (int k : {0, 1, 3, 4, 9, 10, 11}) EXPECT_EQ(staging.StagedCells[1 + 12 * line + k], LineCell(line, k));
    EXPECT_EQ(staging.StagedLinkFlags[1 + 12 * 1 + 2], kLinkUp);
    EXPECT_EQ(TimerRecord(staging.StagedBlockTables.Tables[0][2]).preset(), 1234);
    // T9 is no drive block: it keeps the read default.
    EXPECT_EQ(std::memcmp(&staging.StagedBlockTables.Tables[0][8], ReadDefaultRecord(BlockKind::Timer, 9).bytes, 16), 0);
}

TEST_F(Transfers, AFailedLimitsReadEndsTheTransferBeforeTheAnalogBlocks) {
    Connect();
    for (bool write : {false, true}) {
        SCOPED_TRACE(write);
        emulator->ClearFaults();
        // Back in step after the last round's time-outs, so that only the
        // transfer's own requests are counted.
        ASSERT_EQ(pg.SendLoopback(), LinkOutcome::Good);
        ModeFlags.FrequencyLimitsCurrent[0] = 4321;
        // The ladder, timer and counter requests pass, the limit reads time out.
        int exchanges = 0;
        hooks.CarryOn = [&] {
            if (++exchanges == 22) emulator->AddFault({emu::Fault::NoReply, 1, -1});
            return true;
        };
        ReadStagingRecord staging{};
        const std::size_t before = emulator->Requests().size();
        const TransferResult r = write ? WriteProgram(pg, 300, hooks) : ReadProgram(pg, staging, 300, hooks);
        EXPECT_EQ(r.end, TransferEnd::Failed);
        EXPECT_EQ(r.outcome, LinkOutcome::Timeout);
        EXPECT_EQ(emulator->Requests().size() - before, 22u + 3u);
        EXPECT_EQ(ModeFlags.FrequencyLimitsCurrent[0], 4321);
    }
}

// Station 0: no reply, no repeat, no read; the limits held convert the
// references. (Every broadcast frame waits out its time-out, so the write is
// stopped at the first analog comparator.)
TEST_F(Transfers, ABroadcastWriteSendsEachFrameOnceAndReadsNothing) {
    emu::EmulatorOptions o;
    o.stations = {1, 2};
    Connect(o);
    Connection.CurrentStation = 0;
    CommPg::BroadcastPass pass(pg);
    ModeFlags.FrequencyLimitsCurrent[0] = 6000;
    TimerRecord(BlockRecord(BlockKind::Timer, 1)).setPreset(4321);
    int exchanges = 0;
    hooks.CarryOn = [&] { return ++exchanges < 10 + 8 + 4 + 1; };
    EXPECT_EQ(WriteProgram(pg, 289, hooks).end, TransferEnd::Cancelled);
    EXPECT_EQ(FramesSeen(*emulator, 0, "10"), 23);
    EXPECT_EQ(int(emulator->Requests().size()), 23);
    EXPECT_EQ(ModeFlags.FrequencyLimitsCurrent[0], 6000);
    EXPECT_EQ(emulator->Register(2, 613), 4321);  // T1 preset, on every station
}

}  // namespace
