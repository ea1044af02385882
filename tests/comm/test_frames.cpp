// Request frames character by character, the reply check against its request,
// reply assembly from the port's bytes, and the outcome report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "comm/comm_pg.h"
#include "comm/frame.h"
#include "tests/comm/link_test_support.h"
#include "tests/support/records_reset.h"

namespace {

// Checks the text side of the link without a port: what CommPg and the encoder write into a
// request frame, how a reply is judged against the request it answers, how ReplyAssembler gathers
// it from pieces, and which report an outcome leads to. CommPg works on global records: a test
// fills RegisterRequest or ElementRequest and Connection.CurrentStation, calls a method, then
// reads the frame from Link.TxFrame. Those records outlive a test, so the fixture resets them
// before each one.
class Frames : public ::testing::Test {
protected:
    void SetUp() override { ResetAllRecords(); }
    static std::string Sent() { return std::string(Link.TxFrame, size_t(Link.TxLength)); }
};

struct GoldenFrame {
    const char* name;
    int station;
    // Fills the request records it needs and calls the method, so that it can be run twice with
    // the same result but for the station.
    std::function<LinkOutcome(CommPg&)> build;
    const char* frame;  // without CR LF
};

// Without a port every builder still writes its frame, then times out at once.
TEST_F(Frames, EveryBuilderWritesItsExactFrame) {
    // WriteRegister sends RequestData[0], as the password row shows, while WriteRegisters starts
    // at RequestData[1]: {0, 1, 2} with a count of 2 sends 0001 and 0002.
    const GoldenFrame table[] = {
        {"run state, the worked example", 1, [](CommPg& p) { return p.ReadPlcRunState(); }, ":010303300001C8"},
        {"station 254 as FE", 254, [](CommPg& p) { return p.ReadVersion(); }, ":FE030087000177"},
        {"station 0 as 00", 0, [](CommPg& p) { CommPg::BroadcastPass pass(p); return p.SendPlcStop(); }, ":000603300000C7"},
        {"drive values, by name", 1, [](CommPg& p) { return p.ReadDriveValues(); }, ":01030123000CCC"},
        {"timer 3 values", 1, [](CommPg& p) { ElementRequest = {1, 3, 0}; return p.ReadElement(); }, ":01030271000287"},
        {"counter 2 value", 1, [](CommPg& p) { ElementRequest = {2, 2, 0}; return p.ReadElement(); }, ":01030293000166"},
        {"drive values", 1, [](CommPg& p) { ElementRequest = {4, 9, 0}; return p.ReadElement(); }, ":01030123000CCC"},
        {"encoder 4 at 703", 1, [](CommPg& p) { ElementRequest = {5, 4, 0}; return p.ReadElement(); }, ":010302BF00013A"},
        {"encoder 5 at 672", 1, [](CommPg& p) { ElementRequest = {5, 5, 0}; return p.ReadElement(); }, ":010302A0000159"},
        {"input image", 1, [](CommPg& p) { ElementRequest = {0, 0, 0x0200}; return p.WriteElement(); }, ":010602FD0200F8"},
        {"relay image", 1, [](CommPg& p) { ElementRequest = {2, 0, 0x8001}; return p.WriteElement(); }, ":01060300800175"},
        {"element word", 1, [](CommPg& p) { ElementRequest = {1, 0, 0}; return p.ReadElementWord(); }, ":010303030001F5"},
        {"bit image", 1, [](CommPg& p) { return p.ReadBlock02FC(); }, ":010302FC0008F6"},
        {"clear ladder", 1, [](CommPg& p) { return p.SendClearLadder(); }, ":010603310001C4"},
        {"operation mode", 1, [](CommPg& p) { return p.ReadReg0009(); }, ":010300090001F2"},
        {"status words", 1, [](CommPg& p) { return p.ReadReg0120(); }, ":010301200003D8"},
        {"frequency limits", 1, [](CommPg& p) { return p.ReadReg0018(); }, ":010300180002E2"},
        {"loop-back", 7, [](CommPg& p) { return p.SendLoopback(); }, ":070800005AA5F2"},
        {"parameter 0-05 reads three", 1, [](CommPg& p) { return p.ReadParam(5); }, ":010300050003F4"},
        {"parameter 3-29", 1, [](CommPg& p) { return p.ReadParam(329); }, ":01030096000165"},
        {"password read", 1, [](CommPg& p) { RegisterRequest.RequestAddress = 0x98, RegisterRequest.RequestCount = 1; return p.ReadRegisters(); }, ":01030098000163"},
        {"parameter 3-00 write", 1, [](CommPg& p) { return p.WriteParam(300, 6000); }, ":0110001800010217704D"},
        {"password write", 1, [](CommPg& p) { RegisterRequest.RequestAddress = 0x98, RegisterRequest.RequestData[0] = 9999; return p.WriteRegister(); }, ":01060098270F2B"},
        {"two words", 1, [](CommPg& p) { RegisterRequest = {0x0200, 2, {0, 1, 2}}; return p.WriteRegisters(); }, ":0110020000020400010002E4"},
        {"run", 1, [](CommPg& p) { return p.SendPlcRun(); }, ":010603300001C5"},
        {"stop", 1, [](CommPg& p) { return p.SendPlcStop(); }, ":010603300000C6"},
    };
    CommPg pg;
    for (const GoldenFrame& g : table) {
        SCOPED_TRACE(g.name);
        Connection.CurrentStation = uint8_t(g.station);
        // The frame is written before the port is needed, which is why a timeout still leaves it
        // in Link to compare.
        EXPECT_EQ(g.build(pg), LinkOutcome::Timeout);
        EXPECT_EQ(Sent(), std::string(g.frame) + "\r\n");
        // Whatever the station, it is the one the frame names.
        Connection.CurrentStation = 0x2A;
        // A second run with only the station changed shows that it is read anew for each frame.
        g.build(pg);
        EXPECT_EQ(Sent().substr(1, 2), "2A");
        // Drops the colon and station in front and the LRC behind, which changes with the station:
        // `:010303300001C8` leaves 0303300001.
        const std::string body = std::string(g.frame).substr(3, std::strlen(g.frame) - 5);  // up to the LRC
        EXPECT_EQ(Sent().substr(3, body.size()), body);
    }
}

TEST_F(Frames, TheLrcOfTheWorkedExample) {
    // ComputeLrc works on the shared TxFrame and takes the length of the finished frame: 13
    // characters so far, two for the LRC and two for CR LF make 17.
    std::memcpy(Link.TxFrame, ":010303300001", 13);
    // 01 03 03 30 00 01 sum to 0x38; the frame's LRC is the low byte of 0x10000 - 0x38.
    EXPECT_EQ(CommPg::ComputeLrc(17), 0x10000 - 0x38);
    // The full result is 0xFFC8; only its low byte goes into the frame.
    EXPECT_EQ(CommPg::ComputeLrc(17) & 0xFF, 0xC8);
}

TEST_F(Frames, TenWordsMakeTheLongestFrame) {
    const int words[10] = {0xFFFF, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    char out[kTxFrameSize];
    // The colon, 27 bytes as 54 digits (seven of header, twenty of data), the LRC and CR LF: 1 +
    // 54 + 2 + 2 = 59.
    EXPECT_EQ(EncodeWriteRegistersRequest(out, 1, 0x0200, words, 10), 59);
    EXPECT_EQ(std::string(out, 23), ":01100200000A14FFFF0001");
    EXPECT_EQ(EncodeWriteRegistersRequest(out, 1, 0x0200, words, 11), 0);
}

// What does not fit a field is never sent: no fifth hex digit, no register 0
// for an unknown parameter, no count the request record cannot hold.
TEST_F(Frames, RequestsThatDoNotFitAreRefused) {
    // 65536 would need five digits. Ten words are refused here though the encoder takes ten,
    // because they would have to start at RequestData[1] and run past the record.
    const struct {
        const char* name;
        std::function<LinkOutcome(CommPg&)> build;
    } table[] = {
        {"word above 65535", [](CommPg& p) { RegisterRequest = {0x98, 1, {65536}}; return p.WriteRegister(); }},
        {"negative word", [](CommPg& p) { return p.WriteParam(300, -1); }},
        {"address above 0xFFFF", [](CommPg& p) { RegisterRequest = {0x10000, 1, {}}; return p.ReadRegisters(); }},
        {"unknown parameter 16-00", [](CommPg& p) { return p.ReadParam(1600); }},
        {"unknown parameter 0-09", [](CommPg& p) { return p.WriteParam(9, 1); }},
        {"ten words from RequestData[1]", [](CommPg& p) { RegisterRequest = {0x200, 10, {}}; return p.WriteRegisters(); }},
        {"no words", [](CommPg& p) { RegisterRequest = {0x200, 0, {}}; return p.WriteRegisters(); }},
    };
    CommPg pg;
    for (const auto& t : table) {
        SCOPED_TRACE(t.name);
        pg.ReadVersion();  // a request before, whose frame must stay
        const std::string before = Sent();
        // Marks the request before as timed out, so that the check below can tell whether the
        // refusal cleared that flag.
        Link.ReplyTimeout = 1;
        EXPECT_EQ(t.build(pg), LinkOutcome::Refused);
        EXPECT_EQ(Sent(), before);
        EXPECT_EQ(LastOutcome(), LinkOutcome::Bad);  // never a stale good reply
        // Exactly one flag may stand; with Bad as the last outcome, the timeout set above is gone.
        EXPECT_EQ(Link.ReplyTimeout + Link.ReplyBad + Link.ReplyException, 1);
    }
}

struct ReplyCase {
    const char* name;
    std::string reply;
    const char* request;
    LinkOutcome outcome;
};

TEST_F(Frames, RepliesAreCheckedAgainstTheirRequest) {
    const char* read1 = ":010303300001C8\r\n";
    const char* read2 = ":010300180002E2\r\n";
    // An exception reply carries the request's function plus 0x80, so 83 answers a 03 and 86 does
    // not. The LRC is judged first: a damaged exception is Bad, not Exception. A write-many answer
    // repeats address and count but no data, so only those can be compared.
    const ReplyCase table[] = {
        {"one word", ":0103020001F9\r\n", read1, LinkOutcome::Good},
        {"upper-case letters", ":01030200AB4F\r\n", read1, LinkOutcome::Good},
        {"lower-case letters, LRC right", ":01030200ab4F\r\n", read1, LinkOutcome::Bad},
        {"wrong LRC", ":0103020001F8\r\n", read1, LinkOutcome::Bad},
        {"nothing", "", read1, LinkOutcome::Bad},
        {"four characters", ":0\r\n", read1, LinkOutcome::Bad},
        {"garbage before the colon", "#~:0103020001F9\r\n", read1, LinkOutcome::Bad},
        {"cut short", ":010302\r\n", read1, LinkOutcome::Bad},
        {"another station", ":0203020001F8\r\n", read1, LinkOutcome::Bad},
        {"another function", ":010603300001C5\r\n", read1, LinkOutcome::Bad},
        {"one word where two were asked", ":0103020001F9\r\n", read2, LinkOutcome::Bad},
        {"two words", ":0103041770000071\r\n", read2, LinkOutcome::Good},
        {"exception 02 (no text)", ":0183027A\r\n", read1, LinkOutcome::Exception},
        {"exception 51", ":0183512B\r\n", read1, LinkOutcome::Exception},
        {"exception with a wrong LRC", ":0183027B\r\n", read1, LinkOutcome::Bad},
        {"exception of another function", ":01860277\r\n", read1, LinkOutcome::Bad},
        {"write echo", ":010603300001C5\r\n", ":010603300001C5\r\n", LinkOutcome::Good},
        {"write-many answer", ":011000180001D6\r\n", ":0110001800010217704D\r\n", LinkOutcome::Good},
        {"loop-back echo", ":070800005AA5F2\r\n", ":070800005AA5F2\r\n", LinkOutcome::Good},
        // An echo that is not the request's answers another request.
        {"write echo of another register", ":010603310001C4\r\n", ":010603300001C5\r\n", LinkOutcome::Bad},
        {"write echo of another word", ":010603300000C6\r\n", ":010603300001C5\r\n", LinkOutcome::Bad},
        {"write-many answer of another register", ":011000190001D5\r\n", ":0110001800010217704D\r\n", LinkOutcome::Bad},
        {"write-many answer of another count", ":011000180002D5\r\n", ":0110001800010217704D\r\n", LinkOutcome::Bad},
        {"loop-back echo of another word", ":070800001234AB\r\n", ":070800005AA5F2\r\n", LinkOutcome::Bad},
    };
    for (const ReplyCase& c : table) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckReply(c.reply.data(), int(c.reply.size()), c.request, int(std::strlen(c.request))), c.outcome);
    }
}

