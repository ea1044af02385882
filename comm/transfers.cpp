// transfers.cpp - the request sequences of the drive commands.
#include "comm/transfers.h"

#include <cstring>
#include <vector>

#include "comm/register_map.h"
#include "comm/retry.h"
#include "document/mode_flags.h"
#include "resources/string_ids.h"

namespace {

// Runs the drive commands as fixed sequences of requests, each sent through SendWithRetries, and
// takes the replies out of Link.RxBuffer. Reads fill a ReadStagingRecord; CopyStagedProgram and
// CopyStagedParameters move it into the document as a separate step, so a read that stops halfway
// leaves cells, blocks and parameters there unchanged. Writes take their values straight from the
// document. Parameter and program transfers share RunSteps, which reports progress, stops at the
// first failure and checks for a cancel after each exchange. The target is the global
// Connection.CurrentStation, which must be set beforehand; only ScanStations sets it here.
constexpr int kCode311 = 311;
constexpr int kCode510 = 510;
constexpr int kCode511 = 511;
constexpr int k311Limit = 200;    // 20.0 %
constexpr int k311Default = 50;   // 5.0 %
constexpr int k510Default = 1000;

// Any hook may be left empty; an empty CarryOn means go on. These wrappers keep that test in one
// place, since calling an empty std::function throws.
bool CarryOn(const TransferHooks& hooks) { return !hooks.CarryOn || hooks.CarryOn(); }
void Open(const TransferHooks& hooks, int textId, int steps) {
    if (hooks.Open) hooks.Open(textId, steps);
}
void Step(const TransferHooks& hooks, const ProgressLine& line) {
    if (hooks.Step) hooks.Step(line);
}
void Close(const TransferHooks& hooks) {
    if (hooks.Close) hooks.Close();
}

TransferResult Failed(LinkOutcome outcome) { return {TransferEnd::Failed, outcome}; }
// The outcome is Good because no request failed, so callers must look at `end` to tell a cancel
// from a finished transfer.
TransferResult Cancelled() { return {TransferEnd::Cancelled, LinkOutcome::Good}; }

// The corrections of an old drive's values (version 220 or below).
int ValueRead(int code, int value, int driveVersion, const TransferHooks& hooks) {
    // Version 220 itself is corrected here and in ValueToSend as well. For 3-11, a value of 200
    // passes and 201 leads to the question; without a KeepOld311 hook the default 50 is taken.
    if (driveVersion > 220) return value;
    if (code == kCode311 && value > k311Limit) return hooks.KeepOld311 && hooks.KeepOld311() ? value : k311Default;
    if (code == kCode510 && (value < 1 || value > 9999)) return k510Default;
    if (code == kCode511 && value > 4) return 0;
    return value;
}

// The string of the progress line of each module, read and written.
int ModuleText(ImageModule module, bool write) {
    switch (module) {
        case ImageModule::Ladder: return write ? kStrWriteLadder : kStrReadLadder;
        case ImageModule::Timers: return write ? kStrWriteTimers : kStrReadTimers;
        case ImageModule::Counters: return write ? kStrWriteCounters : kStrReadCounters;
        case ImageModule::AnalogCompare: return write ? kStrWriteAnalog : kStrReadAnalog;
        case ImageModule::EncoderCompare: return write ? kStrWriteEncoder : kStrReadEncoder;
        case ImageModule::ControlBlocks: return write ? kStrWriteControlBlocks : kStrReadControlBlocks;
    }
    return 0;
}

// The modules are split in two so that RunProgram can read the frequency limits between the
// groups. A module whose conversion needs the limits belongs in the second one.
constexpr ImageModule kBeforeLimits[] = {ImageModule::Ladder, ImageModule::Timers, ImageModule::Counters};
constexpr ImageModule kAfterLimits[] = {ImageModule::AnalogCompare, ImageModule::EncoderCompare,
                                        ImageModule::ControlBlocks};

// One progress window of steps: each item's line, then its exchange, which
// returns its outcome; the transfer stops at a failure or a cancel.
template <class Item, class Line, class Exchange>
TransferResult RunSteps(const std::vector<Item>& items, int textId, bool write, const TransferHooks& hooks,
                        Line&& line, Exchange&& exchange) {
    // From here each way out must call Close, or the progress window would stay open. An empty
    // item list opens and closes it and counts as done.
    Open(hooks, textId, int(items.size()));
    for (const Item& item : items) {
        Step(hooks, line(item));
        const LinkOutcome outcome = exchange(item);
        // Writes go through WriteFailed, so that the time-out of a broadcast counts as success; a
        // read accepts nothing but a good reply.
        if (write ? WriteFailed(outcome) : outcome != LinkOutcome::Good) {
            Close(hooks);
            return Failed(outcome);
        }
        // This is asked after the last item too, so a stop requested during the final exchange
        // still gives Cancelled although every item went through.
        if (!CarryOn(hooks)) {
            Close(hooks);
            return Cancelled();
        }
    }
    Close(hooks);
    return {};
}

template <class Exchange>
TransferResult RunModule(ImageModule module, bool write, int driveVersion, const TransferHooks& hooks,
                         Exchange&& exchange) {
    // One text serves as the window's opening text and as the line of each block. Each module gets
    // a window of its own, so a whole program transfer opens up to six in turn.
    const int textId = ModuleText(module, write);
    return RunSteps(ImageModuleBlocks(module, driveVersion), textId, write, hooks,
                    [&](const ImageBlock&) { return ProgressLine{textId}; }, exchange);
}

template <class Exchange>
TransferResult RunParameters(const std::vector<int>& codes, int textId, bool write, const TransferHooks& hooks,
                             Exchange&& exchange) {
    return RunSteps(codes, textId, write, hooks, [&](int code) { return ProgressLine{textId, -1, code}; }, exchange);
}

template <class Exchange>
TransferResult RunProgram(bool write, int driveVersion, const TransferHooks& hooks, Exchange&& exchange,
                          const std::function<LinkOutcome()>& readLimits) {
    for (ImageModule module : kBeforeLimits) {
        TransferResult r = RunModule(module, write, driveVersion, hooks, exchange);
        if (!r.Done()) return r;
    }
    // The limits scale the analog references that follow: a failed read ends
    // the transfer, so stale words never convert them.
    if (readLimits) {
        const LinkOutcome limits = readLimits();
        if (limits != LinkOutcome::Good) return Failed(limits);
        if (!CarryOn(hooks)) return Cancelled();
    }
    for (ImageModule module : kAfterLimits) {
        TransferResult r = RunModule(module, write, driveVersion, hooks, exchange);
        if (!r.Done()) return r;
    }
    return {};
}

}  // namespace

