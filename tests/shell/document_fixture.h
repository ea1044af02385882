// document_fixture.h - the program's frame with a stand-in editor, for the
// document commands: the editor child records the commands it is sent and
// makes itself the active child as the editor does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "doc/channels.h"
#include "doc/records.h"
#include "shell_fixture.h"
#include "ui/file_dialog.h"
#include "ui/mdi.h"
#include "ui/message_box.h"

namespace shelltest {

class RecordingEditor : public ui::MdiChild {
public:
    RecordingEditor(MyEditClient& client, const char* caption) : ui::MdiChild(client, caption) {}
    ~RecordingEditor() override {
        if (EditorWindow == this) EditorWindow = nullptr;
    }
    void SetupWindow() override {
        ui::MdiChild::SetupWindow();
        WindowHandles.ActiveChildHwnd = GetHandle();
    }
    ui::Result EvUser(ui::WParam code, ui::LParam mark) {
        if (mark == kEditorMark) codes.push_back(static_cast<unsigned>(code));
        return 0;
    }
    std::vector<unsigned> codes;  // the editor commands received, in order
    UI_DECLARE_RESPONSE_TABLE();
};

class DocumentTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        MyEditClient::InstallEditorMaker([this](MyEditClient& client, const char* caption) -> ui::MdiChild* {
            ++editorsMade_;
            editor_ = std::make_unique<RecordingEditor>(client, caption);
            return editor_.get();
        });
    }
    void TearDown() override {
        app_.reset();
        editor_.reset();
        MyEditClient::InstallEditorMaker(nullptr);
        ui::test::SetScreen(0, 0, 0);
        FrameTest::TearDown();
    }
    // The frame, and a first document made as InitNewDocument makes it.
    void StartWithDocument(bool ladder) {
        Start();
        DocumentState.DocIsLadder = ladder;
        Client().InitNewDocument();
        ASSERT_TRUE(editor_);
        editor_->codes.clear();
    }
    void Run(int command) { Command(Client(), command); }
    // Answers the next message boxes, one button each.
    static void AnswerBoxes(std::initializer_list<int> buttons) {
        for (int b : buttons) ui::test::AnswerMessageBox(b);
    }
    // Text and caption (UTF-8) of every message box shown.
    static std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (const auto& b : ui::test::MessageBoxesShown()) texts.push_back(b.text + " | " + b.caption);
        return texts;
    }
    // Coil `letter` `number` on program line `line`, in `mode`.
    static void Coil(int line, char letter, char number, uint8_t mode = kCoilPlain) {
        LineCell(line, 9) = mode;
        LineCell(line, 10) = static_cast<uint8_t>(letter);
        LineCell(line, 11) = static_cast<uint8_t>(number);
    }
    std::unique_ptr<RecordingEditor> editor_;
    int editorsMade_ = 0;
};

}  // namespace shelltest
