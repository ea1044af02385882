// emulator_fixture.h - a CommPg on COM1 pointed at an emulated drive on a pty,
// every record at its start value.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "comm/comm_pg.h"
#include "doc/mode_flags.h"
#include "tests/support/records_reset.h"
#include "tools/drive-emulator/emulator.h"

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
