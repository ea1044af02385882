// shell_fixture.cpp - the stand-in child's response table.
#include "shell_fixture.h"

namespace shelltest {

UI_DEFINE_RESPONSE_TABLE(RecordingChild, ui::Window,
    ui::OnMessage<&RecordingChild::EvUser>(ui::WM_USER),
    ui::OnMessage<&RecordingChild::EvClose>(ui::WM_CLOSE));

}  // namespace shelltest
