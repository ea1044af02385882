// The monitor windows' and the editor's writes against emulated drives: the
// frames sent, the records after, and what is refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "comm/register_map.h"
#include "document/function_blocks.h"
#include "document/records.h"
#include "monitor_fixture.h"
#include "params/listing.h"
#include "resources/string_ids.h"

namespace {

using montest::MonitorLine;
using montest::MultiStandIn;
using montest::SingleStandIn;
using Requests = std::vector<std::string>;

// The code must have a register, since the result is dereferenced unchecked. Four hex digits match
// the address field of the short form.
std::string Reg(int code) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", *ParamRegister(code));
    return text;
}

class Writes : public MonitorLine {};

TEST_F(Writes, RunThenATerminalClickIsOneReadAndOneWriteOfTheCommandWord) {
    Start({3});
    SingleStandIn window(3);
    // Run and the terminals share the command word at 0x0101, so both requests have to be gathered
    // before one write; two writes would each carry a part of the word.
    MonitorTables.StationCommandRequests[3][kRequestRun] = 1;
    MonitorTables.TerminalRequests[3][kTerminalToggles][2] = 1;  // S2, reading 0
    Seq().MonitorSendCommand();
    // Frames() gives the whole ASCII frame, so the check sum is tested as well: 03 + 03 + 01 + 01
    // + 00 + 01 = 09, whose two's complement is F7. The word written, 0x0041, is Run at bit 0 and
    // S2 at bit 6.
    EXPECT_EQ(Frames(), (Requests{":030301010001F7", ":031001010001020041A7"}));
    EXPECT_EQ(MonitorTables.StationCommandRequests[3][kRequestRun] + MonitorTables.TerminalRequests[3][kTerminalToggles][2], 0);
    EXPECT_TRUE(screen.shown.empty());
    EXPECT_EQ(screen.stationField, "station 003");
}

TEST_F(Writes, TheMultiWindowWritesToThePaneThatAsked) {
    Start({3, 8});
    MultiStandIn window(1);
    // Page 1 shows stations 6 to 10. The window names the pane that asked, and just that station's
    // request goes out; the 100 waiting for station 3 must not. 5000 is 0x1388.
    window.requestStation = 8;
    MonitorTables.StationFrequencyRequests[8] = 5000;
    MonitorTables.StationFrequencyRequests[3] = 100;
    Seq().MonitorWriteFrequency();
    EXPECT_EQ(Sent(), (Requests{"08 06 0102 1388"}));
}

TEST_F(Writes, AValueThatNoWordHoldsIsNeverSentCutShort) {
    Start({3});
    SingleStandIn window(3);
    // A register holds at most 65535. Cut to 16 bits, 70000 would reach the drive as 4464, a valid
    // looking 44.64 Hz.
    MonitorTables.StationFrequencyRequests[3] = 70000;
    Seq().MonitorWriteFrequency();
    MonitorTables.StationSelectedGroup[3] = 3, MonitorTables.StationSelectedIndex[3] = 1;
    // As a word, -1 would be 65535. Both refusals show the same dialog, and neither puts a frame
    // on the line.
    MonitorTables.StationParamRequests[3][3][1] = -1;
    Seq().MonitorWriteParameters();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(screen.Lines(), (Requests{"dialog 6", "dialog 6"}));
}

TEST_F(Writes, AFailedCommandReadStillUsesTheRequestsUp) {
    Start({3});
    SingleStandIn window(3);
    // The exception answers the read of the command word, so the write that would have carried Run
    // is never built.
    emulator->AddFault({emu::Fault::Exception, 3, 1});
    MonitorTables.StationCommandRequests[3][kRequestRun] = 1;
    Seq().MonitorSendCommand();
    EXPECT_EQ(screen.Lines(), (Requests{"dialog 57"}));
    // The next click sends its own request only, not the Run that failed.
    MonitorTables.TerminalRequests[3][kTerminalToggles][1] = 1;
    // Empties the record of the failed read, so that the next comparison sees the second click
    // alone.
    Sent();
    Seq().MonitorSendCommand();
    // S1 is bit 5, hence 0x0020. Had the Run request survived the failure, the word would be
    // 0x0021.
    EXPECT_EQ(Sent(), (Requests{"03 03 0101 0001", "03 10 0101 0001 0020"}));
}

