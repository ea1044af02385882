// gbk.h - byte-level handling of code page 936 texts in fixed record fields:
// cutting a text to a field without splitting a double-byte character.
//
// A GBK character is one byte, or a lead byte 0x81-0xFE followed by a trail
// byte 0x40-0xFE other than 0x7F. No conversion happens here; ui/ converts.
#pragma once

#include <cstddef>
#include <string_view>

// The length of the longest prefix of `text` that has at most `maxBytes`
// bytes and ends on a character boundary. The text ends at its first NUL.
std::size_t GbkCutLength(std::string_view text, std::size_t maxBytes);

// Stores `text` in a NUL-terminated field of `fieldSize` bytes, cut to at
// most fieldSize - 1 bytes on a character boundary; the rest of the field is 0.
void CopyGbkText(char* field, std::size_t fieldSize, std::string_view text);
template <std::size_t N>
void CopyGbkText(char (&field)[N], std::string_view text) { CopyGbkText(field, N, text); }

// The text held in a field: up to its NUL, and never past the field's end.
std::string_view FieldText(const char* field, std::size_t fieldSize);
template <std::size_t N>
std::string_view FieldText(const char (&field)[N]) { return FieldText(field, N); }
