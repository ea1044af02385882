// Response tables, SendNotify and Post, dead handles and timers.
#include "fixture.h"

#include "ui/dialog.h"
#include "ui/messaging.h"
#include "ui/test_seam.h"
#include "ui/timer.h"
#include "ui/window.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr unsigned MsgA = ui::WM_USER + 1;
constexpr unsigned MsgB = ui::WM_USER + 2;

class Base : public ui::Window {
public:
    std::string trace;
    void CmBase() { trace += 'b'; }
    void CmShadowed() { trace += 'x'; }
    UI_DECLARE_RESPONSE_TABLE();
};
UI_DEFINE_RESPONSE_TABLE(Base, ui::Window,
    ui::OnCommand<&Base::CmBase>(10),
    ui::OnCommand<&Base::CmShadowed>(11));

class Probe : public Base {
public:
    bool saveAllowed = false;
    int ticks = 0;
    unsigned lastTimer = 0;

private:
    void CmNew() { trace += 'n'; }
    void CmShadow() { trace += 'd'; }
    void CmTool(int id) { trace += static_cast<char>('0' + (id - 500)); }
    void CeSave(ui::CommandEnabler& ce) {
        ce.Enable(saveAllowed);
        ce.SetCheck(ui::BF_CHECKED);
    }
    ui::Result EvUser(ui::WParam code, ui::LParam mark) {
        trace += 'u';
        return static_cast<ui::Result>(code + static_cast<ui::WParam>(mark));
    }
    void EvA() {
        trace += '(';
        ui::Post(GetHandle(), MsgB);
        trace += ')';
    }
    void EvB() { trace += 'B'; }
    void EvTimer(unsigned id) {
        ++ticks;
        lastTimer = id;
    }
    void EvKey(unsigned key, unsigned mods) {
        trace += static_cast<char>(key);
        if (mods & ui::KEYMOD_CTRL) trace += '^';
    }
    UI_DECLARE_RESPONSE_TABLE();
};
UI_DEFINE_RESPONSE_TABLE(Probe, Base,
    ui::OnCommand<&Probe::CmNew>(101),
    ui::OnCommand<&Probe::CmShadow>(11),
    ui::OnCommandRange<&Probe::CmTool>(502, 504),
    ui::OnEnable<&Probe::CeSave>(103),
    ui::OnMessage<&Probe::EvUser>(ui::WM_USER),
    ui::OnMessage<&Probe::EvA>(MsgA),
    ui::OnMessage<&Probe::EvB>(MsgB),
    ui::OnTimer<&Probe::EvTimer>(),
    ui::OnKeyDown<&Probe::EvKey>());

ui::Result Command(ui::Handle h, int id) {
    return ui::SendNotify(h, ui::WM_COMMAND, ui::MakeWParam(static_cast<unsigned>(id), ui::BN_CLICKED), 0);
}

TEST(ResponseTable, DispatchesByTableThenBaseTable) {
    Probe p;
    ASSERT_TRUE(p.Create());
    ui::Handle h = p.GetHandle();
    Command(h, 101);   // own table
    Command(h, 10);    // base class's table
    Command(h, 11);    // own entry hides the base's
    Command(h, 503);   // a range, with the id passed on
    Command(h, 999);   // nobody: nothing
    EXPECT_EQ(ui::SendNotify(h, ui::WM_USER, 40, 2), 42);
    ui::SendNotify(h, ui::WM_COMMAND, ui::MakeWParam(101, ui::CBN_SELCHANGE), 0);  // a notification is no click
    EXPECT_EQ(p.trace, "nbd3u");
}

TEST(ResponseTable, EnablerDisablesAndChecks) {
    Probe p;
    ASSERT_TRUE(p.Create());
    ui::CommandEnabler save(103);
    EXPECT_TRUE(p.RunEnabler(save));
    EXPECT_FALSE(save.Enabled());
    EXPECT_EQ(save.Checked(), ui::BF_CHECKED);
    p.saveAllowed = true;
    ui::CommandEnabler again(103);
    p.RunEnabler(again);
    EXPECT_TRUE(again.Enabled());

    // Without an enabler a command is enabled exactly when a table handles it.
    ui::CommandEnabler handled(10), unknown(999);
    EXPECT_TRUE(p.RunEnabler(handled));
    EXPECT_TRUE(handled.Enabled());
    EXPECT_FALSE(p.RunEnabler(unknown));
    EXPECT_FALSE(unknown.Handled());
}

