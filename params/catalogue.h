// catalogue.h - the 156 inverter parameters: numbering, range texts, checks,
// attribute bytes, entry pictures and the constant defaults.
//
// A parameter code is group * 100 + index over ParameterGroupSizes; code order
// is group, then index, and a code's place in that order (0..155) is its
// catalogue position: its listing row, and its description is resource
// string 8007 + position. Values are unsigned integers scaled by the
// parameter's decimals (60.00 Hz is 6000), as the drive's 16-bit registers
// hold them.
#pragma once

#include <cstdint>

#include "document/records.h"

inline constexpr int kFactoryResetCode = 1506;  // 15-06: 0, 1110, 1111 or 1112 only
inline constexpr int32_t kRegisterMax = 65535;

// The code of catalogue position 0..155, or -1 outside it.
int CodeAtPosition(int position);
// The catalogue position of a code, or -1 for a code outside the catalogue.
int CataloguePosition(int code);
inline bool IsCatalogueCode(int code) { return CataloguePosition(code) >= 0; }

// ---- attribute byte ---------------------------------------------------------

// Bit 1: the four-digit form ("%04d"). Bits 2-3: the decimals class (2 one
// decimal, 3 two); class 1 with bit 5: three decimals. Bit 0 is set on every
// code; bits 4, 6 and 7 are markers the program carries but never reads.
inline constexpr uint8_t kAttrFourDigit = 0x02;
inline constexpr uint8_t kAttrThreeDecimals = 0x20;
// A code outside the catalogue: no decimals.
inline constexpr uint8_t kAttrPlain = 1;
// Two decimals, as the monitors parse a frequency.
inline constexpr uint8_t kAttrTwoDecimals = 0x0D;

uint8_t ParameterAttributes(int code);

inline int DecimalsClass(uint8_t attr) { return (attr >> 2) & 3; }
inline bool IsFourDigitForm(uint8_t attr) { return (attr & kAttrFourDigit) != 0; }
// Decimal places 0..3; 0 in the four-digit form.
int DecimalPlaces(uint8_t attr);

// ---- check range and picture -------------------------------------------------

// Both bounds 0: the value is not tested (the range varies with the drive or
// the parameter is shown only). Signed, as the check compares them.
struct CheckRange {
    int32_t minimum;
    int32_t maximum;
    bool none() const { return minimum == maximum; }
};
// A code outside the catalogue has no check.
CheckRange ParameterRange(int code);
// 15-06 beyond its range: only 0, 1110, 1111 and 1112.
bool IsFactoryResetChoice(int32_t value);

// The entry picture of a code (mask A to K): comma-separated alternatives of
// "#" (one digit) and "." (the point). A code outside the catalogue gets A.
char ValueMask(int code);
const char* MaskPicture(char mask);
inline const char* ValuePicture(int code) { return MaskPicture(ValueMask(code)); }

// ---- catalogue rows ------------------------------------------------------------

// How a parameter's default is found (BuildParamList).
enum class DefaultKind : uint8_t {
    Constant,       // text and value of the row
    ByFrequency,    // the text names both; the value follows FiftyHz
    SupplyVoltage,  // 0-07: by the voltage class of the model code
    RatedSpeed,     // 0-04: "14/17.00" at 50 Hz, the model table at 60 Hz
    ByModel,        // a column of the model table
    ModelCode,      // 15-00: the model code itself, four digits
    Shown,          // read from a drive only: a fixed text and 0
};

// Columns of the model table (defaults.cpp).
enum class ModelColumn : uint8_t {
    RatedVoltage, RatedCurrent, RatedPower, RatedSpeed60, NoLoadCurrent,
    StatorResistance, RotorResistance, MagnetizingCurrent
};

struct CatalogueDefault {
    DefaultKind kind;
    const char* text;      // Constant, ByFrequency, Shown
    int32_t value;         // Constant; ByFrequency at 50 Hz
    int32_t value60;       // ByFrequency at 60 Hz
    ModelColumn column;    // ByModel
};

struct CatalogueRow {
    uint8_t group;
    uint8_t index;
    const char* range;     // as listed; kNoRangeText where the drive decides
    CheckRange check;
    uint8_t attr;
    char mask;
    CatalogueDefault byDefault;
};

inline constexpr const char* kNoRangeText = "-----------";

// Row of catalogue position 0..155.
const CatalogueRow& CatalogueRowAt(int position);
