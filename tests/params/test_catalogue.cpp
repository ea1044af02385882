// The parameter catalogue: numbering, checks, attributes, pictures and value
// texts, held against the drive's parameter table.
#include <string>
#include <vector>

#include "params/catalogue.h"
#include "params/value_entry.h"
#include "params/value_text.h"
#include "params_test_support.h"

namespace {

// Returning a std::string copies the characters out of the local buffer, so comparisons look at
// the text and not at addresses.
std::string Short(int32_t value, uint8_t attr) {
    char text[24];
    ShortValueText(value, attr, text, sizeof text);
    return text;
}

std::string List(int32_t value, uint8_t attr) {
    // ListValueText is given no size, so the buffer has to be declared with kValueTextSize.
    char text[kValueTextSize];
    ListValueText(value, attr, text);
    return text;
}

// The most digits any alternative of a picture allows after its point.
int PictureDecimals(const std::string& picture) {
    int most = 0, run = 0;
    bool afterPoint = false;
    // The added comma closes the last alternative; without it that run would never reach most.
    // "##.#,#.##" gives runs of 1 and 2, so the result is 2.
    for (char c : picture + ",") {
        if (c == ',') {
            most = std::max(most, run);
            run = 0;
            afterPoint = false;
        } else if (c == '.') {
            afterPoint = true;
        } else if (afterPoint) {
            ++run;
        }
    }
    return most;
}

TEST(Catalogue, NumbersTheCodesByGroupSizes) {
    // The sizes add up to 156 codes. A code is its group times 100 plus its index, so dividing by
    // 100 gives the group back.
    const int expected[kParamGroups] = {9, 8, 9, 30, 7, 12, 9, 6, 6, 16, 10, 8, 9, 5, 5, 7};
    int perGroup[kParamGroups] = {};
    int previous = -1;
    for (int p = 0; p < kParamCount; ++p) {
        const int code = CodeAtPosition(p);
        // The strict rise also rules out duplicates, and starting from -1 lets code 0 pass.
        ASSERT_GT(code, previous) << "code order at position " << p;
        previous = code;
        ++perGroup[code / 100];
        EXPECT_EQ(CataloguePosition(code), p);
    }
    for (int g = 0; g < kParamGroups; ++g) EXPECT_EQ(perGroup[g], expected[g]) << "group " << g;
    // The first four groups hold 9 + 8 + 9 + 30 = 56 codes, so position 56 opens group 4. Position
    // 155 is the last, and positions on either side of the range give -1.
    EXPECT_EQ(CodeAtPosition(56), 400);
    EXPECT_EQ(CodeAtPosition(155), 1506);
    EXPECT_EQ(CodeAtPosition(156), -1);
    EXPECT_EQ(CodeAtPosition(-1), -1);
}

TEST(Catalogue, CodesOutsideHaveNoDecimalsNoCheckAndMaskA) {
    // 9, 108 and 1507 lie one past the end of their groups, 1600 names a group that does not
    // exist, and 30 is an index too high even for the largest group.
    for (int code : {9, 108, 1507, 1600, 30, -5, 9999}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(CataloguePosition(code), -1);
        // Attribute 1 means no decimals, so a code outside the catalogue is treated as a plain
        // whole number.
        EXPECT_EQ(ParameterAttributes(code), 1);
        EXPECT_TRUE(ParameterRange(code).none());
        EXPECT_STREQ(ValuePicture(code), "####,###,##,#");
    }
}

TEST(Catalogue, RangeTextsStateTheCheckInTheParametersDecimals) {
    for (int p = 0; p < kParamCount; ++p) {
        const CatalogueRow& row = CatalogueRowAt(p);
        const std::string range = row.range;
        SCOPED_TRACE(range + " at code " + std::to_string(CodeAtPosition(p)));
        // Formatting both ends of the check with the row's own attribute must rebuild the text
        // exactly. For 3-02, 1 and 36000 with one decimal give "0.1~3600.0", so a wrong limit and
        // a wrong decimal count both show up here.
        if (range.find('~') != std::string::npos) {
            EXPECT_EQ(Short(row.check.minimum, row.attr) + "~" + Short(row.check.maximum, row.attr), range);
        } else if (range == kNoRangeText) {
            // Only 0-04 is tested although the drive decides its range text.
            if (CodeAtPosition(p) == 4)
                EXPECT_EQ(row.check.maximum, 65535);
            else
                EXPECT_TRUE(row.check.none());
        } else if (range == "0:+, 1:-") {
            EXPECT_EQ(row.check.minimum, 0);
            EXPECT_EQ(row.check.maximum, 1);
        } else {
            // Whatever reaches this branch must be the factory reset. Its text names 0 and 1110 to
            // 1112, while the check holds one minimum and one maximum, so the upper end is
            // compared with the last value named.
            EXPECT_EQ(CodeAtPosition(p), kFactoryResetCode);
            EXPECT_EQ(range, "0,1110-1112");
            EXPECT_EQ(row.check.maximum, 1112);
        }
    }
}

TEST(Catalogue, PicturesFitTheDecimalsAndTheWholeCheck) {
    for (int p = 0; p < kParamCount; ++p) {
        const int code = CodeAtPosition(p);
        const CatalogueRow& row = CatalogueRowAt(p);
        SCOPED_TRACE(code);
        // If picture and attribute disagreed, a value could be shown with more or fewer decimals
        // than can be typed.
        EXPECT_EQ(PictureDecimals(ValuePicture(code)), DecimalPlaces(row.attr));
        // Without a check there are no end values to try against the picture.
        if (row.check.none()) continue;
        // Both ends must match completely, not just as the beginning of an entry. For 3-00 the
        // picture has to take 650.00 as well as 0.01.
        EXPECT_EQ(MatchPicture(ValuePicture(code), Short(row.check.maximum, row.attr).c_str()),
                  PictureMatch::Complete);
        EXPECT_EQ(MatchPicture(ValuePicture(code), Short(row.check.minimum, row.attr).c_str()),
                  PictureMatch::Complete);
    }
}

TEST(Catalogue, FixedDefaultsAreWrittenInTheirDecimalsAndPassTheirCheck) {
    for (int p = 0; p < kParamCount; ++p) {
        const CatalogueRow& row = CatalogueRowAt(p);
        const CatalogueDefault& d = row.byDefault;
        SCOPED_TRACE(CodeAtPosition(p));
        std::vector<int32_t> values;
        if (d.kind == DefaultKind::Constant) {
            // A constant default is stored both as text and as a scaled number, and the two must
            // agree: 100 with one decimal has to read "10.0".
            EXPECT_EQ(Short(d.value, row.attr), d.text);
            values = {d.value};
        } else if (d.kind == DefaultKind::ByFrequency) {
            // There is one value for each mains frequency, and both must pass the check.
            values = {d.value, d.value60};
        }
        // Other kinds of default leave the list empty, so nothing is checked for them here.
        for (int32_t v : values) {
            if (row.check.none()) continue;
            EXPECT_GE(v, row.check.minimum);
            EXPECT_LE(v, row.check.maximum);
        }
    }
}

// The expected values are written out by hand. The tests above compare catalogue columns with each
// other and would miss an error made alike in both; these rows catch it.
TEST(Catalogue, GoldenRows) {
    struct Case {
        int code;
        const char* range;
        int32_t minimum, maximum;
        int attr;
        char mask;
    };
    // Limits are whole numbers without the decimal point: 1700 with attribute 137, one decimal,
    // stands for 170.0. Rows without a range have 0 for both limits.
    const Case cases[] = {
        {0, "0~2", 0, 2, 133, 'A'},
        {1, kNoRangeText, 0, 0, 137, 'D'},
        {7, "170.0~528.0", 1700, 5280, 137, 'D'},
        {106, "0~5", 0, 5, 5, 'A'},
        {201, "0.0~2.0", 0, 20, 9, 'G'},
        {203, "0~10", 0, 10, 1, 'C'},
        {300, "0.01~650.00", 1, 65000, 13, 'H'},
        {302, "0.1~3600.0", 1, 36000, 25, 'E'},
        {310, "0.10~10.00", 10, 1000, 13, 'I'},
        {322, "2~16", 2, 16, 1, 'C'},
        {329, "0.0~20.0", 0, 200, 9, 'F'},
        {404, "0~9999", 0, 9999, 17, 'A'},
        {509, "0.00~5.00", 0, 500, 13, 'J'},
        {510, "0.001~9.999", 1, 9999, 37, 'K'},
        {608, "0.00~650.00", 0, 65000, 29, 'H'},
        {702, "0:+, 1:-", 0, 1, 21, 'A'},
        {805, "0.00~30.00", 0, 3000, 29, 'I'},
        {907, "0.1~3600.0", 1, 36000, 9, 'E'},
        {914, "30~200", 30, 200, 1, 'B'},
        {1002, kNoRangeText, 0, 0, 9, 'D'},
        {1004, "50.00~650.00", 5000, 65000, 13, 'H'},
        {1107, "0.0~2.5", 0, 25, 25, 'G'},
        {1204, "0~30", 0, 30, 5, 'A'},
        {1300, "1~254", 1, 254, 193, 'B'},
        {1304, "0~1", 0, 1, 197, 'A'},
        {1402, kNoRangeText, 0, 0, 129, 'A'},
        {1500, kNoRangeText, 0, 0, 199, 'A'},
        {1501, kNoRangeText, 0, 0, 141, 'I'},
        {1504, "0~27", 0, 27, 129, 'C'},
        {1506, "0,1110-1112", 0, 1112, 5, 'A'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const CatalogueRow& row = CatalogueRowAt(CataloguePosition(c.code));
        EXPECT_STREQ(row.range, c.range);
        // Limits, attributes and mask are read through the functions that take a code, so the
        // lookup from code to row is tested along with the row.
        EXPECT_EQ(ParameterRange(c.code).minimum, c.minimum);
        EXPECT_EQ(ParameterRange(c.code).maximum, c.maximum);
        EXPECT_EQ(ParameterAttributes(c.code), c.attr);
        EXPECT_EQ(ValueMask(c.code), c.mask);
    }
}

TEST(Catalogue, DecimalPlacesOfEveryAttributeInUse) {
    const struct { int attr, decimals; } cases[] = {
        {1, 0}, {5, 0}, {17, 0}, {21, 0}, {129, 0}, {133, 0}, {193, 0}, {197, 0},
        {9, 1}, {25, 1}, {137, 1}, {13, 2}, {29, 2}, {141, 2}, {37, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecimalPlaces(uint8_t(c.attr)), c.decimals) << c.attr;
        EXPECT_FALSE(IsFourDigitForm(uint8_t(c.attr))) << c.attr;
    }
    EXPECT_TRUE(IsFourDigitForm(199));
    // Ties the four-digit form to 15-00 in both directions: another row having it fails, and so
    // does 15-00 losing it.
    for (int p = 0; p < kParamCount; ++p)
        EXPECT_EQ(IsFourDigitForm(CatalogueRowAt(p).attr), CodeAtPosition(p) == 1500);
}

TEST(ValueTexts, ShortAndListForms) {
    // The list text is the short text with blanks added to eight characters, except that whole
    // numbers of five digits get four blanks and come to nine. Attribute 199 pads with zeros
    // first, so 201 becomes "0201".
    const struct {
        int32_t value;
        int attr;
        const char* shortText;
        const char* listText;
    } cases[] = {
        {0, 5, "0", "0       "},
        {80, 1, "80", "80      "},
        {10000, 1, "10000", "10000    "},
        {65535, 17, "65535", "65535    "},
        {5, 9, "0.5", "0.5     "},
        {12345, 25, "1234.5", "1234.5  "},
        {0, 13, "0.00", "0.00    "},
        {105, 29, "1.05", "1.05    "},
        {6000, 13, "60.00", "60.00   "},
        {65000, 13, "650.00", "650.00  "},
        {1, 37, "0.001", "0.001   "},
        {1000, 37, "1.000", "1.000   "},
        {12345, 37, "12.345", "12.345  "},
        {201, 199, "0201", "0201    "},
        {1205, 199, "1205", "1205    "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " attr " + std::to_string(c.attr));
        EXPECT_EQ(Short(c.value, uint8_t(c.attr)), c.shortText);
        EXPECT_EQ(List(c.value, uint8_t(c.attr)), c.listText);
    }
    char blank[kValueTextSize];
    BlankValueText(blank);
    EXPECT_STREQ(blank, "        ");
}

TEST(ValueTexts, CodeAndRangeTexts) {
    char code[kCodeTextSize];
    // The group is right-aligned in two places and the index always has two digits: 307 splits
    // into 3 and 7 and gives " 3-07".
    const struct { int code; const char* text; } codes[] = {
        {0, " 0-00"}, {307, " 3-07"}, {911, " 9-11"}, {1000, "10-00"}, {1204, "12-04"}, {1506, "15-06"}};
    for (const auto& c : codes) {
        FormatCodeText(c.code, code);
        EXPECT_STREQ(code, c.text);
    }
    char range[20];
    // This function takes a position, not a code, hence the CataloguePosition calls below. Each
    // result is 14 characters wide, including the dashes shown where there is no range.
    FormatRangeText(0, range, sizeof range);
    EXPECT_STREQ(range, "0~2           ");
    FormatRangeText(CataloguePosition(1002), range, sizeof range);
    EXPECT_STREQ(range, " -----------  ");
    FormatRangeText(CataloguePosition(302), range, sizeof range);
    EXPECT_STREQ(range, "0.1~3600.0    ");
}

}  // namespace
