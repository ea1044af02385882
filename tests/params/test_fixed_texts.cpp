// The parameters' fixed texts and the column headings, loaded into the
// records and the listing, and cut as code page 936 byte fields.
#include <string>

#include "params/catalogue.h"
#include "params/listing.h"
#include "params_test_support.h"

namespace {

// The base fixture resets all records before each test, so texts loaded by one test cannot satisfy
// another.
class FixedTextsTest : public ParamsTest {};

TEST_F(FixedTextsTest, FillsRecordsAndListingInCodeOrder) {
    // Description ids run in step with positions, starting at 8007 for position 0. 10-02 is at
    // position 114, so its text is 8121, and the last one, at 155, is 8162.
    const StringSource strings = FakeStrings({
        {8007, "控制模式"}, {8063, "电机输出电流显示"}, {8121, "电机空载电流(Amps AC)"}, {8162, "将参数复归为出厂值"}});
    // The result counts parameters, not strings found: four descriptions are supplied here and it
    // is still 156.
    ASSERT_EQ(FillParameterTexts(strings), 156);

    const struct {
        int row;
        const char* description;
        const char* code;
        const char* range;
    } cases[] = {
        {0, "控制模式", " 0-00", "0~2           "},
        {56, "电机输出电流显示", " 4-00", "0~1           "},
        {CataloguePosition(1002), "电机空载电流(Amps AC)", "10-02", " -----------  "},
        {155, "将参数复归为出厂值", "15-06", "0,1110-1112   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const ParameterListingRow& row = ParameterListing[c.row];
        EXPECT_EQ(std::string(row.Description), Gbk(c.description));
        EXPECT_STREQ(row.Code, c.code);
        EXPECT_STREQ(row.Range, c.range);
        const ParameterRecord& r = ParameterRecordAt(c.row);
        // Record and listing row must carry the same texts, since both are filled by the one call.
        EXPECT_STREQ(r.Description, row.Description);
        EXPECT_STREQ(r.CodeText, c.code);
        EXPECT_STREQ(r.RangeText, c.range);
    }
    // All five codes of group 14 are without a range.
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(Params.ParameterTable[14][i].RangeText, " -----------  ");
    for (int p = 0; p < kParamCount; ++p) EXPECT_EQ(std::string(ParameterListing[p].Range).size(), 14u);
    // Row 156 comes right after the last parameter and must not be written.
    EXPECT_STREQ(ParameterListing[156].Code, "");
}

TEST_F(FixedTextsTest, LongDescriptionsAreCutToWholeCharactersWithin59Bytes) {
    std::string wide;  // 30 double-byte characters: 60 bytes
    for (int k = 0; k < 30; ++k) wide += "电";
    // The leading "A" shifts the double-byte characters by one, so the cut is tried at both
    // alignments.
    FillParameterTexts(FakeStrings({{8007, std::string(70, 'x')}, {8008, wide}, {8009, "A" + wide}}));
    EXPECT_EQ(std::string(Params.ParameterTable[0][0].Description), std::string(59, 'x'));
    // 29 characters, 58 bytes: the 30th would need bytes 59 and 60.
    EXPECT_EQ(std::string(Params.ParameterTable[0][1].Description), Gbk(wide).substr(0, 58));
    // One byte plus 29 characters of two bytes makes exactly 59, so nothing is lost to rounding
    // here.
    EXPECT_EQ(std::string(Params.ParameterTable[0][2].Description), "A" + Gbk(wide).substr(0, 58));
}

TEST_F(FixedTextsTest, HeadingsFromTheirStrings) {
    // The ids 8002 to 8006 fill headings 0 to 4 in order, so the default column's heading, 8005,
    // lands in entry 3.
    LoadParamHeadings(FakeStrings({{8002, "描述"}, {8003, "代码"}, {8004, "范围"}, {8005, "默认值"},
                                   {8006, "设置值设置值设置值设置值"}}));
    EXPECT_EQ(std::string(ParamHeadingTable[0]), Gbk("描述"));
    EXPECT_EQ(std::string(ParamHeadingTable[3]), Gbk("默认值"));
    // 12 characters are 24 bytes: the field keeps 9 whole ones.
    EXPECT_EQ(std::string(ParamHeadingTable[4]), Gbk("设置值设置值设置值"));
}

}  // namespace
