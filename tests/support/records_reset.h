// records_reset.h - every global record and flag back to its start value:
// the first thing each suite's fixture does, so no test sees another's state.
#pragma once

// The model's records (document, function blocks, mode flags, shell state,
// simulation, parameter listing, drive link), then the window libraries'
// records in the suites that link them (gui/window_records_reset.cpp). A new
// record joins one of the two files once.
void ResetAllRecords();
