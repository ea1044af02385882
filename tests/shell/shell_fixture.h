// shell_fixture.h - what the shell's window suites share: records back to
// their start values, a scratch working directory, a drive link that a test
// connects by hand, and a stand-in for the editor that records what it is sent.
#pragma once

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "shell/app.h"
#include "shell/client.h"
#include "comm/records.h"
#include "shell/frame.h"
#include "document/function_blocks.h"
#include "document/mode_flags.h"
#include "document/records.h"
#include "document/shell_state.h"
#include "gui/modules.h"
#include "tests/support/records_reset.h"
#include "tests/support/scratch_dir.h"
#include "ui/cp936.h"
#include "ui/menu.h"
#include "ui/messaging.h"
#include "ui/module.h"
#include "ui/test_seam.h"
#include "ui/window.h"

namespace shelltest {

// A pseudo-terminal standing for COM1, so that a client's link can be
// opened and its closing seen without a drive.
class PtyLine {
public:
    PtyLine() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) setenv("CVORVEN_COM1", ptsname(master_), 1);
    }
    ~PtyLine() {
        unsetenv("CVORVEN_COM1");
        if (master_ >= 0) close(master_);
    }
    PtyLine(const PtyLine&) = delete;
    PtyLine& operator=(const PtyLine&) = delete;
    // Opens the client's link on the line.
    static bool OpenOn(MyEditClient& client) { return client.Pg().Open(Connection.PortSettings).ok; }
    // Whether the program holds the line open: the master side hangs up
    // once no one holds the terminal.
    bool HeldOpen() const {
        pollfd p{master_, POLLIN, 0};
        return poll(&p, 1, 0) >= 0 && !(p.revents & POLLHUP);
    }

private:
    int master_ = -1;
};

// Stands for the editor or the preview: records every WM_USER and WM_CLOSE.
class RecordingChild : public ui::Window {
public:
    std::vector<std::pair<unsigned, long>> received;  // code and mark
    int closes = 0;
    ui::Result EvUser(ui::WParam code, ui::LParam mark) {
        received.emplace_back(static_cast<unsigned>(code), static_cast<long>(mark));
        return 0;
    }
    void EvClose() { ++closes; }
    // The editor commands received, in order.
    std::vector<unsigned> EditorCodes() const {
        std::vector<unsigned> codes;
        for (const auto& [code, mark] : received)
            if (mark == 3333) codes.push_back(code);
        return codes;
    }
    std::vector<unsigned> PreviewCodes() const {
        std::vector<unsigned> codes;
        for (const auto& [code, mark] : received)
            if (mark == 7777) codes.push_back(code);
        return codes;
    }
    UI_DECLARE_RESPONSE_TABLE();
};

// Every record at its start value, the link faked and disconnected, the
// current directory a fresh scratch directory.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllRecords();
        MyFrame::SplashWait = std::chrono::milliseconds(0);
        ASSERT_FALSE(scratch_.path().empty());
        dir_ = scratch_.path();
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        std::strcpy(ShellState.WorkingDirectory, dir_.c_str());
        // The recent-file lists go to the scratch folder, never the user's own.
        setenv("XDG_CONFIG_HOME", (dir_ + "/config").c_str(), 1);
        std::filesystem::create_directories(dir_ + "/config/cvorven");
    }
    void TearDown() override {
        unsetenv("XDG_CONFIG_HOME");
        std::filesystem::current_path(old_);
    }
    void Put(const std::string& name, const std::string& bytes) const { scratch_.put(name, bytes); }
    // A file of the settings folder, where the recent-file lists are kept.
    void PutSetting(const std::string& name, const std::string& bytes) const {
        scratch_.put("config/cvorven/" + name, bytes);
    }
    std::string GetSetting(const std::string& name) const { return scratch_.get("config/cvorven/" + name); }
    // Makes `child` the active child that the client's messages reach.
    static void Activate(RecordingChild& child) {
        ASSERT_TRUE(child.Create());
        WindowHandles.ActiveChildHwnd = child.GetHandle();
    }
    // String `id` of the resource library in UTF-8, as the boxes show it.
    static std::string Str(int id) { return ui::Cp936ToUtf8(ResModule().LoadString(id)); }
    // A box of text `text` and caption `caption`, as DocumentTest::BoxTexts lists it.
    static std::string Box(int text, int caption) { return Str(text) + " | " + Str(caption); }
    ScratchDir scratch_;
    std::string dir_;  // the scratch folder, also the current directory
    std::filesystem::path old_;
};

// The program's main window as start-up makes it.
class FrameTest : public ShellTest {
protected:
    void Start() {
        app_ = MakeApp();
        app_->InitMainWindow();
        ASSERT_TRUE(app_->Frame()->Create());
    }
    void TearDown() override {
        app_.reset();
        ShellTest::TearDown();
    }
    MyFrame& Frame() const { return *app_->Frame(); }
    MyEditClient& Client() const { return Frame().Client(); }
    // The File pop-up's ids from the first recent item (or the Exit item) on.
    static std::vector<int> FileMenuTail() {
        std::vector<int> ids;
        ui::Menu* file = SubMenuHandles[0];
        for (int pos = 0; pos < file->GetItemCount(); ++pos) {
            const int id = file->GetItemId(pos);
            if (!ids.empty() || (id >= 890 && id <= 894) || id == 108) ids.push_back(id);
        }
        return ids;
    }
    // The application Start makes: the program's own unless a fixture says.
    virtual std::unique_ptr<MyApp> MakeApp() { return std::make_unique<MyApp>(); }
    std::unique_ptr<MyApp> app_;
};

inline ui::Result Command(ui::Window& w, int id) {
    return w.Dispatch({ui::WM_COMMAND, ui::MakeWParam(static_cast<unsigned>(id), 0), 0});
}

}  // namespace shelltest
