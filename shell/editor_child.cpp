// editor_child.cpp - the client makes the editor window and hands it what it
// needs of the client.
#include "ladder/gui/editor.h"
#include "shell/client.h"

namespace {
MyEditClient::EditorMaker& StandIn() {
    static MyEditClient::EditorMaker maker;
    return maker;
}
}  // namespace

void MyEditClient::InstallEditorMaker(EditorMaker maker) { StandIn() = std::move(maker); }

ui::MdiChild* MyEditClient::InitChild() {
    if (StandIn()) return EditorWindow = StandIn()(*this, "Editor");
    auto editor = std::make_unique<MyEditChild>(*this, "Editor");
    editor->IsConnected = [this] { return Connected(); };
    EditorWindow = editor.get();
    editor_ = std::move(editor);
    return EditorWindow;
}
