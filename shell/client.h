// client.h - MyEditClient, the MDI client inside the main frame and the
// program's command router: one response table (client_table.cpp) maps every
// menu command, tool-bar button, enabler, key, size and focus change, timer
// tick and private request to a member.
//
// The members marked "filled with their commands" belong to commands that are
// built with the document, editor, drive, parameter, monitor and print work;
// until then they do nothing. They are virtual so that a test can see which
// member a command reaches.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "comm/comm_pg.h"
#include "comm/records.h"
#include "comm/transfers.h"
#include "document/shell_state.h"  // KeyCode, KeyMods
#include "monitor/monitor_windows.h"
#include "ui/dialog.h"
#include "ui/mdi.h"
#include "ui/response_table.h"

namespace ui {
class Module;
}
class CompareFilesDialog;

inline constexpr int kExceptionTextCount = 6;

// The command ids of the main menu, the tool bars and the recent files.
enum MenuCommand : int {
    CM_FILENEW = 101, CM_FILEOPEN = 102, CM_FILESAVE = 103, CM_FILESAVEAS = 104,
    CM_PRINTTITLE = 105, CM_PRINTPREVIEW = 106, CM_PRINT = 107, CM_EXIT = 108,
    CM_COMPAREDRIVE = 110, CM_COMPAREFILES = 111, CM_COMPAREFILEDEFAULT = 112,
    CM_RECENTFILE1 = 890, CM_RECENTFILE4 = 893,
    CM_STATIONDESC = 201, CM_CLEARPROGRAM = 202, CM_SYMBOLLIST = 205, CM_CLEARCOMMENTS = 206,
    CM_MONITOR = 301, CM_SIMULATE = 302, CM_PLCRUN = 303, CM_PLCSTOP = 304,
    CM_READ = 305, CM_WRITE = 306, CM_CLEARLADDER = 307, CM_CONNECT = 308, CM_LADDEREXIT = 309,
    CM_PASSWORDSET = 311, CM_PASSWORDCLEAR = 312,
    CM_VIEWIOSTATUS = 401, CM_VIEWINVERTERSTATUS = 402, CM_VIEWCAPACITY = 403,
    CM_EDITFIND = 404, CM_EDITREPLACE = 405, CM_VIEWLADDERTOOLBAR = 406,
    CM_VIEWINPUTTOOL = 407, CM_VIEWANALOGTOOL = 408, CM_VIEWENCODERTOOL = 409,
    CM_LADDERTOOL1 = 502, CM_LADDERTOOL14 = 515,
    CM_HELPCONTENTS = 901, CM_HELPABOUT = 902,
};

class MyEditClient : public ui::MdiClient {
public:
    MyEditClient();
    ~MyEditClient() override;

    void SetupWindow() override;
    // Makes the editor window (caption "Editor", kept in EditorWindow) and
    // hands it what it asks of the client; the caller places and creates it.
    ui::MdiChild* InitChild() override;
    // Whether the program may close: asks to save a modified document and
    // closes the active child, the timers and the drive link.
    bool CanClose() override;

    // The drive link, made with the client.
    CommPg& Pg() const { return *pg_; }
    bool Connected() const { return Connection.Connected != 0; }
    // What a read fills before the document, and the compare command's flag.
    ReadStagingRecord ReadStaging = {};

    // Whether command `id` may run now, as its menu item or button shows it.
    bool CommandEnabled(int id);

    // Texts the drive sequences show, loaded at set-up (code page 936).
    char ExceptionTexts[kExceptionTextCount][80] = {};
    char PowerMismatchText[80] = {};
    char ConnectingText[20] = {};

    uint8_t PollTimerArmed = 0;
    uint8_t SecondTimerArmed = 0;
    uint8_t MinuteTimerArmed = 0;

    // ---- help and About ---------------------------------------------------
    void CmHelpContents();
    void CmHelpAbout();
    void CmExit();

    // ---- shared members ------------------------------------------------------
    // The model field of the status bar: string 1025 filled with the model's name.
    void ShowModelName();
    // Sends an EditorCommand to the active child; nothing when there is none.
    void SendEditor(unsigned code);

