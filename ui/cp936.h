// cp936.h - the one place where text changes between UTF-8 (resources, the
// screen, file-system names) and code page 936 (records, files, drives). The
// byte rule and the cut at a character boundary are text/gbk.h's.
// Conversion never fails: a character code page 936 lacks becomes '?', a byte
// that is not code page 936 becomes U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

std::string Utf8ToCp936(std::string_view utf8);
std::string Cp936ToUtf8(std::string_view cp936);

}  // namespace ui
