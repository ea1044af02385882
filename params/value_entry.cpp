// value_entry.cpp - picture, parse, check and write permission of a typed
// parameter value.
#include "params/value_entry.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "params/catalogue.h"
#include "resources/string_ids.h"

namespace {

// Far above any register, and small enough that scaling by 1000 cannot
// overflow 64 bits.
constexpr int64_t kParseCeiling = 1'000'000'000'000;

// The leading decimal integer, with an optional sign, as the C library reads
// one; no digits give 0.
int64_t LeadingInteger(const char* s) {
    while (*s == ' ' || *s == '\t') ++s;
    // The sign is noted before the next line steps over it.
    const bool negative = *s == '-';
    if (*s == '-' || *s == '+') ++s;
    int64_t n = 0;
    // Digits past the ceiling are still consumed but no longer added, so a long text cannot
    // overflow.
    for (; std::isdigit(static_cast<unsigned char>(*s)); ++s)
        if (n < kParseCeiling) n = n * 10 + (*s - '0');
    // The last digit added can carry n past the ceiling by up to a factor of ten, so it is brought
    // back here.
    if (n > kParseCeiling) n = kParseCeiling;
    return negative ? -n : n;
}

// Compares byte by byte over the length of the text. Under "##.#" the text "12." matches three of
// four places and is a Prefix, while "1." fails at the second place, where a digit is due.
PictureMatch MatchAlternative(const char* alt, size_t altLen, const char* text, size_t textLen) {
    if (textLen > altLen) return PictureMatch::Invalid;
    for (size_t k = 0; k < textLen; ++k) {
        // The cast keeps bytes above 127, as in double-byte characters, from reaching isdigit as
        // negative values, which it does not allow.
        const bool ok = alt[k] == '#' ? std::isdigit(static_cast<unsigned char>(text[k])) != 0 : alt[k] == text[k];
        if (!ok) return PictureMatch::Invalid;
    }
    return textLen == altLen ? PictureMatch::Complete : PictureMatch::Prefix;
}

bool IsReadOnlyCode(int code) {
    return (code >= 1300 && code <= 1304) || (code >= 1500 && code <= 1504);
}

}  // namespace

// Tries the alternatives from left to right and stops at the first complete match. Under
// "#.#,##.#" the text "12.5" is too long for the first alternative and completes the second.
PictureMatch MatchPicture(const char* picture, const char* text) {
    const size_t textLen = std::strlen(text);
    PictureMatch best = PictureMatch::Invalid;
    for (const char* alt = picture;;) {
        const char* end = std::strchr(alt, ',');
        const size_t altLen = end ? size_t(end - alt) : std::strlen(alt);
        const PictureMatch m = MatchAlternative(alt, altLen, text, textLen);
        if (m == PictureMatch::Complete) return m;
        // The search goes on after a Prefix, since a later alternative may be complete: "1" under
        // "#.#,#" is a Prefix first and then Complete.
        if (m == PictureMatch::Prefix) best = m;
        if (!end) break;
        alt = end + 1;
    }
    return best;
}

