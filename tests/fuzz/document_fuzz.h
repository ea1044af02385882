// document_fuzz.h - the check every document file target makes: the reader
// survives any input, it accepts every file the writer makes of what it read,
// and from the second round on writing and reading change nothing. (The first
// round may: values outside 0-99999 are kept as read but written as their low
// five digits, and the after-load fixes then see the written value.)
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/document_file.h"
#include "document/function_blocks.h"
#include "document/mode_flags.h"
#include "document/records.h"

inline void ResetForFuzzing() {
    ResetDocumentRecords();
    ResetFunctionBlocks();
    ResetModeFlags();
}

// `prefix` pins the file kind (and for the parameter forms the header up to
// the version digits), so each target spends its time in one reader.
namespace fuzzing {

// Reads `bytes` into fresh records; false when the reader refuses them.
inline bool Read(const std::string& bytes) {
    ResetForFuzzing();
    auto staged = StageCurrentRecords();
    if (!ParseDocument(bytes, *staged).ok) return false;
    CommitDocument(*staged);
    return true;
}

}  // namespace fuzzing

inline int FuzzDocumentReader(std::string_view prefix, const uint8_t* data, size_t size) {
    std::string bytes(prefix);
    bytes.append(reinterpret_cast<const char*>(data), size);
    if (!fuzzing::Read(bytes)) return 0;
    const std::string first = EncodeDocument();
    if (!fuzzing::Read(first)) std::abort();  // our own file refused
    const std::string second = EncodeDocument();
    if (!fuzzing::Read(second)) std::abort();
    if (EncodeDocument() != second) std::abort();  // writing and reading are not settled
    return 0;
}
