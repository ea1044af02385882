// bench_link.cpp - the drive link against an emulated drive: a whole program
// image written and read at 9600 and 38400 bit/s, timed against the wire time
// of the same characters, and the processor time the window thread spends in
// a 500 ms time-out.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "comm/comm_pg.h"
#include "comm/program_image.h"
#include "comm/register_map.h"
#include "doc/records.h"
#include "bench/comm/bench_support.h"
#include "tools/drive-emulator/emulator.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Transfer {
    double seconds = 0;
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
    const auto start = Clock::now();
    for (const ImageBlock& b : ProgramImageBlocks(300)) {
        if (b.module == ImageModule::AnalogCompare && b.block == 1) Count(t, pg.ReadReg0018());
        Count(t, perBlock(b));
    }
    t.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return t;
}

void Report(const char* what, int baud, const Transfer& t, double turnaround) {
    const double wire = double(t.characters) * 10 / baud;
    // What the protocol itself adds per exchange: the drive's turn-around
    // and the link's 2 ms pause before each request.
    const double fixed = t.exchanges * (turnaround + 0.002);
    std::printf("%-6s %5d bit/s: %3d exchanges, %5ld characters, %7.1f ms, wire %7.1f ms, "
                "time/wire %.3f, time/(wire + turn-around + pause) %.3f%s\n",
                what, baud, t.exchanges, t.characters, t.seconds * 1e3, wire * 1e3, t.seconds / wire,
                t.seconds / (wire + fixed), t.ok ? "" : "  (a request failed)");
}

double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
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
        const Transfer write = RunTransfer(pg, [&](const ImageBlock& b) {
            int words[10];
            EncodeImageBlock(b, doc, 6000, words);
            return pg.WriteWords(b.address, words, b.writeWords);
        });
        const Transfer read = RunTransfer(pg, [&](const ImageBlock& b) {
            const LinkOutcome o = pg.ReadWords(b.address, b.readWords);
            int words[10];
            for (int i = 0; i < b.readWords; ++i) words[i] = ReplyWord(Link.RxBuffer, i);
            if (o == LinkOutcome::Good) DecodeImageBlock(b, words, doc, 6000);
            return o;
        });
        Report("write", baud, write, turnaround);
        Report("read", baud, read, turnaround);
        pg.Close();
    }

    // A station that does not answer: the window thread waits without spinning.
    if (!pg.Open(Connection.PortSettings).ok) return 1;
    Connection.CurrentStation = 99;
    const double cpu = ThreadCpuMs();
    const auto start = Clock::now();
    const LinkOutcome o = pg.ReadVersion();
    const double wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("time-out: %s after %.1f ms, window-thread processor time %.3f ms (target < 5 ms)\n",
                o == LinkOutcome::Timeout ? "time-out" : "unexpected outcome", wall, ThreadCpuMs() - cpu);
    pg.Close();
    emulator.Stop();
    return 0;
}
