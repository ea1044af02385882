// bench_support.h - what the drive-link benchmarks share: a full program in
// the document and an emulated drive line that COM1 names.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "doc/records.h"
#include "tools/drive-emulator/emulator.h"

// A contact in every place and a coil on every line.
inline void FillFullProgram() {
    for (int line = 0; line < kProgramLines; ++line) {
        for (int k : {0, 3, 6}) LineCell(line, k) = 'I', LineCell(line, k + 1) = uint8_t('1' + line % 7);
        LineCell(line, 9) = kCoilPlain, LineCell(line, 10) = 'M', LineCell(line, 11) = uint8_t('1' + line % 9);
    }
}

// Starts the drives and points COM1 at them; false, with the reason on
// stderr under the name `program`, when there is no terminal to be had.
inline bool StartOnCom1(emu::DriveEmulator& drives, const char* program) {
    std::string error;
    if (!drives.Start(error)) {
        std::fprintf(stderr, "%s: %s\n", program, error.c_str());
        return false;
    }
    setenv("CVORVEN_COM1", drives.Path().c_str(), 1);
    return true;
}
