// Start-up of the program: from the entry to the first painted frame, with
// the splash wait left out (target < 300 ms), and the resident memory once
// the frame stands (target < 80 MB).
//
//   bench_shell_startup [runs]   starts itself `runs` times (default 10)
//                                and prints the median and the worst run.
// Each run is a fresh process, as a real start is; it runs on the display
// the environment names (QT_QPA_PLATFORM=offscreen for none).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "shell/app.h"
#include "shell/frame.h"
#include "ui/test_seam.h"

namespace {

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// One start, as the program's entry makes it, up to the painted frame.
int Child(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    if (!PrepareProgramStart()) return 1;
    MyFrame::SplashWait = std::chrono::milliseconds(0);
    MyApp app(argc, argv);
    app.InitMainWindow();
    if (!app.Frame()->Create()) return 1;
    app.Frame()->Show();
    // Grab paints what is pending: the frame as the screen first shows it.
    ui::test::Grab(*app.Frame());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.1f %ld\n", ms, ResidentKilobytes());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return Child(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    std::vector<double> times;
    std::vector<long> memory;
    for (int i = 0; i < runs; ++i) {
        const std::string command = "'" + std::string(argv[0]) + "' --child";
        FILE* p = popen(command.c_str(), "r");
        double ms = 0;
        long kb = 0;
        if (!p || std::fscanf(p, "%lf %ld", &ms, &kb) != 2) {
            std::fprintf(stderr, "run %d failed\n", i + 1);
            if (p) pclose(p);
            return 1;
        }
        pclose(p);
        times.push_back(ms);
        memory.push_back(kb);
    }
    std::sort(times.begin(), times.end());
    std::sort(memory.begin(), memory.end());
    std::printf("start to first painted frame: median %.1f ms, worst %.1f ms (target < 300 ms)\n",
                times[times.size() / 2], times.back());
    std::printf("resident memory after start:  median %.1f MB, worst %.1f MB (target < 80 MB)\n",
                memory[memory.size() / 2] / 1024.0, memory.back() / 1024.0);
    return 0;
}
