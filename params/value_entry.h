// value_entry.h - typing a parameter value: the picture that lets text
// through, the parse into a scaled integer, the range check with its message,
// and who may edit which parameter. The entry dialog and the monitor windows
// are thin layers over these.
#pragma once

#include <cstdint>

#include "params/string_source.h"
#include "params/value_text.h"

// Resource strings of the checks.

inline constexpr int kEntryMaxChars = 9;  // the entry field's text limit

// ---- picture -------------------------------------------------------------------

// How a text stands against a picture of comma-separated alternatives, where
// "#" is one digit and any other character stands for itself. Prefix: more
// may be typed to complete it ("12." under "##.#"), so an entry field accepts
// Prefix and Complete while typing and refuses Invalid. The empty text is a
// prefix of every picture.
enum class PictureMatch { Invalid, Prefix, Complete };
PictureMatch MatchPicture(const char* picture, const char* text);

// ---- parse ---------------------------------------------------------------------

// Typed text to the scaled value, by the attribute's decimals: 12.5 with one
// decimal gives 125 and 12 gives 120; .5 with two decimals gives 50; 1.5 with
// three gives 1500. A space counts as the digit 0; the value is the leading
// integer of what remains, so an empty text gives 0. Computed in 64 bits so
// that a long text cannot wrap into range; the magnitude saturates far above
// any register.
int64_t ParseParameterValue(const char* text, uint8_t attr);

// ---- check ---------------------------------------------------------------------

struct ParameterEntry {
    bool accepted;
    int32_t value;               // accepted: the parsed value
    char text[kValueTextSize];   // accepted: its canonical short text
    char message[400];           // refused: the message box text (caption kStrError)
};

// Checks the typed text (its first 9 characters) of `code`, parsed with
// `attr`, against the code's check range: a bound itself is accepted, 15-06
// takes only 0, 1110, 1111 and 1112. A code without a check takes any value,
// but no value outside 0 to 65535 passes, since every register holds 16
// bits. A refusal's message is 5050, 5051, the code, two line breaks, 5052 and
// the range in the parameter's decimals ("%s%s%d-%02d\n\n%s%s~%s"; for 15-06
// "...%s0,1110/1111/1112").
ParameterEntry CheckParameterEntry(int code, uint8_t attr, const char* typed, const StringSource& strings);

// ---- who may edit ----------------------------------------------------------------

// Nothing is edited in a comparison (silently); 13-00 to 13-04 and 15-00 to
// 15-04 are read-only (text 6019); 15-06 only in online editing (text 6020).
// The refusal is shown after a beep with caption 1011 and the stop icon.
struct EditPermission {
    bool allowed;
    int messageId;  // 0: allowed, or refused without a message
};
EditPermission ParameterEditPermission(int code, bool docIsCompare, bool onlineEdit);
