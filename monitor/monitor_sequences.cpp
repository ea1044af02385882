// monitor_sequences.cpp - the poll cycle and the monitor and on-line writes.
#include "monitor/monitor_sequences.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "comm/comm_pg.h"
#include "comm/program_image.h"
#include "comm/register_map.h"
#include "comm/retry.h"
#include "document/function_blocks.h"
#include "document/mode_flags.h"
#include "document/poll_pause.h"
#include "document/records.h"
#include "ladder/sim_state.h"
#include "monitor/comm_errors.h"
#include "monitor/decoders.h"
#include "monitor/monitor_windows.h"
#include "monitor/station_tables.h"
#include "params/catalogue.h"
#include "params/listing.h"
#include "resources/string_ids.h"

namespace {

constexpr int kInputAssignmentWords = 7;
constexpr int kInputExtraRegister = 0x004F;  // read with the assignments; not kept
constexpr int kDriveValuesKind = 4;          // ReadElement kind of the twelve drive values
constexpr int kWrittenDialog = 55;
constexpr int kCodeUpperLimit = 300;         // 3-00
constexpr int kMultiPages = 51;
constexpr int kPaneCount = 5;

template <class Send>
LinkOutcome Tries(Send&& send) {
    return SendWithRetries(kRequestTries, send);
}

LinkOutcome ReadRegisters(CommPg& pg, int address, int count) {
    RegisterRequest.RequestAddress = address;
    RegisterRequest.RequestCount = count;
    return Tries([&] { return pg.ReadRegisters(); });
}

LinkOutcome ReadElement(CommPg& pg, int kind, int n) {
    ElementRequest.ElementType = kind;
    ElementRequest.ElementNumber = n;
    return Tries([&] { return pg.ReadElement(); });
}

bool Good(LinkOutcome o) { return o == LinkOutcome::Good; }

// Whether group-index names a parameter of the set.
bool IsParameter(int group, int index) {
    return group >= 0 && group < kParamGroups && index >= 0 && index < ParameterGroupSizes[group];
}

// The blocks of each kind the value column shows (1 T, 2 C, 3 F, 4 G, 5 H).
int BlockCountOf(int kind) {
    switch (kind) {
        case 1: return kTimerCount;
        case 2: return kCounterCount;
        case 3: return kControlBlockCount;
        case 4: return kAnalogCompareCount;
        case 5: return EncoderComparatorCount(Connection.DriveVersion);
        default: return 0;
    }
}

bool AnyChanged(const uint8_t* flags, int count) {
    return std::any_of(flags + 1, flags + 1 + count, [](uint8_t f) { return f != 0; });
}

}  // namespace

// ---- the poll ---------------------------------------------------------------------

void MonitorSequences::PollCycle() {
    if (DocumentState.DocIsLadder) LadderTick();
    else if (SingleMonitor()) SingleTick();
    else if (MultiMonitor()) MultiTick();
}

void MonitorSequences::LadderTick() {
    auto failed = [this](LinkOutcome o) {
        if (Good(o)) return false;
        LadderFailure(pg_, screen_, o);
        return true;
    };
    if (failed(Tries([&] { return pg_.ReadPlcRunState(); }))) return;
    screen_.ShowStatusString(StatusField::LadderState, DecodePlcRunState() ? kStrLadderRunning : kStrLadderStopped);

    if (failed(ReadRegisters(pg_, reg::kInputFunctions, kInputAssignmentWords))) return;
    DecodeInputAssignment();
    if (failed(ReadRegisters(pg_, kInputExtraRegister, 2))) return;

    if (failed(Tries([&] { return pg_.ReadReg0120(); }))) return;
    DecodeInverterStatus();

    // The input tool's changes, once each and without a report: a change that
    // did not reach the drive keeps its flags and goes again next tick.
    uint8_t (&changed)[2][16] = Simulation.SimInputChanged;
    if (ModeFlags.SimInToolOpen && ModeFlags.MonitorActive) {
        const struct {
            uint8_t* flags;
            int count;
            int kind;
            int (*word)();
        } images[] = {{changed[0], 7, 0, &InputImageWord}, {changed[1], 15, 2, &RelayImageWord}};
        for (const auto& image : images) {
            if (!AnyChanged(image.flags, image.count)) continue;
            ElementRequest.ElementType = image.kind;
            ElementRequest.ElementValue = image.word();
            if (!Good(pg_.WriteElement())) return;
            std::fill(image.flags + 1, image.flags + 1 + image.count, 0);
        }
    } else {
        std::memset(changed, 0, sizeof changed);
    }

    if (failed(Tries([&] { return pg_.ReadBlock02FC(); }))) return;
    DecodePlcBitImage();
    if (failed(Tries([&] { return pg_.ReadReg0018(); }))) return;
    DecodeFrequencyLimits();
    if (failed(ReadElement(pg_, kDriveValuesKind, 1))) return;
    DecodeBlockValues(kDriveValuesKind, 1);

    const int kind = ModeFlags.BlockBoxKind, n = ModeFlags.BlockBoxNumber;
    if (!ModeFlags.ViewBlockValues || n < 1 || n > BlockCountOf(kind)) return;
    if (failed(ReadElement(pg_, kind, n))) return;
    DecodeBlockValues(kind, n);
}

