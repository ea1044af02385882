// function_blocks.h - the function-block tables behind the coils T, C, G, H, F:
// five tables of 15 records of 16 bytes, numbers in packed BCD.
//
// Byte 0 of record n is the tag 0x80 | n. The typed views below read and write
// each field in the drive's coding; they never change the tag.
#pragma once

#include <cstdint>

enum class BlockKind : int { Timer = 0, Counter = 1, AnalogCompare = 2, EncoderCompare = 3, ControlBlock = 4 };
inline constexpr int kBlockKinds = 5;
inline constexpr int kBlockRecords = 15;  // records 1..15 of every table
inline constexpr int kBlockRecordSize = 16;

struct FunctionBlockRecord {
    uint8_t bytes[kBlockRecordSize];
};
static_assert(sizeof(FunctionBlockRecord) == kBlockRecordSize, "records are saved and sent whole");

struct FunctionBlockTablesRecord {
    FunctionBlockRecord Tables[kBlockKinds][kBlockRecords];  // [kind][n - 1]
};
extern FunctionBlockTablesRecord FunctionBlockTables;

// The block whose numeric settings the coil dialog changed while monitoring:
// kind 0 none, 1 T, 2 C, 3 F, 4 G, 5 H, and the number the dialog was opened
// on. The editor then asks for the on-line write of that block.
enum ChangedBlock : int { kChangedNone, kChangedTimer, kChangedCounter, kChangedControl, kChangedAnalog, kChangedEncoder };
extern int ChangedBlockKind;
extern int ChangedBlockNumber;

// Record n (1..15) of a table. n outside 1..15 is a caller's fault.
FunctionBlockRecord& BlockRecord(BlockKind kind, int n);
// The table letter: T C G H F.
char BlockLetter(BlockKind kind);

// Writes the default record of its kind into every record of every table.
void ResetFunctionBlocks();
// The default record n of a kind.
FunctionBlockRecord DefaultBlockRecord(BlockKind kind, int n);

// ---- codings ----------------------------------------------------------------

// Four packed BCD digits in two bytes, thousands in the high nibble of the
// first. Packing clamps to 0..9999; unpacking reads every nibble as a digit
// value without a range check, as the drive does.
void PackBcd4(uint8_t* two, int value);
int UnpackBcd4(const uint8_t* two);

// A five-digit value: the low four digits as BCD4 in `two`, the ten-thousands
// digit in the high or low nibble of `shared`. Packing clamps to 0..99999.
enum class Nibble { High, Low };
void PackFive(uint8_t* two, uint8_t& shared, Nibble nibble, int value);
int UnpackFive(const uint8_t* two, uint8_t shared, Nibble nibble);

// A contact reference: letter and number character, two blanks for none.
struct ContactRef {
    char letter = ' ';
    char number = ' ';
    bool empty() const { return letter == ' ' && number == ' '; }
    bool operator==(const ContactRef&) const = default;
};

// ---- typed views --------------------------------------------------------------

class BlockView {
public:
    explicit BlockView(FunctionBlockRecord& r) : r_(r) {}
    FunctionBlockRecord& record() const { return r_; }
    uint8_t tag() const { return r_.bytes[0]; }
    int highNibble1() const { return r_.bytes[1] >> 4; }
    int lowNibble1() const { return r_.bytes[1] & 15; }
    void setHighNibble1(int v) { r_.bytes[1] = uint8_t(((v & 15) << 4) | (r_.bytes[1] & 15)); }
    void setLowNibble1(int v) { r_.bytes[1] = uint8_t((r_.bytes[1] & 0xF0) | (v & 15)); }
    ContactRef contact(int at) const { return {char(r_.bytes[at]), char(r_.bytes[at + 1])}; }
    void setContact(int at, ContactRef c) {
        r_.bytes[at] = uint8_t(c.letter);
        r_.bytes[at + 1] = uint8_t(c.number);
    }

protected:
    FunctionBlockRecord& r_;
};

// Time bases of a timer: 1 = 0.1 s, 2 = 1 s, 3 = 1 min; 0 (from a drive) = 0.01 s.
class TimerRecord : public BlockView {
public:
    using BlockView::BlockView;
    int mode() const { return highNibble1(); }  // 1..7
    void setMode(int m) { setHighNibble1(m); }
    int preset() const { return UnpackBcd4(r_.bytes + 2); }  // On time in mode 7
    void setPreset(int v) { PackBcd4(r_.bytes + 2, v); }
    int secondPreset() const { return UnpackBcd4(r_.bytes + 4); }  // Off time of mode 7
    void setSecondPreset(int v) { PackBcd4(r_.bytes + 4, v); }
    ContactRef resetContact() const { return contact(6); }
    void setResetContact(ContactRef c) { setContact(6, c); }
    int timeBase() const { return r_.bytes[8] & 15; }
    int secondTimeBase() const { return r_.bytes[8] >> 4; }
    void setTimeBases(int first, int second) { r_.bytes[8] = uint8_t(((second & 15) << 4) | (first & 15)); }
};

