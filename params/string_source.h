// string_source.h - how the parameter model reads resource strings without
// knowing the window layer: the caller hands in a loader.
#pragma once

#include <functional>

// Fills `buffer` (of `size` bytes) with string `id` in code page 936, cut to
// fit and NUL-terminated; an unknown id gives an empty text. The program
// passes the resource module's string loading; tests pass a small table.
using StringSource = std::function<void(int id, char* buffer, int size)>;

// Loads string `id` into a field of `size` bytes, cut at a character boundary
// when it is longer.
void LoadTextField(const StringSource& strings, int id, char* field, int size);
