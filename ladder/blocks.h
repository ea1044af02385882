// blocks.h - the function blocks behind the coils T, C, G, H and F, stepped
// once per simulation tick from their records, their enable words (bit 0 set
// by the scan while the coil is powered), their contacts and the clock.
#pragma once

// A timer's first or second current value follows the clock of its time base
// (0 hundredths, 1 tenths, 2 seconds, 3 minutes); a reference of 0 counts as
// none taken, so the first call after a clear adds nothing.
void AccumulateTime(int timer);
void AccumulateSecondTime(int timer);

// One step of block n. A number outside the kind's blocks, or a mode, source,
// representation or time base outside its table, leaves the block as it is.
void SimTimer(int timer);              // T1-T8, modes 1-7
void SimCounter(int counter);          // C1-C4, modes 1-4
void SimAnalogCompare(int comparator); // G1-G4
void SimEncoderBlock(int block);       // H1-H6

// Steps the lowest-numbered control block whose coil is on: the direction into
// DriveStatusBits and the frequency command into V1. None on: both keep their
// last values.
void SimControlBlock();
