// orvres_loader.h - binds the resource library liborvres.so from the folder
// of the running program and finds entries in a module's tables. No Qt.
#pragma once

#include "resources/orvres.h"

#include <string>
#include <string_view>

namespace orvres {

// The library's file name; it is looked for beside the running executable
// only, never in the working directory or along a search path.
inline constexpr const char kLibraryFileName[] = "liborvres.so";

// The folder of the running executable (from /proc/self/exe), without a
// trailing slash; empty when it cannot be read.
std::string ExecutableDirectory();

// A loaded resource library. The module's tables stay valid while the
// Library object lives; it unloads the file when destroyed.
class Library {
public:
    Library() = default;
    Library(Library &&other) noexcept;
    Library &operator=(Library &&other) noexcept;
    Library(const Library &) = delete;
    Library &operator=(const Library &) = delete;
    ~Library();

    // Binds `file_name` from the folder of the running executable.
    static Library OpenBesideExecutable(std::string_view file_name = kLibraryFileName);
    // Binds the library at an absolute path.
    static Library OpenPath(const std::string &path);

    bool ok() const { return module_ != nullptr; }
    const OrvresModule *module() const { return module_; }
    // The file it looked for (also on failure).
    const std::string &path() const { return path_; }
    // Why it failed: the loader's reason or the version mismatch; empty on success.
    const std::string &error() const { return error_; }
    // One line for the user: "cannot load <path>: <reason>".
    std::string Diagnostic() const;

private:
    void *handle_ = nullptr;
    const OrvresModule *module_ = nullptr;
    std::string path_;
    std::string error_;
};

// Checks that a module's table of contents is one this program can read:
// the ABI version matches and every non-empty table has its array. Returns
// the reason when it is not, else an empty string.
std::string CheckModule(const OrvresModule *module);

// Look-ups; each returns nullptr when the module holds no such entry. Ids
// are searched in the ascending tables; bitmap names match without regard
// to the case of ASCII letters.
const OrvresString *FindString(const OrvresModule &module, int id);
const OrvresMenu *FindMenu(const OrvresModule &module, int id);
const OrvresDialog *FindDialog(const OrvresModule &module, int id);
const OrvresBitmap *FindBitmap(const OrvresModule &module, std::string_view name);
const OrvresControl *FindControl(const OrvresDialog &dialog, int id);

}  // namespace orvres
