// coil_fixture.h - what the dialog suites of the ladder editor share: records
// at their start values, an owner window, and running a modal dialog with a
// responder that acts as the user.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "document/records.h"
#include "gui/modules.h"
#include "tests/support/records_reset.h"
#include "ui/controls.h"
#include "ui/cp936.h"
#include "ui/dialog.h"
#include "ui/module.h"
#include "ui/test_seam.h"
#include "ui/window.h"

namespace laddertest {

inline std::string Gbk(const char* utf8) { return ui::Utf8ToCp936(utf8); }
inline std::string Utf8(int stringId) {
    const char* s = ResModule().Utf8String(stringId);
    return s ? s : "";
}

// The text control `id` of a dialog or tool window shows.
inline std::string TextOf(ui::Window& w, int id) { return ui::Control(w, id).GetText(); }

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllRecords();
        ASSERT_TRUE(ResModule().IsLoaded()) << ResModule().ErrorText();
        ASSERT_TRUE(owner_.Create());
    }
    ui::Window& Owner() { return owner_; }

    // Runs `dialog` modally with `act` as the user; returns its result.
    template <class D>
    int Run(D& dialog, const std::function<void(D&)>& act) {
        ui::test::AnswerDialog(dialog.GetResId(), [act](ui::Dialog& d) { act(static_cast<D&>(d)); });
        return dialog.Execute();
    }

    // Presses OK expecting a refusal: answers its message box and returns its
    // text (UTF-8), or "" when no box came.
    static std::string RefusedOk(ui::Dialog& d) {
        const std::size_t before = ui::test::MessageBoxesShown().size();
        ui::test::AnswerMessageBox(ui::IDOK);
        d.PressButton(ui::IDOK);
        const auto& shown = ui::test::MessageBoxesShown();
        return shown.size() > before ? shown.back().text : std::string();
    }

    // The user replacing an edit's text by typing it.
    static void Retype(ui::Dialog& d, int id, const char* text) {
        ui::Edit e(d, id);
        e.SetText("");
        e.Type(text);
    }

private:
    ui::Window owner_;
};

// Puts a coil letter and number on program line `line`.
inline void PlaceCoil(int line, char letter, char number, uint8_t mode = kCoilPlain) {
    LineCell(line, 9) = mode;
    LineCell(line, 10) = uint8_t(letter);
    LineCell(line, 11) = uint8_t(number);
}

// Every shown control inside the dialog, none over another (group boxes and
// rules hold others and are left out of the overlap check).
inline void ExpectTidy(ui::Dialog& d) {
    const OrvresDialog* t = d.GetTemplate();
    ASSERT_NE(t, nullptr);
    const ui::Rect client = d.GetClientRect();
    std::vector<std::pair<int, ui::Rect>> shown;
    for (int i = 0; i < t->control_count; ++i) {
        const OrvresControl& c = t->controls[i];
        ui::Control control(d, c.id);
        if (!control.IsVisible()) continue;
        const ui::Rect r = control.GetRect();
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom) << c.id;
        if (c.kind != ORVRES_GROUPBOX && c.kind != ORVRES_ETCHED) shown.emplace_back(c.id, r);
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const ui::Rect& a = shown[i].second;
            const ui::Rect& b = shown[j].second;
            const bool overlap = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
            EXPECT_FALSE(overlap) << shown[i].first << " over " << shown[j].first;
        }
}

}  // namespace laddertest
