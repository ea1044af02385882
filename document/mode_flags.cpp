// mode_flags.cpp - the mode flags and their start values.
#include "document/mode_flags.h"

#include "document/records.h"

#include <cstring>

ModeFlagsRecord ModeFlags;
PrintOptionsRecord PrintOptions;
OnlineParamEditRecord OnlineParamEdit;
char OnlineParamText[10];

void ResetModeFlags() {
    // This must precede the assignments below, which it would wipe. It also clears PollSuspended,
    // but a PollPause alive across the call still puts back the value it saved.
    std::memset(&ModeFlags, 0, sizeof ModeFlags);
    ModeFlags.ViewIoPanel = 1;
    ModeFlags.ViewCapacity = 1;
    ModeFlags.ViewBlockValues = 1;
    ModeFlags.FrequencyLimitsCurrent[0] = kMaxFrequency;
    ModeFlags.FrequencyLimitsCurrent[1] = 0;
    PrintOptions = {};
    OnlineParamEdit = {};
    // A plain array cannot be assigned from {} like the two records above, so its bytes are
    // cleared directly.
    std::memset(OnlineParamText, 0, sizeof OnlineParamText);
}