int64_t ParseParameterValue(const char* text, uint8_t attr) {
    // This form has no decimals to scale, so the number is taken as typed.
    if (IsFourDigitForm(attr)) return LeadingInteger(text);
    const int cls = DecimalsClass(attr);
    const bool threeDecimals = cls == 1 && (attr & kAttrThreeDecimals);
    const int len = static_cast<int>(std::strlen(text));

    // The point is taken out and remembered with how many digits follow it;
    // where it does not fit the decimals it is dropped, so the digits after
    // it count as more integer digits.
    char work[64];
    int w = 0;
    bool point = false, oneAfter = false, twoAfter = false;
    for (int i = 0; i < len && w < int(sizeof work) - 1; ++i) {
        const char c = text[i];
        if (c != '.') {
            work[w++] = c == ' ' ? '0' : c;
            continue;
        }
        // The count of characters after the point decides the scale below. It is taken from the
        // text, not from work, which no longer contains the point.
        const int after = len - i - 1;
        if (threeDecimals) {
            if (i == 0 || (after >= 1 && after <= 3)) {
                point = true;
                oneAfter = oneAfter || after == 1;
                twoAfter = twoAfter || after == 2;
            }
        } else if (cls == 2) {
            if (i == 0 || after == 1) point = true;
        } else if (cls == 3) {
            if (i == 0 || after == 1 || after == 2) {
                point = true;
                oneAfter = oneAfter || after == 1;
            }
        } else {
            work[w++] = c;  // no decimals: the point ends the number
        }
    }
    work[w] = '\0';
    const int64_t n = LeadingInteger(work);

    // The digits were read without their point, so the factor makes up for the missing decimals:
    // "1.5" is read as 15 and gives 1500, "1.25" as 125 and gives 1250, "2" gives 2000.
    if (threeDecimals) return !point ? 1000 * n : oneAfter ? 100 * n : twoAfter ? 10 * n : n;
    if (cls == 2) return point ? n : 10 * n;
    // With two decimals "12.34" stays 1234, "12.5" is read as 125 and gives 1250, and "12" gives
    // 1200.
    if (cls == 3) return !point ? 100 * n : oneAfter ? 10 * n : n;
    return n;
}

ParameterEntry CheckParameterEntry(int code, uint8_t attr, const char* typed, const StringSource& strings) {
    ParameterEntry e{};
    char text[kEntryMaxChars + 1];
    // Cuts the text to its first kEntryMaxChars characters, whatever the caller passes.
    std::snprintf(text, sizeof text, "%s", typed);
    const int64_t v = ParseParameterValue(text, attr);

    CheckRange range = ParameterRange(code);
    bool refused;
    if (range.none()) {
        // The substituted range also feeds the refusal message, which then shows the register
        // limits.
        range = {0, kRegisterMax};
        refused = v < range.minimum || v > range.maximum;
    } else {
        // The range tests come first, so a value too large for 32 bits is refused before the cast
        // could wrap it to a permitted choice.
        refused = v > range.maximum || v < range.minimum || (code == kFactoryResetCode && !IsFactoryResetChoice(int32_t(v)));
    }

    if (!refused) {
        e.accepted = true;
        e.value = static_cast<int32_t>(v);
        ShortValueText(e.value, attr, e.text, sizeof e.text);
        return e;
    }
    char outOfRange[80], codeLabel[80], rangeLabel[80];
    LoadTextField(strings, kStrOutOfRange, outOfRange, sizeof outOfRange);
    LoadTextField(strings, kStrCode, codeLabel, sizeof codeLabel);
    LoadTextField(strings, kStrRange, rangeLabel, sizeof rangeLabel);
    if (code == kFactoryResetCode) {
        std::snprintf(e.message, sizeof e.message, "%s%s%d-%02d\n\n%s0,1110/1111/1112", outOfRange, codeLabel,
                      code / 100, code % 100, rangeLabel);
    } else {
        // The bounds are formatted with the entry's own attribute, so the message shows them with
        // the decimals the user types.
        char lo[24], hi[24];
        ShortValueText(range.minimum, attr, lo, sizeof lo);
        ShortValueText(range.maximum, attr, hi, sizeof hi);
        std::snprintf(e.message, sizeof e.message, "%s%s%d-%02d\n\n%s%s~%s", outOfRange, codeLabel, code / 100,
                      code % 100, rangeLabel, lo, hi);
    }
    return e;
}

EditPermission ParameterEditPermission(int code, bool docIsCompare, bool onlineEdit) {
    // This test comes first, so a read-only parameter in a comparison is refused without a message
    // too.
    if (docIsCompare) return {false, 0};
    if (IsReadOnlyCode(code)) return {false, kStrReadOnly};
    if (code == kFactoryResetCode && !onlineEdit) return {false, kStrOnlineOnly};
    return {true, 0};
}
