// link_test_support.h - readable outcomes in the drive-link suites' messages.
#pragma once

#include <ostream>

#include "comm/frame.h"

inline void PrintTo(LinkOutcome o, std::ostream* os) {
    static const char* const kNames[] = {"Good", "Timeout", "Bad", "Exception", "Refused"};
    *os << kNames[int(o)];
}
