// Contact and coil codes both ways, the hex digit value, and the register map.
#include <gtest/gtest.h>

#include <set>

#include "comm/codes.h"
#include "comm/register_map.h"
#include "document/records.h"

namespace {

// Pins the one-byte codes of contacts and coils against their text, and the mapping of parameters
// and elements to drive registers. Tables give hand-picked pairs, with blanks where a code means
// nothing; loops over all 256 codes then check that encoding undoes decoding. The functions under
// test are called with plain values, so the tests need no set-up and no order.
TEST(ContactCodes, DecodeTheTable) {
    const struct {
        int code;
        ContactRef text;
    } table[] = {
        {0x01, {'-', '-'}}, {0x81, {'-', '-'}}, {0x08, {'D', '-'}}, {0x89, {'d', '-'}},
        {0x10, {'I', '1'}}, {0x96, {'i', '7'}}, {0x27, {'T', '8'}}, {0xB3, {'c', '4'}},
        {0x40, {'M', '1'}}, {0x48, {'M', '9'}}, {0x49, {'M', 'A'}}, {0x4E, {'M', 'F'}},
        {0xCE, {'m', 'F'}}, {0x57, {'F', '8'}}, {0xE3, {'g', '4'}}, {0x6D, {'H', '6'}},
        {0xF1, {'q', '2'}}, {0x17, {' ', ' '}}, {0x00, {' ', ' '}}, {0x4F, {' ', ' '}},
        {0x6E, {' ', ' '}}, {0xFF, {' ', ' '}},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.code);
        EXPECT_EQ(DecodeContactCode(uint8_t(t.code)), t.text);
    }
}

TEST(ContactCodes, EncodeThenDecodeRoundTrips) {
    int contacts = 0;
    for (int code = 0; code < 256; ++code) {
        const ContactRef text = DecodeContactCode(uint8_t(code));
        // Codes without a contact decode to blanks and would all encode as 0x00, so they take no
        // part.
        if (text.empty()) continue;
        ++contacts;
        // The bit-7 twins of the short and the D contacts come back without it.
        const int expected = (code == 0x81 || code == 0x88 || code == 0x89) ? code & 0x7F : code;
        EXPECT_EQ(EncodeContactText(text.letter, text.number), expected) << code;
    }
    // 57 codes, each also with bit 7 set, make 114: the three are 0x01, 0x08 and 0x09, then come
    // seven I, eight T, four C and so on.
    EXPECT_EQ(contacts, 2 * (3 + 7 + 8 + 4 + 15 + 8 + 4 + 6 + 2));
    EXPECT_EQ(EncodeContactText('d', '-'), 0x09);
    EXPECT_EQ(EncodeContactText('D', 'x'), 0x08);
}

// 'D' + 1 is 'E', a letter without contacts, and `a` fails for M because only upper-case hex
// digits number it.
TEST(ContactCodes, OutOfRangeNumbersEncodeAsEmpty) {
    const struct {
        char letter, number;
    } table[] = {{'G', '9'}, {'H', '7'}, {'q', '3'}, {'I', '8'}, {'I', '0'}, {'M', 'a'}, {'T', 'G'},
                 {' ', ' '}, {'X', '1'}, {'D' + 1, '1'}};
    for (const auto& t : table) EXPECT_EQ(EncodeContactText(t.letter, t.number), 0x00) << t.letter << t.number;
}

// For Q and M the top two bits hold the mode: 0x08, 0x48 and 0x88 are the same Q1 plain, set and
// reset. The other letters use those bits for themselves, so 0x63 is a plain C4.
TEST(CoilCodes, DecodeTheTable) {
    const struct {
        int code;
        CoilRef coil;
    } table[] = {
        {0x08, {kCoilPlain, 'Q', '1'}}, {0x48, {kCoilSet, 'Q', '1'}},   {0x88, {kCoilReset, 'Q', '1'}},
        {0xC9, {kCoilToggle, 'Q', '2'}}, {0x10, {kCoilPlain, 'M', '1'}}, {0xDE, {kCoilToggle, 'M', 'F'}},
        {0x27, {kCoilPlain, 'T', '8'}}, {0x30, {kCoilPlain, 'F', '1'}}, {0x63, {kCoilPlain, 'C', '4'}},
        {0xA0, {kCoilPlain, 'G', '1'}}, {0xE5, {kCoilPlain, 'H', '6'}}, {0x64, {}},
        {0x0A, {}}, {0x1F, {}}, {0xE6, {}}, {0x00, {}},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.code);
        EXPECT_EQ(DecodeCoilCode(uint8_t(t.code)), t.coil);
    }
}

