// Printing to a PDF file, file dialogs, the desktop, cursors, the mouse and
// the window's own scroll bar.
#include "fixture.h"

#include "ui/cp936.h"
#include "ui/cursor.h"
#include "ui/desktop.h"
#include "ui/file_dialog.h"
#include "ui/print.h"
#include "ui/test_seam.h"
#include "ui/window.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Reads in binary so that the PDF's bytes arrive unchanged. A file that can't be opened gives an
// empty string, which then fails the caller's check for the %PDF header.
std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Counts page objects by searching the raw bytes. The search text is also the start of "/Type
// /Pages", which marks a node of the page tree, so each hit is compared over 12 characters and
// those nodes are left out: two pages under one node give three hits and a count of 2. It relies
// on the dictionaries being written uncompressed with one space between the names.
int PdfPages(const std::string& pdf) {
    int pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

TEST(Print, PagesGoToAPdfFileAtTheChosenResolution) {
    ScratchDir dir;
    const std::string pdf = dir.file("job.pdf");
    // The answer has to be queued before Execute. It supplies the output path and the resolution
    // that the PrintDC below takes from the dialog.
    ui::test::AnswerPrintDialog(true, pdf, 600);
    ui::PrintDialog dialog(nullptr);
    ASSERT_EQ(dialog.Execute(), ui::IDOK);
    EXPECT_EQ(dialog.OutputFile(), pdf);
    ui::PrintDC dc(dialog);
    EXPECT_EQ(dc.GetDeviceCaps(ui::LOGPIXELSX), 600);
    EXPECT_EQ(dc.GetDeviceCaps(ui::LOGPIXELSY), 600);
    EXPECT_GT(dc.GetDeviceCaps(ui::HORZRES), 4000);  // some 7 inches and more of paper
    ASSERT_GT(dc.StartDoc(u8"打印ORVEN PLC梯形图文件...."), 0);
    for (int page = 1; page <= 2; ++page) {
        ASSERT_GT(dc.StartPage(), 0);
        // Mode, font and pen are set anew on each page, so the test does not depend on whether
        // they outlast EndPage.
        dc.SetMapMode(ui::MM_TEXT);
        dc.SelectObject(ui::Font("Courier New", 93));
        dc.SelectObject(ui::Pen(ui::RGB(0, 0, 0), 9));
        dc.TextOut(100, 100, u8"标题");
        dc.MoveTo(105, 300);
        dc.LineTo(4000, 300);
        // Start and end point are the same, (100,460), which draws the whole ellipse and not an
        // empty arc.
        dc.Arc(100, 400, 220, 520, 100, 460, 100, 460);
        EXPECT_GT(dc.EndPage(), 0);
    }
    EXPECT_GT(dc.EndDoc(), 0);
    // The file is read only after EndDoc, when the document has been finished.
    std::string bytes = ReadAll(pdf);
    // rfind from position 0 can match only at the very start, so this is a "starts with" test.
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    EXPECT_EQ(PdfPages(bytes), 2);
    std::filesystem::remove(pdf);
}

// A PDF has A4 portrait paper with 5 mm margins, the origin at the printable
// corner: a page laid out 4590 pixels wide and 6715 high at 600 dpi fits.
TEST(Print, APdfPageIsA4WithFiveMillimetreMargins) {
    ScratchDir dir;
    for (int dpi : {600, 1200}) {
        SCOPED_TRACE(dpi);
        ui::test::AnswerPrintDialog(true, dir.file("page.pdf"), dpi);
        ui::PrintDialog dialog(nullptr);
        ASSERT_EQ(dialog.Execute(), ui::IDOK);
        ui::PrintDC dc(dialog);
        const double px = dpi / 25.4;  // pixels a millimetre
        // One point is the tolerance. At 600 dpi a millimetre is about 23.6 pixels and a point
        // about 8.3, so the A4 width of about 4960.6 pixels may be off by up to 8.3.
        const double pt = dpi / 72.0;  // a PDF's sizes are whole points
        EXPECT_NEAR(dc.GetDeviceCaps(ui::PHYSICALWIDTH), 210 * px, pt);
        EXPECT_NEAR(dc.GetDeviceCaps(ui::PHYSICALHEIGHT), 297 * px, pt);
        EXPECT_NEAR(dc.GetDeviceCaps(ui::PHYSICALOFFSETX), 5 * px, pt);
        EXPECT_NEAR(dc.GetDeviceCaps(ui::PHYSICALOFFSETY), 5 * px, pt);
        EXPECT_NEAR(dc.GetDeviceCaps(ui::HORZRES), 200 * px, pt);
        EXPECT_NEAR(dc.GetDeviceCaps(ui::VERTRES), 287 * px, pt);
        // The layout was measured at 600 dpi and is scaled to the current one: 4590 * 1200 / 600 =
        // 9180. Multiplying first keeps the integer division exact.
        EXPECT_GE(dc.GetDeviceCaps(ui::HORZRES), 4590 * dpi / 600);
        EXPECT_GE(dc.GetDeviceCaps(ui::VERTRES), 6715 * dpi / 600);
    }
}

TEST(Print, ACancelledDialogGivesCancel) {
    ui::test::AnswerPrintDialog(false);
    ui::PrintDialog dialog(nullptr);
    EXPECT_EQ(dialog.Execute(), ui::IDCANCEL);
    EXPECT_EQ(ui::test::PrintDialogsShown(), 1);
    // Nothing is queued for this second dialog, so it ends as cancel by itself and is recorded by
    // name. The first one, cancelled by a queued answer, does not appear in that list.
    ui::PrintDialog unanswered(nullptr);
    EXPECT_EQ(unanswered.Execute(), ui::IDCANCEL);
    EXPECT_EQ(ui::test::TakeUnanswered(), (std::vector<std::string>{"print dialog"}));
}

TEST(FileDialog, FilterStringsOfTheProgramBecomeNameFilters) {
    // Description and patterns alternate between the bars, in code page 936. The result is UTF-8:
    // the pattern list in the description is replaced by one with spaces for semicolons, and
    // "dangling" is dropped because no patterns follow it.
    std::string filter = ui::Utf8ToCp936("ORVEN文件(*.orv;*.cmp;*.plc)|*.orv;*.cmp;*.plc|参数文件(*.orv)|*.orv|dangling");
    EXPECT_EQ(ui::NameFilters(filter),
              (std::vector<std::string>{"ORVEN文件 (*.orv *.cmp *.plc)", "参数文件 (*.orv)"}));
    EXPECT_TRUE(ui::NameFilters("").empty());
}

TEST(FileDialog, TheChosenFileComesInBothEncodingsWithTheDefaultExtension) {
    ui::FileDialogData save;
    save.filter = ui::Utf8ToCp936("梯形图文件(*.plc)|*.plc");
    save.title = ui::Utf8ToCp936("另存为");
    save.defaultExt = "plc";
    save.flags = ui::OFN_FILEMUSTEXIST | ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT;
    // The answer has no extension, so defaultExt completes it to 新.plc.
    ui::test::AnswerFileDialog("/data/工程/新");
    ASSERT_TRUE(ui::SaveFileDialog(nullptr, save));
    EXPECT_EQ(save.path, "/data/工程/新.plc");
    EXPECT_EQ(save.pathCp936, ui::Utf8ToCp936("/data/工程/新.plc"));
    ASSERT_EQ(ui::test::FileDialogsShown().size(), 1u);
    EXPECT_TRUE(ui::test::FileDialogsShown()[0].save);
    // Title and filter were passed in code page 936, but the seam records them as UTF-8.
    EXPECT_EQ(ui::test::FileDialogsShown()[0].title, "另存为");
    EXPECT_EQ(ui::test::FileDialogsShown()[0].filter, "梯形图文件(*.plc)|*.plc");

    ui::FileDialogData open;
    // With "*" as the default extension the chosen name comes back as it is.
    open.defaultExt = "*";
    ui::test::AnswerFileDialog("/data/a.orv.bak");
    ASSERT_TRUE(ui::OpenFileDialog(nullptr, open));
    EXPECT_EQ(open.path, "/data/a.orv.bak");
    // No code page 936 text stands for a character it lacks ('?' would name
    // another file).
    ui::test::AnswerFileDialog("/data/a\U0001F600.orv");
    ASSERT_TRUE(ui::OpenFileDialog(nullptr, open));
    EXPECT_EQ(open.path, "/data/a\U0001F600.orv");
    // The path still arrives in UTF-8, so success with an empty pathCp936 is a case callers have
    // to expect.
    EXPECT_EQ(open.pathCp936, "");
    ui::test::AnswerFileDialog("");  // the person cancels
    EXPECT_FALSE(ui::OpenFileDialog(nullptr, open));
    // False with error 0 is a plain cancel, not a failure of the dialog.
    EXPECT_EQ(open.error, 0);
}

// Without UseRealDesktop the calls are only recorded, in order. The file's path goes in as code
// page 936 and is recorded as UTF-8.
TEST(Desktop, AddressesAreHandedOverNotRun) {
    EXPECT_TRUE(ui::OpenUrl("https://www.example.com/"));
    EXPECT_TRUE(ui::OpenFile(ui::Utf8ToCp936("/data/CVORVPC.HLP")));
    EXPECT_EQ(ui::test::DesktopOpened(),
              (std::vector<std::string>{"https://www.example.com/", "/data/CVORVPC.HLP"}));
}

// The desktop's opener, a stand-in xdg-open on PATH: a failure is how it
// ends; one still running after a short wait is running the program itself.
TEST(Desktop, TheOpenersEndSaysWhetherItOpened) {
    ScratchDir dir;
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returned.
    const std::string path = getenv("PATH") ? getenv("PATH") : "";
    // Restores PATH and the seam however the test ends. It is declared after dir and so destroyed
    // first: PATH no longer names the scratch directory when that goes.
    struct Back {
        std::string path;
        ~Back() {
            setenv("PATH", path.c_str(), 1);
            ui::test::UseRealDesktop(false);
        }
    } back{path};
    // The scratch directory comes first, so its xdg-open is found before an installed one. The old
    // PATH stays behind it because the script needs sleep.
    setenv("PATH", (dir.path() + ":" + path).c_str(), 1);
    ui::test::UseRealDesktop(true);
    const struct {
        const char* ends;
        bool opened;
    } cases[] = {{"exit 0", true}, {"exit 3", false}, {"exit 4", false}, {"kill -9 $$", false},
                 {"sleep 3; exit 3", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ends);
        // Without this, a file left by the case before could pass for this one's.
        std::filesystem::remove(dir.file("handed"));
        // The arguments are written one to a line before the case's ending runs. A single line in
        // the file therefore shows that a single argument was passed, and it is there even while
        // the script still sleeps.
        dir.put("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + dir.file("handed") + "\"\n" + c.ends + "\n");
        std::filesystem::permissions(dir.file("xdg-open"), std::filesystem::perms::owner_all);
        EXPECT_EQ(ui::OpenFile(ui::Utf8ToCp936("/data/帮助.HLP")), c.opened);
        // The path is converted to UTF-8 and then percent-encoded byte by byte, so 帮 becomes
        // %E5%B8%AE, while slashes, letters and the dot stay.
        EXPECT_EQ(dir.get("handed"), "file:///data/%E5%B8%AE%E5%8A%A9.HLP\n");
        EXPECT_EQ(ui::OpenUrl("https://www.example.com/?q=$(id);x"), c.opened);
        // The address arrives character for character. Had it passed through a shell, $(id) would
        // have been expanded and the semicolon would have ended the command.
        EXPECT_EQ(dir.get("handed"), "https://www.example.com/?q=$(id);x\n");
    }
}

// Writes each event it receives into trace as a letter and its numbers, so a test can compare
// order and values in one string.
class Pad : public ui::Window {
public:
    std::string trace;
    bool follow = false;

private:
    void Note(char c, ui::Point p) { trace += c + std::to_string(p.x) + ',' + std::to_string(p.y) + ' '; }
    void EvMove(unsigned, ui::Point p) { Note('m', p); }
    // A press that arrives without the left-button flag shows up as '?' and spoils the expected
    // trace.
    void EvDown(unsigned keys, ui::Point p) { Note((keys & ui::MK_LBUTTON) ? 'd' : '?', p); }
    void EvUp(unsigned, ui::Point p) { Note('u', p); }
    void EvDbl(unsigned, ui::Point p) { Note('2', p); }
    void EvRight(unsigned, ui::Point p) { Note('r', p); }
    void EvScroll(unsigned code, int pos) {
        trace += "s" + std::to_string(code) + ':' + std::to_string(pos) + ' ';
        // pos is the position before the step, so following the bar means setting pos + 1. Other
        // codes leave the bar alone even with follow set.
        if (follow && code == ui::SB_LINEDOWN) SetScrollPos(pos + 1);
    }
    UI_DECLARE_RESPONSE_TABLE();
};
UI_DEFINE_RESPONSE_TABLE(Pad, ui::Window,
    ui::OnMouse<&Pad::EvMove>(ui::WM_MOUSEMOVE),
    ui::OnMouse<&Pad::EvDown>(ui::WM_LBUTTONDOWN),
    ui::OnMouse<&Pad::EvUp>(ui::WM_LBUTTONUP),
    ui::OnMouse<&Pad::EvDbl>(ui::WM_LBUTTONDBLCLK),
    ui::OnMouse<&Pad::EvRight>(ui::WM_RBUTTONDOWN),
    ui::OnVScroll<&Pad::EvScroll>());

TEST(Mouse, ButtonsAndMovesArriveWithTheirClientPoint) {
    Pad pad;
    ASSERT_TRUE(pad.Create());
    pad.SetWindowPos(0, 0, 200, 100);
    ui::test::MouseMove(pad, {5, 6});
    ui::test::MouseClick(pad, {15, 25});
    ui::test::MouseDoubleClick(pad, {40, 50});
    ui::test::MouseClick(pad, {7, 8}, true);
    // In a double click the second press arrives as '2' in place of 'd', so "240,50" reads as '2'
    // at 40,50. The right click leaves only 'r' because the table has no entry for its release.
    EXPECT_EQ(pad.trace, "m5,6 d15,25 u15,25 d40,50 u40,50 240,50 u40,50 r7,8 ");
}

TEST(ScrollBar, AClickTellsTheWindowAndOnlyTheWindowMovesTheBar) {
    Pad pad;
    ASSERT_TRUE(pad.Create());
    pad.SetWindowPos(0, 0, 200, 100);
    pad.SetScrollRange(0, 39);
    pad.SetScrollPos(4);
    ui::test::ClickScrollBar(pad, ui::SB_LINEDOWN);
    EXPECT_EQ(pad.GetScrollPos(), 4);  // the handler did not move it: it stays
    pad.follow = true;
    ui::test::ClickScrollBar(pad, ui::SB_LINEDOWN);
    EXPECT_EQ(pad.GetScrollPos(), 5);
    ui::test::ClickScrollBar(pad, ui::SB_PAGEUP);
    // Each click sends its code with the current position, then code 8 (end of scrolling) with 0.
    // The page up reports 5, the position the second click left.
    EXPECT_EQ(pad.trace, "s1:4 s8:0 s1:4 s8:0 s2:5 s8:0 ");
}

TEST(Cursor, FromTheModulesCursorPicturesOrTheArrow) {
    Pad pad;
    ASSERT_TRUE(pad.Create());
    // Picture 3 is the table's bitmap "CURSOR3". Number 36 below has no picture and falls back to
    // the arrow, whose id is 0.
    ui::Cursor tool(uitest::TestModule(), 3);
    EXPECT_FALSE(tool.IsArrow());
    pad.SetCursor(tool);
    EXPECT_EQ(pad.GetCursorId(), 3);
    ui::Cursor missing(uitest::TestModule(), 36);
    EXPECT_TRUE(missing.IsArrow());
    pad.SetCursor(ui::Cursor::Arrow());
    EXPECT_EQ(pad.GetCursorId(), 0);
}

}  // namespace
