// orvres_loader.cpp - binding liborvres.so by full path and table look-ups.
#include "resources/orvres_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace orvres {

std::string ExecutableDirectory() {
    std::string buf(256, '\0');
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) return {};
        if (static_cast<size_t>(n) < buf.size()) {
            buf.resize(static_cast<size_t>(n));
            break;
        }
        buf.resize(buf.size() * 2);  // the link may be cut; try a larger buffer
    }
    size_t slash = buf.rfind('/');
    if (slash == std::string::npos) return {};
    buf.resize(slash == 0 ? 1 : slash);
    return buf;
}

Library::Library(Library &&other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)),
      module_(std::exchange(other.module_, nullptr)),
      path_(std::move(other.path_)),
      error_(std::move(other.error_)) {}

Library &Library::operator=(Library &&other) noexcept {
    if (this != &other) {
        if (handle_) dlclose(handle_);
        handle_ = std::exchange(other.handle_, nullptr);
        module_ = std::exchange(other.module_, nullptr);
        path_ = std::move(other.path_);
        error_ = std::move(other.error_);
    }
    return *this;
}

Library::~Library() {
    if (handle_) dlclose(handle_);
}

Library Library::OpenBesideExecutable(std::string_view file_name) {
    std::string dir = ExecutableDirectory();
    if (dir.empty()) {
        Library lib;
        lib.path_ = std::string(file_name);
        lib.error_ = std::string("cannot read /proc/self/exe: ") + std::strerror(errno);
        return lib;
    }
    return OpenPath((dir == "/" ? dir : dir + "/") + std::string(file_name));
}

namespace {

// dlerror() usually begins with the path; the diagnostic names it already.
std::string LoaderReason(const std::string &path) {
    const char *e = dlerror();
    std::string why = e ? e : "unknown reason";
    if (why.rfind(path + ": ", 0) == 0) why.erase(0, path.size() + 2);
    return why;
}

}  // namespace

Library Library::OpenPath(const std::string &path) {
    Library lib;
    lib.path_ = path;
    if (path.empty() || path[0] != '/') {
        // A bare name would make dlopen search the library path.
        lib.error_ = "not an absolute path";
        return lib;
    }
    dlerror();
    void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        lib.error_ = LoaderReason(path);
        return lib;
    }
    using Entry = const OrvresModule *(*)();
    auto entry = reinterpret_cast<Entry>(dlsym(handle, "orvres_module"));
    if (!entry) {
        lib.error_ = LoaderReason(path);
        dlclose(handle);
        return lib;
    }
    const OrvresModule *module = entry();
    std::string why = CheckModule(module);
    if (!why.empty()) {
        lib.error_ = why;
        dlclose(handle);
        return lib;
    }
    lib.handle_ = handle;
    lib.module_ = module;
    return lib;
}

std::string Library::Diagnostic() const {
    if (ok()) return {};
    return "cannot load " + path_ + ": " + error_;
}

std::string CheckModule(const OrvresModule *module) {
    if (!module) return "the library gives no table of contents";
    if (module->abi_version != ORVRES_ABI_VERSION)
        return "resource ABI version " + std::to_string(module->abi_version) + ", this program reads version " +
               std::to_string(ORVRES_ABI_VERSION);
    auto bad = [](int count, const void *array) { return count < 0 || (count > 0 && !array); };
    if (bad(module->string_count, module->strings) || bad(module->menu_count, module->menus) ||
        bad(module->dialog_count, module->dialogs) || bad(module->bitmap_count, module->bitmaps))
        return "the table of contents is damaged";
    return {};
}

namespace {

template <class T>
const T *FindById(const T *first, int count, int id) {
    if (!first || count <= 0) return nullptr;
    const T *last = first + count;
    const T *it = std::lower_bound(first, last, id, [](const T &e, int v) { return e.id < v; });
    return it != last && it->id == id ? it : nullptr;
}

bool SameNameIgnoringCase(std::string_view a, const char *b) {
    size_t i = 0;
    for (; i < a.size(); ++i) {
        if (b[i] == '\0') return false;
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return b[i] == '\0';
}

}  // namespace

const OrvresString *FindString(const OrvresModule &m, int id) { return FindById(m.strings, m.string_count, id); }
const OrvresMenu *FindMenu(const OrvresModule &m, int id) { return FindById(m.menus, m.menu_count, id); }
const OrvresDialog *FindDialog(const OrvresModule &m, int id) { return FindById(m.dialogs, m.dialog_count, id); }

const OrvresBitmap *FindBitmap(const OrvresModule &m, std::string_view name) {
    for (int i = 0; i < m.bitmap_count; ++i)
        if (m.bitmaps[i].name && SameNameIgnoringCase(name, m.bitmaps[i].name)) return &m.bitmaps[i];
    return nullptr;
}

const OrvresControl *FindControl(const OrvresDialog &d, int id) {
    // Controls stand in tab order, not by id.
    for (int i = 0; i < d.control_count; ++i)
        if (d.controls[i].id == id) return &d.controls[i];
    return nullptr;
}

}  // namespace orvres
