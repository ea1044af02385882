// The emulated drives themselves: their answers, exceptions and broadcast,
// the fault settings, pacing at the line's bit rate, and the program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "tests/support/emulator_fixture.h"
#include "tools/drive-emulator/drive_model.h"
#include "tools/drive-emulator/faults.h"

namespace {

using namespace std::chrono_literals;
using emu::BuildFrame;
using emu::DriveModel;
using emu::DriveSettings;

// Tests the drive emulator at three levels. DriveModel is handed request frames directly and gives
// a reply frame or nothing; the fault table and its parser are checked on their own; the Pacing
// test goes through EmulatedLine and its pg to time a real exchange. The last part, built only
// with DRIVE_EMULATOR_PROGRAM, starts the program as a child process and watches its output, its
// exit status and the terminal it opens.
std::string Request(int station, int function, const std::vector<int>& bytes) { return BuildFrame(station, function, bytes); }

TEST(DriveModel, AnswersTheRegisterMap) {
    DriveModel m({1, 5}, {475, 289});
    // 475 is 0x01DB and 289 is 0x0121: the settings show up in registers 0x86 and 0x87, after the
    // byte count 4.
    EXPECT_EQ(m.Handle(Request(5, 0x03, {0x00, 0x86, 0x00, 0x02})), BuildFrame(5, 0x03, {4, 0x01, 0xDB, 0x01, 0x21}));
    // A write of several words, then the read of what it wrote.
    EXPECT_EQ(m.Handle(Request(1, 0x10, {0x02, 0x00, 0x00, 0x02, 0x04, 0x12, 0x34, 0xAB, 0xCD})),
              BuildFrame(1, 0x10, {0x02, 0x00, 0x00, 0x02}));
    EXPECT_EQ(m.Register(1, 0x0201), 0xABCD);
    EXPECT_EQ(m.Handle(Request(1, 0x06, {0x00, 0x98, 0x04, 0xD2})), Request(1, 0x06, {0x00, 0x98, 0x04, 0xD2}));
    EXPECT_EQ(m.Register(1, 0x0098), 1234);
    EXPECT_EQ(m.Handle(Request(1, 0x08, {0x00, 0x00, 0x5A, 0xA5})), Request(1, 0x08, {0x00, 0x00, 0x5A, 0xA5}));
}

// Each refusal with the drive's own code, so that the program shows its text.
TEST(DriveModel, RefusesWithTheDrivesExceptionCodes) {
    DriveModel m({1}, {});
    // A range is judged as a whole: 0x009F exists, but two words from there reach 0x00A0. The
    // write in the last row starts one register before the model code and is refused for what lies
    // behind its first word.
    const struct {
        const char* name;
        std::string request;
        int code;
    } table[] = {
        {"unknown function", Request(1, 0x04, {0, 0, 0, 1}), 0x51},
        {"other diagnostics", Request(1, 0x08, {0, 1, 0, 0}), 0x51},
        {"unknown register", Request(1, 0x03, {0x04, 0x00, 0, 1}), 0x52},
        {"a range that leaves the map", Request(1, 0x03, {0x00, 0x9F, 0, 2}), 0x52},
        {"write to no register", Request(1, 0x06, {0x01, 0x00, 0, 1}), 0x52},
        {"words written past the map", Request(1, 0x10, {0x00, 0x9F, 0, 2, 4, 0, 1, 0, 2}), 0x52},
        {"no words", Request(1, 0x03, {0, 0, 0, 0}), 0x53},
        {"more words than a reply holds", Request(1, 0x03, {0, 0, 0, 126}), 0x53},
        {"write of no words", Request(1, 0x10, {0x02, 0x00, 0, 0, 0}), 0x53},
        {"byte count off", Request(1, 0x10, {0x02, 0x00, 0, 1, 4, 0, 1}), 0x53},
        {"words short of the count", Request(1, 0x10, {0x02, 0x00, 0, 2, 4, 0, 1}), 0x53},
        {"a read one byte long", Request(1, 0x03, {0x00, 0x87, 0}), 0x53},
        {"model code written", Request(1, 0x06, {0x00, 0x86, 0, 1}), 0x55},
        {"version written among others", Request(1, 0x10, {0x00, 0x85, 0, 3, 6, 0, 1, 0, 2, 0, 3}), 0x55},
    };
    for (const auto& t : table) {
        const int function = std::stoi(t.request.substr(3, 2), nullptr, 16);
        EXPECT_EQ(m.Handle(t.request), emu::ExceptionFrame(1, function, t.code)) << t.name;
    }
    // A refused write changes nothing.
    EXPECT_EQ(m.Register(1, 0x0085), 0);
    // The refused three-word write from 0x85 began with a 1, so the 0 still there shows that
    // nothing is stored before the whole range is checked.
    EXPECT_EQ(m.Register(1, 0x0086), DriveSettings{}.modelCode);
    EXPECT_EQ(m.Register(1, 0x0087), DriveSettings{}.version);
}

TEST(DriveModel, IgnoresWhatIsNotForIt) {
    DriveModel m({1}, {});
    std::string badLrc = Request(1, 0x03, {0x00, 0x87, 0, 1});
    // Flips the last LRC digit, just before CR LF: 74 becomes 75.
    badLrc[badLrc.size() - 3] ^= 1;
    EXPECT_FALSE(m.Handle(badLrc));
    EXPECT_FALSE(m.Handle(Request(2, 0x03, {0x00, 0x87, 0, 1})));  // no such station
    EXPECT_FALSE(m.Handle(":0103\r\n"));
    EXPECT_FALSE(m.Handle(":01030087000G71\r\n"));
}

TEST(DriveModel, BroadcastActsOnEveryStationAndNeverAnswers) {
    DriveModel m({1, 2, 3}, {});
    // Station 0 is the broadcast address; the write is carried out but gets no reply, since
    // several drives would answer at once.
    EXPECT_FALSE(m.Handle(Request(0, 0x06, {0x03, 0x30, 0, 1})));
    EXPECT_FALSE(m.Handle(Request(0, 0x03, {0x03, 0x30, 0, 1})));
    for (int s : {1, 2, 3}) EXPECT_EQ(m.Register(s, 0x0330), 1) << s;
}

TEST(DriveModel, CommandRegistersAct) {
    DriveModel m({1}, {});
    m.SetRegister(1, 0x0200, 0x1234);
    m.SetRegister(1, 0x02FB, 0x1);
    m.SetRegister(1, 0x02FC, 0x7);
    m.Handle(Request(1, 0x06, {0x03, 0x31, 0, 1}));  // erase the program
    EXPECT_EQ(m.Register(1, 0x0200), 0);
    EXPECT_EQ(m.Register(1, 0x02FB), 0);
    EXPECT_EQ(m.Register(1, 0x02FC), 7);  // the bit image is not the program

    m.SetRegister(1, 0x0121, 14);  // a fault
    m.Handle(Request(1, 0x06, {0x01, 0x02, 0x17, 0x70}));  // 60.00 Hz
    // Run, reverse, fault reset, terminal S2 (bit 6) and relay R1 (bit 12).
    m.Handle(Request(1, 0x10, {0x01, 0x01, 0, 1, 2, 0x10, 0x4B}));
    // 0x104B sets bits 0, 1, 3, 6 and 12, so run and reverse show in the two low status bits.
    EXPECT_EQ(m.Register(1, 0x0120) & 3, 3);
    EXPECT_EQ(m.Register(1, 0x0121), 0);
    EXPECT_EQ(m.Register(1, 0x0122), 0x0402);
    EXPECT_EQ(m.Register(1, 0x0123), 6000);
    EXPECT_EQ(m.Register(1, 0x0124), 6000);
    // The fault reset bit clears itself once it has acted, so the command register does not hold
    // it.
    EXPECT_EQ(m.Register(1, 0x0101) & 8, 0);
}

TEST(Faults, TheTableNamesEachFaultOnce) {
    std::set<std::string> names;
    for (const emu::FaultInfo& f : emu::kFaultTable) {
        EXPECT_TRUE(names.insert(f.name).second) << f.name;
        // Two rows with the same fault would fail here, as InfoOf can return only one of their
        // names.
        EXPECT_EQ(emu::InfoOf(f.fault).name, f.name);
    }
}

TEST(Faults, ParseTheCommandLineForm) {
    std::string error;
    const auto rule = emu::ParseFaultRule("late,station=3,count=2,delay=900", error);
    ASSERT_TRUE(rule) << error;
    EXPECT_EQ(rule->fault, emu::Fault::LateReply);
    EXPECT_EQ(rule->station, 3);
    EXPECT_EQ(rule->count, 2);
    EXPECT_EQ(rule->delayMs, 900);
    // The code is read as hex, like the drive's own: 54 becomes 0x54. Without a count the rule
    // keeps -1.
    const auto exception = emu::ParseFaultRule("exception,code=54", error);
    ASSERT_TRUE(exception) << error;
    EXPECT_EQ(exception->exceptionCode, 0x54);
    EXPECT_EQ(exception->count, -1);
    // In order: unknown name, empty value, unknown key, station out of range, a count that is no
    // number, and a trailing comma.
    for (const char* bad : {"loud", "late,delay=", "late,when=3", "cut,station=300", "cut,count=x", "bad-lrc,station=2,"}) {
        EXPECT_FALSE(emu::ParseFaultRule(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

class Pacing : public EmulatedLine {};

// A reply cannot come sooner than its characters take on the line.
TEST_F(Pacing, RepliesTakeAtLeastTheirWireTime) {
    Connect({}, 9600);
    RegisterRequest = {0x0200, 10, {}};
    const auto took = Timed([&] { EXPECT_EQ(pg.ReadRegisters(), LinkOutcome::Good); });
    // The request has 17 characters and the ten-word reply 51: colon, 24 bytes as 48 digits, CR
    // LF. At 10 bits each that is about 70.8 ms. There is no upper bound, since a busy machine may
    // add any delay.
    const auto wire = std::chrono::microseconds((17 + 51) * 10 * 1'000'000LL / 9600);
    EXPECT_GE(took, wire);
}

#ifdef DRIVE_EMULATOR_PROGRAM
std::string RunProgram(const std::string& arguments, int& status) {
    std::string out;
    FILE* p = popen((std::string(DRIVE_EMULATOR_PROGRAM) + " " + arguments + " </dev/null 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    status = pclose(p);
    return out;
}

// The program started with `input` ("pipe" or a file) as its standard input.
struct Started {
    pid_t pid = -1;
    int out = -1;  // its standard output
    int in = -1;   // the write end of its input pipe, if any

    Started(const std::vector<std::string>& arguments, const char* input) {
        int outPipe[2], inPipe[2] = {-1, -1};
        // Close-on-exec matters: a child that inherited the write end of its own input pipe would
        // never see that input end. The copies made by dup2 do stay open.
        if (pipe2(outPipe, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
        if (std::string(input) == "pipe") {
            if (pipe2(inPipe, O_CLOEXEC) != 0) return;
            posix_spawn_file_actions_adddup2(&actions, inPipe[0], STDIN_FILENO);
        } else {
            posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input, O_RDONLY, 0);
        }
        std::vector<char*> argv{const_cast<char*>(DRIVE_EMULATOR_PROGRAM)};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // A failed spawn leaves pid undefined, so it is set back to -1, which the tests and the
        // destructor take as not running.
        if (posix_spawn(&pid, DRIVE_EMULATOR_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // Only the child may hold the write end now, or its exit would never show as end of
        // output.
        close(outPipe[1]);
        out = outPipe[0];
        if (inPipe[0] >= 0) close(inPipe[0]);
        in = inPipe[1];
    }
    ~Started() {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        for (int fd : {out, in})
            if (fd >= 0) close(fd);
    }

    // Its first line of output, waited for until the deadline.
    std::string FirstLine() {
        // Read byte by byte so that nothing after the line is taken. The five seconds apply to
        // each byte, not to the line.
        std::string line;
        char c;
        while (WaitReadable(out, 5s) && read(out, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
    // Its exit status once it ended (its output closed) before the deadline, else -1.
    int Ended() {
        char buf[256];
        while (WaitReadable(out, 5s))
            if (read(out, buf, sizeof buf) <= 0) {
                int status = 0;
                // Blocks until the exit is collected. The value is a raw wait status: 0 only for a
                // normal exit with code 0, so death by a signal is not 0.
                waitpid(pid, &status, 0);
                // Already collected, so the destructor must not wait for or kill a number the
                // system may reuse.
                pid = -1;
                return status;
            }
        return -1;
    }
    static bool WaitReadable(int fd, std::chrono::milliseconds deadline) {
        pollfd p{fd, POLLIN, 0};
        // A hang-up counts as readable too, so the end of the output also wakes the caller.
        return poll(&p, 1, int(deadline.count())) == 1;
    }
};

TEST(Program, EndsWithTheEndOfAPipedInput) {
    Started program({"--stations", "1,3,5-12", "--fault", "late,delay=900"}, "pipe");
    ASSERT_GT(program.pid, 0);
    EXPECT_EQ(program.FirstLine().rfind("/dev/pts/", 0), 0u);
    close(program.in);
    // Keeps the destructor from closing the same number a second time.
    program.in = -1;
    EXPECT_EQ(program.Ended(), 0);
}

// Started in the background from a script, its input is /dev/null: it serves
// on until it is told to stop.
TEST(Program, ServesOnWhenItsInputIsNoTerminalOrPipe) {
    Started program({"--stations", "3"}, "/dev/null");
    ASSERT_GT(program.pid, 0);
    const std::string path = program.FirstLine();
    ASSERT_EQ(path.rfind("/dev/pts/", 0), 0u) << path;
    const int line = open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(line, 0) << std::strerror(errno);
    termios t{};
    tcgetattr(line, &t);
    // In raw mode the terminal neither echoes nor translates CR and LF, so what is read is what
    // the program wrote.
    cfmakeraw(&t);
    tcsetattr(line, TCSANOW, &t);
    const std::string probe = BuildFrame(3, 0x08, {0, 0, 0x12, 0x34});
    ASSERT_EQ(write(line, probe.data(), probe.size()), ssize_t(probe.size()));
    std::string echo;
    char c;
    while (echo.size() < probe.size() && Started::WaitReadable(line, 5s) && read(line, &c, 1) == 1) echo += c;
    EXPECT_EQ(echo, probe);
    close(line);
    kill(program.pid, SIGTERM);
    // 0 shows that the program handles SIGTERM and ends by itself; the default action would give a
    // signal status.
    EXPECT_EQ(program.Ended(), 0);
}

TEST(Program, HelpListsEveryOptionAndFault) {
    int status = -1;
    const std::string out = RunProgram("--help", status);
    EXPECT_EQ(status, 0);
    for (const char* option : {"--stations", "--model", "--version", "--turnaround", "--fault", "--help"})
        EXPECT_NE(out.find(option), std::string::npos) << option;
    for (const emu::FaultInfo& f : emu::kFaultTable) EXPECT_NE(out.find(f.name), std::string::npos) << f.name;
}

TEST(Program, RefusesWhatItDoesNotKnow) {
    int status = -1;
    for (const char* bad : {"--stations 0", "--stations 3-1", "--fault loud", "--speed 9600", "--model"}) {
        const std::string out = RunProgram(bad, status);
        EXPECT_NE(status, 0) << bad;
        EXPECT_NE(out.find("drive-emulator:"), std::string::npos) << out;
    }
}
#endif

}  // namespace
