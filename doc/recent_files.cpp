// recent_files.cpp - the recent-file lists read at start-up.
#include "doc/recent_files.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "doc/records.h"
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

std::vector<RecentMenuItem> ReadRecentFileLists(const std::string& directory) {
    std::memset(&RecentFileList, 0, sizeof RecentFileList);
    bool invalid[kRecentFiles] = {};
    {
        File dirs = OpenIn(directory, kRecentDirsFile, "rb");
        ReadList(dirs.get(), RecentFileList.RecentFileDirs[0], sizeof RecentFileList.RecentFileDirs[0], invalid);
    }
    File names = OpenIn(directory, kRecentNamesFile, "rb");
    if (!names) {
        std::memset(&RecentFileList, 0, sizeof RecentFileList);
        CreateEmptyList(directory, kRecentDirsFile);
        CreateEmptyList(directory, kRecentNamesFile);
        return {};
    }
    ReadList(names.get(), RecentFileList.RecentFileNames[0], sizeof RecentFileList.RecentFileNames[0], invalid);

    std::vector<RecentMenuItem> items;
    for (int n = 0; n < kRecentFiles; ++n) {
        if (invalid[n]) {  // half an entry names no file
            RecentFileList.RecentFileNames[n][0] = '\0';
            RecentFileList.RecentFileDirs[n][0] = '\0';
        }
        if (RecentFileList.RecentFileNames[n][0] == '\0') continue;
        std::string text = "&" + std::to_string(n + 1) + ". ";
        text += RecentFileList.RecentFileDirs[n];
        text += "/";
        text += RecentFileList.RecentFileNames[n];
        items.push_back({kFirstRecentMenuId + static_cast<int>(items.size()), std::move(text)});
    }
    return items;
}
