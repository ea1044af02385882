// app.h - MyApp, the application object: it builds the main frame with its
// harbor and the dockable ladder tool bar, and runs the message loop.
#pragma once

#include <memory>
#include <string>

#include "ui/application.h"

class MyEditClient;
class MyFrame;
namespace ui {
class Harbor;
class DockableControlBar;
}

class MyApp : public ui::Application {
public:
    MyApp(int& argc, char** argv);
    MyApp();  // for tests: the toolkit's application may exist already
    ~MyApp() override;

    void InitMainWindow() override;

    MyFrame* Frame() const { return frame_.get(); }

protected:
    // The frame's MDI client; a test's application may give one of its own
    // (a client whose InitChild makes a stand-in for the editor).
    virtual std::unique_ptr<MyEditClient> MakeClient();

private:
    std::unique_ptr<MyFrame> frame_;
    std::unique_ptr<ui::Harbor> harbor_;
    std::unique_ptr<ui::DockableControlBar> ladderToolBar_;
};

// The program's first steps, before any window: the resource library must
// load (else ReportStartFailure names the file and why), and the records take
// their start values. False when the program must stop.
bool PrepareProgramStart();

// Why the program cannot start, for a person: `line` on stderr after
// "cvorven: ", and where a display is present the same line in a message box
// (the program's texts are in the resource library, so it is not translated).
void ReportStartFailure(const std::string& line);

// The ladder tool bar's buttons in order: glyph bitmap and command, 0 for a
// separator of 6 pixels.
struct ToolButton {
    int glyph;
    int command;
};
inline constexpr ToolButton kLadderToolButtons[] = {
    {17, 502}, {18, 503}, {19, 504}, {20, 505}, {21, 506}, {23, 507}, {294, 508}, {295, 509},
    {24, 510}, {0, 0}, {26, 511}, {27, 512}, {0, 0}, {28, 513}, {29, 514}, {290, 515},
};
// The main tool bar's, separators of 10 pixels.
inline constexpr ToolButton kMainToolButtons[] = {
    {1, 101}, {2, 102}, {3, 103}, {0, 0}, {4, 107}, {5, 106}, {0, 0}, {9, 205}, {0, 0},
    {296, 308}, {10, 301}, {11, 302}, {12, 303}, {13, 304}, {293, 309}, {14, 305}, {15, 306},
    {0, 0}, {16, 901},
};