void MonitorSequences::SingleTick() {
    // Each read takes the station afresh from the window, which an abort of
    // the read before may have closed.
    auto begin = [this] {
        MonitorWindows* w = SingleMonitor();
        if (!w || !IsMonitoredStation(w->Station())) return false;
        Connection.CurrentStation = uint8_t(w->Station());
        screen_.ShowStation();
        return true;
    };
    auto update = [] {
        if (MonitorWindows* w = SingleMonitor()) w->UpdateStatus();
    };
    auto failed = [this](LinkOutcome o, bool marksError = true) { return WindowReadFailed(o, marksError); };

    if (!begin() || failed(Tries([&] { return pg_.ReadReg0018(); }))) return;
    DecodeFrequencyLimits();
    if (!begin() || failed(ReadElement(pg_, kDriveValuesKind, 1))) return;
    DecodeDriveValues();
    update();
    if (!begin() || failed(Tries([&] { return pg_.ReadReg0120(); }), false)) return;
    DecodeStationStatus();
    update();
    if (!begin()) return;
    const int s = Connection.CurrentStation;
    const int group = MonitorTables.StationSelectedGroup[s], index = MonitorTables.StationSelectedIndex[s];
    if (!IsParameter(group, index) || failed(Tries([&] { return pg_.ReadParam(100 * group + index); }))) return;
    DecodeParameter(group, index);
    update();
}

void MonitorSequences::MultiTick() {
    MonitorWindows* w = MultiMonitor();
    if (!w) return;
    const int page = std::clamp(w->PageIndex(), 0, kMultiPages - 1);
    for (int pane = 1; pane <= kPaneCount; ++pane) {
        // Pane 5 of page 50 would be station 255, which has no row.
        const int s = kPaneCount * page + pane;
        if (!IsMonitoredStation(s)) continue;
        if (!MultiMonitor()) return;
        if (!MonitorTables.StationActive[s]) continue;
        Connection.CurrentStation = uint8_t(s);
        screen_.ShowStation();
        // Without the limits the page's frequency entry has nothing to hold
        // to: their failure ends the tick.
        if (WindowReadFailed(Tries([&] { return pg_.ReadReg0018(); }))) return;
        DecodeFrequencyLimits();
        // The three reads whose failure only moves on to the next station.
        const int group = MonitorTables.StationSelectedGroup[s], index = MonitorTables.StationSelectedIndex[s];
        auto redraw = [] {
            if (MonitorWindows* open = MultiMonitor()) open->UpdatePanes();
        };
        screen_.ShowStation();
        if (WindowReadFailed(ReadElement(pg_, kDriveValuesKind, 1))) continue;
        DecodeDriveValues();
        redraw();
        screen_.ShowStation();
        if (WindowReadFailed(Tries([&] { return pg_.ReadReg0120(); }), false)) continue;
        DecodeStationStatus();
        redraw();
        screen_.ShowStation();
        if (!IsParameter(group, index) || WindowReadFailed(Tries([&] { return pg_.ReadParam(100 * group + index); })))
            continue;
        DecodeParameter(group, index);
        redraw();
    }
}

// ---- the monitor windows' writes ----------------------------------------------------

bool MonitorSequences::WindowReadFailed(LinkOutcome outcome, bool marksError) {
    if (Good(outcome)) return false;
    WindowFailure(pg_, screen_, outcome, AskWith::MonErrDialog, marksError);
    return true;
}

