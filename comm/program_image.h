// program_image.h - the drive's program image: the ladder program and the
// function blocks in holding registers 512 to 763, and their exact conversion
// to and from the document records. Pure: the read and write commands send
// the requests, these functions turn words into records and back.
#pragma once

#include <cstdint>
#include <vector>

#include "document/function_blocks.h"

enum class ImageModule { Ladder, Timers, Counters, AnalogCompare, EncoderCompare, ControlBlocks };

// One request of a program transfer: block `block` (from 1) of a module, its
// first register, the words a read takes and the words a write sends (the
// first ones of the block; the others are the drive's own and are ignored).
struct ImageBlock {
    ImageModule module;
    int block;
    int address;
    int readWords;
    int writeWords;
};

inline constexpr int kImageFirstRegister = 512;
inline constexpr int kImageRegisterCount = 252;  // 512..763
inline constexpr int kLadderGroups = 10;         // four program lines each

// H1-H4 below version 290 (2.90), H1-H6 from it on.
int EncoderComparatorCount(int driveVersion);
// The blocks of one module, and of a whole transfer in the drive's order:
// ladder groups, timers, counters, analog comparators, encoder comparators,
// control blocks. (The transfers read the frequency limits, registers 24-25,
// between the counters and the analog comparators.)
std::vector<ImageBlock> ImageModuleBlocks(ImageModule module, int driveVersion);
std::vector<ImageBlock> ProgramImageBlocks(int driveVersion);
BlockKind BlockKindOf(ImageModule module);  // not for Ladder

// The program as the conversions see it: cells and link flags indexed from 1
// like LadderCells (at least 482 bytes), and the five block tables.
struct ProgramRecords {
    uint8_t* cells;
    uint8_t* links;
    FunctionBlockTablesRecord* tables;
};
ProgramRecords DocumentProgram();  // the document's own records

// Reading: the words the drive gave for `block` (readWords of them) into the
// records. `upperLimit` is parameter 3-00 (0.01 Hz) of the drive, which scales
// the analog references in hertz. Values that do not fit a field are clamped
// to the field's range; the link bit that would join a line past line 40 is
// ignored. Ladder cells get blank junctions and link flags 3 or 0.
void DecodeImageBlock(const ImageBlock& block, const int* words, const ProgramRecords& to, int upperLimit);
// Writing: the writeWords words of `block` from the records, each 0..65535.
// A junction joins its line to the line above when its cell holds the glyph
// 1 or 9. An upper limit of 0 sends 0 for a reference in hertz.
void EncodeImageBlock(const ImageBlock& block, const ProgramRecords& from, int upperLimit, int* words);

// The range a comparator limit of a source (1..7) and representation may take
// in a record.
struct ValueRange {
    int low;
    int high;
};
ValueRange AnalogLimitRange(int source, int representation);
