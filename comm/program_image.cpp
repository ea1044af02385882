// program_image.cpp - ladder groups and function blocks to and from the drive's registers.
#include "comm/program_image.h"

#include <algorithm>

#include "comm/codes.h"
#include "document/records.h"

namespace {

// The value is clamped in 64 bits before the cast, so a large product from the analog scaling
// stops at the bound instead of wrapping into the valid range.
int Clamp(int64_t v, int low, int high) { return int(std::clamp<int64_t>(v, low, high)); }
int ClampWord(int64_t v) { return Clamp(v, 0, 0xFFFF); }

// Data byte j (from 1) of a run of words: the high byte of word (j + 1) / 2 when j is odd.
int DataByte(const int* words, int j) {
    // The mask keeps the 16 register bits, so a negative int gives the same bytes as its unsigned
    // word. Bytes 9 and 10 both come from words[4], the high byte first.
    const int w = words[(j - 1) / 2] & 0xFFFF;
    return j % 2 ? w >> 8 : w & 0xFF;
}

// A contact takes two adjacent record bytes, the letter at `at` and the number after it, and packs
// into one byte of a drive word. SetContact is the way back.
int ContactCode(const FunctionBlockRecord& r, int at) { return EncodeContactText(char(r.bytes[at]), char(r.bytes[at + 1])); }
void SetContact(FunctionBlockRecord& r, int at, int code) {
    const ContactRef c = DecodeContactCode(uint8_t(code));
    r.bytes[at] = uint8_t(c.letter);
    r.bytes[at + 1] = uint8_t(c.number);
}
int HighNibble(uint8_t b) { return b >> 4; }
int LowNibble(uint8_t b) { return b & 15; }

// ---- ladder groups ----------------------------------------------------------

constexpr int kContactCell[3] = {0, 3, 6};
// Each junction cell follows the letter and number of a contact: cells 0 and 1 are the first
// contact, 2 its junction, and so on; cells 9 to 11 hold the coil.
constexpr int kJunctionCell[3] = {2, 5, 8};

// Both line and k count from 0 while the arrays are used from 1, so the first cell of the program
// has index 1.
int CellIndex(int line, int k) { return 1 + kCellsPerLine * line + k; }

void DecodeLadder(int group, const int* words, const ProgramRecords& to) {
    const int first = 4 * (group - 1);  // program line of line 1 of the group, from 0
    for (int c = 0; c < 4; ++c) {
        const int line = first + c;
        // Junction links are skipped because those of the group's first line may already hold what
        // the previous group decoded; clearing them here would lose that join.
        for (int k = 0; k < kCellsPerLine; ++k)
            if (k != 2 && k != 5 && k != 8) to.links[CellIndex(line, k)] = 0;
        for (int n = 0; n < 3; ++n) {
            const ContactRef contact = DecodeContactCode(uint8_t(DataByte(words, 1 + c + 4 * n)));
            to.cells[CellIndex(line, kContactCell[n])] = uint8_t(contact.letter);
            to.cells[CellIndex(line, kContactCell[n] + 1)] = uint8_t(contact.number);
            to.cells[CellIndex(line, kJunctionCell[n])] = ' ';
        }
        const CoilRef coil = DecodeCoilCode(uint8_t(DataByte(words, 13 + c)));
        to.cells[CellIndex(line, 9)] = coil.mode;
        to.cells[CellIndex(line, 10)] = uint8_t(coil.letter);
        to.cells[CellIndex(line, 11)] = uint8_t(coil.number);
    }
    // No earlier group sets these flags, and the top line of the program has no line above it to
    // join.
    if (group == 1)
        for (int n = 0; n < 3; ++n) to.links[CellIndex(0, kJunctionCell[n])] = 0;
    for (int n = 0; n < 3; ++n) {
        const int digit = DataByte(words, 17 + n) >> 4;
        // Bit k joins line k + 2 of the group to the line above; bit 3 of the
        // last group would reach past line 40 and is ignored.
        for (int k = 0; k < 4; ++k) {
            const int line = first + k + 1;
            if (line >= kProgramLines) break;
            to.links[CellIndex(line, kJunctionCell[n])] = (digit >> k) & 1 ? kLinkUp : 0;
        }
    }
}

// Uses the byte layout of DecodeLadder, but takes the junctions from the glyphs in cells and does
// not look at links. A group fresh from DecodeLadder has blank junction cells and encodes without
// joins until glyphs are put there.
void EncodeLadder(int group, const ProgramRecords& from, int* words) {
    // Index 0 is unused so that the byte numbers match those of DataByte. Byte 20 is not filled
    // and goes out as 0.
    uint8_t bytes[21] = {};
    const int first = 4 * (group - 1);
    for (int c = 0; c < 4; ++c) {
        const int line = first + c;
        for (int n = 0; n < 3; ++n)
            bytes[1 + c + 4 * n] = EncodeContactText(char(from.cells[CellIndex(line, kContactCell[n])]),
                                                     char(from.cells[CellIndex(line, kContactCell[n] + 1)]));
        bytes[13 + c] = EncodeCoilText(from.cells[CellIndex(line, 9)], char(from.cells[CellIndex(line, 10)]),
                                       char(from.cells[CellIndex(line, 11)]));
    }
    for (int n = 0; n < 3; ++n) {
        int digit = 0;
        for (int k = 0; k < 4; ++k) {
            const int line = first + k + 1;
            if (line >= kProgramLines) break;
            const uint8_t glyph = from.cells[CellIndex(line, kJunctionCell[n])];
            if (glyph == 1 || glyph == 9) digit |= 1 << k;
        }
        bytes[17 + n] = uint8_t(digit << 4);
    }
    for (int w = 0; w < 10; ++w) words[w] = bytes[2 * w + 1] << 8 | bytes[2 * w + 2];
}

// ---- analog references --------------------------------------------------------

// Drive word D from record value R, and back; integer arithmetic, truncating.
int64_t AnalogToDrive(int source, int representation, int64_t r, int upperLimit) {
    // The representation decides the scale for these sources. In representation 2 with an upper
    // limit of 6000, 3000 becomes 500; 3001 also becomes 500 and reads back as 3000, so low digits
    // can be lost on a round trip.
    if (source >= 3 && source <= 5) {
        switch (representation) {
            case 0: return r * 1000 / 1000;
            case 1: return r * 1000 / 2000;
            case 2: return upperLimit > 0 ? r * 1000 / upperLimit : 0;
            case 3: return r / 10;
            default: return r;
        }
    }
    if (source == 6 || source == 7) return r / 10;
    return r;
}

// The products need 64 bits: a word of 65535 times an upper limit of 40000 is 2621400000, too
// large for a 32-bit int. The result may lie outside the record's range, so DecodeBlock clamps it.
int64_t AnalogFromDrive(int source, int representation, int64_t d, int upperLimit) {
    if (source >= 3 && source <= 5) {
        switch (representation) {
            case 0: return d * 1000 / 1000;
            case 1: return d * 2000 / 1000;
            case 2: return d * std::max(upperLimit, 0) / 1000;
            case 3: return d * 10;
            default: return d;
        }
    }
    if (source == 6 || source == 7) return d * 10;
    return d;
}

// ---- function blocks ----------------------------------------------------------

void DecodeBlock(ImageModule module, const int* w, FunctionBlockRecord& r, int upperLimit) {
    // Nothing clears the record first, so bytes that a case does not set keep what they held.
    switch (module) {
        case ImageModule::Timers: {
            const int v = (w[0] >> 12) & 15;
            // The code sits in the high nibble of byte 1, hence the factor 16. A 0 from the drive
            // is stored as 1, and 8 to 15 as 7.
            r.bytes[1] = uint8_t(16 * Clamp((w[0] >> 8) & 15, 1, 7));
            SetContact(r, 6, w[0] & 0xFF);
            // The top four bits of the word are two 2-bit fields that become the two nibbles of
            // byte 8: v = 9 splits into 2 and 1 and is stored as 0x21.
            r.bytes[8] = uint8_t((v >> 2) * 16 + (v & 3));
            // Four BCD digits hold at most 9999, so a larger word is cut to that before packing.
            PackBcd4(r.bytes + 2, Clamp(w[1], 0, 9999));
            PackBcd4(r.bytes + 4, Clamp(w[2], 0, 9999));
            break;
        }
        case ImageModule::Counters:
            r.bytes[1] = uint8_t(16 * Clamp(w[0] & 15, 1, 4));
            SetContact(r, 4, (w[1] >> 8) & 0xFF);
            SetContact(r, 6, w[1] & 0xFF);
            PackBcd4(r.bytes + 2, Clamp(w[2], 0, 9999));
            break;
        case ImageModule::AnalogCompare: {
            // The view works on r itself, so its setters change the caller's record.
            AnalogCompareRecord g(r);
            // Source and representation are clamped before use because they choose both the scale
            // and the range of the two limits below.
            const int source = Clamp(w[0] & 15, 1, 7);
            const int representation = Clamp((w[0] >> 4) & 15, 0, 3);
            g.setMode(Clamp((w[0] >> 8) & 15, 1, 3));
            g.setSource(source);
            g.setRepresentation(representation);
            const ValueRange range = AnalogLimitRange(source, representation);
            // The range is in record units, so the clamp comes after the scaling. For source 3 and
            // representation 1, a word of 1200 becomes 2400 and is stored as 2000.
            g.setUpperLimit(Clamp(AnalogFromDrive(source, representation, w[1] & 0xFFFF, upperLimit), range.low, range.high));
            g.setLowerLimit(Clamp(AnalogFromDrive(source, representation, w[2] & 0xFFFF, upperLimit), range.low, range.high));
            break;
        }
        case ImageModule::EncoderCompare: {
            EncoderCompareRecord h(r);
            r.bytes[1] = uint8_t(16 * Clamp(w[0] & 15, 0, 1));
            SetContact(r, 6, (w[1] >> 8) & 0xFF);
            SetContact(r, 8, w[1] & 0xFF);
            h.setDivisor(Clamp(w[2] & 0xFFFF, 1, 0xFFFF));  // C = 0 would divide by zero
            h.setCompareValue(w[3] & 0xFFFF);
            break;
        }
        case ImageModule::ControlBlocks: {
            ControlBlockRecord f(r);
            f.setSetFrequencySource(Clamp((w[0] >> 8) & 15, 0, 2));
            f.setSegmentFrequencySource(Clamp(w[0] & 15, 0, 2));
            // The high byte goes to the later position here, unlike in the counter and encoder
            // blocks. EncodeBlock has the same order, and the two must agree.
            SetContact(r, 12, (w[1] >> 8) & 0xFF);
            SetContact(r, 10, w[1] & 0xFF);
            f.setAccelTime(Clamp(w[2] & 0xFFFF, 1, 36000));
            f.setDecelTime(Clamp(w[3] & 0xFFFF, 1, 36000));
            f.setSetFrequency(Clamp(w[4] & 0xFFFF, 0, kMaxFrequency));
            f.setSegmentFrequency(Clamp(w[5] & 0xFFFF, 0, kMaxFrequency));
            break;
        }
        case ImageModule::Ladder: break;
    }
}

// For a function block this fills exactly the writeWords words that kLayouts gives its module, so
// a change to one needs a change to the other. Codes and values are clamped to the same bounds as
// in DecodeBlock.
void EncodeBlock(ImageModule module, const FunctionBlockRecord& record, int* w, int upperLimit) {
    // The views only read here; they take a mutable record.
    FunctionBlockRecord r = record;
    switch (module) {
        case ImageModule::Timers: {
            // Each half has to fit two bits or it would spill over in the word. With 2 and 1 in
            // byte 8, 3 in the high nibble of byte 1 and contact code 5, w[0] is 0x9305.
            const int base = Clamp(LowNibble(r.bytes[8]), 0, 3), second = Clamp(HighNibble(r.bytes[8]), 0, 3);
            w[0] = (4 * second + base) << 12 | Clamp(HighNibble(r.bytes[1]), 1, 7) << 8 | ContactCode(r, 6);
            w[1] = Clamp(UnpackBcd4(r.bytes + 2), 0, 9999);
            w[2] = Clamp(UnpackBcd4(r.bytes + 4), 0, 9999);
            break;
        }
        case ImageModule::Counters:
            w[0] = Clamp(HighNibble(r.bytes[1]), 1, 4);
            w[1] = ContactCode(r, 4) << 8 | ContactCode(r, 6);
            w[2] = Clamp(UnpackBcd4(r.bytes + 2), 0, 9999);
            break;
        case ImageModule::AnalogCompare: {
            AnalogCompareRecord g(r);
            const int source = Clamp(g.source(), 1, 7), representation = Clamp(g.representation(), 0, 3);
            const ValueRange range = AnalogLimitRange(source, representation);
            w[0] = Clamp(g.mode(), 1, 3) << 8 | representation << 4 | source;
            // The record value is limited first, then scaled, then limited to a register. The last
            // step matters for a small upper limit: in representation 2, 100 with an upper limit
            // of 1 scales to 100000 and is sent as 65535.
            w[1] = ClampWord(AnalogToDrive(source, representation, Clamp(g.upperLimit(), range.low, range.high), upperLimit));
            w[2] = ClampWord(AnalogToDrive(source, representation, Clamp(g.lowerLimit(), range.low, range.high), upperLimit));
            break;
        }
        case ImageModule::EncoderCompare: {
            EncoderCompareRecord h(r);
            w[0] = Clamp(HighNibble(r.bytes[1]), 0, 1);
            w[1] = ContactCode(r, 6) << 8 | ContactCode(r, 8);
            w[2] = Clamp(h.storedDivisor(), 1, 0xFFFF);
            w[3] = ClampWord(h.compareValue());
            break;
        }
        case ImageModule::ControlBlocks: {
            ControlBlockRecord f(r);
            w[0] = Clamp(f.setFrequencySource(), 0, 2) << 8 | Clamp(f.segmentFrequencySource(), 0, 2);
            w[1] = ContactCode(r, 12) << 8 | ContactCode(r, 10);
            w[2] = Clamp(f.accelTime(), 1, 36000);
            w[3] = Clamp(f.decelTime(), 1, 36000);
            w[4] = Clamp(f.setFrequency(), 0, kMaxFrequency);
            w[5] = Clamp(f.segmentFrequency(), 0, kMaxFrequency);
            break;
        }
        case ImageModule::Ladder: break;
    }
}

// The order of the kLayouts rows is the order in which ProgramImageBlocks lists the modules, and a
// module without a row would yield no blocks.
struct ModuleLayout {
    ImageModule module;
    int readWords;
    int writeWords;
};
constexpr ModuleLayout kLayouts[] = {
    {ImageModule::Ladder, 10, 10},        {ImageModule::Timers, 5, 3},
    {ImageModule::Counters, 4, 3},        {ImageModule::AnalogCompare, 3, 3},
    {ImageModule::EncoderCompare, 5, 4},  {ImageModule::ControlBlocks, 6, 6},
};

// i counts from 1, so each constant is one block below the module's first register: ladder group 1
// is at 502 + 10 = 512, and control block 8 starts at 758 and ends at 763.
int BlockAddress(ImageModule module, int i) {
    switch (module) {
        case ImageModule::Ladder: return 502 + 10 * i;
        case ImageModule::Timers: return 607 + 5 * i;
        case ImageModule::Counters: return 648 + 4 * i;
        case ImageModule::AnalogCompare: return 701 + 3 * i;
        // Comparators 1 to 4 fill 684 to 703, but 5 and 6 lie lower, at 668 to 677 right after the
        // counters, so the address does not rise steadily with the number.
        case ImageModule::EncoderCompare: return i <= 4 ? 679 + 5 * i : 643 + 5 * i;
        case ImageModule::ControlBlocks: return 710 + 6 * i;
    }
    return 0;
}

int BlockCount(ImageModule module, int driveVersion) {
    switch (module) {
        case ImageModule::Ladder: return kLadderGroups;
        case ImageModule::Timers: return 8;
        case ImageModule::Counters: return 4;
        case ImageModule::AnalogCompare: return 4;
        case ImageModule::EncoderCompare: return EncoderComparatorCount(driveVersion);
        case ImageModule::ControlBlocks: return 8;
    }
    return 0;
}

}  // namespace