// While the link gets back in step, what may answer its loop-back ends the
// wait; any other intact frame answers an earlier request and is dropped.
TEST_F(Frames, OnlyItsEchoOrAnExceptionMayAnswerALoopBack) {
    const char* probe = ":010800001234B1\r\n";
    // The test word 1234 tells this probe's echo from that of an earlier one. The station is not
    // compared, so an echo from station 2 also ends the wait. The write echo carries the same 0000
    // 1234 but function 06, and is dropped.
    const struct {
        const char* name;
        const char* reply;
        bool answers;
    } table[] = {
        {"its echo", ":010800001234B1\r\n", true},
        {"its echo from another station", ":020800001234B0\r\n", true},
        {"an exception to 08", ":0188516B\r\n", true},
        {"the echo of an earlier test word", ":010800005AA59A\r\n", false},
        {"an earlier read's reply", ":0103020001F9\r\n", false},
        {"an earlier write's echo", ":010600001234B3\r\n", false},
        {"an earlier read's exception", ":0183527A\r\n", false},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(MayAnswerLoopback(t.reply, int(std::strlen(t.reply)), probe), t.answers);
    }
}

TEST_F(Frames, AReplyOfMoreThan256CharactersIsBadAtItsCut) {
    // 63 words: 263 characters; the check looks for the LRC at the end of the 256 kept.
    std::string reply = ":01037E" + std::string(252, '0') + "7E\r\n";
    const char* request = ":010302000003F?\r\n";
    EXPECT_EQ(CheckReply(reply.data(), 256, request, 17), LinkOutcome::Bad);
}

