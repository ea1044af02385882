// The parameter texts as the resource library holds them: every description
// and heading fits its field whole, and the range message reads as it must.
#include <string>

#include "params/catalogue.h"
#include "params/listing.h"
#include "params/value_entry.h"
#include "params_test_support.h"
#include "resources/orvres_loader.h"
#include "resources/string_ids.h"

namespace {

// Opens the resource library beside the executable and checks that its parameter texts reach their
// fixed-size tables uncut. SetUp wraps the open module in strings_, a reader that copies a text
// into a caller's buffer, while Full returns the same text at its whole length. The tests fill the
// tables through strings_ and compare them with Full, so a field that is too short shows up as a
// difference.
class ResourceTextsTest : public ParamsTest {
protected:
    void SetUp() override {
        ParamsTest::SetUp();
        lib_ = orvres::Library::OpenBesideExecutable();
        ASSERT_TRUE(lib_.ok()) << lib_.Diagnostic();
        const OrvresModule* m = lib_.module();
        // A text longer than size - 1 bytes is cut and then terminated, so size must be at least
        // 1. The captured module belongs to lib_, which has to stay open while strings_ is in use.
        strings_ = [m](int id, char* buffer, int size) {
            const OrvresString* s = orvres::FindString(*m, id);
            const std::string text = s ? Gbk(s->text) : std::string();
            const size_t n = std::min(text.size(), size_t(size - 1));
            text.copy(buffer, n);
            buffer[n] = '\0';
        };
    }
    // A missing id gives a marker here but an empty text through strings_, so an absent text
    // cannot pass as equal.
    std::string Full(int id) const {
        const OrvresString* s = orvres::FindString(*lib_.module(), id);
        return s ? Gbk(s->text) : std::string("<missing>");
    }
    orvres::Library lib_;
    StringSource strings_;
};

TEST_F(ResourceTextsTest, DescriptionsAndHeadingsFitTheirFieldsWhole) {
    ASSERT_EQ(FillParameterTexts(strings_), kParamCount);
    for (int p = 0; p < kParamCount; ++p)
        EXPECT_EQ(std::string(ParameterListing[p].Description), Full(kStrFirstDescription + p)) << "row " << p;
    EXPECT_EQ(std::string(ParameterListing[0].Description), Gbk("控制模式"));
    EXPECT_EQ(std::string(ParameterListing[155].Description), Gbk("将参数复归为出厂值"));

    LoadParamHeadings(strings_);
    for (int k = 0; k < kHeadingCount; ++k)
        EXPECT_EQ(std::string(ParamHeadingTable[k]), Full(kStrFirstHeading + k)) << "heading " << k;
    EXPECT_EQ(std::string(ParamHeadingTable[4]), Gbk("设置值"));
}

TEST_F(ResourceTextsTest, RangeMessageFromTheLibrarysTexts) {
    // The typed 0 lies below the lowest value 0.01, and code 300 is written 3-00.
    const ParameterEntry e = CheckParameterEntry(300, ParameterAttributes(300), "0", strings_);
    ASSERT_FALSE(e.accepted);
    EXPECT_EQ(std::string(e.message), Gbk("超出范围!!\n\n代码:3-00\n\n范围值:0.01~650.00"));
    EXPECT_EQ(Full(kStrReadOnly), Gbk("只读功能, 不能写!!"));
    EXPECT_EQ(Full(kStrOnlineOnly), Gbk("在线编辑无效，无法写入!!"));
}

}  // namespace
