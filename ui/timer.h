// timer.h - window timers. A tick arrives as WM_TIMER (wParam the id) through
// the message loop, also through the loop of a modal dialog that a handler
// has opened. A tick never interrupts a handler, but a handler that opens a
// modal dialog can receive the next tick of the same timer inside it; the
// program's PollSuspended guards the poll cycle against exactly that. Ticks do
// not pile up: a tick that finds the loop busy is delivered once.
#pragma once

#include "ui/messages.h"

namespace ui {

// The timer ids of the program.
inline constexpr unsigned PollTimer = 9104;        // 400 ms poll and editor tick
inline constexpr unsigned SimSecondTimer = 9105;   // 1 s simulated clock
inline constexpr unsigned SimMinuteTimer = 9106;   // 60 s simulated clock
inline constexpr unsigned BlockValueTimer = 9108;  // 400 ms live values of the coil dialog

// Sets (or resets, for an id already set) the timer `id` of window `h` to
// tick every `ms` milliseconds. False when `h` is dead or `ms` is 0.
bool SetTimer(Handle h, unsigned id, unsigned ms);
// False when the timer was not set.
bool KillTimer(Handle h, unsigned id);

}  // namespace ui
