// document_file_internal.h - what the three file formats share: a reading
// cursor and a writer for fixed binary blocks, digit fields and text lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/document_file.h"

namespace docfile {

// What a text line ends with when written.
inline constexpr std::string_view kLineEnd = "\r\r\n";

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : data_(bytes) {}

    std::size_t offset() const { return pos_; }
    // Each returns false, and takes nothing, when the file ends first.
    bool take(void* out, std::size_t n);
    bool skip(std::size_t n);
    bool byte(uint8_t& out) { return take(&out, 1); }
    // `count` decimal digit characters as a number.
    bool digits(int count, int& value);
    // One text line without its end: through the next 10, and one line end
    // taken off (13 13 10, else 13 10, else 10), so that a text's own final
    // 13 stays. The file's last line may lack its end, as long as it holds
    // something.
    bool line(std::string_view& text);
    // A line stored in a field, cut on a character boundary to fit.
    bool lineInto(char* field, std::size_t fieldSize);

private:
    std::string_view data_;
    std::size_t pos_ = 0;
};

class ByteWriter {
public:
    explicit ByteWriter(std::size_t expected = 0) { out_.reserve(expected); }
    void bytes(const void* data, std::size_t n) { out_.append(static_cast<const char*>(data), n); }
    void byte(uint8_t b) { out_.push_back(static_cast<char>(b)); }
    void text(std::string_view s) { out_.append(s); }
    // `value` as exactly `count` decimal digits with leading zeros; a value
    // outside their range is held to it, so the layout cannot shift.
    void digits(int value, int count);
    // The text of a field and the line end. A line feed inside the text would
    // split it into two lines and shift every line after it, so the text ends there.
    void line(const char* field, std::size_t fieldSize);
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// Reads a whole document file, opened read-only. Gives 1010 when it cannot be
// read (missing, no regular file, an I/O error) and 1015 when it is far larger
// than any document file; 0 when `out` holds it.
int ReadWholeFile(const char* path, std::string& out);

// The eight title lines, in file order.
bool ReadTitleLines(ByteReader& in, TitleBlockRecord& title);
void WriteTitleLines(ByteWriter& out, const TitleBlockRecord& title);

// 14-character headers.
struct HeaderInfo {
    DocumentKind kind;
    int version;  // 100 * d1 + 10 * d2 + d3 of "?ORVENVer:d1.d2d3"; 100 for a ladder file
};
bool RecognizeHeader(std::string_view bytes, HeaderInfo& info);

// The parameter list of a file of header version `version`: older versions
// hold fewer slots, and the reader inserts the parameters they lack, with the
// flag `insertedFlag`. Slots the file does not reach keep their content.
// Gives the number of inserted slots, or -1 when the file ends early or a slot
// names no parameter.
int ReadParameterList(ByteReader& in, int version, ParameterSlot* list, uint8_t insertedFlag);
using ValueTable = int32_t[kParamGroups][kParamsPerGroup];
// A 1440-byte value set into `staged` and decoded into `values`, with the
// after-load fixes of 3-11 and 5-10 applied to both.
bool ReadValueSet(ByteReader& in, uint8_t* staged, ValueTable& values);
// Value set `set` (0: the value, 1: value set 2, 2: value set 3) of a record.
inline int32_t& ValueField(ParameterRecord& r, int set) { return set == 0 ? r.Value : set == 1 ? r.Value2 : r.Value3; }
inline int32_t ValueField(const ParameterRecord& r, int set) { return set == 0 ? r.Value : set == 1 ? r.Value2 : r.Value3; }

// The bodies after the header. Each fills `staged` and fails on the first fault.
bool ParseLadderBody(ByteReader& in, StagedDocument& staged);
bool ParseParameterBody(ByteReader& in, StagedDocument& staged);
bool ParseCompareBody(ByteReader& in, StagedDocument& staged);

}  // namespace docfile
