// poll_pause.h - holds the 400 ms poll while a command or an editor handler
// waits in a dialog or message box, so that no poll cycle runs inside that
// modal loop.
#pragma once

#include <cstdint>

#include "document/mode_flags.h"

class PollPause {
public:
    PollPause() : before_(ModeFlags.PollSuspended) { ModeFlags.PollSuspended = 1; }
    // Back to what it was: a close that set it keeps it set, and a pause
    // inside a key or button handler does not let the poll in before that
    // handler ends.
    ~PollPause() { ModeFlags.PollSuspended = before_; }
    PollPause(const PollPause&) = delete;
    PollPause& operator=(const PollPause&) = delete;

private:
    uint8_t before_;
};
