// cp936.h - the one place where text changes between UTF-8 (resources, the
// screen, file-system names) and code page 936 (records, files, drives).
// Conversion never fails: a character code page 936 lacks becomes '?', a byte
// that is not code page 936 becomes U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

std::string Utf8ToCp936(std::string_view utf8);
std::string Cp936ToUtf8(std::string_view cp936);

// Length of the longest prefix of `cp936` that fits in `maxBytes` without
// splitting a double-byte character.
std::size_t Cp936FitLength(std::string_view cp936, std::size_t maxBytes);

// Copies `cp936` into buffer[size], cut to size - 1 bytes at a character
// boundary and always terminated (size 0 writes nothing). Returns the bytes
// copied, without the terminator.
std::size_t CopyCp936(std::string_view cp936, char* buffer, std::size_t size);

// Whether byte `c` opens a double-byte character of code page 936.
constexpr bool IsCp936LeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
constexpr bool IsCp936TrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

}  // namespace ui