class CounterRecord : public BlockView {
public:
    using BlockView::BlockView;
    int mode() const { return highNibble1(); }  // 1..4
    void setMode(int m) { setHighNibble1(m); }
    int preset() const { return UnpackBcd4(r_.bytes + 2); }
    void setPreset(int v) { PackBcd4(r_.bytes + 2, v); }
    ContactRef directionContact() const { return contact(4); }
    void setDirectionContact(ContactRef c) { setContact(4, c); }
    ContactRef resetContact() const { return contact(6); }
    void setResetContact(ContactRef c) { setContact(6, c); }
};

class AnalogCompareRecord : public BlockView {
public:
    using BlockView::BlockView;
    int mode() const { return highNibble1(); }    // 1..3
    void setMode(int m) { setHighNibble1(m); }
    int source() const { return lowNibble1(); }   // 1..7: V1..V7
    void setSource(int s) { setLowNibble1(s); }
    int upperLimit() const { return UnpackFive(r_.bytes + 2, r_.bytes[6], Nibble::High); }
    void setUpperLimit(int v) { PackFive(r_.bytes + 2, r_.bytes[6], Nibble::High, v); }
    int lowerLimit() const { return UnpackFive(r_.bytes + 4, r_.bytes[6], Nibble::Low); }
    void setLowerLimit(int v) { PackFive(r_.bytes + 4, r_.bytes[6], Nibble::Low, v); }
    // V3..V5: 0 volts, 1 milliamperes, 2 hertz, 3 scale; 0 for the other sources.
    int representation() const { return r_.bytes[7]; }
    void setRepresentation(int v) { r_.bytes[7] = uint8_t(v); }
};

class EncoderCompareRecord : public BlockView {
public:
    using BlockView::BlockView;
    int mode() const { return highNibble1() + 1; }  // 1 or 2, stored as mode - 1
    void setMode(int m) { setHighNibble1(m - 1); }
    int compareValue() const { return UnpackFive(r_.bytes + 2, r_.bytes[10], Nibble::High); }  // A2
    void setCompareValue(int v) { PackFive(r_.bytes + 2, r_.bytes[10], Nibble::High, v); }
    int storedDivisor() const { return UnpackFive(r_.bytes + 4, r_.bytes[10], Nibble::Low); }
    int divisor() const { int c = storedDivisor(); return c == 0 ? 1 : c; }  // C; 0 counts as 1
    void setDivisor(int v) { PackFive(r_.bytes + 4, r_.bytes[10], Nibble::Low, v); }
    ContactRef directionContact() const { return contact(6); }
    void setDirectionContact(ContactRef c) { setContact(6, c); }
    ContactRef resetContact() const { return contact(8); }
    void setResetContact(ContactRef c) { setContact(8, c); }
};

// Frequency sources of a control block: 0 the record's constant, 1 V3, 2 V5.
class ControlBlockRecord : public BlockView {
public:
    using BlockView::BlockView;
    int setFrequencySource() const { return highNibble1(); }
    void setSetFrequencySource(int s) { setHighNibble1(s); }
    int segmentFrequencySource() const { return lowNibble1(); }
    void setSegmentFrequencySource(int s) { setLowNibble1(s); }
    int accelTime() const { return UnpackFive(r_.bytes + 2, r_.bytes[14], Nibble::High); }  // 0.1 s
    void setAccelTime(int v) { PackFive(r_.bytes + 2, r_.bytes[14], Nibble::High, v); }
    int decelTime() const { return UnpackFive(r_.bytes + 4, r_.bytes[14], Nibble::Low); }
    void setDecelTime(int v) { PackFive(r_.bytes + 4, r_.bytes[14], Nibble::Low, v); }
    int setFrequency() const { return UnpackFive(r_.bytes + 6, r_.bytes[15], Nibble::High); }  // 0.01 Hz
    void setSetFrequency(int v) { PackFive(r_.bytes + 6, r_.bytes[15], Nibble::High, v); }
    int segmentFrequency() const { return UnpackFive(r_.bytes + 8, r_.bytes[15], Nibble::Low); }
    void setSegmentFrequency(int v) { PackFive(r_.bytes + 8, r_.bytes[15], Nibble::Low, v); }
    ContactRef directionContact() const { return contact(10); }
    void setDirectionContact(ContactRef c) { setContact(10, c); }
    ContactRef terminalControlContact() const { return contact(12); }
    void setTerminalControlContact(ContactRef c) { setContact(12, c); }
};

inline TimerRecord Timer(int n) { return TimerRecord(BlockRecord(BlockKind::Timer, n)); }
inline CounterRecord Counter(int n) { return CounterRecord(BlockRecord(BlockKind::Counter, n)); }
inline AnalogCompareRecord AnalogCompare(int n) { return AnalogCompareRecord(BlockRecord(BlockKind::AnalogCompare, n)); }
inline EncoderCompareRecord EncoderCompare(int n) { return EncoderCompareRecord(BlockRecord(BlockKind::EncoderCompare, n)); }
inline ControlBlockRecord ControlBlock(int n) { return ControlBlockRecord(BlockRecord(BlockKind::ControlBlock, n)); }
