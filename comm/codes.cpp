// codes.cpp - contact and coil code tables of the drive's program image.
#include "comm/codes.h"

#include "document/records.h"  // coil modes

namespace {

// Converts contact and coil codes to letter-and-digit texts and back, with the same range tables
// serving both directions. Decoding finds the range that holds the code and counts from its first
// code; encoding finds the range by letter, has NumberOf check the number and adds it to the first
// code. Lookups return the first match, so ranges within a table must not overlap.
struct DeviceRange {
    char letter;    // upper case
    uint8_t first;  // the code of number 1
    // The number is written as one hex digit, so a count above 15 would decode to characters that
    // NumberOf rejects.
    int count;      // numbers 1..count
};

// Contacts, bit 7 clear; the normally closed twins add 0x80.
constexpr DeviceRange Range(char letter, uint8_t first) { return {letter, first, DeviceNumberCount(letter)}; }
constexpr DeviceRange kContacts[] = {
    Range('I', 0x10), Range('T', 0x20), Range('C', 0x30), Range('M', 0x40),
    Range('F', 0x50), Range('G', 0x60), Range('H', 0x68), Range('Q', 0x70),
};
// Coils; Q and M add their mode in bits 7-6.
constexpr DeviceRange kModeCoils[] = {Range('Q', 0x08), Range('M', 0x10)};
// Without bits 7-6 these first codes become 0x20 or 0x30, above the Q and M codes, so
// DecodeCoilCode can try the mode coils first.
constexpr DeviceRange kBlockCoils[] = {
    Range('T', 0x20), Range('F', 0x30), Range('C', 0x60), Range('G', 0xA0), Range('H', 0xE0),
};
// Indexed by bits 7-6 of the code; the order must match the bits chosen in EncodeCoilText.
constexpr uint8_t kModeBytes[4] = {kCoilPlain, kCoilSet, kCoilReset, kCoilToggle};

char NumberChar(int n) { return n < 10 ? char('0' + n) : char('A' + n - 10); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

template <std::size_t N>
const DeviceRange* RangeOfCode(const DeviceRange (&table)[N], int code) {
    for (const DeviceRange& r : table)
        if (code >= r.first && code < r.first + r.count) return &r;
    return nullptr;
}

template <std::size_t N>
const DeviceRange* RangeOfLetter(const DeviceRange (&table)[N], char letter) {
    for (const DeviceRange& r : table)
        if (r.letter == letter) return &r;
    return nullptr;
}

// The number 1..count of a hex digit character, 0 when it is none or out of range.
int NumberOf(const DeviceRange& r, char number) {
    const bool digit = (number >= '1' && number <= '9') || (number >= 'A' && number <= 'F');
    const int n = digit ? HexDigitValue(number) : 0;
    return n <= r.count ? n : 0;
}

}  // namespace

ContactRef DecodeContactCode(uint8_t code) {
    const bool closed = code & 0x80;
    const int element = code & 0x7F;
    // Bit 7 is already masked off, so 0x81 also reads as a short and encodes back as 0x01.
    if (element == 0x01) return {'-', '-'};
    if (element == 0x08) return {'D', '-'};
    if (element == 0x09) return {'d', '-'};
    const DeviceRange* r = RangeOfCode(kContacts, element);
    if (!r) return {};
    return {closed ? Lower(r->letter) : r->letter, NumberChar(element - r->first + 1)};
}

CoilRef DecodeCoilCode(uint8_t code) {
    // For 0x50 the low six bits, 0x10, give M1 and the top bits, 01, give set.
    if (const DeviceRange* r = RangeOfCode(kModeCoils, code & 0x3F))
        return {kModeBytes[code >> 6], r->letter, NumberChar((code & 0x3F) - r->first + 1)};
    if (const DeviceRange* r = RangeOfCode(kBlockCoils, code))
        return {kCoilPlain, r->letter, NumberChar(code - r->first + 1)};
    return {};
}

uint8_t EncodeContactText(char letter, char number) {
    // These three ignore the number and must come before the case folding: 'd' would become 'D',
    // which has no range, and give 0x00.
    if (letter == '-') return 0x01;
    if (letter == 'D') return 0x08;
    if (letter == 'd') return 0x09;
    const bool closed = letter >= 'a' && letter <= 'z';
    const DeviceRange* r = RangeOfLetter(kContacts, closed ? char(letter - 'a' + 'A') : letter);
    if (!r) return 0x00;
    const int n = NumberOf(*r, number);
    if (n == 0) return 0x00;
    return uint8_t((closed ? 0x80 : 0x00) + r->first + n - 1);
}

uint8_t EncodeCoilText(uint8_t mode, char letter, char number) {
    // Letters are not folded here, so a lower-case coil letter gives 0x00.
    if (const DeviceRange* r = RangeOfLetter(kBlockCoils, letter)) {
        const int n = NumberOf(*r, number);
        return n == 0 ? 0x00 : uint8_t(r->first + n - 1);
    }
    if (const DeviceRange* r = RangeOfLetter(kModeCoils, letter)) {
        const int n = NumberOf(*r, number);
        if (n == 0) return 0x00;
        const int bits = mode == kCoilPlain ? 0 : mode == kCoilSet ? 1 : mode == kCoilReset ? 2 : 3;
        // A toggle M1 gives 0xC0 + 0x10 = 0xD0.
        return uint8_t((bits << 6) + r->first + n - 1);
    }
    return 0x00;
}
