// parameter_page.h - the body of a parameter or comparison page, for the
// print job and the preview: caption, heading band and the listing rows
// PageFirstRow .. PageFirstRow + PageRowCount - 1 in the columns of the
// document's kind (parameters: range, default, set value; a comparison: the
// default and the compared value sets by CompareKind). Texts come from
// ParameterListing as formatted there.
#pragma once

#include "print/page_bodies.h"

void DrawParameterPage(PrintPage& page);