int MonitorSequences::RequestingStation() {
    int s = 0;
    if (MonitorWindows* single = SingleMonitor()) s = single->Station();
    else if (MonitorWindows* multi = MultiMonitor()) s = multi->RequestStation();
    if (!IsMonitoredStation(s)) return 0;
    Connection.CurrentStation = uint8_t(s);
    screen_.ShowStation();
    return s;
}

void MonitorSequences::MonitorSendCommand() {
    // A window closed before the request ran: its station is gone with it.
    const int s = RequestingStation();
    if (!s) return;
    auto useUp = [s] {
        std::memset(MonitorTables.StationCommandRequests[s], 0, sizeof MonitorTables.StationCommandRequests[s]);
        std::memset(MonitorTables.TerminalRequests[s], 0, sizeof MonitorTables.TerminalRequests[s]);
    };
    LinkOutcome o = ReadRegisters(pg_, reg::kCommandWord, 1);
    if (!Good(o)) {
        // Used up here too: a Run that failed must not go with the next click.
        useUp();
        WindowFailure(pg_, screen_, o);
        return;
    }
    const int word = CommandWord(ReplyWord(Link.RxBuffer, 0), s);
    useUp();
    RegisterRequest.RequestAddress = reg::kCommandWord;
    RegisterRequest.RequestCount = 1;
    RegisterRequest.RequestData[1] = word;
    o = Tries([&] { return pg_.WriteRegisters(); });
    WindowFailure(pg_, screen_, o, AskWith::ContinueAbortDialog);
}

void MonitorSequences::MonitorWriteFrequency() {
    const int s = RequestingStation();
    if (!s) return;
    RegisterRequest.RequestAddress = reg::kFrequencyCommand;
    RegisterRequest.RequestData[0] = MonitorTables.StationFrequencyRequests[s];
    WindowFailure(pg_, screen_, Tries([&] { return pg_.WriteRegister(); }));
}

bool MonitorSequences::WriteParameterPair(int code, int value, bool online) {
    auto failed = [&](LinkOutcome o) {
        if (Good(o)) return false;
        if (online) LadderFailure(pg_, screen_, o);
        else WindowFailure(pg_, screen_, o);
        return true;
    };
    // The drive takes 0-00 = 0 only with 3-00 written again after it.
    const bool roundTrip = code == 0 && value == 0;
    int kept = 0;
    if (roundTrip) {
        if (failed(Tries([&] { return pg_.ReadParam(kCodeUpperLimit); }))) return false;
        kept = ReplyWord(Link.RxBuffer, 0);
        if (!online) MonitorTables.StationParamRequests[Connection.CurrentStation][3][0] = kept;
    }
    if (failed(Tries([&] { return pg_.WriteParam(code, value); }))) return false;
    if (roundTrip && failed(Tries([&] { return pg_.WriteParam(kCodeUpperLimit, kept); }))) return false;
    return true;
}

void MonitorSequences::MonitorWriteParameters() {
    const int s = RequestingStation();
    if (!s) return;
    const int group = MonitorTables.StationSelectedGroup[s], index = MonitorTables.StationSelectedIndex[s];
    if (!IsParameter(group, index)) return;
    WriteParameterPair(100 * group + index, MonitorTables.StationParamRequests[s][group][index], false);
}

// ---- the editor's writes -------------------------------------------------------------------

void MonitorSequences::WriteParameterOnline() {
    const OnlineParamEditRecord edit = OnlineParamEdit;
    if (!IsParameter(edit.EditGroup, edit.EditIndex) || edit.EditRow < 0 || edit.EditRow >= kListedRows) return;
    const int code = 100 * edit.EditGroup + edit.EditIndex;
    if (code == kFactoryResetCode && edit.EditValue >= 1110 && edit.EditValue <= 1112) {
        PollPause pause;
        if (!screen_.AskYesNo(kStrReset50Hz + (edit.EditValue - 1110), kStrWriteInfo)) return;
    }
    if (!WriteParameterPair(code, edit.EditValue, true)) return;

    ParameterListingRow& row = ParameterListing[edit.EditRow];
    if (code == kFactoryResetCode) {
        // The drive has done the reset; 15-06 itself reads 0 again.
        if (edit.EditValue == 1110) DocumentState.FiftyHz = 1;
        if (edit.EditValue == 1111) DocumentState.FiftyHz = 0;
        Params.ParameterTable[15][6].Value = 0;
        std::snprintf(row.Value, sizeof row.Value, "%-8s", "0");
    } else {
        Params.ParameterTable[edit.EditGroup][edit.EditIndex].Value = edit.EditValue;
        std::snprintf(row.Value, sizeof row.Value, "%.*s", int(sizeof OnlineParamText - 1), OnlineParamText);
    }
    DocumentState.DocModified = 1;
    PollPause pause;
    screen_.RunDialog(kWrittenDialog);
}

