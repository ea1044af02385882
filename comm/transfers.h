// transfers.h - the drive transfers of the connect, read, write, password and
// clear commands: which requests go out in which order, with their tries, and
// what becomes of the replies. No window here: the command that runs a
// transfer hands in hooks that show the progress window and answer its
// questions, and shows the failure report of the outcome it gets back.
//
// Between two exchanges the transfer calls CarryOn: the window code paints
// there and returns false once the user asked to stop, so a transfer is
// cancelled after the exchange in flight, never within one.
#pragma once

#include <cstdint>
#include <functional>

#include "comm/comm_pg.h"
#include "comm/program_image.h"
#include "comm/records.h"
#include "document/function_blocks.h"
#include "document/records.h"

// What a read fills before anything reaches the document; it keeps its
// contents from one read to the next.
struct ReadStagingRecord {
    uint8_t StagedCells[kLadderCellCount + 1 + kCellsPerLine];      // indexed like LadderCells
    uint8_t StagedLinkFlags[kLadderCellCount + 1 + kCellsPerLine];  // indexed like LadderLinkFlags
    FunctionBlockTablesRecord StagedBlockTables;
    int32_t StagedParamValues[kParamGroups][kParamsPerGroup];
    // A comparison with the drive runs the read: it shows no dialog and takes
    // StagedParamValues afterwards.
    uint8_t CompareRead;

    ProgramRecords Program() { return {StagedCells, StagedLinkFlags, &StagedBlockTables}; }
};

// The block records a program read starts from; the blocks the drive does not
// send keep them.
FunctionBlockRecord ReadDefaultRecord(BlockKind kind, int n);
// Blank cells, no links, every block at its read default.
void SetReadDefaults(ReadStagingRecord& staging);
// The staged program into the document's cells, links and block tables.
void CopyStagedProgram(const ReadStagingRecord& staging);
// The staged parameter values into the set values of ParameterTable.
void CopyStagedParameters(const ReadStagingRecord& staging);

// One line of the progress window: string `textId` alone, or with a station
// ("%s_%03d ... ... ...") or a parameter code ("%s, %d-%02d").
struct ProgressLine {
    int textId = 0;
    int station = -1;
    int paramCode = -1;
};

struct TransferHooks {
    // Opens a progress window of `steps` steps showing string `textId` (0: empty).
    std::function<void(int textId, int steps)> Open;
    // Shows the line and advances the bar by one.
    std::function<void(const ProgressLine&)> Step;
    std::function<void()> Close;
    // After each exchange: false when the user asked to stop.
    std::function<bool()> CarryOn;
    // A read from an old drive found 3-11 above 20.0 %: true keeps the value,
    // false takes 5.0 %.
    std::function<bool()> KeepOld311;
    // A write to a new drive sends 5.0 % for 3-11; called once a command.
    std::function<void()> WarnNew311;
};

enum class TransferEnd { Done, Failed, Cancelled };
struct TransferResult {
    TransferEnd end = TransferEnd::Done;
    LinkOutcome outcome = LinkOutcome::Good;  // the failed request's, for ReportFor
    bool Done() const { return end == TransferEnd::Done; }
};

// A failure is any outcome but a good reply; a write to station 0 (broadcast)
// gets no reply, and its time-out is the normal end.
bool WriteFailed(LinkOutcome outcome);

// ---- single requests, each with the tries of kRequestTries ------------------
// Reads the one word of `read` (CommPg::ReadVersion, ReadModelCode,
// ReadPlcRunState, ...) into `word` on success.
LinkOutcome ReadOneWord(CommPg& pg, LinkOutcome (CommPg::*read)(), int& word);
LinkOutcome ReadPassword(CommPg& pg, int& password);
LinkOutcome WritePassword(CommPg& pg, int password);
LinkOutcome ClearDriveLadder(CommPg& pg);
// The frequency limits 3-00 and 3-01 into ModeFlags.FrequencyLimitsCurrent.
LinkOutcome ReadFrequencyLimits(CommPg& pg);
// Overwrites the request and reply frames, the request records and the
// reader's copy of the last reply, so that no password stays in memory after
// its command.
void WipeLinkFrames(CommPg& pg);

// ---- the connect scan ---------------------------------------------------------
// Probes the listed stations with the loop-back request, two tries each: a
// station whose second try timed out is absent and its entry becomes 0. With
// StationCount 0 it probes 1 to 254 and leaves the list as it is. `first` is
// the first station that answered, 0 when none did.
TransferResult ScanStations(CommPg& pg, StationListRecord& list, const TransferHooks& hooks, int& first);

// ---- reads into the staging record ------------------------------------------------
// The 156 parameters, with the corrections an old drive (version 220 or
// below) needs, into StagedParamValues.
TransferResult ReadParameters(CommPg& pg, ReadStagingRecord& staging, int driveVersion, const TransferHooks& hooks);
// The program image and, between the counters and the analog comparators,
// the frequency limits that scale the analog references.
TransferResult ReadProgram(CommPg& pg, ReadStagingRecord& staging, int driveVersion, const TransferHooks& hooks);

// ---- writes of the document -----------------------------------------------------------
// The codes a parameter write sends, in order: all but the communication
// parameters 13-00..13-04, the read-only 15-00..15-04 and the reset 15-06.
const std::vector<int>& WrittenParameterCodes();
// The value sent for a parameter: a new drive (version 220 or above) gets
// 5.0 % for 3-11 above 20.0 % (`warned` tells whether that was said already),
// 1000 for 5-10 outside 1..9999 and 0 for 5-11 above 4. The document keeps its own.
int ValueToSend(int code, int value, int driveVersion, bool& warned, const TransferHooks& hooks);
// The set values of ParameterTable to the current station.
TransferResult WriteParameters(CommPg& pg, int driveVersion, bool& warned, const TransferHooks& hooks);
// The document's program image; station 0 reads no limits and uses
// ModeFlags.FrequencyLimitsCurrent as it stands.
TransferResult WriteProgram(CommPg& pg, int driveVersion, const TransferHooks& hooks);
