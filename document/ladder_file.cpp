// ladder_file.cpp - the ladder file *.plc.
//
// Layout: the header " ORVENVer:1.00" (no line end); ModelCode as four digits;
// CommentLineCount as three; for cells 1-481 the cell and its link flag; the
// 160 row kinds; for n = 1-15 the records T n, C n, G n, H n, F n (these 2343
// bytes never hold 10, 13 or 26); then text lines: 52 device labels, 640
// comment texts (row by row, four a row), the 8 title lines, the labels H5, H6.
#include <cstring>

#include "document/document_file.h"
#include "document/document_file_internal.h"

namespace docfile {
namespace {

// Device labels in the order of the file's first 52 label lines: M comes
// before T here, and only H1-H4; H5 and H6 follow the title lines.
constexpr int kLabelLinesBeforeTitles = 52;
constexpr int kLabelFileOrder[kDeviceLabelCount] = {
    kLabelI + 0, kLabelI + 1, kLabelI + 2, kLabelI + 3, kLabelI + 4, kLabelI + 5, kLabelI + 6,
    kLabelQ + 0, kLabelQ + 1,
    kLabelM + 0, kLabelM + 1, kLabelM + 2, kLabelM + 3, kLabelM + 4, kLabelM + 5, kLabelM + 6, kLabelM + 7,
    kLabelM + 8, kLabelM + 9, kLabelM + 10, kLabelM + 11, kLabelM + 12, kLabelM + 13, kLabelM + 14,
    kLabelT + 0, kLabelT + 1, kLabelT + 2, kLabelT + 3, kLabelT + 4, kLabelT + 5, kLabelT + 6, kLabelT + 7,
    kLabelC + 0, kLabelC + 1, kLabelC + 2, kLabelC + 3,
    kLabelG + 0, kLabelG + 1, kLabelG + 2, kLabelG + 3,
    kLabelH + 0, kLabelH + 1, kLabelH + 2, kLabelH + 3,
    kLabelF + 0, kLabelF + 1, kLabelF + 2, kLabelF + 3, kLabelF + 4, kLabelF + 5, kLabelF + 6, kLabelF + 7,
    kLabelH + 4, kLabelH + 5,
};

// The rows in use (40 + CommentLineCount) hold exactly CommentLineCount
// comment rows, the rows after them none: the editor maps display rows to
// program lines by this, and a damaged map would name lines past line 39.
bool RowKindsConsistent(const uint8_t* rows, int commentRows) {
    int comments = 0;
    for (int r = 0; r < kDisplayRows; ++r) {
        if (rows[r] > 1) return false;
        if (r < kProgramLines + commentRows) comments += rows[r];
        else if (rows[r] != 0) return false;
    }
    return comments == commentRows;
}

}  // namespace

bool ParseLadderBody(ByteReader& in, StagedDocument& s) {
    LadderProgramRecord& l = s.ladder;
    int commentRows = 0;
    if (!in.digits(4, s.modelCode) || !in.digits(3, commentRows) || commentRows > kMaxCommentRows) return false;
    l.CommentLineCount = commentRows;
    for (int i = 1; i <= kLadderCellCount; ++i)
        if (!in.byte(l.LadderCells[i]) || !in.byte(l.LadderLinkFlags[i])) return false;
    if (!in.take(l.RowIsComment, kDisplayRows) || !RowKindsConsistent(l.RowIsComment, commentRows)) return false;
    for (int n = 0; n < kBlockRecords; ++n)
        for (int k = 0; k < kBlockKinds; ++k)
            if (!in.take(s.blocks.Tables[k][n].bytes, kBlockRecordSize)) return false;
    for (int i = 0; i < kLabelLinesBeforeTitles; ++i)
        if (!in.lineInto(l.DeviceLabelTable[kLabelFileOrder[i]], kDeviceLabelSize)) return false;
    for (auto& row : l.CommentTexts)
        for (char* text : row)
            if (!in.lineInto(text, kCommentTextSize)) return false;
    if (!ReadTitleLines(in, s.title)) return false;
    for (int i = kLabelLinesBeforeTitles; i < kDeviceLabelCount; ++i)
        if (!in.lineInto(l.DeviceLabelTable[kLabelFileOrder[i]], kDeviceLabelSize)) return false;
    return true;
}

}  // namespace docfile

using namespace docfile;

std::string EncodeLadderFile() {
    ByteWriter out(48 * 1024);
    out.text(kLadderHeader);
    out.digits(DocumentState.ModelCode, 4);
    out.digits(Ladder.CommentLineCount, 3);
    for (int i = 1; i <= kLadderCellCount; ++i) {
        out.byte(Ladder.LadderCells[i]);
        out.byte(Ladder.LadderLinkFlags[i]);
    }
    out.bytes(Ladder.RowIsComment, kDisplayRows);
    for (int n = 0; n < kBlockRecords; ++n)
        for (int k = 0; k < kBlockKinds; ++k) out.bytes(FunctionBlockTables.Tables[k][n].bytes, kBlockRecordSize);
    for (int i = 0; i < kLabelLinesBeforeTitles; ++i)
        out.line(Ladder.DeviceLabelTable[kLabelFileOrder[i]], kDeviceLabelSize);
    for (const auto& row : Ladder.CommentTexts)
        for (const char* text : row) out.line(text, kCommentTextSize);
    WriteTitleLines(out, TitleBlock);
    for (int i = kLabelLinesBeforeTitles; i < kDeviceLabelCount; ++i)
        out.line(Ladder.DeviceLabelTable[kLabelFileOrder[i]], kDeviceLabelSize);
    return out.take();
}