namespace {

// Where a changed block's words go: the module, the progress text, and the
// data words of its image block that the write sends.
struct BlockWrite {
    ImageModule module;
    int textId;
    int firstWord;
    int words;
};

std::optional<BlockWrite> BlockWriteOf(int changedKind) {
    switch (changedKind) {
        case kChangedTimer: return BlockWrite{ImageModule::Timers, kStrWriteTimers, 1, 2};
        case kChangedCounter: return BlockWrite{ImageModule::Counters, kStrWriteCounters, 2, 1};
        case kChangedControl: return BlockWrite{ImageModule::ControlBlocks, kStrWriteControlBlocks, 2, 4};
        case kChangedAnalog: return BlockWrite{ImageModule::AnalogCompare, kStrWriteAnalog, 1, 2};
        case kChangedEncoder: return BlockWrite{ImageModule::EncoderCompare, kStrWriteEncoder, 2, 2};
        default: return std::nullopt;
    }
}

// Why an analog comparator's references in hertz cannot be sent, or nothing:
// the drive takes value * 1000 / upper limit, which has no value for a limit
// of 0 and no word above 65535.
std::optional<std::string> HertzRefusal(int n) {
    AnalogCompareRecord g(BlockRecord(BlockKind::AnalogCompare, n));
    const int source = std::clamp(g.source(), 1, 7), representation = std::clamp(g.representation(), 0, 3);
    if (source < 3 || source > 5 || representation != 2) return std::nullopt;
    const int64_t upper = ModeFlags.FrequencyLimitsCurrent[0];
    char text[200];
    if (upper <= 0) {
        std::snprintf(text, sizeof text, "模拟量比较器 G%d 未写入:\n上限频率 (3-00) 为 0, 参考值无法换算为频率。", n);
        return std::string(text);
    }
    const ValueRange range = AnalogLimitRange(source, representation);
    for (int value : {g.upperLimit(), g.lowerLimit()}) {
        if (int64_t(std::clamp(value, range.low, range.high)) * 1000 / upper <= 0xFFFF) continue;
        std::snprintf(text, sizeof text, "模拟量比较器 G%d 未写入:\n参考值换算后超出 65535 (上限频率 %lld.%02lld Hz)。", n,
                      static_cast<long long>(upper / 100), static_cast<long long>(upper % 100));
        return std::string(text);
    }
    return std::nullopt;
}

}  // namespace

void MonitorSequences::WriteFunctionBlock() {
    const std::optional<BlockWrite> plan = BlockWriteOf(ChangedBlockKind);
    if (!plan) return;
    const std::vector<ImageBlock> blocks = ImageModuleBlocks(plan->module, Connection.DriveVersion);
    const auto block = std::find_if(blocks.begin(), blocks.end(), [](const ImageBlock& b) { return b.block == ChangedBlockNumber; });
    if (block == blocks.end()) return;
    if (plan->module == ImageModule::AnalogCompare) {
        if (const std::optional<std::string> refusal = HertzRefusal(block->block)) {
            screen_.Beep();
            PollPause pause;
            screen_.ShowMessage(refusal->c_str(), kStrError);
            return;
        }
    }
    int words[kMaxWriteWords] = {};
    EncodeImageBlock(*block, DocumentProgram(), ModeFlags.FrequencyLimitsCurrent[0], words);

    screen_.OpenProgress(plan->textId, 1);
    screen_.StepProgress();
    const LinkOutcome o =
        Tries([&] { return pg_.WriteWords(block->address + plan->firstWord, words + plan->firstWord, plan->words); });
    screen_.CloseProgress();
    if (!Good(o)) {
        LadderFailure(pg_, screen_, o);
        return;
    }
    DocumentState.DocModified = 1;
}
