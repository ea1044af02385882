// file_dialog.h - the file open and save dialogs. Filters come as the
// program writes them: "description|pattern|description|pattern", patterns
// separated by ';' ("*.orv;*.cmp").
#pragma once

#include <string>
#include <vector>

namespace ui {

class Window;

inline constexpr unsigned OFN_OVERWRITEPROMPT = 0x0002;
inline constexpr unsigned OFN_HIDEREADONLY = 0x0004;
inline constexpr unsigned OFN_PATHMUSTEXIST = 0x0800;
inline constexpr unsigned OFN_FILEMUSTEXIST = 0x1000;

struct FileDialogData {
    std::string filter;       // code page 936, "desc|pattern|..."
    std::string title;        // code page 936
    std::string defaultExt;   // added to a typed name without an extension; "*" or "" adds nothing
    std::string initialDir;   // file-system encoding; "" for the working directory
    unsigned flags = 0;       // OFN_ bits
    // Out: the chosen file in the file-system's encoding (what the system's
    // file calls take) and as code page 936 text (what the records hold).
    // pathCp936 is empty when the path holds a character code page 936 lacks.
    std::string path;
    std::string pathCp936;
    int filterIndex = 1;      // 1-based, in and out
    int error = 0;            // a failure of the dialog itself; 0 for a plain cancel
};

// True when a file was chosen. An open dialog with OFN_FILEMUSTEXIST offers
// existing files only; a save dialog asks before overwriting with
// OFN_OVERWRITEPROMPT and always accepts a new name.
bool OpenFileDialog(Window* parent, FileDialogData& data);
bool SaveFileDialog(Window* parent, FileDialogData& data);

// The dialog's filter list made of a program filter: "desc (pat pat)" for each
// pair, UTF-8; a description without its pattern is left out.
std::vector<std::string> NameFilters(const std::string& cp936Filter);

}  // namespace ui
