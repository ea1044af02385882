// catalogue.cpp - the parameter catalogue as one table, in code order.
#include "params/catalogue.h"

#include <array>

namespace {

// Holds the parameter catalogue as one constant table in code order and answers lookups by code or
// by position. Running totals of the group sizes turn a code into a row index by arithmetic,
// without a search. Compile-time checks tie the table's length and the group and index of its rows
// to those sizes, so a misplaced row stops the build. Lookups of a row's fields by code go through
// RowOf and give a neutral answer for a code outside the catalogue, while CatalogueRowAt indexes
// directly and needs a valid position.
constexpr CatalogueDefault Const(const char* text, int32_t value) {
    return {DefaultKind::Constant, text, value, value, ModelColumn::RatedVoltage};
}
// The text is the same at either frequency; only the number differs. Freq("50/60.00", 5000, 6000)
// lists "50/60.00" both times, but DefaultOf sets 5000 at 50 Hz and 6000 at 60 Hz.
constexpr CatalogueDefault Freq(const char* text, int32_t at50, int32_t at60) {
    return {DefaultKind::ByFrequency, text, at50, at60, ModelColumn::RatedVoltage};
}
// The row carries no text or number of its own: DefaultOf reads the column from the model table
// and formats it with the row's attribute byte. The null text must therefore never reach Make.
constexpr CatalogueDefault ByModel(ModelColumn column) {
    return {DefaultKind::ByModel, nullptr, 0, 0, column};
}
// DefaultOf handles this kind like Constant, so the value is 0 beside the fixed text. The column
// is only a filler here, since DefaultOf reads it for ByModel alone.
constexpr CatalogueDefault Shown(const char* text) {
    return {DefaultKind::Shown, text, 0, 0, ModelColumn::RatedVoltage};
}
// Both text and number are worked out in DefaultOf, which picks 2200 or 4400 from the model code;
// with one decimal these are 220.0 and 440.0.
constexpr CatalogueDefault kSupplyVoltage{DefaultKind::SupplyVoltage, nullptr, 0, 0, ModelColumn::RatedVoltage};
// The text and 1400 (14.00 with two decimals) serve 50 Hz only. At 60 Hz DefaultOf takes the
// number from the model table, so the 0 in the 60 Hz place is not read.
constexpr CatalogueDefault kRatedSpeed{DefaultKind::RatedSpeed, "14/17.00", 1400, 0, ModelColumn::RatedSpeed60};
constexpr CatalogueDefault kModelCodeDefault{DefaultKind::ModelCode, nullptr, 0, 0, ModelColumn::RatedVoltage};

// group, index, range text, check (minimum, maximum; {0, 0} none), attribute
// byte, mask, default. The description of row p is string 8007 + p.
constexpr CatalogueRow kCatalogue[] = {
    { 0,  0, "0~2",           {0, 2},       133, 'A', Const("0", 0)},
    { 0,  1, kNoRangeText,    {0, 0},       137, 'D', ByModel(ModelColumn::RatedVoltage)},
    { 0,  2, kNoRangeText,    {0, 0},       137, 'D', ByModel(ModelColumn::RatedCurrent)},
    { 0,  3, kNoRangeText,    {0, 0},       137, 'D', ByModel(ModelColumn::RatedPower)},
    { 0,  4, kNoRangeText,    {0, 65535},   141, 'H', kRatedSpeed},
    { 0,  5, kNoRangeText,    {0, 0},       137, 'D', Freq("50/60.0", 500, 600)},
    { 0,  6, "0~1",           {0, 1},         5, 'A', Const("0", 0)},
    { 0,  7, "170.0~528.0",   {1700, 5280}, 137, 'D', kSupplyVoltage},
    { 0,  8, "0~4",           {0, 4},         5, 'A', Const("0", 0)},
    { 1,  0, "0~3",           {0, 3},         5, 'A', Const("0", 0)},
    { 1,  1, "0~2",           {0, 2},         5, 'A', Const("0", 0)},
    { 1,  2, "0~1",           {0, 1},         5, 'A', Const("0", 0)},
    { 1,  3, "0~1",           {0, 1},         5, 'A', Const("0", 0)},
    { 1,  4, "0~1",           {0, 1},         5, 'A', Const("0", 0)},
    { 1,  5, "0~1",           {0, 1},         5, 'A', Const("0", 0)},
    { 1,  6, "0~5",           {0, 5},         5, 'A', Const("0", 0)},
    { 1,  7, "0~1",           {0, 1},         5, 'A', Const("0", 0)},
    { 2,  0, "0~2",           {0, 2},         5, 'A', Const("0", 0)},
    { 2,  1, "0.0~2.0",       {0, 20},        9, 'G', Const("0.5", 5)},
    { 2,  2, "0.0~800.0",     {0, 8000},      9, 'D', Const("0.0", 0)},
    { 2,  3, "0~10",          {0, 10},        1, 'C', Const("0", 0)},
    { 2,  4, "0~1",           {0, 1},         5, 'A', Const("0", 0)},
    { 2,  5, "0~1",           {0, 1},         5, 'A', Const("1", 1)},
    { 2,  6, "0.0~300.0",     {0, 3000},      9, 'D', Const("0.0", 0)},
    { 2,  7, "0~1",           {0, 1},         5, 'A', Const("0", 0)},
    { 2,  8, "0.0~25.0",      {0, 250},       9, 'F', Const("0.0", 0)},
    { 3,  0, "0.01~650.00",   {1, kMaxFrequency},    13, 'H', Freq("50/60.00", 5000, 6000)},
    { 3,  1, "0.00~650.00",   {0, kMaxFrequency},    13, 'H', Const("0.00", 0)},
    { 3,  2, "0.1~3600.0",    {1, 36000},    25, 'E', Const("10.0", 100)},
    { 3,  3, "0.1~3600.0",    {1, 36000},    25, 'E', Const("10.0", 100)},
    { 3,  4, "0.0~4.0",       {0, 40},        9, 'G', Const("0.2", 2)},
    { 3,  5, "0.0~4.0",       {0, 40},        9, 'G', Const("0.2", 2)},
    { 3,  6, "0.1~3600.0",    {1, 36000},    25, 'E', Const("10.0", 100)},
    { 3,  7, "0.1~3600.0",    {1, 36000},    25, 'E', Const("10.0", 100)},
    { 3,  8, "0.1~25.5",      {1, 255},      25, 'F', Const("0.5", 5)},
    { 3,  9, "0.1~25.5",      {1, 255},      25, 'F', Const("0.5", 5)},
    { 3, 10, "0.10~10.00",    {10, 1000},    13, 'I', Const("1.00", 100)},
    { 3, 11, "0.0~20.0",      {0, 200},       9, 'F', Const("5.0", 50)},
    { 3, 12, "0.0~25.5",      {0, 255},       9, 'F', Const("0.5", 5)},
    { 3, 13, "0.00~650.00",   {0, kMaxFrequency},    29, 'H', Const("0.00", 0)},
    { 3, 14, "0.00~650.00",   {0, kMaxFrequency},    29, 'H', Const("0.00", 0)},
    { 3, 15, "0.00~650.00",   {0, kMaxFrequency},    29, 'H', Const("0.00", 0)},
    { 3, 16, "0.00~30.00",    {0, 3000},     29, 'I', Const("0.00", 0)},
    { 3, 17, "0~3",           {0, 3},         5, 'A', Const("0", 0)},
    { 3, 18, "0~3",           {0, 3},         5, 'A', Const("0", 0)},
    { 3, 19, "0~3",           {0, 3},         5, 'A', Const("0", 0)},
    { 3, 20, "0~1",           {0, 1},         5, 'A', Const("0", 0)},
    { 3, 21, "0~100",         {0, 100},       1, 'B', Const("80", 80)},
    { 3, 22, "2~16",          {2, 16},        1, 'C', Const("10", 10)},
    { 3, 23, "5.00~100.00",   {500, 10000},  13, 'H', Const("20.00", 2000)},
    { 3, 24, "0.1~20.0",      {1, 200},       9, 'F', Const("10.0", 100)},
    { 3, 25, "0.0~50.0",      {0, 500},       9, 'F', Const("0.0", 0)},
    { 3, 26, "0.5~60.0",      {5, 600},       9, 'F', Const("10.0", 100)},
    { 3, 27, "0.5~60.0",      {5, 600},       9, 'F', Const("10.0", 100)},
    { 3, 28, "0.0~20.0",      {0, 200},       9, 'F', Const("10.0", 100)},
    { 3, 29, "0.0~20.0",      {0, 200},       9, 'F', Const("10.0", 100)},
    { 4,  0, "0~1",           {0, 1},        21, 'A', Const("0", 0)},
    { 4,  1, "0~1",           {0, 1},        21, 'A', Const("0", 0)},
    { 4,  2, "0~1",           {0, 1},        21, 'A', Const("0", 0)},
    { 4,  3, "0~1",           {0, 1},        21, 'A', Const("0", 0)},
    { 4,  4, "0~9999",        {0, 9999},     17, 'A', Const("1800", 1800)},
    { 4,  5, "0~4",           {0, 4},        21, 'A', Const("0", 0)},
    { 4,  6, "0~1",           {0, 1},        21, 'A', Const("0", 0)},
    { 5,  0, "0~29",          {0, 29},        5, 'A', Const("0", 0)},
    { 5,  1, "0~29",          {0, 29},        5, 'A', Const("1", 1)},
    { 5,  2, "0~29",          {0, 29},        5, 'A', Const("2", 2)},
    { 5,  3, "0~29",          {0, 29},        5, 'A', Const("3", 3)},
    { 5,  4, "0~29",          {0, 29},        5, 'A', Const("4", 4)},
    { 5,  5, "0~29",          {0, 29},        5, 'A', Const("18", 18)},
    { 5,  6, "0~29",          {0, 29},        5, 'A', Const("23", 23)},
    { 5,  7, "1~100",         {1, 100},       1, 'B', Const("5", 5)},
    { 5,  8, "0~2",           {0, 2},         5, 'A', Const("0", 0)},
    { 5,  9, "0.00~5.00",     {0, 500},      13, 'J', Const("0.00", 0)},
    { 5, 10, "0.001~9.999",   {1, 9999},     37, 'K', Const("1.000", 1000)},
    { 5, 11, "0~4",           {0, 4},         1, 'A', Const("0", 0)},
    { 6,  0, "0.00~650.00",   {0, kMaxFrequency},    29, 'H', Const("5.00", 500)},
    { 6,  1, "0.00~650.00",   {0, kMaxFrequency},    29, 'H', Const("2.00", 200)},
    { 6,  2, "0.00~650.00",   {0, kMaxFrequency},    29, 'H', Const("5.00", 500)},
    { 6,  3, "0.00~650.00",   {0, kMaxFrequency},    29, 'H', Const("10.00", 1000)},
    { 6,  4, "0.00~650.00",   {0, kMaxFrequency},    29, 'H', Const("20.00", 2000)},
    { 6,  5, "0.00~650.00",   {0, kMaxFrequency},    29, 'H', Const("30.00", 3000)},
    { 6,  6, "0.00~650.00",   {0, kMaxFrequency},    29, 'H', Const("40.00", 4000)},
    { 6,  7, "0.00~650.00",   {0, kMaxFrequency},    29, 'H', Const("50.00", 5000)},
    { 6,  8, "0.00~650.00",   {0, kMaxFrequency},    29, 'H', Const("60.00", 6000)},
    { 7,  0, "0~200",         {0, 200},      17, 'B', Const("100", 100)},
    { 7,  1, "0~100",         {0, 100},      17, 'B', Const("0", 0)},
    { 7,  2, "0:+, 1:-",      {0, 1},        21, 'A', Const("0", 0)},
    { 7,  3, "0:+, 1:-",      {0, 1},        21, 'A', Const("0", 0)},
    { 7,  4, "1~100",         {1, 100},       1, 'B', Const("50", 50)},
    { 7,  5, "0~200",         {0, 200},      17, 'B', Const("100", 100)},
    { 8,  0, "0~5",           {0, 5},        21, 'A', Const("0", 0)},
    { 8,  1, "0~200",         {0, 200},      17, 'B', Const("100", 100)},
    { 8,  2, "0~15",          {0, 15},        5, 'A', Const("6", 6)},
    { 8,  3, "0~15",          {0, 15},        5, 'A', Const("0", 0)},
    { 8,  4, "0.00~650.00",   {0, kMaxFrequency},    29, 'H', Const("0.00", 0)},
    { 8,  5, "0.00~30.00",    {0, 3000},     29, 'I', Const("2.00", 200)},
    { 9,  0, "0~1",           {0, 1},         5, 'A', Const("0", 0)},
    { 9,  1, "50~300",        {50, 300},      1, 'B', Const("200", 200)},
    { 9,  2, "0~1",           {0, 1},         5, 'A', Const("0", 0)},
    { 9,  3, "50~300",        {50, 300},      1, 'B', Const("200", 200)},
    { 9,  4, "0~1",           {0, 1},         5, 'A', Const("0", 0)},
    { 9,  5, "50~300",        {50, 300},      1, 'B', Const("200", 200)},
    { 9,  6, "0~1",           {0, 1},         5, 'A', Const("0", 0)},
    { 9,  7, "0.1~3600.0",    {1, 36000},     9, 'E', Const("3.0", 30)},
    { 9,  8, "0~1",           {0, 1},         5, 'A', Const("0", 0)},
    { 9,  9, "0~1",           {0, 1},         5, 'A', Const("0", 0)},
    { 9, 10, "0~1",           {0, 1},         5, 'A', Const("0", 0)},
    { 9, 11, "0~1",           {0, 1},         5, 'A', Const("0", 0)},
    { 9, 12, "0~2",           {0, 2},         5, 'A', Const("0", 0)},
    { 9, 13, "0~1",           {0, 1},         5, 'A', Const("0", 0)},
    { 9, 14, "30~200",        {30, 200},      1, 'B', Const("160", 160)},
    { 9, 15, "0.0~25.0",      {0, 250},       9, 'F', Const("0.1", 1)},
    {10,  0, "0~18",          {0, 18},        5, 'A', Freq("0/9", 0, 9)},
    {10,  1, "0.0~30.0",      {0, 300},      25, 'F', Const("0.0", 0)},
    {10,  2, kNoRangeText,    {0, 0},         9, 'D', ByModel(ModelColumn::NoLoadCurrent)},
    {10,  3, "0.0~100.0",     {0, 1000},     25, 'D', Const("0.0", 0)},
    {10,  4, "50.00~650.00",  {5000, kMaxFrequency},  13, 'H', Freq("50/60.00", 5000, 6000)},
    {10,  5, "0.0~100.0",     {0, 1000},      9, 'D', Const("100.0", 1000)},
    {10,  6, "0.10~650.00",   {10, kMaxFrequency},   13, 'H', Freq("25/30.00", 2500, 3000)},
    {10,  7, "0.0~100.0",     {0, 1000},      9, 'D', Const("50.0", 500)},
    {10,  8, "0.10~650.00",   {10, kMaxFrequency},   13, 'H', Freq("0.5/0.60", 50, 60)},
    {10,  9, "0.0~100.0",     {0, 1000},      9, 'D', Const("1.0", 10)},
    {11,  0, "0~8",           {0, 8},         5, 'A', Const("0", 0)},
    {11,  1, "0.00~10.00",    {0, 1000},     29, 'I', Const("1.00", 100)},
    {11,  2, "0.0~10.0",      {0, 100},      25, 'F', Const("1.0", 10)},
    {11,  3, "0.0~100.0",     {0, 1000},     25, 'D', Const("10.0", 100)},
    {11,  4, "0.00~10.00",    {0, 1000},     29, 'I', Const("0.00", 0)},
    {11,  5, "0:+, 1:-",      {0, 1},        21, 'A', Const("0", 0)},
    {11,  6, "0~109",         {0, 109},      17, 'B', Const("0", 0)},
    {11,  7, "0.0~2.5",       {0, 25},       25, 'G', Const("0.0", 0)},
    {12,  0, "0~2",           {0, 2},         5, 'A', Const("0", 0)},
    {12,  1, "0~100",         {0, 100},       1, 'B', Const("0", 0)},
    {12,  2, "0.0~25.5",      {0, 255},       9, 'F', Const("1.0", 10)},
    {12,  3, "0~109",         {0, 109},      17, 'B', Const("100", 100)},
    {12,  4, "0~30",          {0, 30},        5, 'A', Const("0", 0)},
    {12,  5, "0~100",         {0, 100},       1, 'B', Const("0", 0)},
    {12,  6, "0~1",           {0, 1},         1, 'A', Const("0", 0)},
    {12,  7, "0.00~650.00",   {0, kMaxFrequency},    13, 'H', Const("0.00", 0)},
    {12,  8, "0.0~25.5",      {0, 255},       9, 'F', Const("0.0", 0)},
    {13,  0, "1~254",         {1, 254},     193, 'B', Const("1", 1)},
    {13,  1, "0~3",           {0, 3},       197, 'A', Const("3", 3)},
    {13,  2, "0~1",           {0, 1},       197, 'A', Const("0", 0)},
    {13,  3, "0~2",           {0, 2},       197, 'A', Const("0", 0)},
    {13,  4, "0~1",           {0, 1},       197, 'A', Const("0", 0)},
    {14,  0, kNoRangeText,    {0, 0},       129, 'A', ByModel(ModelColumn::StatorResistance)},
    {14,  1, kNoRangeText,    {0, 0},       129, 'A', ByModel(ModelColumn::RotorResistance)},
    {14,  2, kNoRangeText,    {0, 0},       129, 'A', Const("800", 800)},
    {14,  3, kNoRangeText,    {0, 0},       129, 'A', ByModel(ModelColumn::MagnetizingCurrent)},
    {14,  4, kNoRangeText,    {0, 0},       129, 'A', Const("205", 205)},
    {15,  0, kNoRangeText,    {0, 0},       199, 'A', kModelCodeDefault},
    {15,  1, kNoRangeText,    {0, 0},       141, 'I', Shown("x.xx")},
    {15,  2, kNoRangeText,    {0, 0},       129, 'C', Shown("")},
    {15,  3, "0~9999",        {0, 9999},    129, 'A', Shown("")},
    {15,  4, "0~27",          {0, 27},      129, 'C', Shown("")},
    {15,  5, "0~1",           {0, 1},       133, 'A', Const("0", 0)},
    {15,  6, "0,1110-1112",   {0, 1112},      5, 'A', Const("0", 0)},
};
// Loops elsewhere run to kParamCount and index this table directly, so a row added or dropped
// without changing the count has to fail here.
static_assert(std::size(kCatalogue) == kParamCount);

// Running totals of the group sizes: entry g is the position of the group's index 0. Groups 0, 1
// and 2 hold 9, 8 and 9 rows, so the entries begin 0, 9, 17, 26 and code 300 sits at position 26.
// The extra last entry holds the total.
constexpr auto kFirstPositions = [] {
    std::array<int, kParamGroups + 1> first{};
    for (int g = 0; g < kParamGroups; ++g) first[g + 1] = first[g] + ParameterGroupSizes[g];
    return first;
}();
// The group sizes and the parameter count are separate constants; this proves that they agree, so
// the last group ends exactly at the table's end.
static_assert(kFirstPositions[kParamGroups] == kParamCount);

// Every row sits where its group and index say.
constexpr bool RowsInCodeOrder() {
    // Walks the groups and indexes as CataloguePosition would and compares each row it lands on,
    // so swapped, repeated or misnumbered rows are caught even when the row count is right.
    for (int g = 0; g < kParamGroups; ++g)
        for (int i = 0; i < ParameterGroupSizes[g]; ++i) {
            const CatalogueRow& r = kCatalogue[kFirstPositions[g] + i];
            if (r.group != g || r.index != i) return false;
        }
    return true;
}
// Evaluated by the compiler, so it costs nothing at run time. CodeAtPosition and CataloguePosition
// are inverses of each other only because this holds: one reads the numbers in the row, the other
// uses the totals.
static_assert(RowsInCodeOrder());

// Ties a mask letter from the catalogue rows to its entry picture. A new letter in a row needs an
// entry here, or MaskPicture quietly answers with the first one.
struct MaskEntry {
    char mask;
    const char* picture;
};
// The pictures also list shorter and half-typed forms: D holds "###.#" for 800.0, but "#.", "."
// and "##" as well. Pictures limit the shape only, not the size: B admits 999 where a row's
// maximum may be 100. Entry A has to stay first, because MaskPicture falls back to it.
constexpr MaskEntry kMasks[] = {
    {'A', "####,###,##,#"},
    {'B', "###,##,#"},
    {'C', "##,#"},
    {'D', "###.#,##.#,#.#,#.,.#,.,###,##,#"},
    {'E', "####.#,###.#,##.#,#.#,#.,.#,.,####,###,##,#"},
    {'F', "##.#,#.#,#.,.#,.,##,#"},
    {'G', "#.#,#.,.#,.,#"},
    {'H', "###.##,###.#,##.##,##.#,#.##,#.#,###.,##.,#.,.##,.#,.,###,##,#"},
    {'I', "##.##,##.#,#.##,#.#,##.,#.,.##,.#,.,##,#"},
    {'J', "#.##,#.#,#.,.##,.#,.,#"},
    {'K', "#.###,#.##,#.#,#.,.###,.##,.#,.,#"},
};

// The shared path for lookups by code. The pointer leads into the constant table, so it stays
// valid and is not to be freed; null means that the code is outside the catalogue, and callers
// test for it.
const CatalogueRow* RowOf(int code) {
    const int p = CataloguePosition(code);
    return p < 0 ? nullptr : &kCatalogue[p];
}

}  // namespace

