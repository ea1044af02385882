// Typing a parameter value: picture, parse, range check with its message, and
// who may edit which parameter.
#include <string>

#include "params/catalogue.h"
#include "params/value_entry.h"
#include "params_test_support.h"

namespace {

// Feeds tables of typed texts and parameter codes to the value entry functions and compares what
// comes back. A typed text becomes a scaled integer in ParseParameterValue; CheckParameterEntry
// then either accepts it with its canonical text or refuses it with a message. MatchPicture judges
// a text while it is still being typed, and ParameterEditPermission says whether a parameter may
// be edited at all. The message pieces come from CheckTexts, which builds them once on its first
// call and hands the same object to both check tests.
const StringSource& CheckTexts() {
    static const StringSource texts =
        FakeStrings({{5050, "超出范围!!\n\n"}, {5051, "代码:"}, {5052, "范围值:"}, {1011, "错误"}});
    return texts;
}

// Values are integers scaled by the decimals of the attribute, and missing decimals count as
// zeros: with two decimals "1.2" gives 120 and "12." gives 1200. Empty text and a lone point give
// 0.
TEST(ValueParse, ByDecimals) {
    const struct {
        const char* text;
        // Narrowed to uint8_t at the call, so an entry must stay within 0 to 255; 199 is the
        // largest here.
        int attr;
        int64_t value;
    } cases[] = {
        // one decimal
        {"12.5", 9, 125}, {"12", 9, 120}, {"12.", 9, 120}, {".5", 9, 5}, {"", 9, 0}, {".", 9, 0}, {"7", 25, 70},
        // two decimals
        {".5", 13, 50}, {"1.23", 13, 123}, {"1.2", 13, 120}, {"12.", 13, 1200}, {"650.00", 13, 65000},
        {".05", 29, 5},
        // three decimals
        {"1.5", 37, 1500}, {"0.5", 37, 500}, {"1.55", 37, 1550}, {"1.555", 37, 1555}, {".5", 37, 500},
        {".001", 37, 1}, {"9", 37, 9000},
        // none: a point ends the number; a space is a 0
        {"12.5", 5, 12}, {"1 5", 1, 105}, {"29", 5, 29},
        // the four-digit form reads the leading integer
        {"0201", 199, 201}, {"1205", 199, 1205},
        // a point that does not fit the decimals is dropped, its digits stay
        {"5.555", 13, 555500}, {"1.55", 9, 1550},
        // a frequency without a picture: letters give 0, a sign counts
        {"abc", 13, 0}, {"-5", 13, -500},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseParameterValue(c.text, uint8_t(c.attr)), c.value) << '"' << c.text << "\" attr " << c.attr;
}

TEST(ValueParse, LongTextsDoNotWrapIntoRange) {
    // 4294967296 is 2^32: a 32-bit parse would wrap it to 0.
    EXPECT_GT(ParseParameterValue("4294967296", 1), kRegisterMax);
    // With two decimals this is again 4294967296 once scaled, so the scaling has to be done in 64
    // bits too.
    EXPECT_GT(ParseParameterValue("42949672.96", 13), kRegisterMax);
    // More digits than an int64_t can hold, before the three decimals are even applied. The result
    // must stay above the register limit and not wrap to a small or negative number.
    EXPECT_GT(ParseParameterValue("99999999999999999999999", 37), kRegisterMax);
}

TEST(ValueCheck, AcceptsWithCanonicalTextOrRefusesWithTheMessage) {
    const std::string refused = "超出范围!!\n\n代码:";
    const struct {
        int code;
        const char* typed;
        bool accepted;
        int32_t value;
        const char* text;     // accepted: canonical text
        std::string message;  // refused, UTF-8
    } cases[] = {
        {300, "0.01", true, 1, "0.01", ""},
        {300, "650.00", true, 65000, "650.00", ""},
        {300, "0.00", false, 0, "", refused + "3-00\n\n范围值:0.01~650.00"},
        {301, "0", true, 0, "0.00", ""},
        {302, "7", true, 70, "7.0", ""},
        {302, "12.", true, 120, "12.0", ""},
        {302, "", false, 0, "", refused + "3-02\n\n范围值:0.1~3600.0"},
        {510, "0.5", true, 500, "0.500", ""},
        {510, ".", false, 0, "", refused + "5-10\n\n范围值:0.001~9.999"},
        {7, "100", false, 0, "", refused + "0-07\n\n范围值:170.0~528.0"},
        {1300, "254", true, 254, "254", ""},
        {1300, "255", false, 0, "", refused + "13-00\n\n范围值:1~254"},
        {1506, "0", true, 0, "0", ""},
        {1506, "1110", true, 1110, "1110", ""},
        {1506, "1112", true, 1112, "1112", ""},
        {1506, "1", false, 0, "", refused + "15-06\n\n范围值:0,1110/1111/1112"},
        {1506, "1109", false, 0, "", refused + "15-06\n\n范围值:0,1110/1111/1112"},
        {1506, "2000", false, 0, "", refused + "15-06\n\n范围值:0,1110/1111/1112"},
        // no check: anything a register holds
        {1, "6553.5", true, 65535, "6553.5", ""},
        {1, "9999.9", false, 0, "", refused + "0-01\n\n范围值:0.0~6553.5"},
        {1402, "65536", false, 0, "", refused + "14-02\n\n范围值:0~65535"},
        {1002, "0", true, 0, "0.0", ""},
        {4, "655.35", true, 65535, "655.35", ""},
        {4, "655.36", false, 0, "", refused + "0-04\n\n范围值:0.00~655.35"},
        // only the field's nine characters count
        {1402, "12345678901", false, 0, "", refused + "14-02\n\n范围值:0~65535"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " \"" + c.typed + "\"");
        const ParameterEntry e = CheckParameterEntry(c.code, ParameterAttributes(c.code), c.typed, CheckTexts());
        // Ends the test on a mismatch, because value and text are compared for accepted entries
        // and the message for refused ones.
        ASSERT_EQ(e.accepted, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(e.value, c.value);
            EXPECT_STREQ(e.text, c.text);
        } else {
            // The table is in UTF-8, the message in code page 936. The blank line after the code
            // is not among the CheckTexts pieces; CheckParameterEntry adds it.
            EXPECT_EQ(std::string(e.message), Gbk(c.message));
        }
    }
}

// The typed 123 comes back as 123, so no decimals are applied to a code without a catalogue row.
TEST(ValueCheck, CodeOutsideTheCatalogueHasNoCheck) {
    const ParameterEntry e = CheckParameterEntry(9, ParameterAttributes(9), "123", CheckTexts());
    EXPECT_TRUE(e.accepted);
    EXPECT_EQ(e.value, 123);
}

TEST(ValuePicture, CompleteOrPrefixOrInvalid) {
    const struct {
        char mask;
        const char* text;
        // Prefix marks a text that is not finished but can still become so, and Invalid one that
        // cannot. The two must stay apart: refusing "12." as Invalid would make 12.5 impossible to
        // type character by character.
        PictureMatch match;
    } cases[] = {
        {'D', "", PictureMatch::Prefix},
        {'D', "12.", PictureMatch::Prefix},  // on the way to 12.5
        {'D', "12.5", PictureMatch::Complete},
        {'D', "123.4", PictureMatch::Complete},
        {'D', "1.", PictureMatch::Complete},
        {'D', ".", PictureMatch::Complete},
        {'D', "1234", PictureMatch::Invalid},
        {'D', "12.34", PictureMatch::Invalid},
        {'D', "1.2.", PictureMatch::Invalid},
        {'D', "-1", PictureMatch::Invalid},
        {'E', "3600.0", PictureMatch::Complete},
        {'E', "3600.", PictureMatch::Prefix},
        {'F', "25.", PictureMatch::Prefix},
        {'F', "255", PictureMatch::Invalid},
        {'H', "650.00", PictureMatch::Complete},
        {'H', "650.0", PictureMatch::Complete},
        {'K', ".001", PictureMatch::Complete},
        {'K', "10", PictureMatch::Invalid},
        {'A', "9999", PictureMatch::Complete},
        {'A', "99999", PictureMatch::Invalid},
        {'A', "1 ", PictureMatch::Invalid},
        {'C', "x", PictureMatch::Invalid},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchPicture(MaskPicture(c.mask), c.text), c.match) << c.mask << " \"" << c.text << '"';
}

// A comparison outranks the other rules: 1506 while online is allowed, yet with compare set it is
// refused with message 0. The codes around the limits are covered on both sides, 1304 refused and
// 1305 allowed, 1504 refused and 1505 allowed.
TEST(EditPermission, ReadOnlyAndOnlineOnlyParameters) {
    const struct {
        int code;
        // Message 0 goes with an allowed edit as well as with a silent refusal, so a caller must
        // look at allowed and not at the message id.
        bool compare, online, allowed;
        int message;
    } cases[] = {
        {300, false, false, true, 0},
        {300, true, true, false, 0},  // a comparison refuses silently
        {1300, false, false, false, 6019},
        {1304, false, true, false, 6019},
        {1305, false, false, true, 0},
        {1500, false, true, false, 6019},
        {1504, false, false, false, 6019},
        {1505, false, false, true, 0},
        {1506, false, false, false, 6020},
        {1506, false, true, true, 0},
        {1506, true, true, false, 0},
    };
    for (const auto& c : cases) {
        const EditPermission p = ParameterEditPermission(c.code, c.compare, c.online);
        EXPECT_EQ(p.allowed, c.allowed) << c.code;
        EXPECT_EQ(p.messageId, c.message) << c.code;
    }
}

}  // namespace
