// bench_monitor_windows.cpp - the 400 ms monitor tick through the client with
// the real monitor windows: the multi-station window over 254 active stations
// (a page of five polled) and the single-station window, 100 ticks each at
// 38400 bit/s against emulated drives. Targets: the window thread's
// processor time at most 4 ms a tick (1 % of 400 ms), the windows' paint
// included, and no tick late (each cycle done within its 400 ms).
// It runs on the display the environment names (QT_QPA_PLATFORM=offscreen
// for none).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "bench/comm/bench_support.h"
#include "comm/records.h"
#include "document/channels.h"
#include "document/mode_flags.h"
#include "document/records.h"
#include "monitor/gui/monitor_inv_dialog.h"
#include "monitor/gui/monitor_minv_dialog.h"
#include "shell/app.h"
#include "shell/frame.h"
#include "tools/drive-emulator/emulator.h"
#include "ui/messaging.h"
#include "ui/timer.h"
#include "ui/test_seam.h"

namespace {

constexpr int kTicks = 100;
constexpr double kTickSeconds = 0.4;

struct Ticks {
    double cpuMs = 0;     // mean per tick
    double worstMs = 0;   // the worst tick's processor time
    double wallMs = 0;    // the slowest cycle
    double meanWallMs = 0;
    int late = 0;
};

// What the poll timer does on a tick, the paints it causes served after it.
Ticks RunTicks(MyEditClient& client) {
    Ticks t;
    std::vector<double> cpu;
    for (int i = 0; i < kTicks; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const double c0 = ThreadCpuSeconds();
        client.PollCycle();
        client.SendEditor(EditorCmdTick);
        ui::test::ProcessEvents();
        cpu.push_back((ThreadCpuSeconds() - c0) * 1000);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        t.wallMs = std::max(t.wallMs, wall * 1000);
        t.meanWallMs += wall * 1000 / kTicks;
        if (wall > kTickSeconds) ++t.late;
    }
    t.cpuMs = std::accumulate(cpu.begin(), cpu.end(), 0.0) / cpu.size();
    t.worstMs = *std::max_element(cpu.begin(), cpu.end());
    return t;
}

bool Report(const char* what, const Ticks& t) {
    const bool met = t.cpuMs <= 4.0 && t.late == 0;
    std::printf("%s: window-thread processor time %.2f ms a tick (worst %.2f; target <= 4 ms), cycle %.0f ms "
                "(slowest %.0f), %d of %d late (target 0)%s\n",
                what, t.cpuMs, t.worstMs, t.meanWallMs, t.wallMs, t.late, kTicks, met ? "" : "  MISSED");
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    if (!PrepareProgramStart()) return 1;
    MyFrame::SplashWait = std::chrono::milliseconds(0);
    MyApp app(argc, argv);
    app.InitMainWindow();
    if (!app.Frame()->Create()) return 1;
    app.Frame()->Show();
    MyEditClient& client = app.Frame()->Client();
    DocumentState.DocIsLadder = 0;
    client.InitNewDocument();
    if (EditorWindow) WindowHandles.ActiveChildHwnd = EditorWindow->GetHandle();
    // The ticks are this program's own, one at a time: the client's timer
    // would add cycles of its own while the paints are served.
    client.KillTimer(ui::PollTimer);

    emu::EmulatorOptions options;
    for (int s = 1; s <= kMaxStation; ++s) options.stations.push_back(s);
    emu::DriveEmulator drives(options);
    std::string error;
    if (!drives.Start(error)) {
        std::fprintf(stderr, "bench_monitor_windows: %s\n", error.c_str());
        return 1;
    }
    setenv("CVORVEN_COM1", drives.Path().c_str(), 1);
    Connection.PortSettings.BaudRate = 38400;
    if (!client.Pg().Open(Connection.PortSettings).ok) return 1;
    Connection.Connected = 1;

    StationListRecord& list = Connection.StationList;
    list = {};
    list.StationCount = kMaxStation;
    for (int s = 1; s <= kMaxStation; ++s) list.StationNumbers[s] = s;
    client.MonitorAllInverters();
    auto* multi = dynamic_cast<MonitorMINVDialog*>(client.MonitorWindow());
    if (!multi || !ModeFlags.MonitorActive) return 1;
    const bool multiMet = Report("multi-station window, 254 active, a page of five", RunTicks(client));
    multi->CmCancel();
    ui::test::ProcessEvents();

    Connection.CurrentStation = 1;
    client.MonitorInverter();
    if (!dynamic_cast<MonitorINVDialog*>(client.MonitorWindow()) || !ModeFlags.MonitorActive) return 1;
    const bool singleMet = Report("single-station window, 1 station", RunTicks(client));

    client.Pg().Close();
    drives.Stop();
    return multiMet && singleMet ? 0 : 1;
}