TEST(Messaging, SendRunsBeforeReturnAndPostAfterTheSendersHandler) {
    Probe p;
    ASSERT_TRUE(p.Create());
    ui::SendNotify(p.GetHandle(), MsgA);
    EXPECT_EQ(p.trace, "()");  // the posted B has not run inside A
    ui::test::ProcessEvents();
    EXPECT_EQ(p.trace, "()B");
}

TEST(Messaging, DeadHandleGetsNothing) {
    Probe p;
    ASSERT_TRUE(p.Create());
    ui::Handle h = p.GetHandle();
    EXPECT_TRUE(ui::Post(h, MsgB));  // queued while alive, dropped after destruction
    p.Destroy();
    EXPECT_FALSE(ui::IsWindow(h));
    EXPECT_EQ(p.GetHandle(), ui::NoWindow);
    EXPECT_EQ(ui::SendNotify(h, ui::WM_USER, 1, 1), 0);
    EXPECT_FALSE(ui::Post(h, MsgB));
    ui::test::ProcessEvents();
    EXPECT_EQ(p.trace, "");
    // A new window never gets a dead window's handle.
    Probe q;
    ASSERT_TRUE(q.Create());
    EXPECT_NE(q.GetHandle(), h);
}

TEST(Messaging, PostFromAnotherThreadArrivesOnTheWindowThread) {
    Probe p;
    ASSERT_TRUE(p.Create());
    const ui::Handle h = p.GetHandle();
    std::thread reader([h] {
        for (int i = 0; i < 50; ++i) ui::Post(h, MsgB);
    });
    reader.join();
    EXPECT_TRUE(ui::test::WaitUntil([&] { return p.trace.size() == 50; }));
    EXPECT_EQ(p.trace, std::string(50, 'B'));
}

TEST(Timer, TicksUntilKilled) {
    Probe p;
    ASSERT_TRUE(p.Create());
    ASSERT_TRUE(ui::SetTimer(p.GetHandle(), ui::PollTimer, 20));
    EXPECT_TRUE(ui::test::WaitUntil([&] { return p.ticks >= 3; }, 5000));
    EXPECT_EQ(p.lastTimer, ui::PollTimer);
    EXPECT_TRUE(ui::KillTimer(p.GetHandle(), ui::PollTimer));
    EXPECT_FALSE(ui::KillTimer(p.GetHandle(), ui::PollTimer));
    EXPECT_FALSE(ui::SetTimer(ui::NoWindow, ui::PollTimer, 20));
}

TEST(Timer, KeepsTickingInsideAModalDialog) {
    Probe p;
    ASSERT_TRUE(p.Create());
    ASSERT_TRUE(p.SetTimer(ui::SimSecondTimer, 20));
    int ticksSeenInside = 0;
    ui::test::AnswerDialog(14, [&](ui::Dialog& d) {
        int start = p.ticks;
        ui::test::WaitUntil([&] { return p.ticks >= start + 2; }, 5000);
        ticksSeenInside = p.ticks - start;
        d.PressButton(ui::IDOK);
    });
    ui::Dialog dlg(&p, 14, uitest::TestModule());
    EXPECT_EQ(dlg.Execute(), ui::IDOK);
    EXPECT_GE(ticksSeenInside, 2);
}

TEST(Keys, CarryTheirModifiers) {
    Probe p;
    ASSERT_TRUE(p.Create());
    ui::test::KeyPress(p, 'S', ui::KEYMOD_CTRL);
    ui::test::KeyPress(p, ui::VK_NEXT);
    ui::test::KeyPress(p, ui::VK_F1);
    EXPECT_EQ(p.trace, std::string("S^") + static_cast<char>(ui::VK_NEXT) + static_cast<char>(ui::VK_F1));
}

}  // namespace
