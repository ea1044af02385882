// The frame: menu bar from a module, run-time menu changes, enablers on menu
// opening and when idle, tool bars, harbor, status bar, MDI activation, the
// command chain, keys reaching the client, pop-up menus.
#include "fixture.h"

#include "ui/application.h"
#include "ui/cp936.h"
#include "ui/dc.h"
#include "ui/frame.h"
#include "ui/mdi.h"
#include "ui/menu.h"
#include "ui/messaging.h"
#include "ui/test_seam.h"

#include <gtest/gtest.h>

namespace {

class Child : public ui::MdiChild {
public:
    Child(ui::MdiClient& c, std::string& trace, char tag) : ui::MdiChild(c, "Editor"), trace_(trace), tag_(tag) {}
    ui::Handle lastActivated = ui::NoWindow;
    ui::Handle lastDeactivated = ui::NoWindow;

private:
    void EvMDIActivate(ui::Handle activated, ui::Handle deactivated) {
        trace_ += tag_;
        trace_ += activated == GetHandle() ? '+' : '-';
        lastActivated = activated;
        lastDeactivated = deactivated;
    }
    void CmShared() { trace_ += 'C'; }
    void CmMark() { trace_ += 'm'; }
    void CeMark(ui::CommandEnabler& ce) { ce.Enable(marksAllowed); }

public:
    bool marksAllowed = true;

private:
    std::string& trace_;
    char tag_;
    UI_DECLARE_RESPONSE_TABLE();
};
UI_DEFINE_RESPONSE_TABLE(Child, ui::MdiChild,
    ui::OnMDIActivate<&Child::EvMDIActivate>(),
    ui::OnCommand<&Child::CmShared>(555),
    ui::OnCommand<&Child::CmMark>(20001),
    ui::OnEnable<&Child::CeMark>(20001));

class Client : public ui::MdiClient {
public:
    std::string trace;
    bool monitoring = false;
    bool mayClose = true;
    bool CanClose() override { return mayClose; }

private:
    void CmNew() { trace += 'N'; }
    void CmExit() { trace += 'X'; }
    void CmShared() { trace += 's'; }
    void CeNotMonitoring(ui::CommandEnabler& ce) { ce.Enable(!monitoring); }
    void CeMonitor(ui::CommandEnabler& ce) {
        ce.Enable(true);
        ce.SetCheck(monitoring ? ui::BF_CHECKED : ui::BF_UNCHECKED);
    }
    void CmMonitor() { trace += 'M'; }
    void EvKeyDown(unsigned key, unsigned mods) {
        trace += (mods & ui::KEYMOD_CTRL) ? '^' : 'k';
        trace += static_cast<char>(key);
    }
    UI_DECLARE_RESPONSE_TABLE();
};
UI_DEFINE_RESPONSE_TABLE(Client, ui::MdiClient,
    ui::OnCommand<&Client::CmNew>(101),
    ui::OnCommand<&Client::CmExit>(108),
    ui::OnCommand<&Client::CmShared>(555),
    ui::OnCommand<&Client::CmMonitor>(301),
    ui::OnEnable<&Client::CeNotMonitoring>(101),
    ui::OnEnable<&Client::CeMonitor>(301),
    ui::OnKeyDown<&Client::EvKeyDown>());

struct FrameFixture : testing::Test {
    Client* client = new Client;
    ui::Frame frame{u8"ORVEN Corvane 1.9.070621 ", client};
    std::unique_ptr<ui::Menu> menu = ui::Menu::Load(uitest::TestModule(), 1000);
    ~FrameFixture() override {
        frame.Destroy();
        delete client;
    }
};

TEST_F(FrameFixture, MenuFromModuleChangedByIdAndPosition) {
    ASSERT_EQ(menu->GetItemCount(), 2);
    ui::Menu* file = menu->GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(ui::Cp936ToUtf8(menu->GetItemTextAt(0)), "文件(&F)");
    EXPECT_EQ(ui::Cp936ToUtf8(file->GetItemText(101)), "新建(&N)...\tCtrl+N");

    // Recent files go before Exit, then a separator with its own id.
    EXPECT_TRUE(menu->InsertItemBefore(108, 890, u8"&1. C:\\a.plc"));
    EXPECT_TRUE(menu->InsertItemBefore(108, 891, u8"&2. C:\\b.orv"));
    EXPECT_TRUE(menu->InsertSeparatorBefore(108, 894));
    EXPECT_EQ(file->CommandIds(), (std::vector<int>{101, 890, 891, 894, 108}));
    EXPECT_TRUE(file->IsSeparator(4));
    EXPECT_TRUE(menu->DeleteItem(891));
    EXPECT_FALSE(menu->DeleteItem(891));
    EXPECT_TRUE(menu->SetItemText(890, u8"&1 D:\\x\\b.plc"));
    EXPECT_EQ(ui::Cp936ToUtf8(menu->GetItemText(890)), "&1 D:\\x\\b.plc");
    EXPECT_EQ(file->CommandIds(), (std::vector<int>{101, 890, 894, 108}));
    EXPECT_FALSE(menu->InsertItemBefore(999, 1, "x"));
    // Nested pop-ups are searched too.
    EXPECT_TRUE(menu->CheckItem(311, true));
    EXPECT_TRUE(menu->IsChecked(311));
}

TEST_F(FrameFixture, OpeningAPopupRunsTheEnablersAlongTheChain) {
    frame.SetMenu(menu.get());
    ASSERT_TRUE(frame.Create());
    client->monitoring = true;
    ui::Menu* file = menu->GetSubMenu(0);
    ui::Menu* operation = menu->GetSubMenu(1);
    ui::test::OpenMenu(*file);
    ui::test::OpenMenu(*operation);
    EXPECT_FALSE(file->IsEnabled(101));     // its enabler says no
    EXPECT_TRUE(file->IsEnabled(108));      // no enabler, a handler: enabled
    EXPECT_TRUE(operation->IsChecked(301)); // the enabler checks it
    EXPECT_FALSE(operation->IsEnabled(302));// nobody handles it
    EXPECT_FALSE(ui::test::ChooseMenuItem(*menu, 101));

    client->monitoring = false;
    ui::test::OpenMenu(*file);
    ui::test::OpenMenu(*operation);
    EXPECT_FALSE(operation->IsChecked(301));
    EXPECT_TRUE(ui::test::ChooseMenuItem(*menu, 101));
    EXPECT_TRUE(ui::test::ChooseMenuItem(*menu, 301));
    EXPECT_EQ(client->trace, "NM");
}

TEST_F(FrameFixture, ToolBarButtonsFollowTheirEnablersWhenIdle) {
    ui::ControlBar bar;
    ui::Bitmap glyph(20, 20, ui::RGB(0, 0, 255));
    bar.AddButton(glyph, 101, false);
    bar.AddSeparator(10);
    bar.AddButton(glyph, 302, true);
    frame.Insert(bar, ui::Location::Top);
    ASSERT_TRUE(frame.Create());
    frame.Show();
    EXPECT_EQ(bar.ButtonIds(), (std::vector<int>{101, 302}));
    // The loop's idle pass brings both buttons in line with their enablers.
    EXPECT_TRUE(ui::test::WaitUntil([&] { return bar.IsButtonEnabled(101) && !bar.IsButtonEnabled(302); }));
    client->monitoring = true;
    EXPECT_TRUE(ui::test::WaitUntil([&] { return !bar.IsButtonEnabled(101); }));
    bar.PressButton(101);  // disabled: nothing
    client->monitoring = false;
    ui::RunIdleEnablers();
    bar.PressButton(101);
    EXPECT_EQ(client->trace, "N");
}

// A wide glyph keeps its size beside narrow ones, and its light-grey
// background shows the button face.
TEST_F(FrameFixture, GlyphsKeepTheirSizeOnTheButtonFace) {
    ui::DockableControlBar tools(u8"梯形图工具");
    ui::Bitmap narrow(20, 20, ui::RGB(192, 192, 192));
    ui::Bitmap wide(40, 20, ui::RGB(192, 192, 192));
    {
        ui::MemoryDC dc(wide);
        dc.FillRect(ui::Rect{0, 4, 40, 16}, ui::Brush(ui::RGB(255, 0, 0)));  // 40 x 12 red
    }
    tools.AddButton(narrow, 502);
    tools.AddButton(wide, 503);
    ui::Harbor(frame).Insert(tools, ui::Location::Bottom);
    ASSERT_TRUE(frame.Create());
    frame.Show();
    const ui::Bitmap shown = ui::test::GrabButton(tools, 503);
    ASSERT_TRUE(shown.IsValid());
    EXPECT_GE(shown.Width(), 40);
    EXPECT_GT(shown.Width(), ui::test::GrabButton(tools, 502).Width());
    int red = 0, grey = 0;
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x) {
            red += shown.Pixel(x, y) == ui::RGB(255, 0, 0);
            grey += shown.Pixel(x, y) == ui::RGB(192, 192, 192);
        }
    EXPECT_EQ(red, 40 * 12);
    EXPECT_EQ(grey, 0);
    EXPECT_FALSE(ui::test::GrabButton(tools, 504).IsValid());
}

