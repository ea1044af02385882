// monitor_fixture.h - what the monitor suites share: a screen that records
// what the sequences show and answers their dialogs, stand-in monitor
// windows, and emulated drives on a line with the requests they saw in a
// short form.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "comm/records.h"
#include "document/mode_flags.h"
#include "monitor/monitor_sequences.h"
#include "monitor/monitor_windows.h"
#include "monitor/station_tables.h"
#include "tests/support/emulator_fixture.h"

namespace montest {

// Records each call as one line ("dialog 11", "continue? 005", "info 3002/3001",
// "ask 6021/6024", "message <text>", "progress 2007", "step", "close") with
// the pause and error flags as they stood, and answers from its queues (OK
// and Yes when they are empty).
class RecordingScreen : public MonitorScreen {
public:
    struct Shown {
        std::string what;
        uint8_t pollSuspended;
        uint8_t commErrorShown;
    };
    std::vector<Shown> shown;
    std::deque<int> answers;  // for dialog 11 and MonErrDialog: 1 continue, 2 abort
    std::deque<bool> yesNo;
    int beeps = 0;
    std::string ladderState, stationField, version, editMode;
    int stationShows = 0;
    std::vector<unsigned> editorCodes;
    // Runs inside every modal call, as the dialog's own loop would serve
    // timers and posted requests.
    std::function<void()> inside;

    void Beep() override { ++beeps; }
    int RunDialog(int id) override { return Modal("dialog " + std::to_string(id), id == 11); }
    int AskContinue(int station) override {
        char text[24];
        std::snprintf(text, sizeof text, "continue? %03d", station);
        return Modal(text, true);
    }
    void InfoBox(int textId, int captionId) override {
        Modal("info " + std::to_string(textId) + "/" + std::to_string(captionId), false);
    }
    bool AskYesNo(int textId, int captionId) override {
        Modal("ask " + std::to_string(textId) + "/" + std::to_string(captionId), false);
        if (yesNo.empty()) return true;
        const bool yes = yesNo.front();
        yesNo.pop_front();
        return yes;
    }
    void ShowMessage(const char* text, int captionId) override {
        Modal(std::string("message ") + text + " /" + std::to_string(captionId), false);
    }
    void ShowStation() override {
        ++stationShows;
        char text[24];
        std::snprintf(text, sizeof text, "station %03d", Connection.CurrentStation);
        stationField = text;
    }
    void ShowStatusString(StatusField field, int id) override { Field(field) = std::to_string(id); }
    void ShowStatusText(StatusField field, const char* text) override { Field(field) = text; }
    void OpenProgress(int textId, int steps) override { Record("progress " + std::to_string(textId) + "/" + std::to_string(steps)); }
    void StepProgress() override { Record("step"); }
    void CloseProgress() override { Record("close"); }
    void SendEditor(unsigned code) override { editorCodes.push_back(code); }

    // The lines recorded, without the flags.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const Shown& s : shown) lines.push_back(s.what);
        return lines;
    }

private:
    void Record(const std::string& what) { shown.push_back({what, ModeFlags.PollSuspended, ModeFlags.CommErrorShown}); }
    int Modal(const std::string& what, bool asks) {
        Record(what);
        if (inside) inside();
        if (!asks || answers.empty()) return 1;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::string& Field(StatusField f) {
        switch (f) {
            case StatusField::LadderState: return ladderState;
            case StatusField::Station: return stationField;
            case StatusField::Version: return version;
            case StatusField::EditMode: return editMode;
        }
        return ladderState;
    }
};

// The single-station window: its station; Destroy ends it as the window's
// destructor would.
class SingleStandIn : public MonitorWindows {
public:
    explicit SingleStandIn(int station) : station_(station) {
        OpenMonitorWindows.SingleMonitorWindow = this;
        ModeFlags.SingleMonitorOpen = 1;
    }
    ~SingleStandIn() override { Close(); }
    int Station() const override { return station_; }
    void UpdateStatus() override { ++updates; }
    void Destroy() override {
        ++destroyed;
        Close();
    }
    void Close() {
        if (OpenMonitorWindows.SingleMonitorWindow != this) return;
        OpenMonitorWindows.SingleMonitorWindow = nullptr;
        ModeFlags.SingleMonitorOpen = 0;
    }
    int updates = 0;
    int destroyed = 0;

private:
    int station_;
};

class MultiStandIn : public MonitorWindows {
public:
    explicit MultiStandIn(int page) : page(page) {
        OpenMonitorWindows.MultiMonitorWindow = this;
        ModeFlags.MultiMonitorOpen = 1;
    }
    ~MultiStandIn() override {
        if (OpenMonitorWindows.MultiMonitorWindow != this) return;
        OpenMonitorWindows.MultiMonitorWindow = nullptr;
        ModeFlags.MultiMonitorOpen = 0;
    }
    int PageIndex() const override { return page; }
    int RequestStation() const override { return requestStation; }
    void UpdatePanes() override { ++updates; }
    void ClearStationPane(int station) override { cleared.push_back(station); }
    int page;
    int requestStation = 0;
    int updates = 0;
    std::vector<int> cleared;
};

// A request in short form: station, function, register and count or value
// ("03 03 0101 0001", "03 10 0101 0001 0041"); loop-backs as "08".
inline std::string Short(const std::string& frame) {
    if (frame.size() < 5) return frame;
    const std::string station = frame.substr(1, 2), function = frame.substr(3, 2);
    if (function == "08") return station + " 08";
    std::string s = station + " " + function + " " + frame.substr(5, 4) + " " + frame.substr(9, 4);
    if (function == "10" && frame.size() >= 15) {
        const int words = std::stoi(frame.substr(13, 2), nullptr, 16) / 2;
        for (int w = 0; w < words && frame.size() >= std::size_t(19 + 4 * w); ++w) s += " " + frame.substr(15 + 4 * w, 4);
    }
    return s;
}

// Emulated drives with a line open on them, a recording screen and the
// sequences on both; monitoring on, connected.
class MonitorLine : public EmulatedLine {
protected:
    void Start(std::vector<int> stations = {1}, int baud = 38400) {
        emu::EmulatorOptions options;
        options.stations = std::move(stations);
        Connect(options, baud);
        Connection.Connected = 1;
        ModeFlags.MonitorActive = 1;
        ResetStationTables();
    }
    MonitorSequences Seq() { return MonitorSequences(pg, screen); }
    // One poll tick as the client's timer runs it.
    void Tick() {
        ModeFlags.PollSuspended = 1;
        Seq().PollCycle();
        ModeFlags.PollSuspended = 0;
    }
    // The requests since the last call, short, loop-backs left out.
    std::vector<std::string> Sent() {
        const std::vector<std::string> all = emulator->Requests();
        std::vector<std::string> out;
        for (std::size_t i = seen_; i < all.size(); ++i)
            if (Short(all[i]).substr(3) != "08") out.push_back(Short(all[i]));
        seen_ = all.size();
        return out;
    }
    // The request frames since the last Sent, whole.
    std::vector<std::string> Frames() {
        const std::vector<std::string> all = emulator->Requests();
        std::vector<std::string> out(all.begin() + long(seen_), all.end());
        seen_ = all.size();
        for (std::string& f : out)
            while (!f.empty() && (f.back() == '\r' || f.back() == '\n')) f.pop_back();
        return out;
    }

    RecordingScreen screen;

private:
    std::size_t seen_ = 0;
};

}  // namespace montest
