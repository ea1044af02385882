// The link against a scripted drive that answers late, twice or amid noise at
// chosen moments: no reply is ever taken for another request's, and noise
// never leaves the reader deaf.
#include <gtest/gtest.h>

#include <cstdlib>

#include "comm/comm_pg.h"
#include "comm/program_image.h"
#include "comm/retry.h"
#include "tests/comm/link_test_support.h"
#include "tests/comm/scripted_peer.h"
#include "tests/support/records_reset.h"

namespace {

using namespace std::chrono_literals;

class PeerLine : public ::testing::Test {
protected:
    void SetUp() override { ResetAllRecords(); }
    void TearDown() override {
        pg.Close();
        peer.Stop();
        unsetenv("CVORVEN_COM1");
    }
    // `paced`: replies take their wire time at `baud`; else they come at once.
    void Connect(int baud = 38400, bool paced = true) {
        std::string error;
        ASSERT_TRUE(peer.Start(error)) << error;
        peer.SetBitRate(paced ? baud : 0);
        setenv("CVORVEN_COM1", peer.Path().c_str(), 1);
        Connection.PortSettings.BaudRate = baud;
        const PortOpenResult r = pg.Open(Connection.PortSettings);
        ASSERT_TRUE(r.ok) << r.devicePath << ": " << r.error;
    }

    // Reads registers `a` and `b` in turn, one try each; counts what came back.
    struct Tally {
        int good = 0, wrong = 0, timeouts = 0, bad = 0;
    };
    Tally Alternate(int requests, int a, int b, bool stopAtTimeout = false) {
        Tally t;
        for (int i = 0; i < requests; ++i) {
            const int address = i % 2 ? b : a;
            const LinkOutcome o = pg.ReadWords(address, 1);
            if (o == LinkOutcome::Good) {
                ++(ReplyWord(Link.RxBuffer, 0) == peer.Register(address) ? t.good : t.wrong);
            } else if (o == LinkOutcome::Timeout) {
                ++t.timeouts;
                if (stopAtTimeout) break;
            } else {
                ++t.bad;
            }
        }
        return t;
    }

    ScriptedPeer peer;
    CommPg pg;
};

constexpr int kA = 0x0100, kB = 0x0101;

TEST_F(PeerLine, ALateReplyNeverAnswersALaterRequest) {
    Connect();
    peer.SetRegister(kA, 0x1111);
    peer.SetRegister(kB, 0x2222);
    peer.SetScript([](int n, const std::string&) { return ScriptedPeer::Answer{n == 0 ? 520ms : 0ms}; });
    EXPECT_EQ(pg.ReadWords(kA, 1), LinkOutcome::Timeout);
    const Tally t = Alternate(72, kB, kA);
    EXPECT_EQ(t.wrong, 0);
    EXPECT_EQ(t.good, 72);
}

// A reply sent twice: a wait that receives two frames is a bad frame, and the
// second copy never answers the next request.
TEST_F(PeerLine, AReplyGivenTwiceIsABadFrame) {
    Connect();
    peer.SetRegister(kA, 0x1111);
    peer.SetRegister(kB, 0x2222);
    peer.SetScript([](int n, const std::string&) { return ScriptedPeer::Answer{0ms, n == 3}; });
    const Tally t = Alternate(40, kA, kB);
    EXPECT_EQ(t.bad, 1);
    EXPECT_EQ(t.wrong, 0);
    EXPECT_EQ(t.good, 39);
}

// Line feeds of noise between replies, the queue flushed before each request:
// the reader keeps listening for the whole run.
TEST_F(PeerLine, NoiseNeverLeavesTheReaderDeaf) {
    Connect(38400, false);  // as many flushes as the run can make
    peer.SetRegister(kA, 0x1111);
    peer.SetRegister(kB, 0x2222);
    peer.SetNoise(200us, 2700us);
    const Tally t = Alternate(12000, kA, kB, true);
    EXPECT_EQ(t.timeouts, 0);
    EXPECT_EQ(t.wrong, 0);
    EXPECT_EQ(t.good + t.bad, 12000);
}

struct LateCase {
    int delayMs;
    int lateRequest;  // from 0
    int baud;
};

void PrintTo(const LateCase& c, std::ostream* os) {
    *os << c.delayMs << " ms late, request " << c.lateRequest + 1 << ", " << c.baud << " bit/s";
}

class LateImageRead : public PeerLine, public ::testing::WithParamInterface<LateCase> {};

// A whole program-image read with one late reply either fails with its
// message or reads every block right: never some blocks with others' words.
TEST_P(LateImageRead, ReadsEveryBlockRightOrFails) {
    const LateCase c = GetParam();
    Connect(c.baud);
    for (int a = kImageFirstRegister; a < kImageFirstRegister + kImageRegisterCount; ++a)
        peer.SetRegister(a, uint16_t(a * 0x9E37 + 0x1234));
    peer.SetScript([c](int n, const std::string&) {
        return ScriptedPeer::Answer{n == c.lateRequest ? std::chrono::milliseconds(c.delayMs) : 0ms};
    });
    int wrongBlocks = 0;
    LinkOutcome last = LinkOutcome::Good;
    for (const ImageBlock& b : ProgramImageBlocks(300)) {
        last = SendWithRetries(kRequestTries, [&] { return pg.ReadWords(b.address, b.readWords); });
        if (last != LinkOutcome::Good) break;
        for (int i = 0; i < b.readWords; ++i)
            if (ReplyWord(Link.RxBuffer, i) != peer.Register(b.address + i)) {
                ++wrongBlocks;
                break;
            }
    }
    EXPECT_EQ(wrongBlocks, 0);
    if (last != LinkOutcome::Good) {
        EXPECT_NE(ReportFor(last, Link.RxBuffer, Link.RxLength).dialogId, 0);
    }
    // One late reply costs one try, and the next try reads right.
    EXPECT_EQ(last, LinkOutcome::Good);
}

INSTANTIATE_TEST_SUITE_P(Cases, LateImageRead,
                         ::testing::Values(LateCase{520, 0, 38400}, LateCase{600, 2, 38400}, LateCase{700, 0, 38400},
                                           LateCase{520, 2, 9600}, LateCase{600, 0, 9600}, LateCase{700, 2, 9600}),
                         [](const ::testing::TestParamInfo<LateCase>& i) {
                             return std::to_string(i.param.delayMs) + "ms_request" +
                                    std::to_string(i.param.lateRequest + 1) + "_" + std::to_string(i.param.baud);
                         });

}  // namespace
