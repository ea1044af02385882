// bench_support.h - what the drive-link benchmarks share: a full program in
// the document, an emulated drive line that COM1 names, and the connect scan
// of 254 absent stations.
#pragma once

#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "comm/comm_pg.h"
#include "comm/station_list.h"
#include "comm/transfers.h"
#include "document/records.h"
#include "tools/drive-emulator/emulator.h"

// A contact in every place and a coil on every line.
inline void FillFullProgram() {
    for (int line = 0; line < kProgramLines; ++line) {
        for (int k : {0, 3, 6}) LineCell(line, k) = 'I', LineCell(line, k + 1) = uint8_t('1' + line % 7);
        LineCell(line, 9) = kCoilPlain, LineCell(line, 10) = 'M', LineCell(line, 11) = uint8_t('1' + line % 9);
    }
}

// Starts the drives and points COM1 at them; false, with the reason on
// stderr under the name `program`, when there is no terminal to be had.
inline bool StartOnCom1(emu::DriveEmulator& drives, const char* program) {
    std::string error;
    if (!drives.Start(error)) {
        std::fprintf(stderr, "%s: %s\n", program, error.c_str());
        return false;
    }
    setenv("CVORVEN_COM1", drives.Path().c_str(), 1);
    return true;
}

// The processor time the calling thread has used.
inline double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// A connect scan of stations 1 to 254 on a line where none answers: two tries
// of the loop-back each, 508 tries of 502 ms (target: within 1 %).
constexpr double kAbsentScanSeconds = 508 * 0.502;

struct AbsentScan {
    bool ran = false;       // false: no line to scan on (the reason is on stderr)
    double seconds = 0;     // the scan's wall time
    double cpuShare = 0;    // the calling thread's processor time over `seconds`
    int first = -1;         // the first station that answered; 0: none
    bool OnTime() const { return std::abs(seconds / kAbsentScanSeconds - 1) <= 0.01; }
};

// Runs the scan at 38400 bit/s with `hooks`, on a line of its own.
inline AbsentScan ScanAbsentStations(const TransferHooks& hooks, const char* program) {
    AbsentScan scan;
    emu::EmulatorOptions nobody;
    nobody.stations = {};
    emu::DriveEmulator line(nobody);
    if (!StartOnCom1(line, program)) return scan;
    CommPg pg;
    Connection.PortSettings.BaudRate = 38400;
    if (!pg.Open(Connection.PortSettings).ok) {
        std::fprintf(stderr, "%s: cannot open %s\n", program, line.Path().c_str());
        return scan;
    }
    StationListRecord list = AllStations();
    const double cpu = ThreadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    ScanStations(pg, list, hooks, scan.first);
    scan.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    scan.cpuShare = (ThreadCpuSeconds() - cpu) / scan.seconds;
    scan.ran = true;
    pg.Close();
    line.Stop();
    return scan;
}
