// recent_files.h - the recent-file lists lastfile.cpu (names) and
// lastfile.dir (directories): reading, the update on a save, and the
// File-menu items they give.
//
// Line i of both files is entry i of RecentFileList, most recent first. The
// files come from earlier runs or another program, so a line is taken only
// when it is text that fits its record: a line too long for it, or holding a
// control byte or a broken code page 936 character, leaves that entry empty.
// No window work here: the frame inserts the items.
#pragma once

#include <string>
#include <vector>

inline constexpr char kRecentNamesFile[] = "lastfile.cpu";
inline constexpr char kRecentDirsFile[] = "lastfile.dir";

// Command ids of the recent-file items (entries 0 to 3) and their separator.
inline constexpr int kFirstRecentMenuId = 890;
inline constexpr int kRecentSeparatorId = 894;
inline constexpr int kExitMenuId = 108;

// Where the two lists live: $XDG_CONFIG_HOME/cvorven, or ~/.config/cvorven
// when that is unset or not absolute, as Linux programs keep their settings
// (never the current directory, which may be a source tree or a shared
// folder). The folder is made when missing; a folder that cannot be made is
// still named, and the lists then read as missing.
std::string RecentListDirectory();

struct RecentMenuItem {
    int id;
    std::string text;  // code page 936: "&n. directory/name"
};

// Fills RecentFileList from the two files in `directory` and returns one item
// for each non-empty name, ids from 890 in list order. When lastfile.cpu
// cannot be opened, both files are created anew with four empty lines (a file
// that cannot be created is left alone) and no item is returned.
std::vector<RecentMenuItem> ReadRecentFileLists(const std::string& directory);

// Reads the two lists from `directory` into RecentFileList, with the line
// rules above, and closes their holes: entries with a name move up in order,
// each with its own directory, so item n always loads the entry it shows.
// False when lastfile.cpu cannot be opened (the lists are then empty).
bool ReadRecentLists(const std::string& directory);
// Puts the document `name` in `dir` at the top of RecentFileList: an entry of
// the same name and directory (case matters) moves up, else every entry moves
// down and the last one is dropped. A name or directory that is no list text
// (IsRecentListText: too long, a control byte such as a line feed, a broken
// code page 936 character) is left out and the list stays as it was: written,
// it would split or spoil the lines of every entry after it.
void MoveRecentToFront(const char* name, const char* dir);
// Writes both lists to `directory`, four CR LF lines each, every file whole
// or not at all; false when either could not be written.
bool WriteRecentLists(const std::string& directory);
// The File-menu text of entry n (0..3): "&1. dir/name" at start-up, "&1
// dir/name" (no dot) after a save. An "&" of the path is doubled so that it
// shows as itself and is no mnemonic.
std::string RecentItemText(int entry, bool dot);

// Whether `line` (without its line end) is text that fits a record of
// `recordSize` bytes with its terminator.
bool IsRecentListText(const std::string& line, std::size_t recordSize);
