// ladder_fixture.h - a clean ladder document and simulation state, and a short
// way of writing program lines for the ladder model's suites.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "ladder/rows.h"
#include "ladder/scan.h"
#include "ladder/sim_state.h"
#include "ladder/tick.h"
#include "document/function_blocks.h"
#include "document/mode_flags.h"
#include "document/records.h"
#include "tests/support/records_reset.h"

class LadderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllRecords();
        // What the editor's reset leaves: every cell blank, no links.
        std::memset(Ladder.LadderCells + 1, ' ', kLadderCellCount);
        std::memset(Ladder.LadderLinkFlags, 0, sizeof Ladder.LadderLinkFlags);
        DocumentState.DocIsLadder = 1;
        ClearSimulationState();
    }

public:
    // Writes one program line: three contacts and a coil, separated by blanks.
    // A contact is its two cells ("I1", "q2", "--" for a short, "__" for none);
    // the coil is "Q1" (plain), "S/M1" (set), "R/M1" (reset), "P/Q1" (toggle),
    // "#/Q1" (an unknown mode byte) or "__" for none.
    static void Line(int line, std::string_view text) {
        auto cell = [](char c) { return uint8_t(c == '_' ? ' ' : c); };
        for (int c = 0; c < 3; ++c) {
            LineCell(line, 3 * c) = cell(text[3 * c]);
            LineCell(line, 3 * c + 1) = cell(text[3 * c + 1]);
        }
        std::string_view coil = text.substr(9);
        uint8_t mode = kCoilPlain;
        if (coil.size() == 4) {
            switch (coil[0]) {
            case 'S': mode = kCoilSet; break;
            case 'R': mode = kCoilReset; break;
            case 'P': mode = kCoilToggle; break;
            default: mode = uint8_t(coil[0]); break;
            }
            coil = coil.substr(2);
        }
        LineCell(line, 9) = coil == "__" ? ' ' : mode;
        LineCell(line, 10) = cell(coil[0]);
        LineCell(line, 11) = cell(coil[1]);
    }

    // Joins junction j (1..3) of a line to the line above, as the editor does.
    static void Join(int line, int junction) { LineLink(line, 3 * junction - 1) = kLinkUp; }

    // Starts a simulation run as the simulate command does.
    static void StartRun() {
        ModeFlags.Simulating = 1;
        ModeFlags.LadderRunning = 1;
        ModeFlags.MonitorActive = 0;
        ClearSimulationState();
        ClearAnalogValues();
        PreloadCounters();
    }

    // Inputs I1..I7 from bits 0..6.
    static void SetInputs(unsigned mask) {
        for (int n = 1; n <= 7; ++n) Simulation.DeviceStates[kInputRow][n] = (mask >> (n - 1)) & 1;
    }

    // Whether a device named like "Q1", "MF", "T3" or "F2" is on.
    static bool On(std::string_view device) { return DeviceIsOn(uint8_t(device[0]), uint8_t(device[1])); }
};
