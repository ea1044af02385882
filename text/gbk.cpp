// gbk.cpp - cutting code page 936 texts on character boundaries.
#include "text/gbk.h"

#include <cstring>

std::size_t GbkCutLength(std::string_view text, std::size_t maxBytes) {
    std::size_t i = 0;
    while (i < text.size() && text[i] != '\0') {
        const auto b = static_cast<unsigned char>(text[i]);
        // A lead byte without a valid trail byte is kept as a byte of its own.
        const std::size_t width =
            IsGbkLeadByte(b) && i + 1 < text.size() && IsGbkTrailByte(static_cast<unsigned char>(text[i + 1])) ? 2 : 1;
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

std::size_t CopyGbkToBuffer(std::string_view text, char* buffer, std::size_t size) {
    if (!buffer || size == 0) return 0;
    const std::size_t n = GbkCutLength(text, size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return n;
}

std::string_view FieldText(const char* field, std::size_t fieldSize) {
    const void* nul = std::memchr(field, '\0', fieldSize);
    return {field, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - field) : fieldSize};
}