// Reads the number from the row itself: position 26 holds group 3, index 0 and gives 300, and the
// last position, 155, gives 1506.
int CodeAtPosition(int position) {
    if (position < 0 || position >= kParamCount) return -1;
    return kCatalogue[position].group * 100 + kCatalogue[position].index;
}

int CataloguePosition(int code) {
    // Has to come before the split: division rounds toward zero, so -5 would become group 0, index
    // -5 and pass the upper limits below, and -101 would read the group sizes at -1.
    if (code < 0) return -1;
    const int g = code / 100, i = code % 100;
    // The group is tested first so that the size array is not read past its end. Gaps between
    // groups are refused too: 108 splits into group 1, index 8, but that group ends at index 7, so
    // the result is -1.
    if (g >= kParamGroups || i >= ParameterGroupSizes[g]) return -1;
    // For 1506 this is 149 + 6 = 155, the last position.
    return kFirstPositions[g] + i;
}

// Does no range test, so the position must be 0 to 155. A result of CataloguePosition has to be
// tested for -1 before it is passed here.
const CatalogueRow& CatalogueRowAt(int position) { return kCatalogue[position]; }

uint8_t ParameterAttributes(int code) {
    const CatalogueRow* r = RowOf(code);
    // The fallback has neither the four-digit bit nor a decimals class, so a value of an unknown
    // code is treated as a whole number.
    return r ? r->attr : kAttrPlain;
}