TEST_F(FrameFixture, HarborDocksRemovesAndDocksAgain) {
    ui::DockableControlBar tools(u8"梯形图工具");
    tools.AddButton(ui::Bitmap(40, 20), 503);
    ui::Harbor harbor(frame);
    harbor.Insert(tools, ui::Location::Bottom);
    ASSERT_TRUE(frame.Create());
    EXPECT_TRUE(tools.IsVisible());
    harbor.Remove(tools);
    EXPECT_FALSE(tools.IsVisible());
    harbor.Insert(tools, ui::Location::Bottom);
    EXPECT_TRUE(tools.IsVisible());
}

TEST_F(FrameFixture, StatusBarFieldsAndHints) {
    ui::StatusBar status(ui::Font("MS Sans Serif", 14));
    ui::TextGadget& file = status.AddTextGadget(12, "None.xxx");
    ui::TextGadget& state = status.AddTextGadget(10, uitest::TestModule().LoadString(1001));
    frame.Insert(status);
    frame.SetMenu(menu.get());
    ASSERT_TRUE(frame.Create());
    EXPECT_EQ(file.GetText(), "None.xxx");
    EXPECT_EQ(ui::Cp936ToUtf8(state.GetText()), "梯形图状态:停止");
    file.SetText("a.plc");
    EXPECT_EQ(file.GetText(), "a.plc");
    frame.ShowHint(101);
    EXPECT_EQ(ui::Cp936ToUtf8(status.GetHintText()), "新建(N)...");
}

