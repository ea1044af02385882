// params_gui_fixture.h - what the parameter window suites share: clean
// records, the resource library, an owner window standing for the parameter
// view, and code page 936 texts from UTF-8.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "comm/records.h"
#include "gui/modules.h"
#include "tests/support/records_reset.h"
#include "ui/cp936.h"
#include "ui/dialog.h"
#include "ui/module.h"
#include "ui/test_seam.h"
#include "ui/window.h"

namespace paramsgui {

inline std::string Gbk(const char* utf8) { return ui::Utf8ToCp936(utf8); }

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ResModule().IsLoaded()) << ResModule().ErrorText();
        ResetAllRecords();
        owner_.SetWindowPos(40, 30, 800, 600);
        ASSERT_TRUE(owner_.Create());
        owner_.Show();
    }
    ui::Window& Owner() { return owner_; }

    // Runs `dialog` modally, `respond` acting inside it, and returns its result.
    template <class D>
    static int Run(D& dialog, std::function<void(D&)> respond) {
        ui::test::AnswerDialog(dialog.GetResId(), [respond](ui::Dialog& d) { respond(static_cast<D&>(d)); });
        return dialog.Execute();
    }

private:
    ui::Window owner_;
};

}  // namespace paramsgui
