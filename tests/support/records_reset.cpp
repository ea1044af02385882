// records_reset.cpp - the model's records back to their start values.
#include "tests/support/records_reset.h"

#include "comm/records.h"
#include "document/function_blocks.h"
#include "document/mode_flags.h"
#include "document/records.h"
#include "document/shell_state.h"
#include "ladder/sim_state.h"
#include "monitor/station_tables.h"
#include "params/listing.h"

// Defined only where a suite links window code (gui/window_records_reset.cpp):
// a model suite must not pull the window layer in to reset nothing.
void ResetWindowRecords() __attribute__((weak));

void ResetAllRecords() {
    ResetDocumentRecords();
    ResetFunctionBlocks();
    ResetModeFlags();
    ResetShellState();
    ResetSimulationRecords();
    ResetParameterListing();
    ResetCommRecords();
    ChangedBlockKind = ChangedBlockNumber = 0;
    ResetMonitorRecords();
    if (ResetWindowRecords) ResetWindowRecords();
}
