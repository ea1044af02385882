// compare_dialogs.h - the file choice of the two file comparisons: CompTwoFile
// (dialog 48, file against file) and CompFileDef (dialog 49, up to three
// files against the defaults of a chosen model and mains frequency). Only a
// file taken through a browse button counts; the dialogs hand the choice
// back in their fields and change no record, so a command may still stop
// after OK with nothing changed.
#pragma once

#include <cstdint>

#include "ui/dialog.h"

inline constexpr int kCompareTwoFilesDialogId = 48;
inline constexpr int kCompareFileDefaultsDialogId = 49;
// Edits and browse buttons of files 1 to 3.
inline constexpr int kCompareFileEdits[3] = {101, 104, 106};
inline constexpr int kCompareBrowseButtons[3] = {103, 105, 107};
inline constexpr int kCompareModelCombo = 109;
inline constexpr int kCompareFrequencyCombo = 112;

inline constexpr int kCompareNameSize = 80;  // CompareSetNames
inline constexpr int kCompareDirSize = 300;  // CompareSetDirs

struct CompareFileChoice {
    uint8_t Chosen = 0;
    char Name[kCompareNameSize] = {};  // the file's name, the last path component
    char Dir[kCompareDirSize] = {};    // everything before the last "/"
};

// Splits a chosen path (code page 936) into name and directory. False, with
// `file` untouched, when the path has no name after its last "/" or a part
// does not fit its field: nothing is cut, since a cut name opens another file.
bool SplitComparePath(const char* path, CompareFileChoice& file);

// What both dialogs share: `count` files, each chosen through its browse button.
class CompareFilesDialog : public ui::Dialog {
public:
    CompareFilesDialog(ui::Window* parent, int resId, int count, const ui::Module& module);

    void SetupWindow() override;
    // The file dialog for file `k` (0-based): filter 1043, title 1007,
    // existing .orv files. A path that cannot be taken shows 1010 / 1011 and
    // leaves the file not chosen.
    void Browse(int k);
    void CmBrowse1() { Browse(0); }
    void CmBrowse2() { Browse(1); }
    void CmBrowse3() { Browse(2); }

    CompareFileChoice Files[3];
    const int FileCount;

    UI_DECLARE_RESPONSE_TABLE();
};

class CompTwoFile : public CompareFilesDialog {
public:
    CompTwoFile(ui::Window* parent, int resId, const ui::Module& module);
    // Ends with IDOK only when both files are chosen.
    void CmOk() override;

    UI_DECLARE_RESPONSE_TABLE();
};

class CompFileDef : public CompareFilesDialog {
public:
    CompFileDef(ui::Window* parent, int resId, const ui::Module& module);
    // Also fills the model list (selecting ModelCode's model) and the
    // frequency list (by FiftyHzFlag, which the caller presets).
    void SetupWindow() override;
    // Ends with IDOK only when at least one file is chosen; ModelCode and
    // FiftyHzFlag then hold the choice.
    void CmOk() override;

    int ModelIndex = 0;
    int FrequencyIndex = 1;  // 0 "50 Hz", 1 "60 Hz"
    int ModelCode = 0;
    uint8_t FiftyHzFlag = 0;

private:
    void EvModelChange();
    void EvFrequencyChange();

    UI_DECLARE_RESPONSE_TABLE();
};
