// compare_flags.h - marks the parameters of a comparison that differ.
#pragma once

#include <cstdint>

// Clears the flags of ParameterList slots 0 to 159, then flags each of slots
// 0 to 155 whose own code differs by the rule of `compareKind`: 1 the set
// value against the default, 2 value set 1 against value set 2, 3 any present
// value set against the default. Slots naming a code outside the catalogue,
// and every slot for another kind, stay unflagged. SelectedParamCount becomes
// the number of flags, which it also returns.
int FlagDifferingParameters(int compareKind, const uint8_t valueSetPresent[3]);
