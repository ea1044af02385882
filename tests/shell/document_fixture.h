// document_fixture.h - the program's frame with a stand-in editor, for the
// document commands: the editor child records the commands it is sent and
// makes itself the active child as the editor does.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/channels.h"
#include "document/records.h"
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

// The client whose InitChild makes a RecordingEditor, kept by the fixture.
class RecordingEditorClient : public MyEditClient {
public:
    explicit RecordingEditorClient(std::function<ui::MdiChild*(MyEditClient&, const char*)> make)
        : make_(std::move(make)) {}
    ui::MdiChild* InitChild() override { return EditorWindow = make_(*this, "Editor"); }

private:
    std::function<ui::MdiChild*(MyEditClient&, const char*)> make_;
};

class DocumentTest : public FrameTest {
protected:
    void TearDown() override {
        app_.reset();
        editor_.reset();
        ui::test::SetScreen(0, 0, 0);
        FrameTest::TearDown();
    }
    std::unique_ptr<MyApp> MakeApp() override {
        class App : public MyApp {
        public:
            explicit App(DocumentTest& test) : test_(test) {}

        protected:
            std::unique_ptr<MyEditClient> MakeClient() override {
                return std::make_unique<RecordingEditorClient>([this](MyEditClient& client, const char* caption) {
                    ++test_.editorsMade_;
                    test_.editor_ = std::make_unique<RecordingEditor>(client, caption);
                    return static_cast<ui::MdiChild*>(test_.editor_.get());
                });
            }

        private:
            DocumentTest& test_;
        };
        return std::make_unique<App>(*this);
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
