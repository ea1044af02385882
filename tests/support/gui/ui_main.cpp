// ui_main.cpp - the main of every suite that drives windows: one application
// on the offscreen platform, the window layer in test mode, and a check after
// each test that no dialog, box or menu was left without an answer.
#include "ui/application.h"
#include "ui/test_seam.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

namespace {

class UnansweredCheck : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { ui::test::Reset(); }
    void OnTestEnd(const testing::TestInfo&) override {
        ui::test::ProcessEvents();
        for (const std::string& what : ui::test::TakeUnanswered())
            ADD_FAILURE() << "shown without a responder: " << what;
    }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ui::test::EnableTestMode();
    testing::UnitTest::GetInstance()->listeners().Append(new UnansweredCheck);
    int rc = RUN_ALL_TESTS();
    ui::test::ProcessEvents();
    return rc;
}
