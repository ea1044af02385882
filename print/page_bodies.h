// page_bodies.h - how the print job hands a page to its body. The job draws
// the page start and the head, then calls one body per page kind with the
// page's bookkeeping in a PrintPage; the preview calls the same bodies with
// its own map and canvas.
//
// PrintPage members:
// - Canvas, Map: where and how to draw (printer or preview).
// - Scale: the job's scale set (RowPitch, TextLift, TextDrop, HeaderShift,
//   LineShift, LabelStep, PageTop); the printer's bodies read it.
// - RowOrigin: the pixel row origin, PageTop at every page start; the
//   ladder and block bodies move it.
// - RowsPerPage, PageCount, PageNumber, PageFirstRow (0-based first row of
//   the page: display row, program line or parameter), PageRowCount,
//   LastRowIndex (0-based last row of the range).
// - Labels, LinkMarks, UsedBlocks: the owner's label strings, comment-row
//   link marks (MarkCommentRowLinks) and used-block flags (CollectUsedBlocks).
//
// PageBodies: the ladder rows, the parameter or comparison rows, the
// function-block page, and CollectUsedBlocks, which the job runs once before
// the first page of a ladder. A body left empty draws nothing.
// PrintPageBodies() gives the program's bodies (page_bodies.cpp).
#pragma once

#include <cstdint>

#include "print/page_canvas.h"
#include "print/print_labels.h"
#include "print/print_scale.h"
#include "print/row_links.h"

// Per block kind T, C, F, G, H, by block number - 1: some contact or coil
// of the program names the block.
struct UsedBlockFlags {
    uint8_t Kind[5][15];
};

struct PrintPage {
    PageCanvas& Canvas;
    const PageMap& Map;
    const ScaleSet& Scale;
    float RowOrigin;
    int RowsPerPage;
    int PageCount;
    int PageNumber;
    int PageFirstRow;
    int PageRowCount;
    int LastRowIndex;
    const PrintLabels& Labels;
    const CommentLinkMarks& LinkMarks;
    const UsedBlockFlags& UsedBlocks;
};

struct PageBodies {
    void (*LadderRows)(PrintPage& page) = nullptr;
    void (*ParameterRows)(PrintPage& page) = nullptr;
    void (*FunctionBlocks)(PrintPage& page) = nullptr;
    void (*CollectUsedBlocks)(UsedBlockFlags& flags) = nullptr;
};

const PageBodies& PrintPageBodies();
