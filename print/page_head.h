// page_head.h - the head of every printed and previewed page, and the
// preview's sheet.
// - DrawPageHead: the title block (the ruled box with the eight TitleBlock
//   texts, labels 7001-7007 and the page number) when titleOn, else the
//   page-number line (7008 and the number at the top right). Drawn with the
//   pen and font in force (the page start selects FramePen and TextFont);
//   the map says printer or preview positions; rowOrigin is the page's first
//   row origin (the printer's PageTop, the preview's row origin). It moves
//   nothing: the body starts from the same row origin.
// - PageNumberText: "%1d/%d".
// - DrawPreviewBackground: the preview's gray background from (-1, -1) to
//   (screenWidth - 37, screenHeight - 122) in the context's own pen; all a
//   page without rows shows.
// - DrawPreviewSheet: the background, then the white sheet (120, 10)-(637, 470) (bottom 464 on a large-font screen) in
//   FramePen; absolute screen pixels.
#pragma once

#include <string>

#include "print/page_canvas.h"
#include "print/print_labels.h"

std::string PageNumberText(int pageNumber, int pageCount);

void DrawPageHead(PageCanvas& canvas, const PageMap& map, float rowOrigin, bool titleOn,
                  const PrintLabels& labels, int pageNumber, int pageCount);

void DrawPreviewBackground(PageCanvas& canvas, int screenWidth, int screenHeight);
void DrawPreviewSheet(PageCanvas& canvas, int screenWidth, int screenHeight, bool largeFont);