TEST_F(Frames, ReplyWordsDecodeFourHexDigits) {
    const char* reply = ":010306FFFF00101234LL\r\n";
    // Word i starts at character 7 + 4 * i, after the colon, station, function and byte count;
    // word 1 is 0010, or 16. The LL shows that nothing is checked here, so a reply must pass
    // CheckReply first.
    EXPECT_EQ(ReplyWord(reply, 0), 65535);
    EXPECT_EQ(ReplyWord(reply, 1), 16);
    EXPECT_EQ(ReplyWord(reply, 2), 0x1234);
}

TEST_F(Frames, AssemblyTakesTheReplyWholeSplitOrByteByByte) {
    const std::string reply = ":0103020001F9\r\n";
    // The 15 characters come in one piece, then as 4, 4, 4 and 3, then singly.
    for (int piece : {int(reply.size()), 4, 1}) {
        SCOPED_TRACE(piece);
        ReplyAssembler a;
        bool whole = false;
        for (std::size_t at = 0; at < reply.size(); at += size_t(piece)) {
            // Checked before each piece: Feed may report a whole reply only once the last
            // character is in.
            EXPECT_FALSE(whole);
            whole = a.Feed(reply.data() + at, int(std::min(reply.size() - at, size_t(piece))));
        }
        EXPECT_TRUE(whole);
        EXPECT_EQ(std::string(a.Data(), size_t(a.Length())), reply);
    }
}

