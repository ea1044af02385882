// display.cpp - the listing's value columns of a parameter document and of a
// comparison.
#include "params/display.h"

#include <cstring>

#include "params/catalogue.h"
#include "params/listing.h"
#include "params/value_text.h"
#include "document/records.h"

namespace {

constexpr int kCodeModel = 1500;    // 15-00: the drive's model code
constexpr int kCodeVersion = 1501;  // 15-01: the drive's software version
constexpr int kFirstDriveOnly = 1501, kLastDriveOnly = 1504;

// Record texts may come from a file: copy at most the field and always end it.
template <size_t N, size_t M>
void CopyText(char (&dst)[N], const char (&src)[M]) {
    constexpr size_t n = N < M ? N : M;
    std::memcpy(dst, src, n);
    dst[n - 1] = '\0';
}

void CopyFixedColumns(ParameterListingRow& row, const ParameterRecord& r) {
    CopyText(row.Description, r.Description);
    CopyText(row.Code, r.CodeText);
    CopyText(row.Default, r.DefaultText);
}

void CompareValueText(int code, int32_t value, char out[kValueTextSize]) {
    if (code == kCodeModel)
        ListValueText(value, kAttrPlain, out);
    else if (code == kCodeVersion && value == 0)
        BlankValueText(out);
    else
        ListValueText(value, ParameterAttributes(code), out);
}

}  // namespace

void FormatParamValues(bool connected) {
    for (int p = 0; p < kParamCount; ++p) {
        const int code = CodeAtPosition(p);
        ParameterRecord& r = ParameterRecordAt(p);
        ParameterListingRow& row = ParameterListing[p];
        if (code == kCodeModel) {
            ListValueText(r.Value, ParameterAttributes(code), r.DefaultText);
            r.DefaultValue = r.Value;
        }
        CopyFixedColumns(row, r);
        if (code >= kFirstDriveOnly && code <= kLastDriveOnly && !connected)
            BlankValueText(row.Value);
        else
            ListValueText(r.Value, ParameterAttributes(code), row.Value);
    }
}

void FormatCompareValues() {
    int rows = 0;
    for (int s = 0; s < kParamCount; ++s) {
        const ParameterSlot& slot = Params.ParameterList[s];
        if (!(slot.Flag & 1)) continue;
        const int code = SlotCode(slot);
        if (code < 0) continue;
        const ParameterRecord& r = Params.ParameterTable[code / 100][code % 100];
        ParameterListingRow& row = ParameterListing[rows++];
        CopyFixedColumns(row, r);
        CompareValueText(code, r.Value, row.Value);
        CompareValueText(code, r.Value2, row.Value2);
        CompareValueText(code, r.Value3, row.Value3);
    }
    for (int k = rows; k < kListedRows; ++k) {
        ParameterListingRow& row = ParameterListing[k];
        row.Description[0] = row.Code[0] = row.Default[0] = '\0';
        BlankValueText(row.Value);
        BlankValueText(row.Value2);
        BlankValueText(row.Value3);
    }
    // A comparison file states its own count; the view and the print must not
    // read past the rows that hold a parameter.
    if (Params.SelectedParamCount > rows) Params.SelectedParamCount = rows;
    if (Params.SelectedParamCount < 0) Params.SelectedParamCount = 0;
}
