// listing.h - the text columns that the parameter view, the print and the
// preview show, and the fixed texts of the parameters.
//
// In a parameter document row r holds the parameter at catalogue position r
// (rows 156 to 159 stay empty); in a comparison the rows hold the differing
// parameters one after another. Texts are code page 936 byte fields with
// their NUL.
#pragma once

#include "params/string_source.h"
#include "document/records.h"

inline constexpr int kHeadingCount = 5;
inline constexpr int kHeadingSize = 20;  // 19 characters and the NUL
inline constexpr int kDescriptionSize = 60;  // 59 characters and the NUL

struct ParameterListingRow {
    char Description[kDescriptionSize];
    char Code[8];
    char Range[20];
    char Default[10];
    char Value[10];   // the set value, or value set 1 of a comparison
    char Value2[10];
    char Value3[10];
};
extern ParameterListingRow ParameterListing[kListedRows];

// 描述, 代码, 范围, 默认值, 设置值.
extern char ParamHeadingTable[kHeadingCount][kHeadingSize];

// Both tables back to empty texts.
void ResetParameterListing();

// The ParameterTable record of catalogue position 0..155.
ParameterRecord& ParameterRecordAt(int position);

// Loads the five column headings, strings 8002 to 8006.
void LoadParamHeadings(const StringSource& strings);

// Fills the description (string 8007 + position, at most 59 bytes), code text
// and range text of every parameter into its ParameterTable record and into
// listing row = position. Returns the number of rows filled, 156.
int FillParameterTexts(const StringSource& strings);