TEST_F(Writes, AWindowClosedBeforeItsRequestRanSendsNothing) {
    Start({3});
    MonitorWindows* stale = nullptr;
    {
        SingleStandIn closed(3);
        stale = &closed;
    }
    // The window is gone and its flag with it; its pointer may still be there.
    OpenMonitorWindows.SingleMonitorWindow = stale;
    MonitorTables.StationCommandRequests[3][kRequestRun] = 1;
    MonitorTables.StationFrequencyRequests[3] = 5000;
    Seq().MonitorSendCommand();
    Seq().MonitorWriteFrequency();
    Seq().MonitorWriteParameters();
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(screen.shown.empty());
}

TEST_F(Writes, ZeroTo000ReadsTheUpperLimitFirstAndWritesItBackAfter) {
    Start({3});
    SingleStandIn window(3);
    // 6000 is 0x1770, the value expected back in the last of the three frames.
    emulator->SetRegister(3, *ParamRegister(300), 6000);
    Seq().MonitorWriteParameters();  // 0-00 selected, request 0
    // The upper limit 3-00 has to be in hand before 0-00 is written, as the last frame restores
    // exactly the value that the first one read.
    EXPECT_EQ(Sent(), (Requests{"03 03 " + Reg(300) + " 0001", "03 10 " + Reg(0) + " 0001 0000", "03 10 " + Reg(300) + " 0001 1770"}));
    EXPECT_EQ(MonitorTables.StationParamRequests[3][3][0], 6000);

    // For another parameter, the write is a single frame without the round trip. 250 is 0x00FA.
    MonitorTables.StationSelectedGroup[3] = 3, MonitorTables.StationSelectedIndex[3] = 1;
    MonitorTables.StationParamRequests[3][3][1] = 250;
    Seq().MonitorWriteParameters();
    EXPECT_EQ(Sent(), (Requests{"03 10 " + Reg(301) + " 0001 00FA"}));
}

class Online : public MonitorLine {
protected:
    // Puts in place what the editor hands over: group, index, the row in the listing, the number
    // for the drive and the text for that row. The text is padded to eight characters, as the
    // listing keeps it.
    void Edit(int group, int index, int row, int value, const char* text) {
        OnlineParamEdit = {group, index, row, value};
        std::snprintf(OnlineParamText, sizeof OnlineParamText, "%s", text);
    }
};

TEST_F(Online, TheValueGoesToTheDriveAndStandsInTheDocument) {
    Start();
    Edit(3, 1, 20, 250, "2.50    ");
    Seq().WriteParameterOnline();
    EXPECT_EQ(Sent(), (Requests{"01 10 " + Reg(301) + " 0001 00FA"}));
    // After the drive has taken the value, three things follow: the parameter table, the row of
    // the listing and the modified mark. Dialog 55 reports the success.
    EXPECT_EQ(Params.ParameterTable[3][1].Value, 250);
    EXPECT_STREQ(ParameterListing[20].Value, "2.50    ");
    EXPECT_EQ(DocumentState.DocModified, 1);
    EXPECT_EQ(screen.Lines(), (Requests{"dialog 55"}));
}

