// text.h - the text a window call takes: the program's own code page 936
// bytes (plain char, as the records hold them) or UTF-8 (char8_t, u8"..."
// literals in the source), told apart by type so no caller converts.
#pragma once

#include <string>
#include <string_view>

namespace ui {

class Text {
public:
    enum class Encoding { Cp936, Utf8 };

    Text() = default;
    Text(const char* cp936) : bytes_(cp936 ? cp936 : "") {}
    Text(std::string_view cp936) : bytes_(cp936) {}
    Text(const std::string& cp936) : bytes_(cp936) {}
    Text(const char8_t* utf8)
        : bytes_(utf8 ? reinterpret_cast<const char*>(utf8) : ""), encoding_(Encoding::Utf8) {}
    Text(std::u8string_view utf8)
        : bytes_(reinterpret_cast<const char*>(utf8.data()), utf8.size()),
          encoding_(Encoding::Utf8) {}
    Text(const std::u8string& utf8) : Text(std::u8string_view(utf8)) {}

    static Text FromUtf8(std::string_view utf8) {
        Text t(utf8);
        t.encoding_ = Encoding::Utf8;
        return t;
    }

    std::string_view Bytes() const { return bytes_; }
    Encoding GetEncoding() const { return encoding_; }
    bool IsEmpty() const { return bytes_.empty(); }

    // The text in either form; converts only when the forms differ.
    std::string ToCp936() const;
    std::string ToUtf8() const;

private:
    std::string_view bytes_;
    Encoding encoding_ = Encoding::Cp936;
};

}  // namespace ui