TEST(CoilCodes, EncodeRoundTripsAndIgnoresBlockModes) {
    for (int code = 0; code < 256; ++code) {
        const CoilRef coil = DecodeCoilCode(uint8_t(code));
        if (coil.letter == ' ') continue;
        EXPECT_EQ(EncodeCoilText(coil.mode, coil.letter, coil.number), code) << code;
    }
    EXPECT_EQ(EncodeCoilText(kCoilSet, 'T', '3'), EncodeCoilText(kCoilPlain, 'T', '3'));
    EXPECT_EQ(EncodeCoilText(kCoilSet, 'T', '3'), 0x22);
    EXPECT_EQ(EncodeCoilText(' ', 'Q', '2'), 0xC9);  // any other mode byte toggles
}

TEST(CoilCodes, OutOfRangeNumbersEncodeAsEmpty) {
    const struct {
        char letter, number;
    } table[] = {{'Q', '9'}, {'Q', '3'}, {'M', '0'}, {'T', '9'}, {'F', '9'}, {'C', '5'}, {'G', '9'},
                 {'H', '7'}, {'H', '9'}, {'I', '1'}, {'q', '1'}, {' ', ' '}};
    for (const auto& t : table) EXPECT_EQ(EncodeCoilText(kCoilPlain, t.letter, t.number), 0x00) << t.letter << t.number;
}

// Anything else counts as 0, so the result alone does not tell a bad character from the digit 0.
TEST(HexDigits, OnlyUpperCaseDigitsCount) {
    EXPECT_EQ(HexDigitValue('0'), 0);
    EXPECT_EQ(HexDigitValue('9'), 9);
    EXPECT_EQ(HexDigitValue('A'), 10);
    EXPECT_EQ(HexDigitValue('F'), 15);
    for (char c : {'a', 'f', 'G', ' ', ':', '\0'}) EXPECT_EQ(HexDigitValue(c), 0) << int(c);
}

// A code is 100 times the group plus the index, so 1207 is group 12, index 7. Registers do not
// follow the codes: 322 lies at 46 but 323 at 144.
TEST(RegisterMap, ParameterRegisters) {
    const struct {
        int code;
        std::optional<int> reg;
    } table[] = {
        {0, 0},      {1, 1},      {100, 9},    {205, 21},   {300, 24},   {322, 46},   {323, 144},
        {329, 150},  {204, 153},  {208, 154},  {406, 157},  {507, 61},   {508, 60},   {509, 151},
        {510, 158},  {511, 159},  {600, 62},   {1207, 155}, {1208, 156}, {1500, 0x86}, {1501, 0x87},
        {1502, 136}, {1503, 139}, {1506, 142}, {1600, std::nullopt}, {9, std::nullopt},
        {330, std::nullopt}, {1507, std::nullopt}, {-1, std::nullopt},
    };
    for (const auto& t : table) EXPECT_EQ(ParamRegister(t.code), t.reg) << t.code;
}

TEST(RegisterMap, EveryParameterHasItsOwnRegister) {
    std::set<int> used;
    for (int g = 0; g < kParamGroups; ++g)
        for (int i = 0; i < ParameterGroupSizes[g]; ++i) {
            const std::optional<int> r = ParamRegister(100 * g + i);
            ASSERT_TRUE(r) << 100 * g + i;
            // insert reports false when an earlier parameter already took the register, which
            // would make two settings overwrite each other.
            EXPECT_TRUE(used.insert(*r).second) << 100 * g + i;
        }
    for (int free : {137, 138, 143, 152}) EXPECT_EQ(used.count(free), 0u) << free;
    EXPECT_EQ(*used.rbegin(), 159);
    EXPECT_EQ(ParamReadCount(5), 3);
    EXPECT_EQ(ParamReadCount(6), 1);
}

// Kind 1 lies five registers apart though two are read: 620 for number 2, and 625 (0x0271) for
// number 3 in the frame tests. Kind 5 breaks its row, with number 5 at 672 after number 4 at 703.
TEST(RegisterMap, ElementRegisters) {
    EXPECT_EQ(ElementReadRegisters(1, 2).address, 620);
    EXPECT_EQ(ElementReadRegisters(1, 2).count, 2);
    EXPECT_EQ(ElementReadRegisters(2, 4).address, 667);
    EXPECT_EQ(ElementReadRegisters(3, 7).address, 0x0123);
    EXPECT_EQ(ElementReadRegisters(3, 7).count, 12);
    EXPECT_EQ(ElementReadRegisters(5, 4).address, 703);
    EXPECT_EQ(ElementReadRegisters(5, 5).address, 672);
    EXPECT_EQ(ElementReadRegisters(9, 1).address, 615);
    // Kinds 6 and 7 share one register, as do 0 and 8.
    const int writes[] = {0x02FD, 0x0303, 0x0300, 0x0301, 0x02FF, 0x02FE, 0x0302, 0x0302, 0x02FD};
    for (int kind = 0; kind <= 8; ++kind) EXPECT_EQ(ElementWriteRegister(kind), writes[kind]) << kind;
}

}  // namespace
