// compare_flags.cpp - which parameters a comparison lists.
#include "document/compare_flags.h"

#include "document/records.h"

namespace {

bool Differs(int compareKind, const uint8_t present[3], const ParameterRecord& r) {
    switch (compareKind) {
    case kCompareDriveDefault:
        return r.Value != r.DefaultValue;
    case kCompareFileFile:
        return r.Value != r.Value2;
    case kCompareFileDefault:
        return (present[0] && r.Value != r.DefaultValue) || (present[1] && r.Value2 != r.DefaultValue) ||
               (present[2] && r.Value3 != r.DefaultValue);
    default:
        return false;
    }
}

}  // namespace

int FlagDifferingParameters(int compareKind, const uint8_t valueSetPresent[3]) {
    for (int s = 0; s < kListedRows; ++s) Params.ParameterList[s].Flag = 0;
    int count = 0;
    for (int s = 0; s < kParamCount; ++s) {
        ParameterSlot& slot = Params.ParameterList[s];
        // The slot's own code decides: a file's list need not be in code order.
        const int code = SlotCode(slot);
        if (code < 0) continue;
        if (Differs(compareKind, valueSetPresent, Params.ParameterTable[code / 100][code % 100])) {
            slot.Flag = 1;
            ++count;
        }
    }
    Params.SelectedParamCount = count;
    return count;
}
