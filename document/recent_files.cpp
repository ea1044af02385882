// recent_files.cpp - the recent-file lists: reading, the move to the top on
// a save, writing.
#include "document/recent_files.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "document/records.h"
#include "document/safe_write.h"
#include "text/gbk.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenIn(const std::string& directory, const char* name, const char* mode) {
    return File(std::fopen((directory + "/" + name).c_str(), mode));
}

// The next line of `f` without its line end (a line feed, with any carriage
// returns before it). Keeps at most `keep` bytes; `tooLong` tells whether
// there were more. False at the end of the file when nothing was read.
bool NextLine(std::FILE* f, std::size_t keep, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    std::size_t length = 0;
    int c;
    bool any = false;
    while ((c = std::getc(f)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (length++ < keep) line.push_back(static_cast<char>(c));
        else tooLong = true;
    }
    while (!line.empty() && line.back() == '\r') line.pop_back();
    return any;
}

// Reads up to four lines into the fields of one list (field n at
// first + n * size); an invalid line leaves its field empty and marks the entry.
void ReadList(std::FILE* f, char* first, std::size_t size, bool invalid[kRecentFiles]) {
    std::string line;
    bool tooLong = false;
    for (int n = 0; n < kRecentFiles; ++n) {
        char* field = first + n * size;
        field[0] = '\0';
        // Room for the carriage returns of a line end; the text itself is checked below.
        if (!f || !NextLine(f, size + 2, line, tooLong)) continue;
        if (tooLong || !IsRecentListText(line, size)) {
            invalid[n] = true;
            continue;
        }
        std::memcpy(field, line.data(), line.size());
        field[line.size()] = '\0';
    }
}

void CreateEmptyList(const std::string& directory, const char* name) {
    if (File f = OpenIn(directory, name, "wb")) std::fputs("\r\n\r\n\r\n\r\n", f.get());
}

}  // namespace

std::string RecentListDirectory() {
    std::string base;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* pw = ::getpwuid(::getuid());
            home = pw ? pw->pw_dir : "";
        }
        base = std::string(home) + "/.config";
    }
    const std::string dir = base + "/cvorven";
    // Each missing level in turn; the settings are the user's own.
    for (std::size_t slash = dir.find('/', 1); slash != std::string::npos; slash = dir.find('/', slash + 1))
        (void)::mkdir(dir.substr(0, slash).c_str(), 0700);
    (void)::mkdir(dir.c_str(), 0700);
    return dir;
}

bool IsRecentListText(const std::string& line, std::size_t recordSize) {
    if (line.size() + 1 > recordSize) return false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x20 || c == 0x7F || c == 0xFF) return false;
        if (IsGbkLeadByte(c)) {  // a double-byte character: its second byte follows
            if (++i == line.size()) return false;
            if (!IsGbkTrailByte(static_cast<unsigned char>(line[i]))) return false;
        }
    }
    return true;
}

bool ReadRecentLists(const std::string& directory) {
    std::memset(&RecentFileList, 0, sizeof RecentFileList);
    bool invalid[kRecentFiles] = {};
    {
        File dirs = OpenIn(directory, kRecentDirsFile, "rb");
        ReadList(dirs.get(), RecentFileList.RecentFileDirs[0], sizeof RecentFileList.RecentFileDirs[0], invalid);
    }
    File names = OpenIn(directory, kRecentNamesFile, "rb");
    if (!names) {
        std::memset(&RecentFileList, 0, sizeof RecentFileList);
        return false;
    }
    ReadList(names.get(), RecentFileList.RecentFileNames[0], sizeof RecentFileList.RecentFileNames[0], invalid);

    RecentFileListRecord compact{};
    int kept = 0;
    for (int n = 0; n < kRecentFiles; ++n) {
        // Half an entry names no file, and a directory without a name is none.
        if (invalid[n] || RecentFileList.RecentFileNames[n][0] == '\0') continue;
        std::memcpy(compact.RecentFileNames[kept], RecentFileList.RecentFileNames[n], sizeof compact.RecentFileNames[0]);
        std::memcpy(compact.RecentFileDirs[kept], RecentFileList.RecentFileDirs[n], sizeof compact.RecentFileDirs[0]);
        ++kept;
    }
    RecentFileList = compact;
    return true;
}

std::vector<RecentMenuItem> ReadRecentFileLists(const std::string& directory) {
    if (!ReadRecentLists(directory)) {
        CreateEmptyList(directory, kRecentDirsFile);
        CreateEmptyList(directory, kRecentNamesFile);
        return {};
    }
    std::vector<RecentMenuItem> items;
    for (int n = 0; n < kRecentFiles && RecentFileList.RecentFileNames[n][0] != '\0'; ++n)
        items.push_back({kFirstRecentMenuId + n, RecentItemText(n, true)});
    return items;
}

void MoveRecentToFront(const char* name, const char* dir) {
    auto& names = RecentFileList.RecentFileNames;
    auto& dirs = RecentFileList.RecentFileDirs;
    if (!IsRecentListText(name, sizeof names[0]) || !IsRecentListText(dir, sizeof dirs[0])) return;
    int found = kRecentFiles - 1;  // not found: the last entry makes room
    for (int i = 0; i < kRecentFiles; ++i) {
        if (std::strcmp(names[i], name) == 0 && std::strcmp(dirs[i], dir) == 0) {
            found = i;
            break;
        }
    }
    for (int i = found; i > 0; --i) {
        std::memcpy(names[i], names[i - 1], sizeof names[i]);
        std::memcpy(dirs[i], dirs[i - 1], sizeof dirs[i]);
    }
    CopyGbkText(names[0], name);
    CopyGbkText(dirs[0], dir);
}

bool WriteRecentLists(const std::string& directory) {
    std::string names, dirs;
    for (int n = 0; n < kRecentFiles; ++n) {
        names += FieldText(RecentFileList.RecentFileNames[n]);
        names += "\r\n";
        dirs += FieldText(RecentFileList.RecentFileDirs[n]);
        dirs += "\r\n";
    }
    const bool namesOk = ReplaceFileAtomically(directory + "/" + kRecentNamesFile, names);
    const bool dirsOk = ReplaceFileAtomically(directory + "/" + kRecentDirsFile, dirs);
    return namesOk && dirsOk;
}

std::string RecentItemText(int entry, bool dot) {
    std::string text = "&" + std::to_string(entry + 1) + (dot ? ". " : " ");
    const std::string path = std::string(FieldText(RecentFileList.RecentFileDirs[entry])) + "/" +
                             std::string(FieldText(RecentFileList.RecentFileNames[entry]));
    for (char c : path) {
        if (c == '&') text += '&';
        text += c;
    }
    return text;
}
