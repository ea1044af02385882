// params_test_support.h - a string table standing in for the resource
// library, and a clean start for every parameter test.
#pragma once

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

#include "params/listing.h"
#include "params/string_source.h"
#include "document/mode_flags.h"
#include "document/records.h"
#include "tests/support/records_reset.h"

// UTF-8 to code page 936, the form in which the records hold texts.
inline std::string Gbk(const std::string& utf8) {
    iconv_t cd = iconv_open("CP936", "UTF-8");
    if (cd == iconv_t(-1)) throw std::runtime_error("no CP936 converter");
    std::string in = utf8, out(utf8.size() * 2 + 4, '\0');
    char* src = in.data();
    char* dst = out.data();
    size_t inLeft = in.size(), outLeft = out.size();
    const size_t r = iconv(cd, &src, &inLeft, &dst, &outLeft);
    iconv_close(cd);
    if (r == size_t(-1)) throw std::runtime_error("text not in CP936");
    out.resize(out.size() - outLeft);
    return out;
}

// Strings by id, given in UTF-8 and served in code page 936, cut to the
// caller's buffer like the resource loading cuts; other ids are empty.
inline StringSource FakeStrings(const std::map<int, std::string>& utf8) {
    std::map<int, std::string> table;
    for (const auto& [id, text] : utf8) table[id] = Gbk(text);
    return [table](int id, char* buffer, int size) {
        const auto it = table.find(id);
        const std::string text = it == table.end() ? std::string() : it->second;
        const size_t n = std::min(text.size(), size_t(size - 1));
        std::memcpy(buffer, text.data(), n);
        buffer[n] = '\0';
    };
}

class ParamsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllRecords();
    }
};
