// value_text.cpp - code, range and value texts of the parameters.
#include "params/value_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "params/catalogue.h"

// Writes parameter codes, ranges and values as fixed-form text into buffers the caller supplies.
// ListValueText builds on ShortValueText, so a listing cell and the entry field show the same
// digits. PaddedText does the final fitting for ranges, listing cells and blank cells. No state is
// kept between calls.
void FormatCodeText(int code, char out[kCodeTextSize]) {
    const int g = code / 100, i = code % 100;
    std::snprintf(out, kCodeTextSize, g < 10 ? " %d-%02d" : "%d-%02d", g, i);
}

void FormatRangeText(int position, char* out, int size) {
    const char* range = CatalogueRowAt(position).range;
    if (std::strcmp(range, kNoRangeText) == 0)
        std::snprintf(out, size, " %s  ", kNoRangeText);
    else
        PaddedText(range, kRangeTextWidth, out, size);
}

void ShortValueText(int32_t value, uint8_t attr, char* out, int size) {
    if (IsFourDigitForm(attr)) {
        std::snprintf(out, size, "%04d", value);
        return;
    }
    const int d = DecimalPlaces(attr);
    if (d == 0) {
        std::snprintf(out, size, "%d", value);
        return;
    }
    static constexpr long long kScale[] = {1, 10, 100, 1000};
    // Widening first lets the lowest int32_t have a magnitude. The sign is written apart because
    // the integer part may be zero: -5 with one decimal is 0 and 5, giving "-0.5".
    const long long magnitude = std::llabs(static_cast<long long>(value));
    std::snprintf(out, size, "%s%lld.%0*lld", value < 0 ? "-" : "", magnitude / kScale[d], d,
                  magnitude % kScale[d]);
}

void PaddedText(const char* text, int width, char* out, int size) {
    if (size <= 0) return;
    const size_t len = std::strlen(text);
    const size_t room = size_t(size - 1);
    // A negative width counts as zero before the unsigned conversion. Text longer than the width
    // is kept, and only the buffer cuts it.
    const size_t total = std::min(std::max(len, size_t(std::max(width, 0))), room);
    std::memset(out, ' ', total);
    std::memcpy(out, text, std::min(len, total));
    out[total] = '\0';
}

void ListValueText(int32_t value, uint8_t attr, char out[kValueTextSize]) {
    char digits[24];
    ShortValueText(value, attr, digits, sizeof digits);
    // Integers keep four spaces after at least four places, so a five-digit
    // one takes nine characters; decimal texts fill eight.
    const int len = int(std::strlen(digits));
    const bool integer = IsFourDigitForm(attr) || DecimalPlaces(attr) == 0;
    PaddedText(digits, integer ? std::max(len, 4) + 4 : kListTextWidth, out, kValueTextSize);
}

void BlankValueText(char out[kValueTextSize]) { PaddedText("", kListTextWidth, out, kValueTextSize); }
