// editor_fixture.h - the editor window made as the first new document makes
// it, inside a frame whose MDI client records the requests it is posted.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "document/channels.h"
#include "document/mode_flags.h"
#include "document/records.h"
#include "document/shell_state.h"
#include "ladder/gui/editor.h"
#include "ladder/rows.h"
#include "ladder/sim_state.h"
#include "tests/support/records_reset.h"
#include "ui/dc.h"
#include "ui/frame.h"
#include "ui/messaging.h"
#include "ui/test_seam.h"

namespace editortest {

class RecordingClient : public ui::MdiClient {
public:
    std::vector<unsigned> requests;
    ui::Result EvUser(ui::WParam code, ui::LParam mark) {
        if (mark == kClientMark) requests.push_back(static_cast<unsigned>(code));
        return 0;
    }
    // Keys reach the editor as the program's client hands them on.
    void EvKeyDown(unsigned key, unsigned keyMods) { ForwardKey(key, keyMods, EditorCmdKeyDown); }
    void EvKeyUp(unsigned key, unsigned keyMods) { ForwardKey(key, keyMods, EditorCmdKeyUp); }
    static void ForwardKey(unsigned key, unsigned keyMods, unsigned code) {
        KeyCode = key;
        KeyMods = keyMods;
        ui::SendNotify(WindowHandles.ActiveChildHwnd, ui::WM_USER, code, kEditorMark);
    }
    UI_DECLARE_RESPONSE_TABLE();
};

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllRecords();
        ui::test::Reset();
        ui::test::SetScreen(1024, 768, 96);
    }
    void TearDown() override {
        editor_.reset();
        frame_.Destroy();
        delete client_;
        ui::test::SetScreen(0, 0, 0);
    }

    // The editor of a new document: the frame values from the screen, the
    // window placed and created, then the view entered.
    void Make(bool ladder = true) {
        DocumentState.DocOpen = 1;
        DocumentState.DocIsLadder = ladder;
        Ladder.ProgramEndOffset = kProgramEndOffset;
        Params.SelectedParamCount = kParamCount;
        ASSERT_TRUE(frame_.Create());
        frame_.SetWindowPos(0, 0, 1024, 768);
        EditorFrame.EditorCreated = 1;
        editor_ = std::make_unique<MyEditChild>(*client_, "Editor");
        EditorWindow = editor_.get();
        editor_->ModifyStyle(ui::WS_CAPTION | ui::WS_BORDER | ui::WS_VSCROLL | ui::WS_THICKFRAME | ui::WS_MAXIMIZEBOX, 0);
        const int h = ui::GetSystemMetrics(ui::SM_CYSCREEN);
        const int w = std::max(800, ui::GetSystemMetrics(ui::SM_CXSCREEN));
        EditorFrame.ScreenWidth = w;
        EditorFrame.ScreenHeight = h;
        EditorFrame.LadderRowsPerPage = (h - 168) / 60;
        EditorFrame.ParamRowsPerPage = (h - 135) / 25;
        editor_->SetWindowPos(2, 2, w - 15, h - (ladder ? 133 : 100));
        EditorFrame.LadderXOffset = (w - 475) / 2;
        EditorFrame.ToolYOffset = (h - 476) / 2;
        ASSERT_TRUE(editor_->Create());
        WindowHandles.ActiveChildHwnd = editor_->GetHandle();
        Send(EditorCmdEnterView);
    }

    MyEditChild& Editor() const { return *editor_; }
    RecordingClient& Client() const { return *client_; }

    static void Send(unsigned code, long mark = kEditorMark) {
        ui::SendNotify(WindowHandles.ActiveChildHwnd, ui::WM_USER, code, mark);
    }

    // One paint of the whole view into an image of the screen's size.
    ui::Bitmap PaintPage(int width = 1024, int height = 768) const {
        ui::Bitmap page(width, height);
        ui::MemoryDC dc(page);
        editor_->Paint(dc, true, {0, 0, width, height});
        return page;
    }

    // A program line's cells: three contacts (letter, number), the coil
    // (mode, letter, number); the junctions come from the relink.
    static void PutLine(int line, const char* contacts, const char* coil = "   ") {
        for (int c = 0; c < 3; ++c) {
            LineCell(line, 3 * c) = uint8_t(contacts[2 * c]);
            LineCell(line, 3 * c + 1) = uint8_t(contacts[2 * c + 1]);
        }
        for (int k = 0; k < 3; ++k) LineCell(line, 9 + k) = uint8_t(coil[k]);
    }

    RecordingClient* client_ = new RecordingClient;
    ui::Frame frame_{"cvorven", client_};
    std::unique_ptr<MyEditChild> editor_;
};

// Whether any pixel of the rectangle is not white.
inline bool Inked(const ui::Bitmap& b, ui::Rect r) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (b.Pixel(x, y) != ui::RGB(255, 255, 255)) return true;
    return false;
}
// Whether some pixel of the rectangle has colour `c`.
inline bool HasColour(const ui::Bitmap& b, ui::Rect r, ui::Color c) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (b.Pixel(x, y) == c) return true;
    return false;
}

}  // namespace editortest
