// tracing_client.h - the MDI client with every command that is built
// elsewhere replaced by one that notes its name, so a test sees which member
// a command, key, timer or request reaches, and in which state.
#pragma once

#include <string>
#include <vector>

#include "shell/client.h"
#include "document/mode_flags.h"
#include "document/records.h"

namespace shelltest {

class TracingClient : public MyEditClient {
public:
    std::vector<std::string> trace;
    // What CmFileSave does: write the file (SaveDone 1, not modified) or fail.
    bool saveSucceeds = true;
    int coilDuplicates = 0;
    // The busy flag as each member found it.
    std::vector<int> busy;

#define SHELLTEST_TRACE(name)            \
    void name() override {               \
        trace.push_back(#name);          \
        busy.push_back(ModeFlags.PollSuspended); \
    }
    SHELLTEST_TRACE(CmFileNew)
    SHELLTEST_TRACE(CmFileOpen)
    SHELLTEST_TRACE(CmFileSaveAs)
    SHELLTEST_TRACE(CmRecentFile1)
    SHELLTEST_TRACE(CmRecentFile2)
    SHELLTEST_TRACE(CmRecentFile3)
    SHELLTEST_TRACE(CmRecentFile4)
    SHELLTEST_TRACE(CmPrintTitle)
    SHELLTEST_TRACE(CmPrintPreview)
    SHELLTEST_TRACE(CmPrint)
    SHELLTEST_TRACE(CmStationDesc)
    SHELLTEST_TRACE(CmClearProgram)
    SHELLTEST_TRACE(CmSymbolList)
    SHELLTEST_TRACE(CmClearComments)
    SHELLTEST_TRACE(CmClearLadder)
    SHELLTEST_TRACE(CmCompareDriveDefault)
    SHELLTEST_TRACE(CmCompareFiles)
    SHELLTEST_TRACE(CmCompareFileDefault)
    SHELLTEST_TRACE(CmMonitor)
    SHELLTEST_TRACE(CmSimulate)
    SHELLTEST_TRACE(CmPlcRun)
    SHELLTEST_TRACE(CmPlcStop)
    SHELLTEST_TRACE(CmLadderExit)
    SHELLTEST_TRACE(PollCycle)
    SHELLTEST_TRACE(WriteFunctionBlock)
    SHELLTEST_TRACE(MonitorSendCommand)
    SHELLTEST_TRACE(MonitorWriteParameters)
    SHELLTEST_TRACE(MonitorWriteFrequency)
    SHELLTEST_TRACE(WriteParameterOnline)
    SHELLTEST_TRACE(CmConnect)
    SHELLTEST_TRACE(CmRead)
    SHELLTEST_TRACE(CmWrite)
    SHELLTEST_TRACE(CmPasswordSet)
    SHELLTEST_TRACE(CmPasswordClear)
    SHELLTEST_TRACE(CmViewIoStatus)
    SHELLTEST_TRACE(CmViewInverterStatus)
    SHELLTEST_TRACE(CmViewCapacity)
    SHELLTEST_TRACE(CmEditFind)
    SHELLTEST_TRACE(CmEditReplace)
    SHELLTEST_TRACE(CmViewLadderToolBar)
    SHELLTEST_TRACE(CmViewInputStatusTool)
    SHELLTEST_TRACE(CmViewAnalogTool)
    SHELLTEST_TRACE(CmViewEncoderTool)
#undef SHELLTEST_TRACE

    void CmLadderTool(int command) override { trace.push_back("CmLadderTool" + std::to_string(command - 501)); }
    void CmFileSave() override {
        trace.push_back("CmFileSave");
        if (!saveSucceeds) return;
        DocumentState.SaveDone = 1;
        DocumentState.DocModified = 0;
    }
    int CheckCoilDuplicates() override {
        trace.push_back("CheckCoilDuplicates");
        return coilDuplicates;
    }

    std::string Last() const { return trace.empty() ? std::string() : trace.back(); }
};

}  // namespace shelltest
