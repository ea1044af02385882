// channels.h - the private messages between the program's windows: WM_USER
// with a code in wParam and a channel mark in lParam. A receiver ignores a
// message whose mark is not its own.
//
//   EditorCommand  to the active editor (WindowHandles.ActiveChildHwnd), sent:
//                  the editor has handled it when the send returns.
//   PreviewCommand to the print preview, sent.
//   ClientRequest  from the editor and the monitor windows to the MDI client,
//                  posted: it runs after the sender's handler has returned.
//   ProgressStep   to the progress window, sent.
#pragma once

inline constexpr long kEditorMark = 3333;
inline constexpr long kPreviewMark = 7777;
inline constexpr long kClientMark = 556;
inline constexpr long kProgressMark = 6000;
inline constexpr unsigned kProgressStepCode = 1;

enum EditorCommand : unsigned {
    EditorCmdRepaint = 1,
    EditorCmdTick = 2,
    EditorCmdReadDone = 3,
    EditorCmdDocLoaded = 4,
    EditorCmdSecondTick = 5,
    EditorCmdMinuteTick = 6,
    EditorCmdKeyDown = 8,
    EditorCmdKeyUp = 9,
    EditorCmdRepaintAll = 10,
    EditorCmdNewDocument = 11,
    EditorCmdRedraw = 12,
    EditorCmdForwardWrite = 13,
    EditorCmdForwardRead = 14,
    EditorCmdForwardRun = 15,
    EditorCmdForwardBlock = 17,
    EditorCmdForwardStop = 19,
    EditorCmdForwardClear = 20,
    EditorCmdResetBlocks = 21,
    EditorCmdForwardRun2 = 22,
    EditorCmdForwardStop2 = 23,
    EditorCmdSimStart = 24,
    EditorCmdParamViewTop = 27,
    EditorCmdLadderViewTop = 28,
    EditorCmdTool1 = 31,  // EditorCmdTool1 + n - 1 selects ladder tool n (1..14)
    EditorCmdTool12 = 42,
    EditorCmdTool14 = 44,
    EditorCmdRepaintDone = 49,
    EditorCmdClose = 50,
    EditorCmdOpenFind = 51,
    EditorCmdOpenReplace = 52,
    EditorCmdFindNext = 53,
    EditorCmdReplace = 54,
    EditorCmdCloseFind = 55,
    EditorCmdShowInputTool = 56,
    EditorCmdHideInputTool = 57,
    EditorCmdShowAnalogTool = 58,
    EditorCmdHideAnalogTool = 59,
    EditorCmdEnterView = 60,
    EditorCmdShowStatusPanel = 61,
    EditorCmdHideStatusPanel = 62,
    EditorCmdShowEncoderTool = 63,
    EditorCmdHideEncoderTool = 64,
    EditorCmdParamListReset = 65,
    EditorCmdParamDefaultsChanged = 66,
};

enum PreviewCommand : unsigned {
    PreviewCmdRelayout = 1,
    PreviewCmdClose = 2,
    PreviewCmdPrevPage = 3,
    PreviewCmdNextPage = 4,
    PreviewCmdRedraw = 5,
};

enum ClientRequest : unsigned {
    ClientReqReadProgram = 1,
    ClientReqWriteProgram = 2,
    ClientReqPlcRun = 3,
    ClientReqWriteBlock = 4,
    ClientReqPlcStop = 6,
    ClientReqClearLadder = 7,
    ClientReqPlcRun2 = 9,
    ClientReqPlcStop2 = 10,
    ClientReqMonitorClosed = 11,
    ClientReqSendCommands = 12,
    ClientReqWriteParam = 13,
    ClientReqWriteParamOnline = 14,
    ClientReqWriteFrequency = 15,
};
