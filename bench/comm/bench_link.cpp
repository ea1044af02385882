// bench_link.cpp - the drive link against an emulated drive: a whole program
// image written and read at 9600 and 38400 bit/s, timed against the wire time
// of the same characters; what getting back in step costs after a time-out;
// the connect scan of absent stations against its time-outs; and the
// processor time the window thread spends per exchange and in a time-out.
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "comm/comm_pg.h"
#include "comm/program_image.h"
#include "comm/register_map.h"
#include "comm/station_list.h"
#include "comm/transfers.h"
#include "document/records.h"
#include "bench/comm/bench_support.h"
#include "tools/drive-emulator/emulator.h"

namespace {

using Clock = std::chrono::steady_clock;

// The drive's quiet time before each request, as the link keeps it.
constexpr double kPause = 0.002;
constexpr int kRuns = 5;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Transfer {
    double seconds = 0;
    double cpuMs = 0;     // the window thread's
    long characters = 0;  // request and reply characters on the line
    int exchanges = 0;
    bool ok = true;
};

void Count(Transfer& t, LinkOutcome o) {
    t.characters += Link.TxLength + Link.RxLength;
    ++t.exchanges;
    t.ok = t.ok && o == LinkOutcome::Good;
}

// The frequency limits are read between the counters and the analog comparators.
template <class PerBlock>
Transfer RunTransfer(CommPg& pg, PerBlock perBlock) {
    Transfer t;
    const double cpu = ThreadCpuMs();
    const auto start = Clock::now();
    for (const ImageBlock& b : ProgramImageBlocks(300)) {
        if (b.module == ImageModule::AnalogCompare && b.block == 1) Count(t, pg.ReadReg0018());
        Count(t, perBlock(b));
    }
    t.seconds = Since(start);
    t.cpuMs = ThreadCpuMs() - cpu;
    return t;
}

struct Ratios {
    double toWire, toFixed;  // time / wire, time / (wire + turn-around + pause)
};

Ratios RatiosOf(const Transfer& t, int baud, double turnaround) {
    const double wire = double(t.characters) * 10 / baud;
    return {t.seconds / wire, t.seconds / (wire + t.exchanges * (turnaround + kPause))};
}

// The pseudo-terminal's own hand-over: from a write on one end to the read
// on the other by a thread that waited in poll(), as every exchange pays it
// twice (the request to the drive, the reply to the link's reader). It is the
// test line's, not the link's: a serial port has a figure of its own. The
// two sides keep the rhythm of an exchange: the "drive" answers after
// `replyAfter`, the "link" asks again 2 ms after the answer.
double PtyHandOverSeconds(std::chrono::microseconds replyAfter) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return 0;
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) return 0;
    termios t{};
    tcgetattr(slave, &t);
    cfmakeraw(&t);
    tcsetattr(slave, TCSANOW, &t);
    constexpr int kRounds = 200;
    const auto now = [] { return Clock::now().time_since_epoch().count(); };
    const auto awaitRead = [](int fd) {
        char buf[64];
        pollfd p{fd, POLLIN, 0};
        return poll(&p, 1, 1000) == 1 && read(fd, buf, sizeof buf) > 0;
    };
    std::atomic<Clock::rep> sent{0};
    std::atomic<double> total{0};
    std::thread drive([&] {
        for (int i = 0; i < kRounds; ++i) {
            if (!awaitRead(master)) return;
            total = total + double(now() - sent);
            std::this_thread::sleep_for(replyAfter);
            sent = now();
            if (write(master, ":010302012CCD\r\n", 15) != 15) return;
        }
    });
    for (int i = 0; i < kRounds; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        sent = now();
        if (write(slave, ":010300870001??\r\n", 17) != 17 || !awaitRead(slave)) break;
        total = total + double(now() - sent);
    }
    drive.join();
    close(slave);
    close(master);
    return total / (2.0 * kRounds) * Clock::period::num / Clock::period::den;
}

// Median and range of the runs, by the second ratio; beside it the ratio
// with the two hand-overs of the test line added to what the protocol takes.
void Report(const char* what, int baud, std::vector<Transfer> runs, double turnaround, double handOver) {
    std::sort(runs.begin(), runs.end(), [](const Transfer& a, const Transfer& b) { return a.seconds < b.seconds; });
    const Transfer& t = runs[runs.size() / 2];
    const Ratios m = RatiosOf(t, baud, turnaround), lo = RatiosOf(runs.front(), baud, turnaround),
                 hi = RatiosOf(runs.back(), baud, turnaround), line = RatiosOf(t, baud, turnaround + 2 * handOver);
    bool ok = true;
    for (const Transfer& r : runs) ok = ok && r.ok;
    std::printf("%-5s %5d bit/s: %d exchanges, %ld characters, %6.1f ms (median of %zu), wire %6.1f ms, "
                "time/wire %.3f, time/(wire + turn-around + pause) %.3f [%.3f..%.3f] (target <= 1.02), "
                "with the line's hand-overs %.3f, window thread %.3f ms a exchange%s\n",
                what, baud, t.exchanges, t.characters, t.seconds * 1e3, runs.size(),
                double(t.characters) * 10 / baud * 1e3, m.toWire, m.toFixed, lo.toFixed, hi.toFixed, line.toFixed,
                t.cpuMs / t.exchanges, ok ? "" : "  (a request failed)");
}

