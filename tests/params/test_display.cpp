// The listing's value columns of a parameter document and of a comparison,
// and the marking of the parameters a comparison lists.
#include <cstring>
#include <string>

#include "params/catalogue.h"
#include "document/compare_flags.h"
#include "params/defaults.h"
#include "params/display.h"
#include "params_test_support.h"

namespace {

ParameterRecord& Rec(int code) { return Params.ParameterTable[code / 100][code % 100]; }

void SetSlot(int slot, int flag, int group, int index) {
    Params.ParameterList[slot] = {uint8_t(flag), uint8_t(0x80 | group), uint8_t(0x80 | index)};
}

// The editor's full reset: every slot in code order, listed.
void ListInCodeOrder() {
    for (int p = 0; p < kParamCount; ++p) {
        const int code = CodeAtPosition(p);
        SetSlot(p, 1, code / 100, code % 100);
    }
}

class DisplayTest : public ParamsTest {
protected:
    void SetUp() override {
        ParamsTest::SetUp();
        FillParameterTexts(FakeStrings({{8007, "控制模式"}, {8040, "减速时间 #2(端子) (秒)"}}));
        DocumentState.ModelCode = 201;
        DocumentState.FiftyHz = 0;
        BuildParamList(false);
        ListInCodeOrder();
    }
};

TEST_F(DisplayTest, ParameterDocumentListsEveryParameterInCodeOrder) {
    Rec(307).Value = 36000;
    Rec(510).Value = 5;
    Rec(1500).Value = 475;  // a drive read says ORV-475
    Rec(1505).Value = 1;
    Rec(1506).Value = 1110;
    std::strcpy(ParameterListing[157].Value, "keep");
    // A parameter document lists all 156 whatever the list's flags say.
    Params.ParameterList[CataloguePosition(307)].Flag = 0;

    FormatParamValues(false);

    const ParameterListingRow& row = ParameterListing[CataloguePosition(307)];
    EXPECT_EQ(std::string(row.Description), Gbk("减速时间 #2(端子) (秒)"));
    EXPECT_STREQ(row.Code, " 3-07");
    EXPECT_STREQ(row.Range, "0.1~3600.0    ");
    EXPECT_STREQ(row.Default, "10.0    ");
    EXPECT_STREQ(row.Value, "3600.0  ");
    EXPECT_STREQ(ParameterListing[0].Value, "0       ");
    EXPECT_STREQ(ParameterListing[CataloguePosition(300)].Value, "60.00   ");
    EXPECT_STREQ(ParameterListing[CataloguePosition(510)].Value, "0.005   ");
    EXPECT_STREQ(ParameterListing[CataloguePosition(1505)].Value, "1       ");
    EXPECT_STREQ(ParameterListing[CataloguePosition(1506)].Value, "1110    ");
    EXPECT_STREQ(ParameterListing[157].Value, "keep");

    // 15-00 shows four digits, and its default follows it so it never differs.
    const int model = CataloguePosition(1500);
    EXPECT_STREQ(ParameterListing[model].Value, "0475    ");
    EXPECT_STREQ(ParameterListing[model].Default, "0475    ");
    EXPECT_STREQ(Rec(1500).DefaultText, "0475    ");
    EXPECT_EQ(Rec(1500).DefaultValue, 475);
}

TEST_F(DisplayTest, DriveOnlyParametersShowWhileConnected) {
    Rec(1501).Value = 220;
    Rec(1502).Value = 12;
    Rec(1503).Value = 9999;
    Rec(1504).Value = 27;
    const struct { int code; const char* connected; } cases[] = {
        {1501, "2.20    "}, {1502, "12      "}, {1503, "9999    "}, {1504, "27      "}};

    FormatParamValues(true);
    for (const auto& c : cases) EXPECT_STREQ(ParameterListing[CataloguePosition(c.code)].Value, c.connected);

    FormatParamValues(false);
    for (const auto& c : cases) EXPECT_STREQ(ParameterListing[CataloguePosition(c.code)].Value, "        ");
    EXPECT_STREQ(ParameterListing[CataloguePosition(1501)].Default, "x.xx    ");
}

TEST_F(DisplayTest, ComparisonListsFlaggedSlotsInSlotOrderAndSkipsBadSlots) {
    for (int s = 0; s < kParamCount; ++s) Params.ParameterList[s].Flag = 0;
    SetSlot(0, 1, 3, 0);     // 3-00 first: the list need not be in code order
    SetSlot(1, 1, 127, 127); // bit 7 removed, group and index reach 127
    SetSlot(2, 1, 0, 0);
    SetSlot(3, 1, 0, 9);     // 0-09 is not a parameter
    SetSlot(4, 0, 0, 1);     // not flagged
    SetSlot(5, 1, 15, 1);
    SetSlot(6, 1, 15, 0);
    Rec(300).Value = 5000;
    Rec(300).Value2 = 6000;
    Rec(300).Value3 = 65000;
    Rec(0).Value = 2;
    Rec(1501).Value = 0;
    Rec(1501).Value2 = 220;
    Rec(1500).Value = 201;
    Params.SelectedParamCount = 200;  // as a damaged comparison file may state

    FormatCompareValues();

    EXPECT_STREQ(ParameterListing[0].Code, " 3-00");
    EXPECT_STREQ(ParameterListing[0].Default, "50/60.00");
    EXPECT_STREQ(ParameterListing[0].Value, "50.00   ");
    EXPECT_STREQ(ParameterListing[0].Value2, "60.00   ");
    EXPECT_STREQ(ParameterListing[0].Value3, "650.00  ");
    EXPECT_STREQ(ParameterListing[1].Code, " 0-00");
    EXPECT_EQ(std::string(ParameterListing[1].Description), Gbk("控制模式"));
    EXPECT_STREQ(ParameterListing[1].Value, "2       ");
    // 15-01 is blank where it is 0; 15-00 is a plain integer.
    EXPECT_STREQ(ParameterListing[2].Code, "15-01");
    EXPECT_STREQ(ParameterListing[2].Value, "        ");
    EXPECT_STREQ(ParameterListing[2].Value2, "2.20    ");
    EXPECT_STREQ(ParameterListing[3].Code, "15-00");
    EXPECT_STREQ(ParameterListing[3].Value, "201     ");
    for (int r = 4; r < kListedRows; ++r) {
        SCOPED_TRACE(r);
        EXPECT_STREQ(ParameterListing[r].Description, "");
        EXPECT_STREQ(ParameterListing[r].Code, "");
        EXPECT_STREQ(ParameterListing[r].Default, "");
        EXPECT_STREQ(ParameterListing[r].Value, "        ");
        EXPECT_STREQ(ParameterListing[r].Value3, "        ");
    }
    EXPECT_EQ(Params.SelectedParamCount, 4);
    // The range column belongs to the fixed texts and stays.
    EXPECT_STREQ(ParameterListing[0].Range, "0~2           ");
}

TEST_F(DisplayTest, ComparisonWithoutFlagsBlanksEveryRow) {
    for (int s = 0; s < kParamCount; ++s) Params.ParameterList[s].Flag = 0;
    Params.SelectedParamCount = 0;
    FormatCompareValues();
    FormatCompareValues();
    for (int r = 0; r < kListedRows; ++r) {
        EXPECT_STREQ(ParameterListing[r].Code, "");
        EXPECT_STREQ(ParameterListing[r].Value2, "        ");
    }
    EXPECT_EQ(Params.SelectedParamCount, 0);
}

TEST_F(DisplayTest, FlagsFollowEachSlotsOwnCode) {
    // A file's slot list out of code order: slot 0 names 3-00, slot 1 names 0-00.
    SetSlot(0, 1, 3, 0);
    SetSlot(1, 1, 0, 0);
    SetSlot(2, 1, 127, 3);
    SetSlot(CataloguePosition(300), 1, 0, 1);
    Rec(300).Value = 5000;  // differs from its 60 Hz default 6000
    const uint8_t none[3] = {0, 0, 0};

    EXPECT_EQ(FlagDifferingParameters(kCompareDriveDefault, none), 1);
    EXPECT_EQ(Params.ParameterList[0].Flag, 1);
    EXPECT_EQ(Params.ParameterList[1].Flag, 0);
    EXPECT_EQ(Params.ParameterList[2].Flag, 0);
    EXPECT_EQ(Params.SelectedParamCount, 1);
    FormatCompareValues();
    EXPECT_STREQ(ParameterListing[0].Code, " 3-00");
    EXPECT_STREQ(ParameterListing[0].Value, "50.00   ");
    EXPECT_STREQ(ParameterListing[1].Code, "");
}

TEST_F(DisplayTest, FlagRulesOfTheThreeComparisons) {
    for (int p = 0; p < kParamCount; ++p) {
        ParameterRecordAt(p).Value2 = ParameterRecordAt(p).Value;
        ParameterRecordAt(p).Value3 = ParameterRecordAt(p).Value;
    }
    Rec(201).Value2 = 9;   // set 2 differs from set 1 and from the default
    Rec(302).Value3 = 50;  // set 3 differs from the default
    Params.ParameterList[170].Flag = 1;  // beyond the listing rows: left alone
    Params.ParameterList[158].Flag = 1;

    const uint8_t all[3] = {1, 1, 1};
    const uint8_t onlySet2[3] = {0, 1, 0};
    EXPECT_EQ(FlagDifferingParameters(kCompareDriveDefault, all), 0);
    EXPECT_EQ(Params.ParameterList[158].Flag, 0);
    EXPECT_EQ(Params.ParameterList[170].Flag, 1);
    EXPECT_EQ(FlagDifferingParameters(kCompareFileFile, all), 1);
    EXPECT_EQ(Params.ParameterList[CataloguePosition(201)].Flag, 1);
    EXPECT_EQ(FlagDifferingParameters(kCompareFileDefault, all), 2);
    EXPECT_EQ(FlagDifferingParameters(kCompareFileDefault, onlySet2), 1);
    EXPECT_EQ(Params.ParameterList[CataloguePosition(302)].Flag, 0);
    EXPECT_EQ(FlagDifferingParameters(kCompareNone, all), 0);
}

}  // namespace