int EncoderComparatorCount(int driveVersion) { return driveVersion >= 290 ? 6 : 4; }

// The default also catches Ladder and answers ControlBlock, so a caller has to branch off Ladder
// first, as the two image block functions do.
BlockKind BlockKindOf(ImageModule module) {
    switch (module) {
        case ImageModule::Timers: return BlockKind::Timer;
        case ImageModule::Counters: return BlockKind::Counter;
        case ImageModule::AnalogCompare: return BlockKind::AnalogCompare;
        case ImageModule::EncoderCompare: return BlockKind::EncoderCompare;
        default: return BlockKind::ControlBlock;
    }
}

// Timers, for example, give eight blocks at 612, 617 and so on up to 647, each read as 5 words and
// written as 3.
std::vector<ImageBlock> ImageModuleBlocks(ImageModule module, int driveVersion) {
    std::vector<ImageBlock> blocks;
    for (const ModuleLayout& m : kLayouts) {
        if (m.module != module) continue;
        for (int i = 1; i <= BlockCount(module, driveVersion); ++i)
            blocks.push_back({module, i, BlockAddress(module, i), m.readWords, m.writeWords});
    }
    return blocks;
}

// This makes 38 blocks below version 290 and 40 from it on, the difference being two encoder
// comparators.
std::vector<ImageBlock> ProgramImageBlocks(int driveVersion) {
    std::vector<ImageBlock> blocks;
    for (const ModuleLayout& m : kLayouts) {
        const std::vector<ImageBlock> part = ImageModuleBlocks(m.module, driveVersion);
        blocks.insert(blocks.end(), part.begin(), part.end());
    }
    return blocks;
}