TEST_F(Online, AResetOf1506IsAskedFirstAndNoSendsNothing) {
    Start();
    // `fiftyHz` is the setting expected after a Yes. For 1112 it serves just to start the setting
    // at 0, where it must stay.
    const struct {
        int value;
        int question;
        uint8_t fiftyHz;
    } cases[] = {{1110, kStrReset50Hz, 1}, {1111, kStrReset60Hz, 0}, {1112, kStrResetPlc, 1}};
    for (const auto& c : cases) {
        screen.shown.clear();
        // Starts from the opposite of the expected setting, so that the reset has to change it for
        // the check to pass.
        DocumentState.FiftyHz = 1 - c.fiftyHz;
        DocumentState.DocModified = 0;
        // 7 is neither a reset value nor the 0 that a reset leaves, so an update of the table
        // shows.
        Params.ParameterTable[15][6].Value = 7;
        Edit(15, 6, 150, c.value, "1110    ");
        // The answer is put in place before the call, because the question is asked inside it.
        screen.yesNo = {false};
        Seq().WriteParameterOnline();
        EXPECT_TRUE(Sent().empty()) << c.value;
        EXPECT_EQ(screen.Lines(), (Requests{"ask " + std::to_string(c.question) + "/" + std::to_string(kStrWriteInfo)}));
        EXPECT_EQ(DocumentState.DocModified, 0);

        screen.shown.clear();
        screen.yesNo = {true};
        // The edit is not entered again: a No leaves it in place, and the same call sends it after
        // a Yes.
        Seq().WriteParameterOnline();
        EXPECT_EQ(Sent().size(), 1u);
        // A reset is a command and no lasting setting, so the document keeps 0 and the listing
        // shows "0", not the number typed.
        EXPECT_EQ(Params.ParameterTable[15][6].Value, 0);
        EXPECT_STREQ(ParameterListing[150].Value, "0       ");
        if (c.value != 1112) EXPECT_EQ(DocumentState.FiftyHz, c.fiftyHz) << c.value;
        else EXPECT_EQ(DocumentState.FiftyHz, 0);  // kept as it was
        EXPECT_EQ(screen.shown.back().what, "dialog 55");
    }
}

TEST_F(Online, ZeroTo000RoundTripsTheUpperLimit) {
    Start();
    emulator->SetRegister(1, *ParamRegister(300), 5000);
    Edit(0, 0, 0, 0, "0       ");
    Seq().WriteParameterOnline();
    // The editor takes the same three steps as the monitor window, here for station 1. 5000 is
    // 0x1388.
    EXPECT_EQ(Sent(), (Requests{"01 03 " + Reg(300) + " 0001", "01 10 " + Reg(0) + " 0001 0000", "01 10 " + Reg(300) + " 0001 1388"}));
}

TEST_F(Online, AFailureReportsTheLadderWayAndLeavesTheDocument) {
    Start();
    emulator->AddFault({emu::Fault::Exception, 1, 1, 700, 0x54});
    // A value other than the 250 being sent, to show that the table still holds the old one after
    // the failure.
    Params.ParameterTable[3][1].Value = 100;
    Edit(3, 1, 20, 250, "2.50    ");
    Seq().WriteParameterOnline();
    // Stops the test here if nothing was shown, since the lines below index the first entry.
    ASSERT_EQ(screen.shown.size(), 1u);
    EXPECT_EQ(screen.shown[0].what, "info 3005/3001");
    // Both flags are taken while the message is up: polling is suspended and the error is marked
    // as shown. The mark is back at 0 once the call has returned.
    EXPECT_EQ(screen.shown[0].commErrorShown, 1);
    EXPECT_EQ(screen.shown[0].pollSuspended, 1);
    EXPECT_EQ(ModeFlags.CommErrorShown, 0);
    EXPECT_EQ(Params.ParameterTable[3][1].Value, 100);
    EXPECT_EQ(DocumentState.DocModified, 0);
}

class BlockWrite : public MonitorLine {};

TEST_F(BlockWrite, ATimerIsOneFrameOfItsTwoPresets) {
    Start();
    // The record object is a view of the block's storage, so what is set here is what
    // WriteFunctionBlock finds under kind and number.
    TimerRecord t(BlockRecord(BlockKind::Timer, 2));
    t.setPreset(123);
    t.setSecondPreset(456);
    ChangedBlockKind = kChangedTimer, ChangedBlockNumber = 2;
    Seq().WriteFunctionBlock();
    // Both presets go in one frame of two words from 618 = 0x026A: 123 is 0x007B and 456 is
    // 0x01C8.
    EXPECT_EQ(Sent(), (Requests{"01 10 026A 0002 007B 01C8"}));  // 618
    EXPECT_EQ(screen.Lines(), (Requests{"progress 2007/1", "step", "close"}));
    EXPECT_EQ(DocumentState.DocModified, 1);
}

