// modules.cpp - the program's two resource modules.
#include "gui/modules.h"

#include "resources/orvres_loader.h"
#include "ui/module.h"

// Hands out two resource modules, each built on its first request: one from a library name, one
// from a built-in table.
extern "C" const OrvresModule* cvorven_own_module(void);

const ui::Module& ResModule() {
    static const ui::Module module(orvres::kLibraryFileName);
    return module;
}

const ui::Module& OwnModule() {
    static const ui::Module module(cvorven_own_module(), "cvorven");
    return module;
}
