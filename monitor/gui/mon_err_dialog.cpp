// mon_err_dialog.cpp - the monitor windows' communication-error dialog.
#include "monitor/gui/mon_err_dialog.h"

#include <cstdio>
#include <string>

#include "resources/string_ids.h"
#include "ui/controls.h"
#include "ui/module.h"

MonErrDialog::MonErrDialog(ui::Window* parent, int resId, int station, const ui::Module& module)
    : ui::Dialog(parent, resId, module), Station(station) {}

// Two strings of at most 79 characters plus the line break, the colon, the space and three digits
// come to 164, which fits the 200 bytes.
std::string MonErrText(const char* errorText, const char* stationWord, int station) {
    char text[200];
    std::snprintf(text, sizeof text, "%s\n%s: %03d", errorText, stationWord, station);
    return text;
}

// The base call must come first: the text control is reached through the created dialog.
void MonErrDialog::SetupWindow() {
    ui::Dialog::SetupWindow();
    GetModule().LoadString(kStrMonitorCommError, ErrorText, sizeof ErrorText);
    GetModule().LoadString(kStrStation, StationWord, sizeof StationWord);
    ui::Static(*this, kMonErrText).SetText(MonErrText(ErrorText, StationWord, Station));
}