// ---- staging ---------------------------------------------------------------------

FunctionBlockRecord ReadDefaultRecord(BlockKind kind, int n) {
    FunctionBlockRecord r{};
    uint8_t* b = r.bytes;
    // The number sits in the low bits under a set top bit: record 3 starts with 0x83.
    b[0] = uint8_t(0x80 | n);
    switch (kind) {
        case BlockKind::Timer: b[1] = 0x10, b[6] = b[7] = ' ', b[8] = 0x11; break;
        case BlockKind::Counter: b[1] = 0x10, b[4] = 'I', b[5] = '1', b[6] = 'I', b[7] = '1'; break;
        case BlockKind::AnalogCompare: b[1] = 0x11; break;
        case BlockKind::EncoderCompare: b[5] = 1, b[6] = 'I', b[7] = '1', b[8] = 'I', b[9] = '1'; break;
        case BlockKind::ControlBlock: b[10] = 'I', b[11] = '1', b[12] = 'I', b[13] = '1'; break;
    }
    return r;
}

// This resets the program part only; StagedParamValues and CompareRead keep their contents. Record
// numbers count from 1 while the table index counts from 0, hence n - 1.
void SetReadDefaults(ReadStagingRecord& staging) {
    std::memset(staging.StagedCells, ' ', sizeof staging.StagedCells);
    std::memset(staging.StagedLinkFlags, 0, sizeof staging.StagedLinkFlags);
    for (int k = 0; k < kBlockKinds; ++k)
        for (int n = 1; n <= kBlockRecords; ++n)
            staging.StagedBlockTables.Tables[k][n - 1] = ReadDefaultRecord(BlockKind(k), n);
}

// Call this only after a ReadProgram that ended Done: after a failure or a cancel, the blocks not
// yet read still hold defaults and would replace the document's own. Cells are indexed from 1, so
// entry 0 and the spare line at the end are not copied.
void CopyStagedProgram(const ReadStagingRecord& staging) {
    FunctionBlockTables = staging.StagedBlockTables;
    std::memcpy(Ladder.LadderCells + 1, staging.StagedCells + 1, kLadderCellCount);
    std::memcpy(Ladder.LadderLinkFlags + 1, staging.StagedLinkFlags + 1, kLadderCellCount);
}

// All slots are copied, also those past a group's size, which ReadParameters has set to 0. After
// an unfinished read the codes not reached are 0 as well, so copy only when the read ended Done.
void CopyStagedParameters(const ReadStagingRecord& staging) {
    for (int g = 0; g < kParamGroups; ++g)
        for (int i = 0; i < kParamsPerGroup; ++i) Params.ParameterTable[g][i].Value = staging.StagedParamValues[g][i];
}

// ---- single requests -------------------------------------------------------------------

