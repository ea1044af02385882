// monitor_io.h - the client's side of the monitor sequences: the screen they
// show their dialogs, boxes, status texts and progress on.
#pragma once

#include <memory>

#include "monitor/monitor_windows.h"

class MyEditClient;

// The MonitorScreen of `client`: its dialogs are owned by the client, its
// status texts go to the frame's status bar.
std::unique_ptr<MonitorScreen> MakeClientScreen(MyEditClient& client);
