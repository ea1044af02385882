// defaults.h - the defaults of the 156 parameters for a model and mains
// frequency, and the build of them into the document.
#pragma once

#include <cstdint>

inline constexpr int kDefaultTextSize = 10;  // 8 characters, space-padded

struct ParameterDefault {
    char text[kDefaultTextSize];
    int32_t value;
};

// The default of catalogue position 0..155 for a model code and mains
// frequency. A model code outside the model table gives blank texts and 0 for
// the parameters that follow the model, and 0-01 with them; 0-07 then takes
// the 200 V supply.
ParameterDefault DefaultOf(int position, int modelCode, bool fiftyHz);

// Writes the default text and value of every parameter for
// DocumentState.ModelCode and DocumentState.FiftyHz into ParameterTable and
// the default column of ParameterListing; with keepValues false the set
// values become the defaults too. Value sets 2 and 3 are never touched.
void BuildParamList(bool keepValues);