TEST_F(BlockWrite, EachKindWritesItsDataWords) {
    Start();
    // `sent` is the start of the frame: station, function, address and number of words. The
    // address is a base plus number * step, and H4 and H5 do not share a base: 681 + 4 * 5 against
    // 645 + 5 * 5.
    const struct {
        int kind, n;
        const char* sent;
        int text;
    } cases[] = {
        {kChangedCounter, 3, "01 10 0296 0001", kStrWriteCounters},        // 650 + 12
        {kChangedControl, 1, "01 10 02CE 0004", kStrWriteControlBlocks},   // 712 + 6
        {kChangedAnalog, 4, "01 10 02CA 0002", kStrWriteAnalog},           // 702 + 12
        {kChangedEncoder, 4, "01 10 02BD 0002", kStrWriteEncoder},         // 681 + 20
        {kChangedEncoder, 5, "01 10 029E 0002", kStrWriteEncoder},         // 645 + 25
    };
    Connection.DriveVersion = 300;
    for (const auto& c : cases) {
        screen.shown.clear();
        ChangedBlockKind = c.kind, ChangedBlockNumber = c.n;
        Seq().WriteFunctionBlock();
        const Requests sent = Sent();
        ASSERT_EQ(sent.size(), 1u) << c.kind;
        // The first 15 characters end after the word count, so the block's data is not compared
        // here.
        EXPECT_EQ(sent[0].substr(0, 15), c.sent);
        EXPECT_EQ(screen.Lines().front(), "progress " + std::to_string(c.text) + "/1");
    }
    // H5 does not exist before version 2.90, nor T9 at all.
    Connection.DriveVersion = 289;
    ChangedBlockKind = kChangedEncoder, ChangedBlockNumber = 5;
    Seq().WriteFunctionBlock();
    ChangedBlockKind = kChangedTimer, ChangedBlockNumber = 9;
    Seq().WriteFunctionBlock();
    EXPECT_TRUE(Sent().empty());
}

TEST_F(BlockWrite, AReferenceInHertzThatHasNoWordIsRefusedWithItsReason) {
    Start();
    // The record stays the same through all cases; the frequency limit alone decides whether its
    // hertz values can be turned into words.
    AnalogCompareRecord g(BlockRecord(BlockKind::AnalogCompare, 2));
    g.setSource(4);
    g.setRepresentation(2);
    g.setUpperLimit(65000);
    g.setLowerLimit(100);
    ChangedBlockKind = kChangedAnalog, ChangedBlockNumber = 2;
    const struct {
        int upperLimit;
        bool sent;
    } cases[] = {{0, false}, {100, false}, {900, false}, {6000, true}};
    for (const auto& c : cases) {
        screen.shown.clear();
        // The beeps are counted apart from the messages, so clearing `shown` does not reset them.
        screen.beeps = 0;
        DocumentState.DocModified = 0;
        ModeFlags.FrequencyLimitsCurrent[0] = c.upperLimit;
        Seq().WriteFunctionBlock();
        EXPECT_EQ(Sent().size(), c.sent ? 1u : 0u) << c.upperLimit;
        EXPECT_EQ(DocumentState.DocModified, c.sent ? 1 : 0);
        if (c.sent) continue;
        // Exactly one entry, so the refusal comes before a progress window is opened. The message
        // has to name the block, G2, and polling is suspended while it is up.
        ASSERT_EQ(screen.shown.size(), 1u);
        EXPECT_NE(screen.shown[0].what.find("G2"), std::string::npos) << screen.shown[0].what;
        EXPECT_EQ(screen.shown[0].pollSuspended, 1);
        EXPECT_EQ(screen.beeps, 1);
    }
}

TEST_F(BlockWrite, TheProgressWindowClosesBeforeTheFailureIsShown) {
    Start();
    emulator->AddFault({emu::Fault::BadLrc, 1, -1});
    ChangedBlockKind = kChangedCounter, ChangedBlockNumber = 1;
    Seq().WriteFunctionBlock();
    // The step is counted though the write failed, and "close" stands before the dialog. In the
    // other order the progress window would still be open while the message waits for an answer.
    EXPECT_EQ(screen.Lines(), (Requests{"progress 2008/1", "step", "close", "dialog 6"}));
    EXPECT_EQ(DocumentState.DocModified, 0);
}

}  // namespace
