// ladder_page.h - the body of a ladder page, for the print job and the
// preview: the page's rows (program lines, and comment rows when they are
// printed) as a ruled table with row numbers, the ladder between its rails
// and, when they are printed, the device labels under contacts and coils.
#pragma once

#include "print/page_bodies.h"

// Draws rows PageFirstRow .. PageFirstRow + PageRowCount - 1 of the listing
// below page.RowOrigin. The printer's row origin advances RowPitch a row,
// the preview's 15 pixels. Rows outside the document draw only their number
// and rules.
void DrawLadderPage(PrintPage& page);
