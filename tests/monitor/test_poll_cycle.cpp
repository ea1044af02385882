// The poll cycle against emulated drives: what each tick reads, in which
// order, and the input tool's writes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "comm/register_map.h"
#include "document/records.h"
#include "ladder/sim_state.h"
#include "monitor_fixture.h"

namespace {

using namespace std::chrono_literals;
using montest::MonitorLine;
using montest::MultiStandIn;
using montest::SingleStandIn;
using Requests = std::vector<std::string>;

// Station `s` in the short form's two hex digits.
std::string St(int s) {
    // Two hex digits and the terminator need three bytes; station 254 gives "FE".
    char text[4];
    std::snprintf(text, sizeof text, "%02X", s);
    return text;
}
// The four reads of a monitor window for station `s` with its selected
// parameter `code`.
Requests WindowReads(int s, int code) {
    // The code is group * 100 + index, so 3-01 is 301. Its register is dereferenced unchecked, so
    // a test may pass just codes that have one. The other three reads are the same for each
    // station; this one varies in address and word count.
    char param[24];
    std::snprintf(param, sizeof param, " 03 %04X %04X", *ParamRegister(code), ParamReadCount(code));
    return {St(s) + " 03 0018 0002", St(s) + " 03 0123 000C", St(s) + " 03 0120 0003", St(s) + param};
}

// The order counts: the input tool's writes go out between the fourth and the fifth read, so tests
// further down split this list at begin() + 4.
const Requests kLadderReads = {"01 03 0330 0001", "01 03 0035 0007", "01 03 004F 0002", "01 03 0120 0003",
                               "01 03 02FC 0008", "01 03 0018 0002", "01 03 0123 000C"};

class PollCycle : public MonitorLine {};

TEST_F(PollCycle, TheLadderReadsTheDriveAndTheBlockTheViewShows) {
    Start();
    DocumentState.DocIsLadder = 1;
    Connection.DriveVersion = 290;  // H5 and H6 from version 2.90
    // `extra` is what follows the seven usual reads. A block's address is a base plus its number
    // times a step: 5 for timers (610 + 3 * 5 = 625 = 0x0271), 4 for counters, 5 for H5 and H6. A
    // number without a block, such as T9 or C0, adds no read and is no error.
    const struct {
        int kind, number;
        Requests extra;
    } cases[] = {
        {0, 0, {}},
        {1, 3, {"01 03 0271 0002"}},  // T3: 610 + 15
        {2, 4, {"01 03 029B 0001"}},  // C4: 651 + 16
        {5, 6, {"01 03 02A5 0001"}},  // H6: 647 + 30
        {4, 2, {"01 03 0123 000C"}},  // a comparator shows the drive values again
        {1, 9, {}},                   // there is no T9
        {2, 0, {}},
    };
    for (const auto& c : cases) {
        ModeFlags.BlockBoxKind = c.kind;
        ModeFlags.BlockBoxNumber = c.number;
        Tick();
        Requests expected = kLadderReads;
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(Sent(), expected) << c.kind << "/" << c.number;
    }
    EXPECT_TRUE(screen.shown.empty());
    // Without the value column no block is read.
    ModeFlags.ViewBlockValues = 0;
    // T3 again, which added a read in the table above.
    ModeFlags.BlockBoxKind = 1, ModeFlags.BlockBoxNumber = 3;
    Tick();
    EXPECT_EQ(Sent(), kLadderReads);
}

TEST_F(PollCycle, TheLadderTickFillsTheRecordsFromTheDrive) {
    Start();
    DocumentState.DocIsLadder = 1;
    emulator->SetRegister(1, 0x0330, 1);
    emulator->SetRegister(1, 0x0035 + 2, 24);  // input 3 is the PC's
    // The limit 3-00 as the drive reports it. It has to arrive in two places, the current limit
    // and the table entry of station 1, and both are checked.
    emulator->SetRegister(1, 0x0018, 6000);
    // Inputs sit in the high byte of this word, input n at bit 7 + n, so I2 is bit 9 = 0x0200. The
    // word is the second of the eight read from 0x02FC.
    emulator->SetRegister(1, 0x02FD, 0x0200);  // I2
    emulator->SetRegister(1, 0x0124, 4990);
    // A mark left on input 1, whose register was not set to 24. It has to be 0 after the tick,
    // which shows that a tick also clears marks instead of just adding them.
    ModeFlags.PcInputEnabled[1] = 1;
    Tick();
    EXPECT_EQ(ModeFlags.LadderRunning, 1);
    EXPECT_EQ(screen.ladderState, std::to_string(1018));
    EXPECT_EQ(std::vector<uint8_t>(ModeFlags.PcInputEnabled + 1, ModeFlags.PcInputEnabled + 8),
              (std::vector<uint8_t>{0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(ModeFlags.FrequencyLimitsCurrent[0], 6000);
    EXPECT_EQ(MonitorTables.FrequencyLimits[kUpperLimit][1], 6000);
    EXPECT_EQ(Simulation.DeviceStates[kInputRow][2], 1);
    EXPECT_EQ(Simulation.AnalogRawValues[2], 4990);
}

TEST_F(PollCycle, TheSingleWindowReadsItsStationAndRedrawsAfterTheLastThree) {
    Start({4});
    SingleStandIn window(4);
    // Group 3, index 1 selects 3-01, which WindowReads takes as 301.
    MonitorTables.StationSelectedGroup[4] = 3, MonitorTables.StationSelectedIndex[4] = 1;
    emulator->SetRegister(4, *ParamRegister(301), 123);
    Tick();
    EXPECT_EQ(Sent(), WindowReads(4, 301));
    // Four reads but three redraws: the first read of the window brings none.
    EXPECT_EQ(window.updates, 3);
    // The cache is indexed by station, group and index, so the value read lands under the
    // parameter that was selected.
    EXPECT_EQ(MonitorTables.StationParameterCache[4][3][1], 123);
    EXPECT_EQ(screen.stationField, "station 004");
    EXPECT_EQ(screen.stationShows, 4);
    // 0-05 takes three words.
    MonitorTables.StationSelectedGroup[4] = 0, MonitorTables.StationSelectedIndex[4] = 5;
    Tick();
    EXPECT_EQ(Sent(), WindowReads(4, 5));
}

TEST_F(PollCycle, TheMultiWindowReadsOnlyTheActiveStationsOfItsPageInOrder) {
    Start({11, 12, 13});
    // A page holds five stations from page * 5 + 1, so page 2 starts at 11. Station 12 is on it
    // but not active, and station 1 is active but on page 0; neither may be read.
    MultiStandIn window(2);
    MonitorTables.StationActive[13] = MonitorTables.StationActive[11] = 1;
    MonitorTables.StationActive[1] = 1;  // not on the page
    Tick();
    Requests expected = WindowReads(11, 0);
    const Requests then = WindowReads(13, 0);
    expected.insert(expected.end(), then.begin(), then.end());
    EXPECT_EQ(Sent(), expected);
    // Three redraws for each of the two stations read.
    EXPECT_EQ(window.updates, 6);
}

TEST_F(PollCycle, TheLastPageHasNoStation255) {
    Start({251, 252, 253, 254});
    // Page 50 starts at 50 * 5 + 1 = 251. A full five would run to 255, which is no station, so
    // four remain.
    MultiStandIn window(50);
    for (int s = 251; s <= 254; ++s) MonitorTables.StationActive[s] = 1;
    Tick();
    Requests expected;
    for (int s = 251; s <= 254; ++s) {
        const Requests r = WindowReads(s, 0);
        expected.insert(expected.end(), r.begin(), r.end());
    }
    EXPECT_EQ(Sent(), expected);
    // A page beyond the last is read as the last.
    window.page = 60;
    Tick();
    EXPECT_EQ(Sent(), expected);
}

TEST_F(PollCycle, InputToolChangesAreWrittenOnceAndThenCleared) {
    Start();
    DocumentState.DocIsLadder = 1;
    ModeFlags.SimInToolOpen = 1;
    Simulation.DeviceStates[kInputRow][2] = 1;
    // Row 0 of the change marks belongs to the inputs and row 1 to the auxiliary relays. The mark
    // says that a value has to be sent, DeviceStates holds the value itself.
    Simulation.SimInputChanged[0][2] = 1;
    Simulation.DeviceStates[kAuxRelayRow][9] = 1;
    Simulation.SimInputChanged[1][9] = 1;
    Tick();
    // The writes have to precede the fifth read, which covers eight words from 0x02FC and so both
    // words written. Read first, the drive's old bits would replace the tool's new states.
    Requests expected(kLadderReads.begin(), kLadderReads.begin() + 4);
    expected.push_back("01 06 02FD 0200");  // I2 at bit 9
    expected.push_back("01 06 0300 0001");  // M9 at bit 0
    expected.insert(expected.end(), kLadderReads.begin() + 4, kLadderReads.end());
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(Simulation.SimInputChanged[0][2] + Simulation.SimInputChanged[1][9], 0);
    // The device states are still 1 but the marks are gone, so a second tick sends no write.
    Tick();
    EXPECT_EQ(Sent(), kLadderReads);
}

TEST_F(PollCycle, ChangesAreDroppedWhileTheInputToolIsClosed) {
    Start();
    DocumentState.DocIsLadder = 1;
    Simulation.SimInputChanged[0][7] = Simulation.SimInputChanged[1][15] = 1;
    Tick();
    EXPECT_EQ(Sent(), kLadderReads);
    // The marks are cleared though nothing was sent. Kept, they would go to the drive as old
    // clicks once the tool is opened.
    EXPECT_EQ(Simulation.SimInputChanged[0][7] + Simulation.SimInputChanged[1][15], 0);
}

TEST_F(PollCycle, AnInputWriteThatTimesOutShowsNothingAndGoesAgainNextTick) {
    // Slow enough that the fault is armed while the status reply is on the wire.
    Start({1}, 9600);
    DocumentState.DocIsLadder = 1;
    ModeFlags.SimInToolOpen = 1;
    Simulation.DeviceStates[kInputRow][1] = 1;
    Simulation.SimInputChanged[0][1] = 1;
    // The fault must hit the write and not one of the reads before it. The thread therefore waits
    // until the fourth request has arrived and arms the fault before the tick sends its fifth.
    std::thread arm([this] {
        if (emulator->WaitForRequests(4, 5s)) emulator->AddFault({emu::Fault::NoReply, 1, 1});
    });
    Tick();
    // Joined before the checks, so the thread is done with the emulator when the test looks at it.
    arm.join();
    const Requests first(kLadderReads.begin(), kLadderReads.begin() + 4);
    Requests expected = first;
    expected.push_back("01 06 02FD 0100");
    // The three reads that normally follow the write are missing too.
    EXPECT_EQ(Sent(), expected);  // one try, and the tick ends
    EXPECT_TRUE(screen.shown.empty());
    EXPECT_EQ(screen.beeps, 0);
    // A mark is cleared once its write has succeeded. After the timeout it stays, and that alone
    // makes the next tick send the input again.
    EXPECT_EQ(Simulation.SimInputChanged[0][1], 1);
    Tick();
    std::vector<std::string> again = Sent();
    EXPECT_EQ(std::count(again.begin(), again.end(), "01 06 02FD 0100"), 1);
    EXPECT_EQ(Simulation.SimInputChanged[0][1], 0);
}

}  // namespace
