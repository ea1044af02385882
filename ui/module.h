// module.h - a resource module: the resource library liborvres.so, bound by
// its file name in the executable's own directory (never the working
// directory or a search path), or a table of the same form held in memory,
// such as the program's own resources.
#pragma once

#include "resources/orvres.h"
#include "resources/orvres_loader.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

class Module {
public:
    // Binds the library `fileName` next to the executable. Check IsLoaded;
    // ErrorText is the one line for the user: "cannot load the resource
    // library PATH: reason".
    explicit Module(const char* fileName = orvres::kLibraryFileName);
    // A module over a table in memory; `name` only labels messages.
    Module(const OrvresModule* table, const char* name);
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    bool IsLoaded() const { return table_ != nullptr; }
    const std::string& Path() const { return path_; }
    const std::string& ErrorText() const { return error_; }  // empty when loaded

    // String `id` in code page 936 into buffer[size], cut at a character
    // boundary and terminated; an id the table lacks gives "". Returns the
    // bytes copied, without the terminator.
    int LoadString(int id, char* buffer, int size) const;
    std::string LoadString(int id) const;      // the whole text, code page 936
    const char* Utf8String(int id) const;      // nullptr when missing

    const OrvresMenu* FindMenu(int id) const;
    const OrvresDialog* FindDialog(int id) const;
    // By name without regard to case; numeric ids are the names of their
    // decimal digits ("288").
    const OrvresBitmap* FindBitmap(std::string_view name) const;
    const OrvresBitmap* FindBitmap(int id) const;
    const OrvresModule* Table() const { return table_; }

    // The directory of the running executable, without a trailing slash.
    static std::string ExecutableDirectory();

private:
    orvres::Library library_;
    const OrvresModule* table_ = nullptr;
    std::string path_;
    std::string error_;
};

}  // namespace ui