bool WriteFailed(LinkOutcome outcome) {
    // Only the time-out is excused at station 0; any other bad outcome fails there too. The result
    // depends on CurrentStation at the time of the call, so test an outcome before selecting
    // another station.
    if (outcome == LinkOutcome::Good) return false;
    return !(outcome == LinkOutcome::Timeout && Connection.CurrentStation == 0);
}

LinkOutcome ReadOneWord(CommPg& pg, LinkOutcome (CommPg::*read)(), int& word) {
    const LinkOutcome outcome = SendWithRetries(kRequestTries, [&] { return (pg.*read)(); });
    // On failure `word` keeps what the caller had in it, so the outcome must be checked before the
    // word is used.
    if (outcome == LinkOutcome::Good) word = ReplyWord(Link.RxBuffer, 0);
    return outcome;
}

LinkOutcome ReadPassword(CommPg& pg, int& password) {
    RegisterRequest.RequestAddress = reg::kPassword;
    RegisterRequest.RequestCount = 1;
    return ReadOneWord(pg, &CommPg::ReadRegisters, password);
}

LinkOutcome WritePassword(CommPg& pg, int password) {
    RegisterRequest.RequestAddress = reg::kPassword;
    RegisterRequest.RequestData[0] = password;
    return SendWithRetries(kRequestTries, [&] { return pg.WriteRegister(); });
}

LinkOutcome ClearDriveLadder(CommPg& pg) {
    return SendWithRetries(kRequestTries, [&] { return pg.SendClearLadder(); });
}

LinkOutcome ReadFrequencyLimits(CommPg& pg) {
    // The pair goes straight into ModeFlags, not into staging, so it stays changed even if the
    // program transfer around it fails or is cancelled later. On a failed read both old limits
    // remain.
    const LinkOutcome outcome = SendWithRetries(kRequestTries, [&] { return pg.ReadReg0018(); });
    if (outcome == LinkOutcome::Good) {
        ModeFlags.FrequencyLimitsCurrent[0] = ReplyWord(Link.RxBuffer, 0);
        ModeFlags.FrequencyLimitsCurrent[1] = ReplyWord(Link.RxBuffer, 1);
    }
    return outcome;
}

void WipeLinkFrames(CommPg& pg) {
    pg.WipeReaderBuffer();
    // Writing through volatile pointers keeps the compiler from dropping stores whose values are
    // not read again, as it may do with a plain memset. Take out any reply words still needed
    // before calling this.
    volatile char* tx = Link.TxFrame;
    for (int i = 0; i < kTxFrameSize; ++i) tx[i] = 0;
    volatile char* rx = Link.RxBuffer;
    for (int i = 0; i < kRxBufferSize; ++i) rx[i] = 0;
    volatile int* data = RegisterRequest.RequestData;
    for (int i = 0; i < kRequestDataWords; ++i) data[i] = 0;
    Link.TxLength = Link.RxLength = 0;
}

// ---- the scan --------------------------------------------------------------------------

TransferResult ScanStations(CommPg& pg, StationListRecord& list, const TransferHooks& hooks, int& first) {
    first = 0;
    const bool everyStation = list.StationCount == 0;
    const int count = everyStation ? kMaxStation : list.StationCount;
    Open(hooks, 0, count);
    for (int k = 1; k <= count; ++k) {
        const int station = everyStation ? k : list.StationNumbers[k];
        // An entry set to 0 by an earlier scan is passed over, so a station once found absent is
        // not probed again with the same list. This also keeps the scan from addressing station 0,
        // the broadcast.
        if (station == 0) continue;
        // The scan does not restore this: afterwards it names the last station probed, not
        // `first`, so the caller has to select the station it wants.
        Connection.CurrentStation = uint8_t(station);
        Step(hooks, {kStrStation, station});
        const LinkOutcome outcome = SendWithRetries(kProbeTries, [&] { return pg.SendLoopback(); });
        // A bad reply on the second try still says that a drive is there.
        if (outcome == LinkOutcome::Timeout) {
            if (!everyStation) list.StationNumbers[k] = 0;
        } else if (first == 0) {
            first = station;
        }
        if (!CarryOn(hooks)) {
            Close(hooks);
            return Cancelled();
        }
    }
    Close(hooks);
    return {};
}

// ---- reads ---------------------------------------------------------------------------------

