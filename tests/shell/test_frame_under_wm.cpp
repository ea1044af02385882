// The main frame under a real window manager: on a virtual X display of a
// given size (--screen=WxH) with a panel at its bottom, the frame's outer
// rectangle, title bar included, is the work area, and the status bar stands
// inside the screen. Skips, saying why, where no X server or window manager
// is installed.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "document/channels.h"
#include "document/records.h"
#include "document/shell_state.h"
#include "ladder/gui/editor.h"
#include "shell/app.h"
#include "shell/client.h"
#include "shell/frame.h"
#include "tests/support/records_reset.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/x_server.h"
#include "ui/messaging.h"
#include "ui/test_seam.h"

namespace {

std::string gScreen = "1024x768";
std::string gSkip;     // why there is no desktop to test on
std::string gBroken;   // why the desktop did not start

// An X server of its own and a window manager whose panel takes the bottom
// 32 pixels of the screen.
class VirtualDesktop {
public:
    // What is not installed; empty when all is.
    static std::string Missing() {
        if (!ProgramOnPath("Xvfb")) return "no X server to test on (Debian package xvfb)";
        if (!ProgramOnPath("jwm")) return "no window manager to test on (Debian package jwm)";
        return {};
    }
    // Empty when it runs, else why not.
    std::string Start(const std::string& size, const std::string& folder) {
        // The manager runs its start-up command once its panel stands.
        const std::string config = folder + "/jwmrc", ready = folder + "/ready";
        std::ofstream(config) << "<?xml version=\"1.0\"?>\n<JWM>\n"
                                 "  <Tray x=\"0\" y=\"-1\" height=\"32\" autohide=\"off\"><TaskList/></Tray>\n"
                                 "  <StartupCommand>touch " << ready << "</StartupCommand>\n"
                                 "</JWM>\n";
        if (std::string why = server_.Start(size); !why.empty()) return why;
        display_ = server_.Display();
        manager_ = ::fork();
        if (manager_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::setenv("DISPLAY", display_.c_str(), 1);
            ::execlp("jwm", "jwm", "-f", config.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Connected before the manager has set the work area, the toolkit
        // might never hear of it.
        for (int waited = 0; !std::filesystem::exists(ready); waited += 20) {
            if (waited >= 10000) return "the window manager did not start";
            ::usleep(20000);
        }
        return {};
    }
    const std::string& Display() const { return display_; }
    ~VirtualDesktop() {
        if (manager_ <= 0) return;
        ::kill(manager_, SIGTERM);
        while (::waitpid(manager_, nullptr, 0) < 0 && errno == EINTR) {}
    }

private:
    XServer server_;  // goes after the manager
    pid_t manager_ = -1;
    std::string display_;
};

QString Describe(const QRect& r) {
    return QString("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

TEST(FrameUnderAWindowManager, FillsTheWorkAreaWithTheStatusBarOnTheScreen) {
    if (!gSkip.empty()) GTEST_SKIP() << gSkip;
    ASSERT_TRUE(gBroken.empty()) << gBroken;
    ui::test::Reset();
    ResetAllRecords();
    MyFrame::SplashWait = std::chrono::milliseconds(0);
    ScratchDir settings;  // the recent-file lists the start-up makes
    ::setenv("XDG_CONFIG_HOME", settings.path().c_str(), 1);

    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The manager has started once its panel is kept free of windows.
    ASSERT_TRUE(ui::test::WaitUntil([&] { return screen->availableGeometry() != screen->geometry(); }, 10000))
        << "the window manager reserved no panel on " << Describe(screen->geometry()).toStdString();

    MyApp app;
    app.InitMainWindow();
    ASSERT_TRUE(app.Frame()->Create());
    app.Frame()->Show(ui::SW_SHOW);
    QMainWindow* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w); m && m->isVisible()) window = m;
    ASSERT_NE(window, nullptr);
    QStatusBar* status = window->findChild<QStatusBar*>();
    ASSERT_NE(status, nullptr);

    const QRect area = screen->availableGeometry();
    const auto statusRect = [&] { return QRect(status->mapToGlobal(QPoint(0, 0)), status->size()); };
    // Framed (a title bar above the client area) and placed by its frame.
    const bool fits = ui::test::WaitUntil([&] {
        return window->geometry().top() > window->frameGeometry().top() && window->frameGeometry() == area &&
               area.contains(statusRect());
    }, 10000);

    // The picture as placed: painted and sent to the server before it is taken.
    window->repaint();
    ui::test::ProcessEvents();
    const std::filesystem::path shots = CVORVEN_SCREENSHOT_DIR;
    std::filesystem::create_directories(shots);
    const std::string png = (shots / ("frame_under_wm_" + gScreen + ".png")).string();
    EXPECT_TRUE(screen->grabWindow(0).save(QString::fromStdString(png)));
    std::printf("screenshot: %s\n", png.c_str());

    EXPECT_TRUE(fits) << "frame " << Describe(window->frameGeometry()).toStdString() << ", client "
                      << Describe(window->geometry()).toStdString() << ", status bar "
                      << Describe(statusRect()).toStdString() << ", work area " << Describe(area).toStdString();
    EXPECT_TRUE(status->isVisible());
    // The user cannot resize it.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());

    // A ladder document: the editor, both arrows of its scroll bar and the
    // page's last row lie inside the client the frame leaves it.
    DocumentState.DocIsLadder = 1;
    app.Frame()->Client().InitNewDocument();
    auto* mdi = window->findChild<QMdiArea*>();
    ASSERT_NE(mdi, nullptr);
    ASSERT_FALSE(mdi->subWindowList().isEmpty());
    QMdiSubWindow* editor = mdi->subWindowList().first();
    const auto global = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    QScrollBar* bar = nullptr;
    for (QScrollBar* b : editor->findChildren<QScrollBar*>())
        if (b->isVisible()) bar = b;
    const bool inside = ui::test::WaitUntil([&] {
        return editor->isVisible() && mdi->viewport()->rect().contains(editor->geometry()) && bar;
    }, 10000);
    EXPECT_TRUE(inside) << "editor " << Describe(editor->geometry()).toStdString() << " in the client "
                        << Describe(mdi->viewport()->rect()).toStdString();
    ASSERT_NE(bar, nullptr) << "no scroll bar";
    EXPECT_TRUE(global(mdi->viewport()).contains(global(bar)))
        << "scroll bar " << Describe(global(bar)).toStdString() << ", client " << Describe(global(mdi->viewport())).toStdString();
    const int lastRowBottom = 35 + 60 * EditorFrame.LadderRowsPerPage;
    EXPECT_LE(EditorWindow->ClientToScreen({0, lastRowBottom}).y, global(mdi->viewport()).bottom() + 1)
        << "the last row is cut";

    // The parameter view, without the ladder tool bar: the editor is inside too.
    app.Frame()->Client().ShowParameterView();
    EXPECT_TRUE(ui::test::WaitUntil([&] { return mdi->viewport()->rect().contains(editor->geometry()); }, 10000))
        << "parameter view: editor " << Describe(editor->geometry()).toStdString() << " in the client "
        << Describe(mdi->viewport()->rect()).toStdString();
    app.Frame()->Client().ShowLadderView();

    // The four tool windows stand where the editor puts them, on the work area.
    const QWidgetList before = QApplication::topLevelWidgets();
    for (unsigned code : {EditorCmdShowInputTool, EditorCmdShowAnalogTool, EditorCmdShowStatusPanel,
                          EditorCmdShowEncoderTool})
        ui::SendNotify(EditorWindow->GetHandle(), ui::WM_USER, code, kEditorMark);
    int tools = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (before.contains(w) || !w->isVisible()) continue;
        ++tools;
        EXPECT_TRUE(ui::test::WaitUntil([&] { return area.contains(w->frameGeometry()); }, 5000))
            << w->windowTitle().toStdString() << " at " << Describe(w->frameGeometry()).toStdString();
    }
    EXPECT_EQ(tools, 4);

    window->repaint();
    ui::test::ProcessEvents();
    const std::string editorPng = (shots / ("editor_under_wm_" + gScreen + ".png")).string();
    EXPECT_TRUE(screen->grabWindow(0).save(QString::fromStdString(editorPng)));
    std::printf("screenshot: %s\n", editorPng.c_str());

    // Once placed, the frame goes where it is moved and is not pulled back.
    const QPoint moved = area.topLeft() + QPoint(40, 30);
    window->move(moved);
    EXPECT_TRUE(ui::test::WaitUntil([&] { return window->frameGeometry().topLeft() == moved; }, 10000))
        << "frame " << Describe(window->frameGeometry()).toStdString();
    EXPECT_FALSE(ui::test::WaitUntil([&] { return window->frameGeometry().topLeft() != moved; }, 500))
        << "pulled back to " << Describe(window->frameGeometry()).toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--screen=", 9) == 0) gScreen = argv[i] + 9;
    ScratchDir folder;
    VirtualDesktop desktop;
    // Listing the tests needs no display.
    gSkip = GTEST_FLAG_GET(list_tests) ? "only listing" : VirtualDesktop::Missing();
    if (gSkip.empty()) gBroken = desktop.Start(gScreen, folder.path());
    if (gSkip.empty() && gBroken.empty()) {
        ::setenv("DISPLAY", desktop.Display().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    } else {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    int rc = 0;
    {
        QApplication qt(argc, argv);
        ui::test::EnableTestMode();
        rc = RUN_ALL_TESTS();
        ui::test::ProcessEvents();
    }
    return rc;
}
