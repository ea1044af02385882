// mode_flags.cpp - the mode flags and their start values.
#include "doc/mode_flags.h"

#include <cstring>

ModeFlagsRecord ModeFlags;

void ResetModeFlags() {
    std::memset(&ModeFlags, 0, sizeof ModeFlags);
    ModeFlags.FrequencyLimitsCurrent[0] = 65000;
    ModeFlags.FrequencyLimitsCurrent[1] = 0;
}
