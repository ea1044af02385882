// page_bodies.cpp - the bodies the program prints and previews with: the
// ladder rows, the parameter and comparison rows, the function-block page
// and the used-block scan before a ladder's first page.
#include "print/page_bodies.h"

#include "print/block_page.h"
#include "print/ladder_page.h"
#include "print/parameter_page.h"

const PageBodies& PrintPageBodies() {
    static const PageBodies bodies{DrawLadderPage, DrawParameterPage, DrawFunctionBlockPage, CollectUsedBlocks};
    return bodies;
}