TransferResult ReadParameters(CommPg& pg, ReadStagingRecord& staging, int driveVersion, const TransferHooks& hooks) {
    // Clearing first keeps values of an earlier read from passing for this one's when the transfer
    // stops early.
    std::memset(staging.StagedParamValues, 0, sizeof staging.StagedParamValues);
    // The list is built once, on the first call. A code is 100 times the group plus the index, so
    // 3-11 is 311, and code / 100 and code % 100 below lead back to group 3, index 11.
    static const std::vector<int> everyCode = [] {
        std::vector<int> c;
        for (int g = 0; g < kParamGroups; ++g)
            for (int i = 0; i < ParameterGroupSizes[g]; ++i) c.push_back(100 * g + i);
        return c;
    }();
    return RunParameters(everyCode, kStrReadParams, false, hooks, [&](int code) {
        const LinkOutcome outcome = SendWithRetries(kRequestTries, [&] { return pg.ReadParam(code); });
        if (outcome == LinkOutcome::Good)
            staging.StagedParamValues[code / 100][code % 100] =
                ValueRead(code, ReplyWord(Link.RxBuffer, 0), driveVersion, hooks);
        return outcome;
    });
}

TransferResult ReadProgram(CommPg& pg, ReadStagingRecord& staging, int driveVersion, const TransferHooks& hooks) {
    // The defaults must be in place before the first exchange, because decoding overwrites only
    // what the drive sends.
    SetReadDefaults(staging);
    const ProgramRecords to = staging.Program();
    auto exchange = [&](const ImageBlock& block) {
        const LinkOutcome outcome =
            SendWithRetries(kRequestTries, [&] { return pg.ReadWords(block.address, block.readWords); });
        if (outcome == LinkOutcome::Good) {
            // No block may have more than kMaxWriteWords words to read, or the loop would run past
            // this array.
            int words[kMaxWriteWords] = {};
            for (int w = 0; w < block.readWords; ++w) words[w] = ReplyWord(Link.RxBuffer, w);
            // RunProgram has refreshed the limit by the time the analog blocks arrive; the ladder,
            // timer and counter blocks are handed the one held from before.
            DecodeImageBlock(block, words, to, ModeFlags.FrequencyLimitsCurrent[0]);
        }
        return outcome;
    };
    return RunProgram(false, driveVersion, hooks, exchange, [&] { return ReadFrequencyLimits(pg); });
}

// ---- writes ----------------------------------------------------------------------------------

const std::vector<int>& WrittenParameterCodes() {
    static const std::vector<int> codes = [] {
        std::vector<int> c;
        for (int g = 0; g < kParamGroups; ++g)
            for (int i = 0; i < ParameterGroupSizes[g]; ++i) {
                const int code = 100 * g + i;
                // 15-05 lies between the skipped codes and is sent.
                if ((code >= 1300 && code <= 1304) || (code >= 1500 && code <= 1504) || code == 1506) continue;
                c.push_back(code);
            }
        return c;
    }();
    return codes;
}

int ValueToSend(int code, int value, int driveVersion, bool& warned, const TransferHooks& hooks) {
    if (driveVersion < 220) return value;
    if (code == kCode311 && value > k311Limit) {
        // The caller owns `warned` and must pass the same flag for all stations of a command, or
        // the notice would come once per station. It is set even without a hook. A value of 250
        // goes out as 50 either way.
        if (!warned && hooks.WarnNew311) hooks.WarnNew311();
        warned = true;
        return k311Default;
    }
    if (code == kCode510 && (value < 1 || value > 9999)) return k510Default;
    if (code == kCode511 && value > 4) return 0;
    return value;
}

TransferResult WriteParameters(CommPg& pg, int driveVersion, bool& warned, const TransferHooks& hooks) {
    return RunParameters(WrittenParameterCodes(), kStrWriteParams, true, hooks, [&](int code) {
        const int value = ValueToSend(code, Params.ParameterTable[code / 100][code % 100].Value, driveVersion, warned, hooks);
        return SendWithRetries(kWriteTries, [&] { return pg.WriteParam(code, value); });
    });
}

TransferResult WriteProgram(CommPg& pg, int driveVersion, const TransferHooks& hooks) {
    // The blocks are encoded from the live document one at a time, just before each is sent, so a
    // change made from a hook during the transfer would reach the blocks still to come.
    const ProgramRecords from = DocumentProgram();
    auto exchange = [&](const ImageBlock& block) {
        int words[kMaxWriteWords] = {};
        // Encoding happens once per block, outside the tries, so a repeated request carries the
        // same words. The limit is the one read from the target drive, unless this is a broadcast.
        EncodeImageBlock(block, from, ModeFlags.FrequencyLimitsCurrent[0], words);
        return SendWithRetries(kWriteTries, [&] { return pg.WriteWords(block.address, words, block.writeWords); });
    };
    // A broadcast gets no reply to a read: the limits held stand for the drives.
    std::function<LinkOutcome()> limits;
    if (Connection.CurrentStation != 0) limits = [&] { return ReadFrequencyLimits(pg); };
    return RunProgram(true, driveVersion, hooks, exchange, limits);
}
