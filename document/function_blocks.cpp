// function_blocks.cpp - default records and the BCD codings of the function-block tables.
#include "document/function_blocks.h"

#include <algorithm>
#include <cstring>

FunctionBlockTablesRecord FunctionBlockTables;
int ChangedBlockKind = 0;
int ChangedBlockNumber = 0;

FunctionBlockRecord& BlockRecord(BlockKind kind, int n) {
    return FunctionBlockTables.Tables[static_cast<int>(kind)][n - 1];
}

char BlockLetter(BlockKind kind) {
    static constexpr char kLetters[kBlockKinds] = {'T', 'C', 'G', 'H', 'F'};
    return kLetters[static_cast<int>(kind)];
}

FunctionBlockRecord DefaultBlockRecord(BlockKind kind, int n) {
    // Bytes 1.. of each kind's default; the rest of the record is 0.
    static constexpr uint8_t kTimer[] = {0x10, 0, 0, 0, 0, ' ', ' ', 0x11};
    static constexpr uint8_t kCounter[] = {0x10, 0, 0, 'I', '1', 'I', '1'};
    static constexpr uint8_t kAnalog[] = {0x11};
    static constexpr uint8_t kEncoder[] = {0, 0, 0, 0, 0x01, 'I', '1', 'I', '1'};
    static constexpr uint8_t kControl[] = {0, 0, 0x01, 0, 0x01, 0, 0, 0, 0, 'I', '1', 'I', '1'};
    struct Default { const uint8_t* bytes; std::size_t size; };
    static constexpr Default kDefaults[kBlockKinds] = {
        {kTimer, sizeof kTimer}, {kCounter, sizeof kCounter}, {kAnalog, sizeof kAnalog},
        {kEncoder, sizeof kEncoder}, {kControl, sizeof kControl}};

    FunctionBlockRecord r{};
    r.bytes[0] = uint8_t(0x80 | n);
    const Default& d = kDefaults[static_cast<int>(kind)];
    std::memcpy(r.bytes + 1, d.bytes, d.size);
    return r;
}

void ResetFunctionBlocks() {
    for (int k = 0; k < kBlockKinds; ++k)
        for (int n = 1; n <= kBlockRecords; ++n)
            BlockRecord(BlockKind(k), n) = DefaultBlockRecord(BlockKind(k), n);
}

void PackBcd4(uint8_t* two, int value) {
    value = std::clamp(value, 0, 9999);
    two[0] = uint8_t(((value / 1000) << 4) | (value / 100 % 10));
    two[1] = uint8_t(((value / 10 % 10) << 4) | (value % 10));
}

int UnpackBcd4(const uint8_t* two) {
    return (two[0] >> 4) * 1000 + (two[0] & 15) * 100 + (two[1] >> 4) * 10 + (two[1] & 15);
}

void PackFive(uint8_t* two, uint8_t& shared, Nibble nibble, int value) {
    value = std::clamp(value, 0, 99999);
    PackBcd4(two, value % 10000);
    const int digit = value / 10000;
    shared = nibble == Nibble::High ? uint8_t((digit << 4) | (shared & 0x0F))
                                    : uint8_t((shared & 0xF0) | digit);
}

int UnpackFive(const uint8_t* two, uint8_t shared, Nibble nibble) {
    const int digit = nibble == Nibble::High ? shared >> 4 : shared & 15;
    return digit * 10000 + UnpackBcd4(two);
}
