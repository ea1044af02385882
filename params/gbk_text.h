// gbk_text.h - cutting code page 936 texts into fixed byte fields.
//
// A field's stated maximum counts bytes. A double-byte character (lead byte
// 0x81-0xFE and one trail byte) is kept whole or left out, never split, so a
// cut text still shows and saves as what the user typed.
#pragma once

// Bytes of the longest prefix of `text` that ends on a character boundary and
// is at most `maxBytes` long. A lead byte without its trail byte counts as no
// character.
int GbkPrefixLength(const char* text, int maxBytes);

// Copies `text` into `field` of `size` bytes (NUL included), cut at a
// character boundary. Returns false when the text had to be cut.
bool CopyGbkField(char* field, int size, const char* text);
