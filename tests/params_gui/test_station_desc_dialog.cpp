// The station descriptions dialog: a working copy that only OK keeps, and
// entries limited to 64 bytes of code page 936.
#include <gtest/gtest.h>

#include <QLineEdit>

#include <cstring>
#include <string>

#include "params/gui/station_desc_dialog.h"
#include "params_gui_fixture.h"
#include "ui/controls.h"
#include "ui/native.h"

namespace {

using paramsgui::Gbk;

// Edits station descriptions through the dialog and compares the stored records afterwards. The
// dialog works on a copy: choosing another station puts the shown text into the copy, OK writes
// the copy back, and Cancel drops it. The tests type through Retype, move with ChooseStation and
// read the stored result with Entry, which looks at Params and not at the dialog. The last test
// fills an entry past its limit, by typing and by pasting.
class StationDescriptions : public paramsgui::WindowTest {
protected:
    void SetUp() override {
        // Must come first, because it resets the records and would wipe the texts set below.
        WindowTest::SetUp();
        std::strcpy(Params.StationDescriptions[0], "zero");
        std::strcpy(Params.StationDescriptions[1], "one");
        std::strcpy(Params.StationDescriptions[254], "last");
    }
    std::string Entry(int s) const { return Params.StationDescriptions[s]; }
};

// Shows station `s` (1-based) as the user would choose it.
void ChooseStation(ui::Dialog& d, int s) { ui::ComboBox(d, kDescStationCombo).Choose(s - 1); }
// Clears the field and types into it, so the entry limit applies as for a user. The text is in
// code page 936; callers with Chinese text convert it first.
void Retype(ui::Dialog& d, const std::string& text) {
    ui::Edit edit(d, kDescEdit);
    edit.SetText("");
    edit.Type(text);
}

TEST_F(StationDescriptions, TextsSurviveSwitchingAndOkKeepsThemAll) {
    StationDesc dialog(&Owner(), kStationDescDialogId, ResModule());
    int count = 0, first = -1;
    std::string atStart, backOn2, backOn1;
    const int result = Run<StationDesc>(dialog, [&](StationDesc& d) {
        ui::ComboBox stations(d, kDescStationCombo);
        count = stations.GetCount();
        first = stations.GetSelIndex();
        atStart = ui::Edit(d, kDescEdit).GetText();
        Retype(d, "pump 1");
        ChooseStation(d, 2);
        Retype(d, Gbk("水泵二"));
        ChooseStation(d, 254);
        // Clearing a description has to count as a change: the stored "last" must give way to an
        // empty text.
        Retype(d, "");
        ChooseStation(d, 2);
        backOn2 = ui::Edit(d, kDescEdit).GetText();
        ChooseStation(d, 1);
        backOn1 = ui::Edit(d, kDescEdit).GetText();
        ChooseStation(d, 7);
        // No other station is chosen after this, so OK itself has to take over the text still
        // shown.
        Retype(d, "shown at OK");
        d.PressButton(ui::IDOK);
    });
    EXPECT_EQ(count, 254);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(atStart, "one");
    EXPECT_EQ(backOn2, Gbk("水泵二"));
    EXPECT_EQ(backOn1, "pump 1");
    EXPECT_EQ(result, ui::IDOK);
    EXPECT_EQ(Entry(1), "pump 1");
    EXPECT_EQ(Entry(2), Gbk("水泵二"));
    EXPECT_EQ(Entry(7), "shown at OK");
    EXPECT_EQ(Entry(254), "") << "an empty text stores an empty description";
    // Entry 0 has no place in the list, whose 254 items are stations 1 to 254, yet writing the
    // copy back must not lose it.
    EXPECT_EQ(Entry(0), "zero") << "entry 0 is carried along";
}

TEST_F(StationDescriptions, CancelKeepsEveryDescription) {
    StationDesc dialog(&Owner(), kStationDescDialogId, ResModule());
    const int result = Run<StationDesc>(dialog, [](StationDesc& d) {
        Retype(d, "changed");
        ChooseStation(d, 254);
        Retype(d, "changed too");
        // Moving on puts "changed too" into the copy, so Cancel is tried with two edited stations
        // and not just with an unsaved field.
        ChooseStation(d, 3);
        d.PressButton(ui::IDCANCEL);
    });
    EXPECT_EQ(result, ui::IDCANCEL);
    EXPECT_EQ(Entry(1), "one");
    EXPECT_EQ(Entry(254), "last");
    EXPECT_EQ(Entry(3), "");
}

// An entry holds 64 bytes: Chinese characters take two each, and a cut never
// splits one. A character code page 936 lacks is refused as it comes.
TEST_F(StationDescriptions, EntriesHold64BytesOfWholeCharacters) {
    // 40 characters are 120 bytes in UTF-8 but 80 in code page 936, which is over the limit of 64.
    std::string forty;
    for (int i = 0; i < 40; ++i) forty += "泵";
    const struct {
        const char* what;
        std::string start;  // UTF-8, typed first
        std::string added;  // UTF-8
        bool paste;
        // The factor 3 is the UTF-8 size of one character. 32 of them fill 64 bytes. After an "a",
        // 31 make 63 and the next would need 65; with "b" behind them they come to exactly 64. A
        // refused character costs a paste its whole text, "x" included, while typing loses just
        // that character.
        std::string kept;  // UTF-8
    } cases[] = {
        {"typed", "", forty, false, forty.substr(0, 32 * 3)},
        {"pasted", "", forty, true, forty.substr(0, 32 * 3)},
        {"pasted after an odd byte", "a", forty, true, "a" + forty.substr(0, 31 * 3)},
        {"pasted in the middle", "ab", forty, true, "a" + forty.substr(0, 31 * 3) + "b"},
        {"an emoji typed", "ab", "\xF0\x9F\x98\x80" "c", false, "abc"},
        {"an emoji pasted", "ab", "x\xF0\x9F\x98\x80", true, "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StationDesc dialog(&Owner(), kStationDescDialogId, ResModule());
        Run<StationDesc>(dialog, [&](StationDesc& d) {
            Retype(d, Gbk(c.start.c_str()));
            ui::Edit edit(d, kDescEdit);
            if (c.paste) {
                auto* line = qobject_cast<QLineEdit*>(ui::NativeOf(edit));
                ASSERT_NE(line, nullptr);
                // "ab" puts the cursor between the two letters, the other starts at their end. The
                // size in bytes serves as a position because the pasted cases start with plain
                // ASCII.
                line->setCursorPosition(c.start == "ab" ? 1 : static_cast<int>(c.start.size()));
                line->insert(QString::fromUtf8(c.added.c_str()));
            } else {
                edit.Type(ui::Text::FromUtf8(c.added));
            }
            d.PressButton(ui::IDOK);
        });
        // The dialog opens on station 1. Retype clears what the previous case stored there, so the
        // cases do not depend on each other.
        EXPECT_EQ(Entry(1), Gbk(c.kept.c_str()));
    }
}

}  // namespace
