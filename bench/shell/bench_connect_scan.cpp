// bench_connect_scan.cpp - the connect scan of 254 absent stations with the
// program's own progress window: 508 tries of 502 ms are expected (255.0 s,
// target within 1 %), the bar stepped and the window painted at every
// station, and the window thread's processor time below 1 % of the scan.
// It runs on the display the environment names (QT_QPA_PLATFORM=offscreen
// for none).
#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "comm/comm_pg.h"
#include "comm/gui/progress_dialog.h"
#include "comm/station_list.h"
#include "comm/transfers.h"
#include "gui/modules.h"
#include "tools/drive-emulator/emulator.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/module.h"

namespace {

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    ui::Application app(argc, argv);
    if (!ResModule().IsLoaded()) {
        std::fprintf(stderr, "bench_connect_scan: %s\n", ResModule().ErrorText().c_str());
        return 1;
    }
    ResetCommRecords();
    emu::EmulatorOptions nobody;
    nobody.stations = {};
    emu::DriveEmulator line(nobody);
    std::string error;
    if (!line.Start(error)) {
        std::fprintf(stderr, "bench_connect_scan: %s\n", error.c_str());
        return 1;
    }
    setenv("CVORVEN_COM1", line.Path().c_str(), 1);
    CommPg pg;
    if (!pg.Open(Connection.PortSettings).ok) return 1;

    StationListRecord list = AllStations();
    int steps = 0, paints = 0, lastBar = 0;
    TransferWindow window(nullptr);
    TransferHooks hooks = window.Hooks();
    const auto step = hooks.Step;
    hooks.Step = [&](const ProgressLine& l) {
        step(l);
        ++steps;
    };
    const auto carryOn = hooks.CarryOn;
    // CarryOn serves the window: its paint of the step just made.
    hooks.CarryOn = [&] {
        const bool go = carryOn();
        if (SPEEDDialog* p = window.Progress()) {
            lastBar = ui::Gauge(*p, kProgressBarControl).GetValue();
            ++paints;
        }
        return go;
    };
    int first = 0;
    const double cpu = ThreadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    ScanStations(pg, list, hooks, first);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpuShare = (ThreadCpuSeconds() - cpu) / seconds;
    pg.Close();
    line.Stop();

    const double expected = 508 * 0.502;
    const bool met = std::abs(seconds / expected - 1) <= 0.01 && steps == 254 && paints == 254 && lastBar == 254 &&
                     cpuShare < 0.01 && first == 0;
    std::printf("scan of 254 absent stations: %.2f s (expected %.1f s within 1 %%), %d steps, %d served paints, "
                "bar at %d, window-thread processor time %.3f %% (target < 1 %%)%s\n",
                seconds, expected, steps, paints, lastBar, cpuShare * 100, met ? "" : "  MISSED");
    return met ? 0 : 1;
}
