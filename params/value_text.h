// value_text.h - the texts a parameter shows: its code, its range and its
// value, in the fixed forms of the listing and of the entry field.
#pragma once

#include <cstdint>

inline constexpr int kRangeTextWidth = 14;
inline constexpr int kListTextWidth = 8;
inline constexpr int kCodeTextSize = 8;
inline constexpr int kValueTextSize = 10;  // 9 characters and the NUL

// " 3-07" for groups 0 to 9, "12-04" for 10 to 15.
void FormatCodeText(int code, char out[kCodeTextSize]);

// The range text of a catalogue position padded with spaces to 14
// characters; " -----------  " where the drive decides the range.
void FormatRangeText(int position, char* out, int size);

// The value as the entry field shows it: "%04d" in the four-digit form, "%d"
// without decimals, else the integer part without leading zeros (at least one
// digit), a point and exactly d digits: 5 with one decimal is "0.5".
void ShortValueText(int32_t value, uint8_t attr, char* out, int size);

// The same digits as a listing cell: integers as "%-4d" and four spaces (a
// five-digit integer takes 9 characters), the four-digit form as "%04d" and
// four spaces, decimal texts left-aligned in 8 characters.
void ListValueText(int32_t value, uint8_t attr, char out[kValueTextSize]);

// `text` left-aligned and padded with spaces to `width`, cut to the field of
// `size` bytes (NUL included).
void PaddedText(const char* text, int width, char* out, int size);

// Eight spaces: a cell with no value to show.
void BlankValueText(char out[kValueTextSize]);
