// editor_child.cpp - the client makes the editor window and hands it what it
// needs of the client.
#include "ladder/gui/editor.h"
#include "monitor/gui/inv_status_list.h"
#include "shell/client.h"

ui::MdiChild* MyEditClient::InitChild() {
    auto editor = std::make_unique<MyEditChild>(*this, "Editor");
    editor->IsConnected = [this] { return Connected(); };
    editor->SetToolMaker(ToolSlot::StatusPanel, [](MyEditChild& e) { return std::make_unique<INVStatusList>(e); });
    EditorWindow = editor.get();
    editor_ = std::move(editor);
    return EditorWindow;
}
