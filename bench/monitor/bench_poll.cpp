// bench_poll.cpp - the poll cycle on its 400 ms timer against emulated
// drives, with stand-in monitor windows: the ladder monitor of one station,
// the single-station window, and the multi-station window with 254 active
// stations showing a page of five. For each, at 38400 and 9600 bit/s:
//
//   the window thread's processor time per tick (target at 38400: at most
//   4 ms, 1 % of the 400 ms period), and
//   the ticks that end after the next one fell due (target at 38400: none;
//   at 9600 a page of five needs about 1.2 s of wire, so ticks are lost).
//
//   bench_poll [--ticks N]   (default 100 ticks a case)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bench/comm/bench_support.h"
#include "comm/comm_pg.h"
#include "document/mode_flags.h"
#include "document/poll_pause.h"
#include "document/records.h"
#include "monitor/monitor_sequences.h"
#include "monitor/monitor_windows.h"
#include "monitor/station_tables.h"
#include "tools/drive-emulator/emulator.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPeriod = std::chrono::milliseconds(400);

// Shows nothing; counts what would have been shown, so a failure is seen.
class QuietScreen : public MonitorScreen {
public:
    int dialogs = 0;
    void Beep() override {}
    int RunDialog(int) override { return ++dialogs, 1; }
    int AskContinue(int) override { return ++dialogs, 1; }
    void InfoBox(int, int) override { ++dialogs; }
    bool AskYesNo(int, int) override { return ++dialogs, true; }
    void ShowMessage(const char*, int) override { ++dialogs; }
    void ShowStation() override {}
    void ShowStatusString(StatusField, int) override {}
    void ShowStatusText(StatusField, const char*) override {}
    void OpenProgress(int, int) override {}
    void StepProgress() override {}
    void CloseProgress() override {}
    void SendEditor(unsigned) override {}
};

class SingleWindow : public MonitorWindows {
public:
    int Station() const override { return 1; }
};
class MultiWindow : public MonitorWindows {
public:
    int PageIndex() const override { return 0; }
};

enum class Kind { Ladder, Single, Multi };

struct Result {
    bool ran = false;
    double cpuPerTickMs = 0;
    double longestTickMs = 0;
    int late = 0;
    int dialogs = 0;
};

Result RunCase(Kind kind, int baud, int ticks) {
    Result result;
    emu::EmulatorOptions options;
    if (kind == Kind::Multi) {
        options.stations.clear();
        for (int s = 1; s <= kMaxStation; ++s) options.stations.push_back(s);
    }
    emu::DriveEmulator drives(options);
    if (!StartOnCom1(drives, "bench_poll")) return result;
    ResetCommRecords();
    ResetModeFlags();
    ResetMonitorRecords();
    ResetStationTables();
    Connection.PortSettings.BaudRate = baud;
    CommPg pg;
    if (!pg.Open(Connection.PortSettings).ok) {
        std::fprintf(stderr, "bench_poll: cannot open %s\n", drives.Path().c_str());
        return result;
    }
    Connection.Connected = 1;
    ModeFlags.MonitorActive = 1;
    DocumentState.DocIsLadder = kind == Kind::Ladder;
    SingleWindow single;
    MultiWindow multi;
    if (kind == Kind::Single) {
        OpenMonitorWindows.SingleMonitorWindow = &single;
        ModeFlags.SingleMonitorOpen = 1;
    }
    if (kind == Kind::Multi) {
        OpenMonitorWindows.MultiMonitorWindow = &multi;
        ModeFlags.MultiMonitorOpen = 1;
        for (int s = 1; s <= kMaxStation; ++s) MonitorTables.StationActive[s] = 1;
    }
    if (kind == Kind::Ladder) {
        // A timer shown in the value column: the longest ladder tick.
        ModeFlags.BlockBoxKind = 1;
        ModeFlags.BlockBoxNumber = 3;
    }

    QuietScreen screen;
    MonitorSequences sequences(pg, screen);
    const double cpu = ThreadCpuSeconds();
    Clock::time_point due = Clock::now();
    for (int t = 0; t < ticks; ++t) {
        // A tick that falls due while one runs is lost, as the timer's are.
        const Clock::time_point now = Clock::now();
        while (due + kPeriod <= now) due += kPeriod;
        if (due > now) std::this_thread::sleep_until(due);
        const Clock::time_point start = Clock::now();
        {
            PollPause pause;
            sequences.PollCycle();
        }
        const Clock::time_point end = Clock::now();
        const double ms = std::chrono::duration<double, std::milli>(end - start).count();
        if (ms > result.longestTickMs) result.longestTickMs = ms;
        due += kPeriod;
        if (end > due) ++result.late;
    }
    result.cpuPerTickMs = (ThreadCpuSeconds() - cpu) * 1000 / ticks;
    result.dialogs = screen.dialogs;
    result.ran = true;
    OpenMonitorWindows = {};
    pg.Close();
    drives.Stop();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    int ticks = 100;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--ticks") == 0 && i + 1 < argc) ticks = std::atoi(argv[++i]);
    const struct {
        Kind kind;
        const char* name;
    } kinds[] = {{Kind::Ladder, "ladder, 1 station"}, {Kind::Single, "single window, 1 station"},
                 {Kind::Multi, "multi window, 254 active, page of 5"}};
    bool ok = true;
    for (int baud : {38400, 9600}) {
        for (const auto& k : kinds) {
            const Result r = RunCase(k.kind, baud, ticks);
            if (!r.ran) return 2;
            const bool target = baud != 38400 || (r.cpuPerTickMs <= 4.0 && r.late == 0 && r.dialogs == 0);
            ok = ok && target;
            std::printf("%5d bit/s  %-36s cpu/tick %6.3f ms (<= 4)  longest tick %7.1f ms  late %3d/%d  dialogs %d%s\n", baud,
                        k.name, r.cpuPerTickMs, r.longestTickMs, r.late, ticks, r.dialogs,
                        baud == 38400 ? (target ? "  ok" : "  MISSED") : "");
        }
    }
    return ok ? 0 : 1;
}
