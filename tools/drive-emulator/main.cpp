// main.cpp - the drive-emulator program: emulated ORVEN drives on a
// pseudo-terminal for trying cvorven without a drive.
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <string_view>

#include "tools/drive-emulator/emulator.h"

namespace {

void PrintHelp() {
    std::printf(
        "usage: drive-emulator [options]\n"
        "Emulated ORVEN drives on a pseudo-terminal. Prints the terminal's path as its\n"
        "first line, then serves until SIGINT or SIGTERM, or until the end of standard\n"
        "input when that is a terminal or a pipe.\n"
        "Point cvorven's COM1 at it with CVORVEN_COM1=<path>.\n\n"
        "options:\n"
        "  --stations LIST    the stations that answer, e.g. 1,3,5-12 (1 to 254; default 1)\n"
        "  --model CODE       the model code register 0x0086 (default 1205, ORV-2P5)\n"
        "  --version N        the version register 0x0087, version times 100 (default 300)\n"
        "  --turnaround US    microseconds between a request's end and its reply (default 500)\n"
        "  --fault SPEC       misbehave: NAME[,station=N][,count=N][,delay=MS][,code=HEX]\n"
        "                     station 0 or none: any station; count -1 or none: every request\n"
        "  --help             this text\n\n"
        "faults:\n");
    for (const emu::FaultInfo& f : emu::kFaultTable)
        std::printf("  %-14s %s\n  %-14s cvorven shows: %s\n", f.name, f.effect, "", f.reports);
    std::printf(
        "\nReplies are paced at the bit rate the program sets on the line (start, data,\n"
        "parity and stop bits a character).\n");
}

// True only when the whole text is one number: "12x" stops at the x, and empty text or an overflow
// sets ec. After "12x" out already holds 12, so callers use it only on true.
bool ParseInt(std::string_view text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "1,3,5-12" to its stations; false when a part is not a number or range of 1..254.
bool ParseStations(std::string_view text, std::vector<int>& stations) {
    // The set drops duplicates and sorts, so "3,1,2-3" gives 1, 2, 3.
    std::set<int> set;
    while (!text.empty()) {
        const std::string_view part = text.substr(0, text.find(','));
        text = part.size() < text.size() ? text.substr(part.size() + 1) : std::string_view{};
        const std::size_t dash = part.find('-');
        int low = 0, high = 0;
        // Without a dash, substr takes the whole part and high equals low. "-5" fails here on its
        // empty low end, and "5-" fails below on its empty high end.
        if (!ParseInt(part.substr(0, dash), low)) return false;
        high = low;
        if (dash != std::string_view::npos && !ParseInt(part.substr(dash + 1), high)) return false;
        // With low <= high, these two bounds hold both ends within 1..254, and checking before the
        // loop keeps a huge range from being walked.
        if (low < 1 || high > 254 || low > high) return false;
        for (int s = low; s <= high; ++s) set.insert(s);
    }
    // The result replaces what the caller had, here the default station 1, and is written only
    // once every part has parsed.
    stations.assign(set.begin(), set.end());
    return !stations.empty();
}

// Returns the exit status, so main can report and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "drive-emulator: %s (see --help)\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    emu::EmulatorOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        }
        // Every option other than help takes a value, so an option in last place is refused here,
        // known or not.
        if (i + 1 >= argc) return Fail("missing value or unknown option: " + std::string(arg));
        const std::string_view value = argv[++i];
        // A number that does not parse or is out of range makes its branch's condition false, and
        // the chain runs on to the final else: "--model 70000" ends there as a bad value.
        int number = 0;
        if (arg == "--stations") {
            if (!ParseStations(value, options.stations)) return Fail("bad station list: " + std::string(value));
        } else if (arg == "--model" && ParseInt(value, number) && number >= 0 && number <= 0xFFFF) {
            options.drive.modelCode = number;
        } else if (arg == "--version" && ParseInt(value, number) && number >= 0 && number <= 0xFFFF) {
            options.drive.version = number;
        } else if (arg == "--turnaround" && ParseInt(value, number) && number >= 0) {
            options.turnaround = std::chrono::microseconds(number);
        } else if (arg == "--fault") {
            std::string error;
            const std::optional<emu::FaultRule> rule = emu::ParseFaultRule(value, error);
            if (!rule) return Fail(error);
            // Repeated --fault options add up, and their order counts: for each answered request
            // OnFrame applies the first rule that matches and still has a count.
            options.faults.push_back(*rule);
        } else {
            return Fail("bad option or value: " + std::string(arg) + " " + std::string(value));
        }
    }

    // The signals are taken through a descriptor, so every thread leaves them alone.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    // This must come before Start, because a new thread inherits the signal mask. A serving thread
    // with SIGINT unblocked could take the signal, and its default action would end the process
    // without Stop.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    const int signals = signalfd(-1, &stop, SFD_CLOEXEC);

    emu::DriveEmulator emulator(options);
    std::string error;
    // If signalfd failed, the short circuit keeps the emulator from being started at all.
    if (signals < 0 || !emulator.Start(error)) return Fail(signals < 0 ? std::strerror(errno) : error);
    std::printf("%s\n", emulator.Path().c_str());
    // Into a pipe or file stdout is block-buffered; without the flush, a script waiting for the
    // path would see nothing while the program runs.
    std::fflush(stdout);

    // The end of input ends the program only where input can end by a user's
    // act: a terminal or a pipe. Started in the background its input is
    // /dev/null, which ends at once.
    struct stat in {};
    const bool watchInput = isatty(STDIN_FILENO) || (fstat(STDIN_FILENO, &in) == 0 && S_ISFIFO(in.st_mode));
    for (;;) {
        // poll ignores an entry with a negative descriptor and leaves its revents 0, so unwatched
        // input never wakes the loop.
        pollfd fds[2] = {{signals, POLLIN, 0}, {watchInput ? STDIN_FILENO : -1, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // A signal's arrival is enough to stop, so the descriptor is not read.
        if (fds[0].revents) break;
        // Any event counts, not just POLLIN: a pipe whose writer has closed may report only
        // POLLHUP, and the read then returns 0. Input itself is read and dropped, or poll would
        // return at once again.
        if (fds[1].revents) {
            char buf[256];
            if (::read(STDIN_FILENO, buf, sizeof buf) <= 0) break;  // end of input
        }
    }
    // Joins the serving thread before the exit. The destructor's second Stop then finds no thread
    // to join and no descriptor left open.
    emulator.Stop();
    return 0;
}
