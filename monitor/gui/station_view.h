// station_view.h - the controls of one monitored station, as a pane of the
// multi-station window and as the single-station window show them: the
// readings, the terminal boxes, the parameter list with its present value and
// entry, and the frequency entry. Both windows are this one behaviour over
// their own control ids; the status panel shares the readings.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "monitor/pane_text.h"

namespace ui {
class Dialog;
class Module;
class Window;
}

// Strings 3017 to 3020 ("运行", "停止", "正转 >>", "反转 <<"), loaded once by
// each window.
using StatusWords = char[4][20];
void LoadStatusWords(const ui::Module& module, StatusWords& words);

// What a window last wrote into its read-only texts and boxes. The poll
// redraws a window up to fifteen times a tick, nearly always with the same
// texts: a control is written only when what it shows changes.
class ShownTexts {
public:
    void Set(ui::Dialog& d, int id, const char* text);
    // A box's mark, against the box itself: a click may have turned it.
    static void Check(ui::Dialog& d, int id, bool on);
    // An edit the user types into, emptied when it holds anything.
    static void Empty(ui::Dialog& d, int id);

private:
    std::unordered_map<int, std::string> texts_;
};

// The ten reading texts of a window.
struct ReadingControls {
    int run, direction;
    int setFrequency, outputFrequency, voltage, current, power, torque, busVoltage;
    int fault;
};
void ShowReadings(ui::Dialog& d, ShownTexts& shown, const ReadingControls& c, const DriveTexts& t,
                  const StatusWords& words);
void EmptyReadings(ui::Dialog& d, ShownTexts& shown, const ReadingControls& c);

inline constexpr int kStationBoxes = 9;  // S1..S6, AIN, R1, R2

struct StationControls {
    ReadingControls readings;
    int boxes[kStationBoxes];
    int faultReset, run, stop, forward, reverse;
    int paramList, presentValue, newValue, paramSet;
    int frequencyEntry, frequencySet;
    int connect, disconnect;  // 0: the window has none
};

// The readings, the box marks and the present value of station `s` from the
// tables; the two entry edits are left as typed.
void DrawStation(ui::Dialog& d, ShownTexts& shown, const StationControls& c, int s, uint8_t attr,
                 const StatusWords& words);
// The readings and all three edits emptied.
void EmptyStation(ui::Dialog& d, ShownTexts& shown, const StationControls& c);
// The present value of the station's chosen parameter in its form.
void ShowPresentValue(ui::Dialog& d, ShownTexts& shown, const StationControls& c, int s, uint8_t attr);

// ---- the parameter list and the entries -------------------------------------------
// The 156 codes in code order as "%d-%02d", entry `selected` chosen.
void FillParameterList(ui::Dialog& d, int listId, int selected);
// The entry edit takes the code's picture, auto fill on, checked at every
// change; the edit owns it and the one before is dropped. The frequency edit
// takes digits, blanks and one point.
void SetValuePicture(ui::Dialog& d, int editId, int code);
void SetFrequencyFilter(ui::Dialog& d, int editId);

// The set buttons of station `s`: the typed text (six characters) checked.
// Refused: a beep and the range message (caption 1011, information icon)
// with the poll held, then the focus back in the edit with its six characters
// selected; nothing stored. Accepted: the canonical text back in the edit and
// the value in the station's request table; the caller posts the request.
bool EnterParameter(ui::Dialog& d, const StationControls& c, int s, int code, uint8_t attr, int32_t& entered);
bool EnterFrequency(ui::Dialog& d, const StationControls& c, int s, int32_t& entered);

// A monitor window's request to the MDI client (ClientRequest `code`).
void PostToClient(ui::Window& w, unsigned code);
