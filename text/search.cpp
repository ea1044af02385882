// search.cpp - the last occurrence of a pattern in a code page 936 text.
#include "text/search.h"

#include <cstring>

#include "text/gbk.h"

const char* StrRStr(const char* text, const char* pattern) {
    if (!text || !pattern || !*pattern) return nullptr;
    const std::size_t length = std::strlen(pattern);
    const char* last = nullptr;
    for (const char* p = text; *p;) {
        if (std::strncmp(p, pattern, length) == 0) last = p;
        // One character on: a lead byte takes its trail byte with it.
        const bool pair = IsGbkLeadByte(static_cast<unsigned char>(*p)) && p[1] &&
                          IsGbkTrailByte(static_cast<unsigned char>(p[1]));
        p += pair ? 2 : 1;
    }
    return last;
}