TEST_F(Frames, AssemblyDropsLinesWithoutAFrameAndKeeps256) {
    ReplyAssembler a;
    // The tail of a late reply, then the reply.
    const std::string bytes = "0001C8\r\n:0103020001F9\r\n:01";
    // The CR LF of the stray tail does not end the reply, since no colon came before it, and the
    // `:01` behind the reply is not kept.
    EXPECT_TRUE(a.Feed(bytes.data(), int(bytes.size())));
    EXPECT_EQ(std::string(a.Data(), size_t(a.Length())), ":0103020001F9\r\n");

    a.Reset();
    const std::string longReply = ":" + std::string(299, 'A') + "\r\n";
    // 302 characters go in; those past 256 are dropped, yet the line end is still noticed, so that
    // an overlong reply ends instead of running into a timeout.
    EXPECT_TRUE(a.Feed(longReply.data(), int(longReply.size())));
    EXPECT_EQ(a.Length(), 256);
    EXPECT_EQ(std::string(a.Data(), 256), longReply.substr(0, 256));
}

TEST_F(Frames, OneReportForEachOutcome) {
    // The exception codes 51 to 55 map to 3002 to 3006, one by one, for function 10 as for 03; 02,
    // 50 and 56 lie outside and get zeros. Bad and Refused share one report, so they cannot be
    // told apart by it.
    const struct {
        LinkOutcome outcome;
        const char* reply;
        FailureReport report;
    } table[] = {
        {LinkOutcome::Good, "", {}},
        {LinkOutcome::Timeout, "", {5, false, 0, 0}},
        {LinkOutcome::Bad, "", {6, false, 0, 0}},
        {LinkOutcome::Refused, "", {6, false, 0, 0}},
        {LinkOutcome::Exception, ":0183512B\r\n", {0, true, 3002, 3001}},
        {LinkOutcome::Exception, ":0190522B\r\n", {0, true, 3003, 3001}},
        {LinkOutcome::Exception, ":0183532B\r\n", {0, true, 3004, 3001}},
        {LinkOutcome::Exception, ":0183542B\r\n", {0, true, 3005, 3001}},
        {LinkOutcome::Exception, ":0183552B\r\n", {0, true, 3006, 3001}},
        {LinkOutcome::Exception, ":0183027A\r\n", {0, true, 0, 0}},
        {LinkOutcome::Exception, ":0183562B\r\n", {0, true, 0, 0}},
        {LinkOutcome::Exception, ":0183502B\r\n", {0, true, 0, 0}},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.reply);
        // Some rows carry an LRC that does not add up, such as 90 52 with 2B: ReportFor reads the
        // exception code and leaves the checking to CheckReply.
        EXPECT_EQ(ReportFor(t.outcome, t.reply, int(std::strlen(t.reply))), t.report);
    }
}

}  // namespace
