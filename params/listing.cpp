// listing.cpp - the parameter listing and the parameters' fixed texts.
#include "params/listing.h"

#include <cstring>

#include "params/catalogue.h"
#include "params/value_text.h"
#include "resources/string_ids.h"

// Keeps the listing's texts in two global tables that are filled in place. FillParameterTexts
// builds each parameter's texts in its ParameterTable record first and then copies them to the
// listing row; it leaves the default and value columns alone, as well as the rows past the last
// parameter.
ParameterListingRow ParameterListing[kListedRows];
char ParamHeadingTable[kHeadingCount][kHeadingSize];

void ResetParameterListing() {
    std::memset(ParameterListing, 0, sizeof ParameterListing);
    std::memset(ParamHeadingTable, 0, sizeof ParamHeadingTable);
}

ParameterRecord& ParameterRecordAt(int position) {
    // The code holds group and number in one integer: 1506 leads to ParameterTable[15][6].
    const int code = CodeAtPosition(position);
    return Params.ParameterTable[code / 100][code % 100];
}

void LoadParamHeadings(const StringSource& strings) {
    for (int k = 0; k < kHeadingCount; ++k)
        LoadTextField(strings, kStrFirstHeading + k, ParamHeadingTable[k], kHeadingSize);
}

int FillParameterTexts(const StringSource& strings) {
    int rows = 0;
    for (int p = 0; p < kParamCount; ++p) {
        ParameterRecord& r = ParameterRecordAt(p);
        LoadTextField(strings, kStrFirstDescription + p, r.Description, kDescriptionSize);
        FormatCodeText(CodeAtPosition(p), r.CodeText);
        FormatRangeText(p, r.RangeText, sizeof r.RangeText);
        ParameterListingRow& row = ParameterListing[rows++];
        // The copies take the size of the row's field, so the record's fields must be at least
        // that wide.
        std::memcpy(row.Description, r.Description, sizeof row.Description);
        std::memcpy(row.Code, r.CodeText, sizeof row.Code);
        std::memcpy(row.Range, r.RangeText, sizeof row.Range);
    }
    return rows;
}