// A one-word read in step, and the first one after a time-out or a late
// reply: the difference is what getting back in step costs.
void ReportResync(CommPg& pg, emu::DriveEmulator& emulator, int baud) {
    constexpr int kRounds = 10;
    const auto timedRead = [&] {
        const auto start = Clock::now();
        const LinkOutcome o = pg.ReadVersion();
        return std::make_pair(Since(start), o);
    };
    double inStep = 0;
    for (int i = 0; i < kRounds; ++i) inStep += timedRead().first;
    inStep /= kRounds;
    for (const emu::Fault fault : {emu::Fault::NoReply, emu::Fault::LateReply}) {
        double after = 0;
        bool ok = true;
        for (int i = 0; i < kRounds; ++i) {
            emulator.AddFault({fault, 1, 1, 600});
            ok = ok && timedRead().second == LinkOutcome::Timeout;
            const auto [seconds, outcome] = timedRead();
            after += seconds;
            ok = ok && outcome == LinkOutcome::Good;
        }
        after /= kRounds;
        std::printf("back in step %5d bit/s after %s: first read %.2f ms, in step %.2f ms, cost %.2f ms%s\n",
                    baud, fault == emu::Fault::NoReply ? "a time-out          " : "a reply 600 ms late ",
                    after * 1e3, inStep * 1e3, (after - inStep) * 1e3, ok ? "" : "  (unexpected outcome)");
    }
}

// Stations 2 to 5 are absent: two tries each, every one a 500 ms wait after
// the 2 ms pause.
void ReportScan(CommPg& pg) {
    StationListRecord list = ParseStationText("1-5");
    TransferHooks hooks;
    int first = 0;
    const auto start = Clock::now();
    const bool done = ScanStations(pg, list, hooks, first).Done();
    const double seconds = Since(start);
    const double specified = 4 * 2 * (kReplyWaitMs / 1e3 + kPause);
    std::printf("connect scan of 1-5, 2-5 absent: %.1f ms, the time-outs %.1f ms, ratio %.3f (target within 10 %%)%s\n",
                seconds * 1e3, specified * 1e3, seconds / specified, done && first == 1 ? "" : "  (unexpected result)");
}

}  // namespace

int main() {
    ResetDocumentRecords();
    ResetFunctionBlocks();
    ResetCommRecords();
    FillFullProgram();

    emu::EmulatorOptions options;
    const double turnaround = std::chrono::duration<double>(options.turnaround).count();
    emu::DriveEmulator emulator(options);
    if (!StartOnCom1(emulator, "bench_link")) return 1;

    CommPg pg;
    for (int baud : {9600, 38400}) {
        Connection.PortSettings.BaudRate = baud;
        if (!pg.Open(Connection.PortSettings).ok) return 1;
        const ProgramRecords doc = DocumentProgram();
        std::vector<Transfer> writes, reads;
        for (int run = 0; run < kRuns; ++run) {
            writes.push_back(RunTransfer(pg, [&](const ImageBlock& b) {
                int words[10];
                EncodeImageBlock(b, doc, 6000, words);
                return pg.WriteWords(b.address, words, b.writeWords);
            }));
            reads.push_back(RunTransfer(pg, [&](const ImageBlock& b) {
                const LinkOutcome o = pg.ReadWords(b.address, b.readWords);
                int words[10];
                for (int i = 0; i < b.readWords; ++i) words[i] = ReplyWord(Link.RxBuffer, i);
                if (o == LinkOutcome::Good) DecodeImageBlock(b, words, doc, 6000);
                return o;
            }));
        }
        // The exchange's rhythm at this rate: a reply of 27 characters (4 words).
        const double handOver = PtyHandOverSeconds(std::chrono::microseconds(270'000'000 / baud));
        std::printf("pseudo-terminal hand-over at the rhythm of %d bit/s: %.1f us each way\n", baud, handOver * 1e6);
        Report("write", baud, writes, turnaround, handOver);
        Report("read", baud, reads, turnaround, handOver);
        ReportResync(pg, emulator, baud);
        pg.Close();
    }

    if (!pg.Open(Connection.PortSettings).ok) return 1;
    ReportScan(pg);

    // A station that does not answer: the window thread waits without spinning.
    Connection.CurrentStation = 99;
    const double cpu = ThreadCpuMs();
    const auto start = Clock::now();
    const LinkOutcome o = pg.ReadVersion();
    std::printf("time-out: %s after %.1f ms, window-thread processor time %.3f ms (target < 5 ms)\n",
                o == LinkOutcome::Timeout ? "time-out" : "unexpected outcome", Since(start) * 1e3, ThreadCpuMs() - cpu);
    pg.Close();
    emulator.Stop();
    return 0;
}