    // ---- filled with their commands --------------------------------------
    // Document commands (document_commands.cpp, recent_menu.cpp).
    virtual void CmFileNew();
    virtual void CmFileOpen();
    // Saves the document; DocumentState.SaveDone tells afterwards whether the
    // file was written.
    virtual void CmFileSave();
    virtual void CmFileSaveAs();
    virtual void CmRecentFile1();
    virtual void CmRecentFile2();
    virtual void CmRecentFile3();
    virtual void CmRecentFile4();
    // A new empty document of the current kind, nothing asked: the editor made
    // the first time, the poll timer armed once. DocModified, DocDirectory,
    // DocIsLadder, DocIsCompare and ModelCode are the caller's.
    void InitNewDocument();
    // Loads the file named by the Open fields of DocumentState; a refused
    // file shows its message and changes nothing.
    void LoadDocument();
    // Makes the files named in Comparison a comparison document; false, with
    // the message shown and nothing changed, when one cannot be read.
    bool LoadCompareFiles();
    // Writes the document to DocDirectory/DocFileName, then moves it to the
    // top of the recent-file lists.
    void SaveDocument();
    // Clear, dialog-opening and print commands.
    // The title block dialog; OK marks the document modified and re-lays
    // out an open preview (print_commands.cpp).
    virtual void CmPrintTitle();
    // Holds the poll, puts the tool bar (on a small screen), the find dialog
    // and the running mode's tool windows away and opens a fresh preview
    // (preview_command.cpp); from the menu the range becomes 1-160 first.
    virtual void CmPrintPreview();
    // The print settings dialog, which prints on OK; Preview opens the
    // preview on the range stored there. The poll is held while the dialog
    // and the job run and is given back as it was found.
    virtual void CmPrint();
    virtual void CmStationDesc();
    virtual void CmClearProgram();
    virtual void CmSymbolList();
    virtual void CmClearComments();
    virtual void CmClearLadder();
    // A coil of T, C, G, H or F used twice: shows the list and returns 1.
    virtual int CheckCoilDuplicates();
    // The view switches: tool bar, editor placement and tool windows.
    void ShowParameterView();
    void ShowLadderView();
    // The model dialog; sets ModelChosen on OK.
    void SelectModel();
    // Stops a running simulation, telling the user first.
    void StopSimulationFirst();
    // Comparisons.
    // The drive's parameters against the defaults of its model (compare_commands.cpp).
    virtual void CmCompareDriveDefault();
    virtual void CmCompareFiles();
    virtual void CmCompareFileDefault();
    // Monitoring and drive control.
    // (monitor_commands.cpp) Monitor: stops the on-line ladder monitor, or asks
    // what to monitor and starts it on a document of the right kind.
    virtual void CmMonitor();
    // Starts the PC simulation, or stops a running one.
    virtual void CmSimulate();
    // The drive's ladder run and stop, then the view repainted.
    virtual void CmPlcRun();
    virtual void CmPlcStop();
    // Ends the simulation or the monitoring without a transfer; the monitor
    // windows stay open.
    virtual void CmLadderExit();
    virtual void StopSimulation();
    // The monitor's drive work (monitor_io.cpp, run by monitor/): one poll
    // tick, and the writes of ClientRequest 4, 12, 13, 15 and 14. The caller
    // holds the poll around each.
    virtual void PollCycle();
    virtual void WriteFunctionBlock();
    virtual void MonitorSendCommand();
    virtual void MonitorWriteParameters();
    virtual void MonitorWriteFrequency();
    virtual void WriteParameterOnline();
    // The drive link's commands.
    // (drive_commands.cpp)
    virtual void CmConnect();
    virtual void CmRead();
    virtual void CmWrite();
    virtual void CmPasswordSet();
    virtual void CmPasswordClear();
    // The connection dialog's Disconnect, also when nothing is connected.
    void Disconnect();
    // Ends a running monitor without a transfer (monitor_io.cpp).
    void StopMonitorState();
    // What the monitor sequences show their dialogs, texts and progress on.
    MonitorScreen& Screen();
    // The station field: "连接中   007".
    void ShowStation();
    // The monitor starts and stops behind CmMonitor, CmPlcRun and CmPlcStop.
    void MonitorAllInverters();
    void MonitorInverter();
    void MonitorLadder();
    void StopLadderMonitor();
    void PlcRun();
    void PlcStop();
    // The open monitor window, if any: closed with IDCANCEL, posting nothing.
    void CloseMonitorWindow();
    ui::Dialog* MonitorWindow() const { return monitorWindow_.get(); }
    // View, find and ladder-tool commands.
    virtual void CmViewIoStatus();
    virtual void CmViewInverterStatus();
    virtual void CmViewCapacity();
    virtual void CmEditFind();
    virtual void CmEditReplace();
    virtual void CmViewLadderToolBar();
    virtual void CmViewInputStatusTool();
    virtual void CmViewAnalogTool();
    virtual void CmViewEncoderTool();
    // Tool n (1..14) of the ladder tool bar, command 501 + n.
    virtual void CmLadderTool(int command);
    // The check marks of the Operation and View menus, recomputed by every enabler.
    virtual void UpdateMenuChecks();

protected:
    // ---- enablers ---------------------------------------------------------
    void CeDocumentOpen(ui::CommandEnabler& ce);
    void CeNotMonitoring(ui::CommandEnabler& ce);
    void CeMonitor(ui::CommandEnabler& ce);
    void CeLadderDocument(ui::CommandEnabler& ce);
    void CeReplace(ui::CommandEnabler& ce);
    void CeRunStop(ui::CommandEnabler& ce);
    void CeClearLadder(ui::CommandEnabler& ce);
    void CeRead(ui::CommandEnabler& ce);
    void CeWrite(ui::CommandEnabler& ce);
    void CeStationTitle(ui::CommandEnabler& ce);
    void CeCompareDrive(ui::CommandEnabler& ce);
    void CeFileSave(ui::CommandEnabler& ce);
    void CeLadderTools(ui::CommandEnabler& ce);
    void CeStatusViews(ui::CommandEnabler& ce);
    void CeSimulationTools(ui::CommandEnabler& ce);

