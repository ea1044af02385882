// emulator_fixture.h - emulated drives on a pty that COM1 names, and a CommPg
// on COM1 pointed at them, every record at its start value.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "comm/comm_pg.h"
#include "document/mode_flags.h"
#include "tests/support/records_reset.h"
#include "tools/drive-emulator/emulator.h"

// The drives for as long as this lives: COM1 names their terminal.
class DrivesOnCom1 {
public:
    explicit DrivesOnCom1(emu::EmulatorOptions options) : drives_(std::move(options)) {}
    ~DrivesOnCom1() {
        drives_.Stop();
        unsetenv("CVORVEN_COM1");
    }
    DrivesOnCom1(const DrivesOnCom1&) = delete;
    DrivesOnCom1& operator=(const DrivesOnCom1&) = delete;

    bool Start(std::string& error) {
        if (!drives_.Start(error)) return false;
        setenv("CVORVEN_COM1", drives_.Path().c_str(), 1);
        return true;
    }
    emu::DriveEmulator& operator*() { return drives_; }
    emu::DriveEmulator* operator->() { return &drives_; }

private:
    emu::DriveEmulator drives_;
};

// The frames among `frames` for `station` ("03", "08", "10"... as
// `function`; nullptr: every function).
inline int FramesFor(const std::vector<std::string>& frames, int station, const char* function = nullptr) {
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, ":%02X%s", station, function ? function : "");
    int n = 0;
    for (const std::string& r : frames)
        if (r.rfind(prefix, 0) == 0) ++n;
    return n;
}

// The frames the drives received for `station`, as FramesFor counts them.
inline int FramesSeen(emu::DriveEmulator& e, int station, const char* function = nullptr) {
    return FramesFor(e.Requests(), station, function);
}

class EmulatedLine : public ::testing::Test {
protected:
    using Clock = std::chrono::steady_clock;

    void SetUp() override { ResetAllRecords(); }

    // Starts the drives and opens COM1 on them at `baud`.
    void Connect(emu::EmulatorOptions options = {}, int baud = 38400) {
        ResetCommRecords();
        ResetModeFlags();
        emulator = std::make_unique<emu::DriveEmulator>(std::move(options));
        std::string error;
        ASSERT_TRUE(emulator->Start(error)) << error;
        setenv("CVORVEN_COM1", emulator->Path().c_str(), 1);
        Connection.PortSettings.BaudRate = baud;
        const PortOpenResult r = pg.Open(Connection.PortSettings);
        ASSERT_TRUE(r.ok) << r.devicePath << ": " << r.error;
    }
    void TearDown() override {
        pg.Close();
        if (emulator) emulator->Stop();
        unsetenv("CVORVEN_COM1");
    }

    // Runs one request and tells how long it took.
    template <class F>
    std::chrono::milliseconds Timed(F&& f) {
        const auto start = Clock::now();
        f();
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    }

    CommPg pg;
    std::unique_ptr<emu::DriveEmulator> emulator;
};
