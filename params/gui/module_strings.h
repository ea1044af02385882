// module_strings.h - a resource module as the parameter model's string source.
#pragma once

#include "params/string_source.h"

namespace ui {
class Module;
}

// The module must outlive the source.
StringSource ModuleStrings(const ui::Module& module);
