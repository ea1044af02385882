// editor_fixture.cpp - the recording client's table.
#include "tests/ladder_gui/editor_fixture.h"

namespace editortest {

UI_DEFINE_RESPONSE_TABLE(RecordingClient, ui::MdiClient, ui::OnMessage<&RecordingClient::EvUser>(ui::WM_USER),
    ui::OnKeyDown<&RecordingClient::EvKeyDown>(), ui::OnKeyUp<&RecordingClient::EvKeyUp>());

}  // namespace editortest
