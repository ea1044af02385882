// row_links.h - the row and link routines of the print job and the preview,
// one copy for both, reading the ladder records only:
// - FindLastUsedRow: the last row worth printing, 1-based (0: none). With
//   comment rows printed it counts display rows, any comment row counting as
//   used; without them it counts the 40 program lines.
// - CommentLinkMarks / MarkCommentRowLinks: for each link column (the
//   junctions after contacts 1, 2 and 3) and display row, 1 where a vertical
//   link passes through that comment row. Left untouched when comment rows
//   are not printed.
// - LineIsUsed: whether a program line holds anything a page would show.
// - ClampPrintRange: a 1-based row range held to the rows worth printing:
//   the first back to row 1 when it is 0 or past the limit, the last cut to
//   the limit (the last used row; line 40 when none is used).
// Rows map to program lines by ProgramLineOfRow (ladder/rows.h).
#pragma once

#include <cstdint>

#include "document/records.h"

struct CommentLinkMarks {
    uint8_t Column[3][kDisplayRows];
};

bool LineIsUsed(int line);
int FindLastUsedRow(bool commentRowsOn);
void MarkCommentRowLinks(CommentLinkMarks& marks, bool commentRowsOn);
void ClampPrintRange(int& fromRow, int& toRow, int lastUsedRow);
