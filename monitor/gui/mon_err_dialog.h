// mon_err_dialog.h - MonErrDialog (dialog 62): the monitor windows' report of
// a station that stopped answering, "通讯错误!!" over "站号: 005", with
// Continue (IDOK) and Abort (IDCANCEL; also Esc and the close box). Built on
// the caller's stack and run modally.
#pragma once

#include <string>

#include "ui/dialog.h"

inline constexpr int kMonErrDialogId = 62;
inline constexpr int kMonErrText = 101;

class MonErrDialog : public ui::Dialog {
public:
    MonErrDialog(ui::Window* parent, int resId, int station, const ui::Module& module);

    // Control 101 becomes "%s\n%s: %03d" of strings 3021 and 1047 and the station.
    void SetupWindow() override;

    int Station;

private:
    char ErrorText[80] = {};
    char StationWord[80] = {};
};

// The text of control 101 for `station` from the two strings (code page 936).
std::string MonErrText(const char* errorText, const char* stationWord, int station);
