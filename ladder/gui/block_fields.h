// block_fields.h - the value fields of the coil and function-block dialog as
// plain functions: the seven field forms (text limit, picture, display), the
// rule that reads a typed text in the block's unit, the comparator's forms by
// source and representation, and the contact letter lists and number filters.
#pragma once

#include <cstdint>
#include <string>

// The forms of a value field. Each stores an integer in its unit: tenths
// (TenthsFour, BlockTime), hundredths (HundredthsFive, HundredthsOne), whole
// units (WholeFour, WholeFive), or ten times the shown number (Scale).
enum class FieldForm { TenthsFour, WholeFour, WholeFive, HundredthsFive, HundredthsOne, Scale, BlockTime };

struct FieldFormSpec {
    FieldForm form;
    int textLimit;
    const char* picture;
    int digits;      // digits written with leading zeros before the display cut
    int shownDigits; // of those, how many the display shows (the rest are dropped)
    int pointAfter;  // the point stands after this many shown digits; 0: none
    int unitDecimals;  // decimal places of the stored unit (Scale: 1, ten times the shown)
};
const FieldFormSpec& FormSpec(FieldForm form);

// The number a typed text stands for: the text up to the form's limit, every
// character but the point a digit (a blank counting as 0), scaled by the
// digits typed after the point so the result is exact in the stored unit. An
// empty text reads 0.
int ReadFieldText(FieldForm form, const std::string& text);
// The value in the form's display, e.g. 125 as TenthsFour "012.5". A value
// outside what the digits hold is shown at the nearest end.
std::string FormatField(FieldForm form, int64_t value);

// "%05d" of `value` shown by a pattern of its digits: the digits kept from
// `first` (0-based), `count` of them, a point after `pointAfter` (0: none).
std::string FormatDigits(int64_t value, int totalDigits, int first, int count, int pointAfter);

// ---- timers -----------------------------------------------------------------

// Time bases 1 = 0.1 s, 2 = 1 s, 3 = 1 min; any other value has no list item.
inline constexpr int kTimeBaseTenth = 1;
inline constexpr int kTimeBaseMinute = 3;
bool ValidTimeBase(int timeBase);
// The form of a timer preset: TenthsFour with 0.1 s, else WholeFour.
FieldForm TimerForm(int timeBase);

// ---- analog comparators -------------------------------------------------------

struct AnalogLimitForm {
    FieldForm form;
    const char* unit;      // a literal unit text, or nullptr: string `unitId`
    int unitId;            // 0: none
    const char* zeroText;  // what the current value shows after a change
    int maximum;           // in the stored unit
};
// By source (1..7) and Representation (0..3, for V3-V5). A source or
// representation outside its list gets a form without a maximum.
const AnalogLimitForm& AnalogFormOf(int source, int representation);
bool AnalogSourceHasForms(int source);  // V3, V4, V5
bool ValidAnalogSource(int source);
bool ValidRepresentation(int representation);
// The comparator's current value as the dialog shows it: V1, V2 the raw
// value in hundredths; V6, V7 the raw value in tenths (while monitoring the
// drive's word with one digit less); V3-V5 the scaled value of the
// representation. Blank for a source or representation outside its list.
std::string AnalogCurrentText(int source, int representation, bool monitoring);

// ---- control blocks -----------------------------------------------------------

// The input a frequency source reads: 1 (V3) gives 3, 2 (V5) gives 5, 0 for
// the record's own constant or any other value.
int ControlSourceInput(int source);
// The hertz value of a control block's analog source, in hundredths. While
// monitoring it is first recomputed from the drive's raw word and the
// frequency limits (raw * upper / 1000, at least the lower limit, at most
// 99999) and written back.
int32_t ControlSourceFrequency(int source, bool monitoring, int32_t upperLimit, int32_t lowerLimit);

// ---- contacts -------------------------------------------------------------------

// The 16 letters of the contact letter lists, upper case first.
inline constexpr char kContactLetters[16] = {'I', 'Q', 'M', 'T', 'C', 'G', 'H', 'F',
                                             'i', 'q', 'm', 't', 'c', 'g', 'h', 'f'};
// The list index of a letter; a letter not in the list is index 0.
int ContactLetterIndex(char letter);
// The characters a contact number of this letter may be: "1-4", "1-8", ...
const char* ContactNumberFilter(char letter);
