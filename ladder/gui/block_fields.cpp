// block_fields.cpp - field forms, the read rule and the comparator and control
// block value tables of the coil dialog.
#include "ladder/gui/block_fields.h"

#include <algorithm>

#include "document/records.h"
#include "ladder/sim_state.h"
#include "resources/string_ids.h"

namespace {

// FormSpec uses the enum value of a form as the index here, so the rows must stay in the order of
// FieldForm. The display cuts digits instead of rounding: 1239 as HundredthsOne is written
// "01239", cut to "0123" and shown as "012.3".
constexpr FieldFormSpec kForms[] = {
    {FieldForm::TenthsFour, 5, "###.#,##.#,#.#,###.,##.,#.,.,.#,###,##,#", 4, 4, 3, 1},
    {FieldForm::WholeFour, 4, "####,###,##,#", 4, 4, 0, 0},
    {FieldForm::WholeFive, 5, "#####,####,###,##,#", 5, 5, 0, 0},
    {FieldForm::HundredthsFive, 6, "###.##,###.#,##.##,##.#,#.##,#.#,###.,##.,#.,.,.#,###,##,#", 5, 5, 3, 2},
    {FieldForm::HundredthsOne, 5, "###.#,##.#,#.#,###.,##.,#.,.,.#,###,##,#", 5, 4, 3, 2},
    {FieldForm::Scale, 4, "####,###,##,#", 5, 4, 0, 1},
    {FieldForm::BlockTime, 6, "####.#,###.#,##.#,#.#,####.,###.,##.,#.,.,.#,####,###,##,#", 5, 5, 4, 1},
};

// Comparator forms: V1/V2, V3-V5 by representation, V6, V7, and the form of a
// damaged source or representation (no unit, no maximum below the digits).
constexpr AnalogLimitForm kHertzForm{FieldForm::HundredthsFive, nullptr, kStrHertz, "000.00", kMaxFrequency};
// Indexed by the representation once AnalogFormOf has found it to be 0..3. The maxima are in the
// stored unit: 1000 is 10.00 V, 2000 is 20.00 mA, and 10000 in the Scale row is a shown 1000.
constexpr AnalogLimitForm kInputForms[4] = {
    {FieldForm::HundredthsOne, "V", 0, "000.0", 1000},
    {FieldForm::HundredthsOne, "mA", 0, "000.0", 2000},
    {FieldForm::HundredthsFive, nullptr, kStrHertz, "000.00", kMaxFrequency},
    {FieldForm::Scale, "", 0, "0000", 10000},
};
constexpr AnalogLimitForm kCurrentForm{FieldForm::HundredthsOne, "A", 0, "000.0", 99990};
constexpr AnalogLimitForm kTorqueForm{FieldForm::HundredthsOne, "%", 0, "000.0", 20000};
constexpr AnalogLimitForm kUnknownForm{FieldForm::HundredthsFive, "", 0, "000.00", 99999};

int64_t Power10(int n) {
    int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

}  // namespace

const FieldFormSpec& FormSpec(FieldForm form) { return kForms[static_cast<int>(form)]; }

int ReadFieldText(FieldForm form, const std::string& text) {
    const FieldFormSpec& spec = FormSpec(form);
    int64_t number = 0;
    int decimals = 0;
    bool point = false;
    const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(spec.textLimit));
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        // A point adds no digit, and a second one changes nothing more: "1.2.3" reads as 123 with
        // two decimals.
        if (c == '.') {
            point = true;
            continue;
        }
        number = number * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
        if (point) ++decimals;
    }
    // Moves the whole number into the stored unit without floating point. "12.5" as HundredthsFive
    // is 125 with one decimal, so shift is 1 and the result 1250; as WholeFour shift is -1 and the
    // division drops the .5, leaving 12.
    const int shift = spec.unitDecimals - decimals;
    const int64_t value = shift >= 0 ? number * Power10(shift) : number / Power10(-shift);
    // Six digits without a point can exceed the field: "999999" in hundredths would be 99999900.
    // The cap keeps the result well inside an int and still above every maximum in the comparator
    // tables.
    return static_cast<int>(std::min<int64_t>(value, 9999999));
}

