// display.h - fills the value columns of ParameterListing from the document
// records, for a parameter document and for a comparison.
#pragma once

// All 156 parameters in code order, row = catalogue position: description,
// code, default and the set value. 15-00 shows four digits and its default
// follows the set value, so it never counts as differing; 15-01 to 15-04,
// which only a drive can tell, are blank unless `connected`. Rows 156 to 159
// are left alone.
void FormatParamValues(bool connected);

// The flagged slots 0 to 155 of ParameterList one after another, each with its
// own code's texts and the three value sets; the remaining rows up to 159
// blank. A slot naming a code outside the catalogue gives no row. Afterwards
// SelectedParamCount is at most the number of rows written.
void FormatCompareValues();
