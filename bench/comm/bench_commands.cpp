// bench_commands.cpp - the drive commands' transfers as whole commands against
// an emulated drive: a read and a write of the program and of the parameters
// at 9600 and 38400 bit/s, each timed against what the line itself costs
// (target: time <= 1.05 x (wire time + the drive's turn-around + 2 ms per
// exchange)).
//
//   bench_commands          the eight transfers
//   bench_commands --scan   also a connect scan of 254 absent stations
//                           (target: 508 tries of 502 ms = 255.0 s within
//                           1 %, a step at every station, window-thread
//                           processor time < 1 % of the scan)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "comm/comm_pg.h"
#include "comm/transfers.h"
#include "document/function_blocks.h"
#include "document/records.h"
#include "bench/comm/bench_support.h"
#include "tools/drive-emulator/emulator.h"

namespace {

using Clock = std::chrono::steady_clock;

// The characters and exchanges on the line, counted after each exchange.
struct LineUse {
    long characters = 0;
    int exchanges = 0;
    void Count() {
        characters += Link.TxLength + Link.RxLength;
        ++exchanges;
    }
};

struct Command {
    const char* name;
    // Runs the command's requests in its order; false when one failed.
    std::function<bool(CommPg&, LineUse&, const TransferHooks&)> run;
};

bool Word(CommPg& pg, LineUse& use, LinkOutcome (CommPg::*read)()) {
    int word = 0;
    const bool ok = ReadOneWord(pg, read, word) == LinkOutcome::Good;
    use.Count();
    return ok;
}

ReadStagingRecord Staging;

// Each as its command sends it to one station: the program read asks the
// password first, every command reads the version, the parameter commands
// the model.
const Command kCommands[] = {
    {"program read",
     [](CommPg& pg, LineUse& use, const TransferHooks& hooks) {
         int password = 0;
         const bool ok = ReadPassword(pg, password) == LinkOutcome::Good;
         use.Count();
         return ok && Word(pg, use, &CommPg::ReadVersion) && Word(pg, use, &CommPg::ReadModelCode) &&
                ReadProgram(pg, Staging, 300, hooks).Done();
     }},
    {"program write",
     [](CommPg& pg, LineUse& use, const TransferHooks& hooks) {
         return Word(pg, use, &CommPg::ReadVersion) && WriteProgram(pg, 300, hooks).Done();
     }},
    {"parameter read",
     [](CommPg& pg, LineUse& use, const TransferHooks& hooks) {
         return Word(pg, use, &CommPg::ReadVersion) && Word(pg, use, &CommPg::ReadModelCode) &&
                ReadParameters(pg, Staging, 300, hooks).Done();
     }},
    {"parameter write",
     [](CommPg& pg, LineUse& use, const TransferHooks& hooks) {
         bool warned = false;
         return Word(pg, use, &CommPg::ReadVersion) && Word(pg, use, &CommPg::ReadModelCode) &&
                WriteParameters(pg, 300, warned, hooks).Done();
     }},
};

int RunCommands(CommPg& pg, double turnaround) {
    int failures = 0;
    for (int baud : {9600, 38400}) {
        Connection.PortSettings.BaudRate = baud;
        if (!pg.Open(Connection.PortSettings).ok) return 1;
        for (const Command& c : kCommands) {
            LineUse use;
            TransferHooks hooks;
            hooks.CarryOn = [&use] { return use.Count(), true; };
            const auto start = Clock::now();
            const bool ok = c.run(pg, use, hooks);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            const double wire = double(use.characters) * 10 / baud;
            const double line = wire + use.exchanges * (turnaround + 0.002);
            const double ratio = seconds / line;
            const bool met = ok && ratio <= 1.05;
            failures += !met;
            std::printf("%-15s %5d bit/s: %3d exchanges, %5ld characters, %7.1f ms, wire %7.1f ms, "
                        "time/(wire + turn-around + 2 ms) %.3f (target <= 1.05)%s\n",
                        c.name, baud, use.exchanges, use.characters, seconds * 1e3, wire * 1e3, ratio,
                        ok ? (met ? "" : "  MISSED") : "  (a request failed)");
        }
        pg.Close();
    }
    return failures;
}

// The scan without a window: what the link alone spends on it.
int RunScan() {
    int steps = 0, carried = 0;
    TransferHooks hooks;
    hooks.Step = [&steps](const ProgressLine&) { ++steps; };
    hooks.CarryOn = [&carried] { return ++carried, true; };
    const AbsentScan scan = ScanAbsentStations(hooks, "bench_commands");
    if (!scan.ran) return 1;
    const bool met = scan.OnTime() && steps == 254 && carried == 254 && scan.cpuShare < 0.01 && scan.first == 0;
    std::printf("scan of 254 absent stations: %.2f s (expected %.1f s within 1 %%), %d steps, %d pauses between "
                "exchanges, window-thread processor time %.3f %% (target < 1 %%)%s\n",
                scan.seconds, kAbsentScanSeconds, steps, carried, scan.cpuShare * 100, met ? "" : "  MISSED");
    return !met;
}

}  // namespace

int main(int argc, char** argv) {
    const bool scan = argc > 1 && std::strcmp(argv[1], "--scan") == 0;
    ResetDocumentRecords();
    ResetFunctionBlocks();
    ResetCommRecords();
    FillFullProgram();

    emu::EmulatorOptions options;
    options.stations = {1};
    const double turnaround = std::chrono::duration<double>(options.turnaround).count();
    emu::DriveEmulator emulator(options);
    if (!StartOnCom1(emulator, "bench_commands")) return 1;
    // The document's model is the drive's, so the parameter write goes through.
    Params.ParameterTable[15][0].Value = emulator.Register(1, 0x0086);

    CommPg pg;
    int failures = RunCommands(pg, turnaround);
    emulator.Stop();
    if (scan) failures += RunScan();
    return failures ? 1 : 0;
}
