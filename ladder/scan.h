// scan.h - one scan of the 40 program lines against the simulated device
// states: contacts column by column, vertical links, then the coil stage.
#pragma once

#include <cstdint>

// The power of four lines joined by their vertical links. Bits 6, 5 and 4 of
// the code join the second line to the first, the third to the second and the
// fourth to the third; bits 3..0 are the power of the first to the fourth
// line. The result has the bit of every line whose group holds a powered line.
uint8_t JoinLinkedLines(uint8_t code);

// Whether a contact reference (letter and number digit, as the block records
// and the ladder cells hold them) is on. Upper-case I Q M T C G H F are on when
// the device is on, lower case when it is off; a blank, an edge letter, any
// other letter or a number outside the device's range reads as off.
bool DeviceIsOn(uint8_t letter, uint8_t number);

// One scan. While a monitor runs (MonitorActive) the coil stage is skipped, so
// only the edge-contact memories change.
void ScanLadder();

// UsedCounters from the C coils of the program; every counter without a coil
// turns off. The last step of a scan with a coil stage.
void ClearUnusedCounters();

// At the start of a run: a counter that counts down and is not held in reset
// starts at its preset.
void PreloadCounters();
