// file_test_support.h - fixtures and record snapshots for the document file
// tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "document/document_file.h"
#include "document/function_blocks.h"
#include "resources/string_ids.h"
#include "text/gbk.h"
#include "document/mode_flags.h"
#include "document/records.h"
#include "tests/support/records_reset.h"
#include "tests/support/scratch_dir.h"

namespace filetest {

inline std::string FixturePath(const std::string& name) { return std::string(CVORVEN_FIXTURE_DIR) + "/" + name; }

inline std::string ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string Fixture(const std::string& name) {
    std::string bytes = ReadBytes(FixturePath(name));
    EXPECT_FALSE(bytes.empty()) << "missing fixture " << name;
    return bytes;
}

// Every record a load, a comparison or a save may change, as bytes.
inline std::string RecordsImage() {
    std::string s;
    const auto add = [&](const auto& record) {
        s.append(reinterpret_cast<const char*>(&record), sizeof record);
    };
    add(Ladder);
    add(FunctionBlockTables);
    add(Params);
    add(Comparison);
    add(TitleBlock);
    add(DocumentState);
    add(ModeFlags);
    return s;
}

// Replaces the text of the first line that ends in `from` by `to`.
inline std::string ReplaceLine(std::string bytes, const std::string& from, const std::string& to) {
    const auto at = bytes.find(from + "\r\r\n");
    EXPECT_NE(at, std::string::npos) << "no line " << from;
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

// Loading `path` must be refused with `messageId` and leave every record as it was.
inline void ExpectLoadRefused(const std::string& path, int messageId, const std::string& name) {
    const std::string before = RecordsImage();
    const DocumentFileResult r = LoadDocumentFile(path.c_str());
    EXPECT_FALSE(r.ok) << name;
    EXPECT_EQ(r.messageId, messageId) << name;
    EXPECT_EQ(r.captionId, kStrError) << name;
    EXPECT_TRUE(RecordsImage() == before) << name << ": the records changed";
}

class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllRecords();
    }
    ScratchDir dir_;
};

}  // namespace filetest
