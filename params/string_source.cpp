// string_source.cpp - loading resource strings into byte fields.
#include "params/string_source.h"

#include "text/gbk.h"

void LoadTextField(const StringSource& strings, int id, char* field, int size) {
    // Loaded whole first: a loader that cuts to the field could split a
    // double-byte character and leave half of it on screen.
    char text[256] = {};
    strings(id, text, sizeof text);
    text[sizeof text - 1] = '\0';
    CopyGbkText(field, static_cast<std::size_t>(size), text);
}
