// search.h - searching code page 936 texts: the last occurrence of a pattern,
// as the path splitting of the file commands needs it.
#pragma once

// The last occurrence of `pattern` in `text`, overlapping occurrences
// included ("aaa", "aa" gives the match at the second character), or nullptr.
// Matches start on character boundaries only, so a pattern never matches the
// trail byte of a double-byte character. An empty pattern finds nothing.
const char* StrRStr(const char* text, const char* pattern);
