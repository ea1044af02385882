// value_text.cpp - code, range and value texts of the parameters.
#include "params/value_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "params/catalogue.h"

void FormatCodeText(int code, char out[kCodeTextSize]) {
    const int g = code / 100, i = code % 100;
    std::snprintf(out, kCodeTextSize, g < 10 ? " %d-%02d" : "%d-%02d", g, i);
}

void FormatRangeText(int position, char* out, int size) {
    const char* range = CatalogueRowAt(position).range;
    if (std::strcmp(range, kNoRangeText) == 0)
        std::snprintf(out, size, " %s  ", kNoRangeText);
    else
        std::snprintf(out, size, "%-*s", kRangeTextWidth, range);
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
    const long long magnitude = std::llabs(static_cast<long long>(value));
    std::snprintf(out, size, "%s%lld.%0*lld", value < 0 ? "-" : "", magnitude / kScale[d], d,
                  magnitude % kScale[d]);
}

void ListValueText(int32_t value, uint8_t attr, char out[kValueTextSize]) {
    char digits[24];
    ShortValueText(value, attr, digits, sizeof digits);
    const size_t len = std::strlen(digits);
    const bool integer = IsFourDigitForm(attr) || DecimalPlaces(attr) == 0;
    size_t width = integer ? std::max<size_t>(len, 4) + 4 : std::max<size_t>(len, kListTextWidth);
    width = std::min<size_t>(width, kValueTextSize - 1);
    std::memset(out, ' ', width);
    std::memcpy(out, digits, std::min(len, width));
    out[width] = '\0';
}

void BlankValueText(char out[kValueTextSize]) {
    std::snprintf(out, kValueTextSize, "%*s", kListTextWidth, "");
}
