// edit_fixture.h - what the editing suites share: the editor of a new ladder
// document driven by keys and the mouse, program lines written and read as
// text, the texts of the resource strings and the rows of the parameter list.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gui/modules.h"
#include "ladder/gui/coil_dialog.h"
#include "ladder/gui/comment_dialog.h"
#include "ladder/gui/contact_dialog.h"
#include "tests/ladder_gui/coil_fixture.h"
#include "tests/ladder_gui/editor_fixture.h"
#include "tests/support/gui/pictures.h"
#include "ui/controls.h"
#include "ui/cp936.h"
#include "ui/dialog.h"
#include "ui/module.h"

namespace editortest {

class EditTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Make();
        ASSERT_GT(EditorFrame.LadderRowsPerPage, 0);
    }

    // An empty ladder document in the same editor, as File, New makes it.
    static void NewDocument() {
        DocumentState.DocModified = 0;
        Ladder.CommentLineCount = 0;
        Send(EditorCmdNewDocument);
        Send(EditorCmdEnterView);
    }

    void Key(unsigned vk, unsigned mods = 0) {
        ui::test::KeyPress(Client(), vk, mods);
        ui::test::KeyRelease(Client(), vk, mods);
    }

    // The centre of a grid cell on the page.
    static ui::Point Cell(int column, int pageRow) {
        return {EditorFrame.LadderXOffset + 40 + 60 * column + 30, 35 + 60 * pageRow + 30};
    }
    void Click(int column, int pageRow) {
        ui::test::MouseMove(Editor(), Cell(column, pageRow));
        ui::test::MouseClick(Editor(), Cell(column, pageRow));
    }
    void DoubleClick(int column, int pageRow) {
        ui::test::MouseMove(Editor(), Cell(column, pageRow));
        ui::test::MouseDoubleClick(Editor(), Cell(column, pageRow));
    }

    static void At(int column, int pageRow) {
        EditorView.CursorColumn = column;
        EditorView.LadderCursorRow = pageRow;
    }
    static int CursorRow() { return LadderTopRow() + EditorView.LadderCursorRow; }

    // A line's contact and coil cells as "ab cd ef mln" (contacts, then mode,
    // letter, number), the mode shown as '3', 'S', 'R', 'P' or ' '.
    static std::string Line(int line) {
        std::string s;
        for (int c = 0; c < 3; ++c) {
            s += char(LineCell(line, 3 * c));
            s += char(LineCell(line, 3 * c + 1));
            s += ' ';
        }
        const uint8_t mode = LineCell(line, 9);
        s += mode == 3 ? '3' : mode == 0xEF ? 'S' : mode == 0xF5 ? 'R' : char(mode);
        s += char(LineCell(line, 10));
        s += char(LineCell(line, 11));
        return s;
    }
    // Line `line` from the text form of Line(); the junctions are relinked.
    static void SetLine(int line, const std::string& text) {
        for (int c = 0; c < 3; ++c) {
            LineCell(line, 3 * c) = uint8_t(text[3 * c]);
            LineCell(line, 3 * c + 1) = uint8_t(text[3 * c + 1]);
        }
        const char m = text[9];
        LineCell(line, 9) = m == '3' ? 3 : m == 'S' ? 0xEF : m == 'R' ? 0xF5 : uint8_t(m);
        LineCell(line, 10) = uint8_t(text[10]);
        LineCell(line, 11) = uint8_t(text[11]);
        RelinkLadder();
    }
    static inline const std::string kBlank = std::string(12, ' ');

    // Whether the view as painted now is what a whole paint of the records
    // shows: no edit left a stale picture behind.
    bool ViewIsCurrent() const {
        // The grab first: it runs the paints still pending.
        const ui::Bitmap now = ui::test::Grab(Editor());
        return DifferingPixels(now, PaintPage()) == 0;
    }
    // Three lines and a comment row in a new document; a question is
    // answered Yes and the contact, coil and comment dialogs OK, each after
    // the view under it has painted, as the screen does while they are up.
    void EditScene() {
        ui::test::Reset();
        NewDocument();
        SetLine(0, "I1 M2    3Q1");
        SetLine(1, "I3          ");
        SetLine(2, "I5 I6    3T2");
        PutComment(3, "note");
        ui::test::AnswerMessageBox([this](const ui::test::MessageBoxSeen&) {
            ui::test::Grab(Editor());
            return ui::IDYES;
        });
        for (int id : {kContactDialogId, kCoilDialogId, kCommentDialogId})
            ui::test::AnswerDialog(id, [this, id](ui::Dialog& d) {
                ui::test::Grab(Editor());
                if (id == kCommentDialogId) ui::Edit(d, kCommentEdits[0]).SetText("new");
                d.PressButton(ui::IDOK);
            });
    }
    // Every cell and link flag of the program, to see that something changed.
    static std::string AllCells() {
        std::string all(reinterpret_cast<const char*>(Ladder.LadderCells), sizeof Ladder.LadderCells);
        return all.append(reinterpret_cast<const char*>(Ladder.LadderLinkFlags), sizeof Ladder.LadderLinkFlags);
    }

    // Comment row at display row `row` with a first text.
    static void PutComment(int row, const char* text) {
        for (int i = std::min(kProgramLines + Ladder.CommentLineCount, kDisplayRows - 1); i > row; --i) {
            Ladder.RowIsComment[i] = Ladder.RowIsComment[i - 1];
            std::memcpy(Ladder.CommentTexts[i], Ladder.CommentTexts[i - 1], sizeof Ladder.CommentTexts[i]);
        }
        ++Ladder.CommentLineCount;
        Ladder.RowIsComment[row] = 1;
        std::memset(Ladder.CommentTexts[row], 0, sizeof Ladder.CommentTexts[row]);
        std::strncpy(Ladder.CommentTexts[row][0], text, kCommentTextSize - 1);
    }
};

using laddertest::Utf8;  // resource strings as message boxes are recorded

// The list row of parameter `code`, -1 when the list has none.
inline int ListRowOf(int code) {
    for (int n = 0; n < Params.SelectedParamCount; ++n)
        if (SlotCode(Params.ParameterList[n]) == code) return n;
    return -1;
}

}  // namespace editortest
