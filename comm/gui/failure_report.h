// failure_report.h - what the drive commands show: the report of a failed
// request (dialog 5, dialog 6 or the drive's exception text), the fixed
// notices and the station questions, each with PollSuspended set while it
// is up so that the poll waits.
#pragma once

#include "comm/frame.h"

namespace ui {
class Window;
}

inline constexpr int kDialogNotConnected = 9;
inline constexpr int kDialogSimulating = 12;
inline constexpr int kDialogTimeoutNext = 53;  // time-out: next station?
inline constexpr int kDialogNext = 54;         // next station?

// The report of the outcome the last request left, a warning beep first when
// `beep` (an exception reply always beeps).
void ReportFailure(ui::Window* parent, LinkOutcome outcome, bool beep = true);
// Template `id` of the resource library, modal; returns its result.
int RunNotice(ui::Window* parent, int id);
// The warning beep and dialog 9.
void ReportNotConnected(ui::Window* parent);
// Message box of string `textId` with `captionId` and the information icon.
int InfoBox(ui::Window* parent, int textId, int captionId, unsigned buttons = 0);
