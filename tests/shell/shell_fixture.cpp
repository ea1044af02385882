// shell_fixture.cpp - the stand-in children's response tables.
#include "document_fixture.h"
#include "shell_fixture.h"

namespace shelltest {

// Routes WM_USER and WM_CLOSE to RecordingChild and WM_USER to RecordingEditor, whose handlers
// keep what arrives for the tests to read.
UI_DEFINE_RESPONSE_TABLE(RecordingChild, ui::Window,
    ui::OnMessage<&RecordingChild::EvUser>(ui::WM_USER),
    ui::OnMessage<&RecordingChild::EvClose>(ui::WM_CLOSE));

UI_DEFINE_RESPONSE_TABLE(RecordingEditor, ui::MdiChild,
    ui::OnMessage<&RecordingEditor::EvUser>(ui::WM_USER));

}  // namespace shelltest
