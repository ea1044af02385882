// module_strings.cpp - a resource module as the parameter model's string source.
#include "params/gui/module_strings.h"

#include "ui/module.h"

StringSource ModuleStrings(const ui::Module& module) {
    return [&module](int id, char* buffer, int size) { module.LoadString(id, buffer, size); };
}
