// monitor_minv_dialog.h - MonitorMINVDialog (dialog 51), the modeless window
// in which the engineer watches and commands many drives at once: five
// station panes side by side and a scroll bar that pages through the
// stations 1 to 255, five to a page (pane k of page p shows station
// 5p + k). Like the single-station window it never talks to a drive: a pane
// leaves its request in the station tables, sets RequestStation and posts a
// ClientRequest; the poll reads the active stations of the page shown and
// calls UpdatePanes.
#pragma once

#include <cstdint>

#include "monitor/gui/station_view.h"
#include "monitor/monitor_windows.h"
#include "monitor/station_tables.h"
#include "ui/dialog.h"

inline constexpr int kMultiMonitorDialogId = 51;
inline constexpr int kPanes = 5;
inline constexpr int kLastPage = 50;
inline constexpr int kPageScrollBar = 281;

// The controls of the five panes, pane 1 first.
extern const StationControls kPaneControls[kPanes];
extern const int kPaneTitles[kPanes];

class MonitorMINVDialog : public ui::Dialog, public MonitorWindows {
public:
    // Sets MultiMonitorOpen and the open window's pointer; the creator then
    // calls Create.
    MonitorMINVDialog(ui::Window* parent, int resId, int firstPage, const ui::Module& module);
    ~MonitorMINVDialog() override;

    void SetupWindow() override;
    // The page from the scroll bar, the five panes refilled and retitled.
    void ShowPage();
    // Every active pane drawn from the tables; the blank ones emptied.
    void UpdatePanes() override;
    // Blanks the pane of `station` when it is on the page shown.
    void ClearStationPane(int station) override;
    int PageIndex() const override { return pageIndex_; }
    // The station of the pane whose handler ran last.
    int RequestStation() const override { return requestStation_; }
    void ConnectStation(int station, int pane);
    void DisconnectStation(int station);
    // Enter does nothing.
    void CmOk() override {}
    // Esc and the close box: monitoring ends (ClientRequest 11) unless a
    // communication error is being answered.
    void CmCancel() override;

    uint8_t PaneBlank[kPanes] = {};
    uint8_t PaneAttributes[kPanes] = {};
    int ParamComboIndex[kStationRows] = {};
    int SelectedParamCode[kStationRows] = {};
    int32_t EnteredValue = 0;
    int32_t EnteredFrequency = 0;

private:
    int StationOf(int pane) const { return 5 * pageIndex_ + pane + 1; }  // pane 0..4
    void EvClose();
    void EvScroll();
    void EvParamSelChange(const ui::Message& m);
    void CmButton(int id);
    void ShowTitle(int pane);
    void SetPaneState(int pane, bool active);
    void ClearPane(int pane);
    void FillParameterCombo(int pane, int station);
    void SelectParameterCode(int station);

    int pageIndex_ = 0;  // 0..50
    int requestStation_ = 0;
    StatusWords StatusWords_ = {};
    ShownTexts Shown_;
    char StationWord_[20] = {};

    UI_DECLARE_RESPONSE_TABLE();
};
