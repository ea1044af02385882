// gbk.cpp - cutting code page 936 texts on character boundaries.
#include "shell/gbk.h"

#include <cstring>

namespace {

bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

}  // namespace

std::size_t GbkCutLength(std::string_view text, std::size_t maxBytes) {
    std::size_t i = 0;
    while (i < text.size() && text[i] != '\0') {
        const auto b = static_cast<unsigned char>(text[i]);
        // A lead byte without a valid trail byte is kept as a byte of its own.
        const std::size_t width =
            IsLeadByte(b) && i + 1 < text.size() && IsTrailByte(static_cast<unsigned char>(text[i + 1])) ? 2 : 1;
        if (i + width > maxBytes) break;
        i += width;
    }
    return i;
}

void CopyGbkText(char* field, std::size_t fieldSize, std::string_view text) {
    if (fieldSize == 0) return;
    const std::size_t n = GbkCutLength(text, fieldSize - 1);
    std::memcpy(field, text.data(), n);
    std::memset(field + n, 0, fieldSize - n);
}

std::string_view FieldText(const char* field, std::size_t fieldSize) {
    const void* nul = std::memchr(field, '\0', fieldSize);
    return {field, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - field) : fieldSize};
}
