// bench_connect_scan.cpp - the connect scan of 254 absent stations with the
// program's own progress window: 508 tries of 502 ms are expected (255.0 s,
// target within 1 %), the bar stepped and the window painted at every
// station, and the window thread's processor time below 1 % of the scan.
// It runs on the display the environment names (QT_QPA_PLATFORM=offscreen
// for none).
#include <cstdio>

#include "bench/comm/bench_support.h"
#include "comm/gui/progress_dialog.h"
#include "gui/modules.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/module.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv);
    if (!ResModule().IsLoaded()) {
        std::fprintf(stderr, "bench_connect_scan: %s\n", ResModule().ErrorText().c_str());
        return 1;
    }
    ResetCommRecords();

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
    const AbsentScan scan = ScanAbsentStations(hooks, "bench_connect_scan");
    if (!scan.ran) return 1;

    const bool met = scan.OnTime() && steps == 254 && paints == 254 && lastBar == 254 && scan.cpuShare < 0.01 &&
                     scan.first == 0;
    std::printf("scan of 254 absent stations: %.2f s (expected %.1f s within 1 %%), %d steps, %d served paints, "
                "bar at %d, window-thread processor time %.3f %% (target < 1 %%)%s\n",
                scan.seconds, kAbsentScanSeconds, steps, paints, lastBar, scan.cpuShare * 100, met ? "" : "  MISSED");
    return met ? 0 : 1;
}
