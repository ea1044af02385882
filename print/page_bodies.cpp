// page_bodies.cpp - the bodies the program prints and previews with. Each
// page kind's body joins this table as it is built; until then that kind of
// page carries its head alone.
#include "print/page_bodies.h"

#include "print/block_page.h"
#include "print/ladder_page.h"
#include "print/parameter_page.h"

const PageBodies& PrintPageBodies() {
    static const PageBodies bodies{DrawLadderPage, DrawParameterPage, DrawFunctionBlockPage, CollectUsedBlocks};
    return bodies;
}
