// gbk.h - byte-level handling of code page 936 texts in fixed record fields:
// cutting a text to a field without splitting a double-byte character.
//
// A GBK character is one byte, or a lead byte 0x81-0xFE followed by a trail
// byte 0x40-0xFE other than 0x7F. No conversion happens here; ui/ converts.
#pragma once

#include <cstddef>
#include <string_view>

// Whether byte `c` opens a double-byte character, and whether it can close one.
constexpr bool IsGbkLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
constexpr bool IsGbkTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

// The length of the longest prefix of `text` that has at most `maxBytes`
// bytes and ends on a character boundary. The text ends at its first NUL.
std::size_t GbkCutLength(std::string_view text, std::size_t maxBytes);

// Stores `text` in a NUL-terminated field of `fieldSize` bytes, cut to at
// most fieldSize - 1 bytes on a character boundary; the rest of the field is 0.
void CopyGbkText(char* field, std::size_t fieldSize, std::string_view text);
template <std::size_t N>
void CopyGbkText(char (&field)[N], std::string_view text) { CopyGbkText(field, N, text); }

// Copies `text` into buffer[size] for a caller that reads only up to the
// terminator: cut to size - 1 bytes at a character boundary and terminated
// (size 0 writes nothing). Returns the bytes copied, without the terminator.
std::size_t CopyGbkToBuffer(std::string_view text, char* buffer, std::size_t size);

// The text held in a field: up to its NUL, and never past the field's end.
std::string_view FieldText(const char* field, std::size_t fieldSize);
template <std::size_t N>
std::string_view FieldText(const char (&field)[N]) { return FieldText(field, N); }