int DecimalPlaces(uint8_t attr) {
    // Tested before the class because the two can occur together: attribute 199 of 15-00 has the
    // four-digit bit and class 1.
    if (IsFourDigitForm(attr)) return 0;
    // Bits 2 and 3 choose the case. Attribute 25 gives class 2, so 100 stands for 10.0; attribute
    // 13 gives class 3, so 5000 stands for 50.00.
    switch (DecimalsClass(attr)) {
    case 2: return 1;
    case 3: return 2;
    // Class 1 alone means a whole number, as with attribute 5. Attribute 37 adds bit 5 and gives
    // three decimals, so 1000 stands for 1.000.
    case 1: return (attr & kAttrThreeDecimals) ? 3 : 0;
    default: return 0;
    }
}

CheckRange ParameterRange(int code) {
    const CatalogueRow* r = RowOf(code);
    // Equal bounds make none() true, so an unknown code looks the same as a row without a check. A
    // caller that must tell them apart can use IsCatalogueCode.
    return r ? r->check : CheckRange{0, 0};
}

// The row of 15-06 can only state the span 0 to 1112, which would also admit 500. This second test
// leaves just the four permitted values.
bool IsFactoryResetChoice(int32_t value) {
    return value == 0 || value == 1110 || value == 1111 || value == 1112;
}

char ValueMask(int code) {
    const CatalogueRow* r = RowOf(code);
    // Letter A is the fallback here and its picture is the fallback in MaskPicture, so an unknown
    // code still yields a usable picture of up to four digits.
    return r ? r->mask : 'A';
}

// A linear search is enough for eleven entries. The result is a string constant, so it is never
// null and must not be freed or changed.
const char* MaskPicture(char mask) {
    for (const MaskEntry& m : kMasks)
        if (m.mask == mask) return m.picture;
    return kMasks[0].picture;
}
