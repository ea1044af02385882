// gbk_text.cpp - cutting code page 936 texts at character boundaries.
#include "params/gbk_text.h"

#include <cstring>

namespace {
// Cuts code page 936 text by walking it from the start, character by character, so that
// CopyGbkField copies only whole characters and then ends the field.
bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
}  // namespace

int GbkPrefixLength(const char* text, int maxBytes) {
    int n = 0;
    while (text[n] != '\0') {
        const int width = IsLeadByte(static_cast<unsigned char>(text[n])) ? 2 : 1;
        if (width == 2 && text[n + 1] == '\0') break;  // a broken last character
        if (n + width > maxBytes) break;
        n += width;
    }
    return n;
}

bool CopyGbkField(char* field, int size, const char* text) {
    if (size <= 0) return false;
    // One byte is reserved for the NUL, so size 1 yields an empty field.
    const int n = GbkPrefixLength(text, size - 1);
    std::memcpy(field, text, static_cast<size_t>(n));
    field[n] = '\0';
    return text[n] == '\0';
}
