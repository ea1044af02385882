// ladder_lines.h - what the benchmarks' ladder documents share: a program
// line written from its contacts and its coil as the cells hold them.
#pragma once

#include <cstdint>

#include "document/records.h"

// Program line `line` from six characters (letter and number of each of
// the three contacts) and three (coil mode, letter and number).
inline void PutProgramLine(int line, const char* contacts, const char* coil) {
    for (int k = 0; k < 3; ++k) {
        LineCell(line, 3 * k) = uint8_t(contacts[2 * k]);
        LineCell(line, 3 * k + 1) = uint8_t(contacts[2 * k + 1]);
    }
    for (int k = 0; k < 3; ++k) LineCell(line, 9 + k) = uint8_t(coil[k]);
}