std::string FormatDigits(int64_t value, int totalDigits, int first, int count, int pointAfter) {
    // The digit loop below needs a non-negative value that fits the width; -5 becomes 0, and
    // 123456 in five digits becomes 99999.
    value = std::clamp<int64_t>(value, 0, Power10(totalDigits) - 1);
    std::string digits(static_cast<std::size_t>(totalDigits), '0');
    for (int i = totalDigits - 1; i >= 0; --i, value /= 10) digits[static_cast<std::size_t>(i)] = char('0' + value % 10);
    std::string shown = digits.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count));
    // The point must lie within the shown digits, as insert throws for a position past the end of
    // the string.
    if (pointAfter > 0) shown.insert(static_cast<std::size_t>(pointAfter), 1, '.');
    return shown;
}

std::string FormatField(FieldForm form, int64_t value) {
    const FieldFormSpec& spec = FormSpec(form);
    return FormatDigits(value, spec.digits, 0, spec.shownDigits, spec.pointAfter);
}

bool ValidTimeBase(int timeBase) { return timeBase >= 1 && timeBase <= 3; }

FieldForm TimerForm(int timeBase) {
    return timeBase == kTimeBaseTenth ? FieldForm::TenthsFour : FieldForm::WholeFour;
}

bool ValidAnalogSource(int source) { return source >= 1 && source <= 7; }
bool AnalogSourceHasForms(int source) { return source >= 3 && source <= 5; }
bool ValidRepresentation(int representation) { return representation >= 0 && representation <= 3; }

const AnalogLimitForm& AnalogFormOf(int source, int representation) {
    switch (source) {
    case 1: case 2: return kHertzForm;
    case 3: case 4: case 5:
        return ValidRepresentation(representation) ? kInputForms[representation] : kUnknownForm;
    case 6: return kCurrentForm;
    case 7: return kTorqueForm;
    default: return kUnknownForm;
    }
}

std::string AnalogCurrentText(int source, int representation, bool monitoring) {
    if (!ValidAnalogSource(source)) return {};
    const int32_t raw = Simulation.AnalogRawValues[source];
    if (source <= 2) return FormatDigits(raw, 5, 0, 5, 3);
    // The two modes hold these values in different units. While monitoring, 1234 becomes "01234",
    // loses its leading digit and shows as "123.4"; otherwise 12345 loses its last digit and also
    // shows as "123.4".
    if (source >= 6) return monitoring ? FormatDigits(raw, 5, 1, 4, 3) : FormatDigits(raw, 5, 0, 4, 3);
    if (!ValidRepresentation(representation)) return {};
    const int32_t v = Simulation.AnalogScaledValues[source][representation];
    switch (representation) {
    case kFormHertz: return FormatDigits(v, 5, 0, 5, 3);
    case kFormScale: return FormatDigits(v, 5, 0, 4, 0);
    default: return FormatDigits(v, 5, 0, 4, 3);
    }
}

int ControlSourceInput(int source) {
    switch (source) {
    case 1: return 3;
    case 2: return 5;
    default: return 0;
    }
}

int32_t ControlSourceFrequency(int source, bool monitoring, int32_t upperLimit, int32_t lowerLimit) {
    const int input = ControlSourceInput(source);
    if (input == 0) return 0;
    // A reference into the simulation record, so the assignment while monitoring also updates what
    // AnalogCurrentText and the value box read for this input.
    int32_t& hertz = Simulation.AnalogScaledValues[input][kFormHertz];
    if (monitoring) {
        // The drive's word times the upper limit does not fit 32 bits.
        int64_t f = int64_t(Simulation.AnalogRawValues[input]) * upperLimit / 1000;
        // With raw 500 and an upper limit of 6000 the product gives 3000, which is 30.00 Hz; the
        // lower limit can only raise it. The clamp comes last, so 99999 holds even against a
        // larger lower limit.
        f = std::max<int64_t>(f, lowerLimit);
        hertz = static_cast<int32_t>(std::clamp<int64_t>(f, 0, 99999));
    }
    return hertz;
}

int ContactLetterIndex(char letter) {
    for (int i = 0; i < 16; ++i)
        if (kContactLetters[i] == letter) return i;
    // The same index as 'I', so a caller cannot tell an unlisted letter from that one.
    return 0;
}

const char* ContactNumberFilter(char letter) {
    switch (letter) {
    case 'C': case 'G': case 'c': case 'g': return "1-4";
    case 'F': case 'T': case 'f': case 't': return "1-8";
    case 'H': case 'h': return "1-6";
    case 'I': case 'i': return "1-7";
    case 'Q': case 'q': return "1-2";
    default: return "1-9A-F";
    }
}
