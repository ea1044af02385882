// Defaults by model, voltage class and mains frequency, and their build into
// the document records and the listing.
#include <set>
#include <string>

#include "params/catalogue.h"
#include "params/defaults.h"
#include "params_test_support.h"

namespace {

struct Expect {
    int code;
    const char* text;  // the 8-character default text, trimmed
    // The value is scaled by the parameter's decimals, so "220.0" goes with 2200.
    int32_t value;
};

std::string Trimmed(const char* text) {
    std::string s = text;
    // For a text of blanks find_last_not_of returns npos, and adding 1 wraps to 0, so the whole
    // string is erased. A blank default therefore compares equal to "".
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

void ExpectDefaults(int model, bool fiftyHz, std::initializer_list<Expect> cases) {
    for (const Expect& e : cases) {
        SCOPED_TRACE("model " + std::to_string(model) + (fiftyHz ? " 50 Hz" : " 60 Hz") + " code " +
                     std::to_string(e.code));
        const ParameterDefault d = DefaultOf(CataloguePosition(e.code), model, fiftyHz);
        // The width is checked on the untrimmed text, because trimming would hide missing padding.
        EXPECT_EQ(std::string(d.text).size(), 8u);
        EXPECT_EQ(Trimmed(d.text), e.text);
        EXPECT_EQ(d.value, e.value);
    }
}

TEST(Defaults, ByModelAt60Hz) {
    //                       0-01               0-02           0-03          0-04 at 60 Hz            10-02            14-00           14-01          14-03           0-07               15-00
    ExpectDefaults(1205, false, {{1, "220.0", 2200}, {2, "1.9", 19}, {3, "0.4", 4}, {4, "14/17.10", 1710}, {1002, "1.0", 10}, {1400, "200", 200}, {1401, "200", 200}, {1403, "7200", 7200}, {7, "220.0", 2200}, {1500, "1205", 1205}});
    // The 0-04 text carries a value for each frequency. At 60 Hz the part after the slash counts,
    // so "14/16.80" gives 1680.
    ExpectDefaults(201, false, {{1, "220.0", 2200}, {2, "3.4", 34}, {3, "0.8", 8}, {4, "14/16.80", 1680}, {1002, "1.7", 17}, {1400, "380", 380}, {1401, "300", 300}, {1403, "7200", 7200}, {7, "220.0", 2200}, {1500, "0201", 201}});
    ExpectDefaults(215, false, {{1, "220.0", 2200}, {2, "37.0", 370}, {3, "2.2", 22}, {4, "14/17.35", 1735}, {1002, "4.4", 44}, {1400, "280", 280}, {1401, "240", 240}, {1403, "4100", 4100}});
    ExpectDefaults(240, false, {{2, "98.0", 980}, {3, "30.0", 300}, {4, "14/17.60", 1760}, {1002, "65.0", 650}});
    ExpectDefaults(402, false, {{1, "440.0", 4400}, {2, "3.0", 30}, {4, "14/17.15", 1715}, {1403, "7200", 7200}, {7, "440.0", 4400}});
    ExpectDefaults(415, false, {{2, "18.3", 183}, {3, "11.0", 110}, {1002, "9.2", 92}, {1400, "300", 300}, {1401, "140", 140}, {1403, "4100", 4100}});
    // 15-00 repeats the model code: its text is filled to four digits, "0475", while the value
    // stays 475.
    ExpectDefaults(475, false, {{1, "440.0", 4400}, {2, "108.0", 1080}, {3, "55.0", 550}, {4, "14/17.75", 1775}, {1002, "54.0", 540}, {1400, "180", 180}, {1401, "130", 130}, {1403, "4100", 4100}, {7, "440.0", 4400}, {1500, "0475", 475}});
}

// A model missing from the table gets blank texts and zeros for what depends on the table, but
// 0-07 still has its voltage.
TEST(Defaults, ModelOutsideTheTable) {
    for (int model : {0, 300}) {
        ExpectDefaults(model, false, {{1, "", 0}, {2, "", 0}, {3, "", 0}, {4, "", 0}, {1002, "", 0}, {1400, "", 0}, {1401, "", 0}, {1403, "", 0}, {7, "220.0", 2200}});
        // At 50 Hz 0-04 needs no table entry, so even these models get 1400.
        ExpectDefaults(model, true, {{4, "14/17.00", 1400}});
    }
    ExpectDefaults(0, false, {{1500, "0000", 0}});
    ExpectDefaults(300, false, {{1500, "0300", 300}});
    // 0-07 takes the class from the code less 1000.
    ExpectDefaults(1500, false, {{7, "440.0", 4400}, {1, "", 0}});
}

TEST(Defaults, FrequencyPairsFollowFiftyHz) {
    // The value follows the first half of each pair: "25/30.00" gives 2500 here and 3000 at 60 Hz.
    // 0-04 is the exception in its text, which at 50 Hz is "14/17.00" even for model 201, whose 60
    // Hz text is "14/16.80".
    ExpectDefaults(201, true, {{4, "14/17.00", 1400}, {5, "50/60.0", 500}, {300, "50/60.00", 5000}, {1000, "0/9", 0}, {1004, "50/60.00", 5000}, {1006, "25/30.00", 2500}, {1008, "0.5/0.60", 50}});
    ExpectDefaults(201, false, {{5, "50/60.0", 600}, {300, "50/60.00", 6000}, {1000, "0/9", 9}, {1004, "50/60.00", 6000}, {1006, "25/30.00", 3000}, {1008, "0.5/0.60", 60}});
}

TEST(Defaults, FrequencyChangesExactlyTheSevenFrequencyParameters) {
    const std::set<int> frequencyCodes = {4, 5, 300, 1000, 1004, 1006, 1008};
    // Model 0 is included because its 0-04 also changes, from blank at 60 Hz to 1400 at 50 Hz.
    for (int model : {1205, 201, 415, 475, 0}) {
        for (int p = 0; p < kParamCount; ++p) {
            const ParameterDefault at50 = DefaultOf(p, model, true);
            const ParameterDefault at60 = DefaultOf(p, model, false);
            // Making one side a std::string compares characters rather than addresses.
            const bool changed = at50.value != at60.value || std::string(at50.text) != at60.text;
            const int code = CodeAtPosition(p);
            // Comparing the two truth values catches a listed code that does not change as well as
            // an unlisted one that does.
            EXPECT_EQ(changed, frequencyCodes.count(code) == 1) << "model " << model << " code " << code;
        }
    }
}

TEST(Defaults, ConstantsAreTheCataloguesForEveryModel) {
    // One model at 50 Hz stands for all. 15-01 shows that a text need not be a number: "x.xx" goes
    // with the value 0.
    ExpectDefaults(401, true, {{0, "0", 0}, {201, "0.5", 5}, {302, "10.0", 100}, {404, "1800", 1800}, {505, "18", 18},
                               {510, "1.000", 1000}, {1402, "800", 800}, {1404, "205", 205}, {1501, "x.xx", 0},
                               {1502, "", 0}, {1504, "", 0}});
}

class BuildParamListTest : public ParamsTest {};

TEST_F(BuildParamListTest, ResetsOrKeepsTheSetValues) {
    DocumentState.ModelCode = 475;
    DocumentState.FiftyHz = 0;
    // The three number ranges do not overlap and differ by position, so a value copied from the
    // wrong set or the wrong row is noticed.
    for (int p = 0; p < kParamCount; ++p) {
        ParameterRecordAt(p).Value = 7000 + p;
        ParameterRecordAt(p).Value2 = 8000 + p;
        ParameterRecordAt(p).Value3 = 9000 + p;
    }

    // With true only the defaults are rebuilt, in the records and in the listing, and all three
    // sets of values stay as they were.
    BuildParamList(true);
    for (int p = 0; p < kParamCount; ++p) {
        SCOPED_TRACE(CodeAtPosition(p));
        const ParameterRecord& r = ParameterRecordAt(p);
        const ParameterDefault d = DefaultOf(p, 475, false);
        EXPECT_STREQ(r.DefaultText, d.text);
        EXPECT_EQ(r.DefaultValue, d.value);
        EXPECT_STREQ(ParameterListing[p].Default, r.DefaultText);
        EXPECT_EQ(r.Value, 7000 + p);  // 15-00 too, although its default follows the model
        EXPECT_EQ(r.Value2, 8000 + p);
        EXPECT_EQ(r.Value3, 9000 + p);
    }

    // With false the first set is overwritten by the defaults; the second and third sets are still
    // left alone.
    BuildParamList(false);
    for (int p = 0; p < kParamCount; ++p) {
        const ParameterRecord& r = ParameterRecordAt(p);
        EXPECT_EQ(r.Value, r.DefaultValue) << CodeAtPosition(p);
        EXPECT_EQ(r.Value2, 8000 + p);
        EXPECT_EQ(r.Value3, 9000 + p);
    }
    // Literal results, so that the loop above cannot pass merely because value and default are
    // wrong together: 15-00 holds the model and 3-00 its 60 Hz default.
    EXPECT_EQ(Params.ParameterTable[15][0].Value, 475);
    EXPECT_EQ(Params.ParameterTable[3][0].Value, 6000);
}

TEST_F(BuildParamListTest, RebuildFollowsTheCurrentModelAndFrequency) {
    DocumentState.ModelCode = 201;
    DocumentState.FiftyHz = 1;
    BuildParamList(false);
    EXPECT_STREQ(Params.ParameterTable[0][4].DefaultText, "14/17.00");
    EXPECT_STREQ(ParameterListing[CataloguePosition(1500)].Default, "0201    ");

    // Switching both model and frequency shows that nothing from the first build lingers in the
    // defaults.
    DocumentState.ModelCode = 402;
    DocumentState.FiftyHz = 0;
    BuildParamList(true);
    EXPECT_STREQ(Params.ParameterTable[0][4].DefaultText, "14/17.15");
    EXPECT_EQ(Params.ParameterTable[0][4].DefaultValue, 1715);
    EXPECT_EQ(Params.ParameterTable[0][4].Value, 1400);  // kept from the first build
    EXPECT_STREQ(ParameterListing[CataloguePosition(7)].Default, "440.0   ");
}

}  // namespace