    // ---- window messages ------------------------------------------------
    void EvKeyDown(unsigned key, unsigned keyMods);
    void EvKeyUp(unsigned key, unsigned keyMods);
    void EvTimer(unsigned timerId);
    void EvSize();
    void EvSetFocus();
    ui::Result EvUser(ui::WParam code, ui::LParam mark);

private:
    // Document helpers.
    // The save question before a modified document is replaced: true to go
    // on. With `offerCancel` the question has a Cancel button, which ends
    // the command.
    bool AskToSave(int textId, int captionId, bool offerCancel = false);
    bool TakeOpenPath(const char* pathCp936);
    void LoadRecentFile(int entry);
    // The editor below the menu and tool bar, leaving room for the ladder
    // tool bar when it is docked (the ladder view) and for the status bar.
    void PlaceEditor(bool barDocked);
    // The rows a page of each view shows on this screen.
    void SetRowsPerPage();
    // The screen size the editor's sizes and places are figured from.
    void MeasureEditorScreen();
    void UndockLadderToolBar();
    void NewDocumentForLoad();
    void ShowFileError(int messageId, int captionId);
    void CloseFindIfOpen();
    void SendPreview(unsigned code);
    // Comparison helpers (compare_commands.cpp).
    void CompareChosenFiles(const CompareFilesDialog& chosen, int kind, int modelCode, uint8_t fiftyHz);
    void UpdateRecentLists();
    void RebuildRecentMenu();

    // Runs a shortcut's command when its enabler allows it.
    void Shortcut(int id, void (MyEditClient::*command)());

    // Drive command helpers.
    void ConnectStations();
    bool ChoosePasswordStation(int mode);
    // Monitor command helpers (monitor_commands.cpp).
    void KillSimulationTimers();
    void OpenMonitorTools();
    void CloseMonitorTools();
    void EndRunView();
    bool ReadWordOrReport(LinkOutcome (CommPg::*read)(), int& word, bool beepOnTimeout);
    void PlcRunOrStop(bool run);
    bool StartInWindow(std::unique_ptr<ui::Dialog> window);

    std::unique_ptr<CommPg> pg_;
    std::unique_ptr<ui::MdiChild> editor_;
    std::unique_ptr<MonitorScreen> screen_;
    // The preview made last; its window may have gone before it.
    std::unique_ptr<ui::MdiChild> preview_;
    // The one monitor window, single- or multi-station; it ends itself, and
    // the object goes when the next one opens or the client goes.
    std::unique_ptr<ui::Dialog> monitorWindow_;

    UI_DECLARE_RESPONSE_TABLE();
};

// The help file, looked up in the directory current at start-up.
inline constexpr char kHelpFileName[] = "CVORVPC.HLP";
std::string HelpFilePath();

// String 1025 "模式:%s" filled with the model's name (" xxx-xxx" for a code
// outside the model table), as the status bar's model field shows it.
std::string ModelFieldText(int modelCode);

// The single editor window, once made (defined with the editor).
extern ui::MdiChild* EditorWindow;