TEST_F(FrameFixture, MdiActivationTellsBothChildrenAndTheChainPrefersTheActiveChild) {
    ASSERT_TRUE(frame.Create());
    std::string trace;
    Child a(*client, trace, 'a');
    Child b(*client, trace, 'b');
    ASSERT_TRUE(a.Create());
    client->SetActive(a);
    ASSERT_TRUE(b.Create());
    client->SetActive(b);
    client->SetActive(b);  // already active: nothing
    client->SetActive(a);
    EXPECT_EQ(trace, "a+a-b+b-a+");
    EXPECT_EQ(a.lastActivated, a.GetHandle());
    EXPECT_EQ(a.lastDeactivated, b.GetHandle());
    EXPECT_EQ(client->GetActiveChild(), &a);

    frame.RouteCommand(555);  // the active child first
    frame.RouteCommand(101);  // then the client
    EXPECT_EQ(trace, "a+a-b+b-a+C");
    EXPECT_EQ(client->trace, "N");
}

TEST_F(FrameFixture, ChildWithoutCaptionIsPlacedByItsOuterRectangle) {
    ASSERT_TRUE(frame.Create());
    frame.SetWindowPos(0, 0, 800, 600);
    std::string trace;
    Child a(*client, trace, 'a');
    a.ModifyStyle(ui::WS_CAPTION | ui::WS_BORDER | ui::WS_VSCROLL | ui::WS_THICKFRAME | ui::WS_MAXIMIZEBOX, 0);
    ASSERT_TRUE(a.Create());
    a.SetWindowPos(2, 2, 300, 200, ui::SWP_NOZORDER | ui::SWP_NOREDRAW | ui::SWP_NOACTIVATE);
    EXPECT_EQ(a.GetWindowRect(), (ui::Rect{2, 2, 302, 202}));
    EXPECT_EQ(a.GetClientRect(), (ui::Rect{0, 0, 300, 200}));  // no frame around it
}

TEST_F(FrameFixture, KeysTypedInAChildReachTheClient) {
    ASSERT_TRUE(frame.Create());
    std::string trace;
    Child a(*client, trace, 'a');
    ASSERT_TRUE(a.Create());
    ui::test::KeyPress(a, 'S', ui::KEYMOD_CTRL);
    ui::test::KeyPress(a, ui::VK_NEXT);
    EXPECT_EQ(client->trace, std::string("^Sk") + static_cast<char>(ui::VK_NEXT));
}

TEST_F(FrameFixture, ClosingAsksTheClient) {
    ASSERT_TRUE(frame.Create());
    client->mayClose = false;
    ui::SendNotify(frame.GetHandle(), ui::WM_CLOSE);
    EXPECT_TRUE(frame.IsWindow());
    client->mayClose = true;
    ui::SendNotify(frame.GetHandle(), ui::WM_CLOSE);
    EXPECT_FALSE(frame.IsWindow());
    EXPECT_FALSE(client->IsWindow());
}

TEST_F(FrameFixture, PopupMenuGoesToItsOwnerAfterItsEnablers) {
    ASSERT_TRUE(frame.Create());
    std::string trace;
    Child a(*client, trace, 'a');
    ASSERT_TRUE(a.Create());
    ui::Menu popup;
    popup.AppendItem(20001, u8"起始标志(&S)");
    ui::test::AnswerPopupMenu(20001);
    EXPECT_EQ(ui::TrackPopupMenu(popup, ui::Point{10, 10}, a), 20001);
    a.marksAllowed = false;
    ui::test::AnswerPopupMenu(20001);  // disabled now: cannot be chosen
    EXPECT_EQ(ui::TrackPopupMenu(popup, ui::Point{10, 10}, a), 0);
    EXPECT_FALSE(popup.IsEnabled(20001));
    EXPECT_EQ(trace, "m");
}

}  // namespace

namespace {

class ClosingFrame : public ui::Frame {
public:
    ClosingFrame() : ui::Frame("x") {}
    void SetupWindow() override { ui::Post(GetHandle(), ui::WM_CLOSE); }
};

class App : public ui::Application {
public:
    ClosingFrame frame;
    bool built = false;
    void InitMainWindow() override {
        built = true;
        SetMainWindow(&frame);
    }
};

TEST(Application, RunsTheLoopUntilTheMainWindowIsGone) {
    App app;
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(app.built);
    EXPECT_FALSE(app.frame.IsWindow());
}

TEST(Application, WithoutAMainWindowRunEndsWithOne) {
    ui::Application app;
    EXPECT_EQ(app.Run(), 1);
}

}  // namespace
