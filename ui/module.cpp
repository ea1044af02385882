// module.cpp - resource modules over the resource library's loader.
#include "ui/module.h"

#include "text/gbk.h"
#include "ui/cp936.h"

namespace ui {

std::string Module::ExecutableDirectory() { return orvres::ExecutableDirectory(); }

// A table that CheckModule rejects is not adopted: table_ stays null, so IsLoaded is false and
// each lookup reports a miss. An accepted table is held by pointer, not copied, so it must outlive
// the module.
Module::Module(const OrvresModule* table, const char* name) : path_(name ? name : "") {
    std::string why = orvres::CheckModule(table);
    if (why.empty()) table_ = table;
    else error_ = "cannot use " + path_ + ": " + why;
}

// A null file name selects the default library. path_ is filled even when loading fails, because
// the error text names it.
Module::Module(const char* fileName)
    : library_(orvres::Library::OpenBesideExecutable(fileName ? fileName : orvres::kLibraryFileName)) {
    path_ = library_.path();
    table_ = library_.module();
    if (!table_) error_ = "cannot load the resource library " + path_ + ": " + library_.error();
}

Module::~Module() = default;

const char* Module::Utf8String(int id) const {
    const OrvresString* s = table_ ? orvres::FindString(*table_, id) : nullptr;
    return s ? s->text : nullptr;
}

// A missing id and an empty string both come back as ""; only Utf8String, with its nullptr, tells
// them apart.
std::string Module::LoadString(int id) const {
    const char* s = Utf8String(id);
    return s ? Utf8ToCp936(s) : std::string();
}

int Module::LoadString(int id, char* buffer, int size) const {
    // Must precede the cast below, which would turn a negative size into a huge one.
    if (!buffer || size <= 0) return 0;
    return static_cast<int>(CopyGbkToBuffer(LoadString(id), buffer, static_cast<std::size_t>(size)));
}

const OrvresMenu* Module::FindMenu(int id) const { return table_ ? orvres::FindMenu(*table_, id) : nullptr; }

const OrvresDialog* Module::FindDialog(int id) const { return table_ ? orvres::FindDialog(*table_, id) : nullptr; }

const OrvresBitmap* Module::FindBitmap(std::string_view name) const {
    return table_ ? orvres::FindBitmap(*table_, name) : nullptr;
}

const OrvresBitmap* Module::FindBitmap(int id) const { return FindBitmap(std::to_string(id)); }

}  // namespace ui