// The result holds pointers, not copies. Decoding into it changes the document block by block, so
// a transfer that stops midway leaves the blocks already decoded in place.
ProgramRecords DocumentProgram() { return {Ladder.LadderCells, Ladder.LadderLinkFlags, &FunctionBlockTables}; }

// Bounds are in record units. For sources 3 to 5 the tops of representations 0, 1 and 3 all scale
// to the drive word 1000: 1000, 2000 / 2 and 10000 / 10.
ValueRange AnalogLimitRange(int source, int representation) {
    switch (source) {
        case 1:
        case 2: return {0, kMaxFrequency};
        case 3:
        case 4:
        case 5:
            switch (representation) {
                case 0: return {0, 1000};
                case 1: return {0, 2000};
                case 2: return {0, kMaxFrequency};
                case 3: return {0, 10000};
                default: return {0, 99999};
            }
        case 6: return {0, 99990};
        case 7: return {0, 20000};
        default: return {0, 99999};
    }
}

void DecodeImageBlock(const ImageBlock& block, const int* words, const ProgramRecords& to, int upperLimit) {
    if (block.module == ImageModule::Ladder) {
        DecodeLadder(block.block, words, to);
        return;
    }
    // Block numbers start at 1 and table entries at 0. The number indexes the table directly, so
    // it must be one that ImageModuleBlocks gives.
    FunctionBlockRecord& r = to.tables->Tables[int(BlockKindOf(block.module))][block.block - 1];
    DecodeBlock(block.module, words, r, upperLimit);
}

// `words` needs room for the block's writeWords; entries after those are left as they were.
void EncodeImageBlock(const ImageBlock& block, const ProgramRecords& from, int upperLimit, int* words) {
    if (block.module == ImageModule::Ladder) {
        EncodeLadder(block.block, from, words);
        return;
    }
    const FunctionBlockRecord& r = from.tables->Tables[int(BlockKindOf(block.module))][block.block - 1];
    EncodeBlock(block.module, r, words, upperLimit);
}
