// records.h - the document records: one document at a time, in fixed-size globals.
//
// Texts are NUL-terminated byte fields in code page 936 (GBK); a field's size
// counts the NUL. Every record is zero at program start unless a start value
// is given; ResetDocumentRecords() puts them all back to that state (tests do
// so before each case).
#pragma once

#include <cstdint>

#include "document/function_blocks.h"

// The drive's highest frequency, 650.00 Hz, in its unit of 0.01 Hz: the top
// of every frequency field, limit and parameter range.
inline constexpr int kMaxFrequency = 65000;

// ---- the ladder document -------------------------------------------------

inline constexpr int kProgramLines = 40;
inline constexpr int kCellsPerLine = 12;
inline constexpr int kLadderCellCount = 481;  // cells 1..481; 481 is a spare
inline constexpr int kDisplayRows = 160;
inline constexpr int kMaxCommentRows = 120;
inline constexpr int kCommentTextsPerRow = 4;
inline constexpr int kCommentTextSize = 52;  // 51 characters and the NUL
inline constexpr int kDeviceLabelCount = 54;
inline constexpr int kDeviceLabelSize = 13;  // 12 characters and the NUL
inline constexpr int kProgramEndOffset = 432;

// Coil modes of cell k = 9 of a program line.
inline constexpr uint8_t kCoilPlain = 3;
inline constexpr uint8_t kCoilSet = 0xEF;
inline constexpr uint8_t kCoilReset = 0xF5;
inline constexpr uint8_t kCoilToggle = 'P';
// A link cell holding this value joins its junction to the line above.
inline constexpr uint8_t kLinkUp = 3;

struct LadderProgramRecord {
    // 1-based: program line L (0..39) is cells 1 + 12*L + k, k = 0..11.
    // Index 0 is not part of the document, nor is the room after cell 481:
    // it stays 0, so the line after line 39 reads as empty and unlinked.
    uint8_t LadderCells[kLadderCellCount + 1 + kCellsPerLine];
    uint8_t LadderLinkFlags[kLadderCellCount + 1 + kCellsPerLine];
    uint8_t RowIsComment[kDisplayRows];
    char CommentTexts[kDisplayRows][kCommentTextsPerRow][kCommentTextSize];
    int CommentLineCount;
    int ProgramEndOffset;
    // I1-I7, Q1-Q2, T1-T8, C1-C4, G1-G4, M1-MF, H1-H6, F1-F8.
    char DeviceLabelTable[kDeviceLabelCount][kDeviceLabelSize];
};
extern LadderProgramRecord Ladder;

// Cell k (0..11) of program line `line` (0..39).
inline uint8_t& LineCell(int line, int k) { return Ladder.LadderCells[1 + kCellsPerLine * line + k]; }
inline uint8_t& LineLink(int line, int k) { return Ladder.LadderLinkFlags[1 + kCellsPerLine * line + k]; }

// The numbers 1..n that a device letter (upper case) has in the ladder and the
// block records: I 7, Q 2, M 15 (1-9, A-F), T 8, C 4, G 4, H 6, F 8; 0 for a
// letter that names no device.
constexpr int DeviceNumberCount(char letter) {
    switch (letter) {
        case 'I': return 7;
        case 'Q': return 2;
        case 'M': return 15;
        case 'T': return 8;
        case 'C': return 4;
        case 'G': return 4;
        case 'H': return 6;
        case 'F': return 8;
        default: return 0;
    }
}

// The value of a device number digit: '0'-'9' are 0-9, 'A'-'F' 10-15, any
// other character 0.
constexpr int HexDigitValue(uint8_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}
constexpr int HexDigitValue(char c) { return HexDigitValue(static_cast<uint8_t>(c)); }

// First index of each device kind in DeviceLabelTable.
enum DeviceLabelBase : int {
    kLabelI = 0, kLabelQ = 7, kLabelT = 9, kLabelC = 17, kLabelG = 21,
    kLabelM = 25, kLabelH = 40, kLabelF = 46
};
// The label of a device (letter in either case, number character) in
// DeviceLabelTable; nullptr for D, for a letter without labels and for a
// number outside the letter's range.
const char* DeviceLabel(uint8_t letter, uint8_t number);

// ---- the parameter set ---------------------------------------------------

inline constexpr int kParamGroups = 16;
inline constexpr int kParamsPerGroup = 30;
inline constexpr int kParamCount = 156;
inline constexpr int kParamSlots = 180;
inline constexpr int kListedRows = 160;  // rows of the parameter view and its listing
inline constexpr int kStationCount = 255;  // station numbers 0..254
inline constexpr int kStationDescSize = 65;  // 64 characters and the NUL

struct ParameterRecord {
    char Description[60];
    char CodeText[8];   // " 3-07" for groups 0..9, "12-04" for 10..15
    char RangeText[20];
    char DefaultText[10];
    int32_t DefaultValue;
    int32_t Value;      // value set 1: the set value of a parameter document
    int32_t Value2;     // value set 2
    int32_t Value3;     // value set 3
};

struct ParameterSlot {
    uint8_t Flag;   // parameter document: listed; comparison: differs
    uint8_t Group;  // 0x80 | group
    uint8_t Index;  // 0x80 | index
};
static_assert(sizeof(ParameterSlot) == 3, "a slot is three bytes in the files");

// Parameters per group, 156 in all; parameter i of group g has the code 100*g + i.
inline constexpr int ParameterGroupSizes[kParamGroups] = {9, 8, 9, 30, 7, 12, 9, 6, 6, 16, 10, 8, 9, 5, 5, 7};

// The code (100 * group + index) a slot names, or -1 when its group or index
// lies outside the parameter set (a damaged file can bring any byte).
int SlotCode(const ParameterSlot& slot);
// The standard list: slots 0-155 name the parameters in code order with the
// flag 1, slots 156-179 are zero.
void SetStandardParameterList();

inline constexpr int kValueSetBytes = kParamGroups * 90;  // 3 bytes a parameter

struct ParameterSetRecord {
    ParameterRecord ParameterTable[kParamGroups][kParamsPerGroup];
    ParameterSlot ParameterList[kParamSlots];
    int SelectedParamCount;
    char StationDescriptions[kStationCount][kStationDescSize];
    // Staging of the three value sets between ParameterTable and the files:
    // parameter (g, n) at byte 90*g + 3*n.
    uint8_t ParameterValueSets[3][kValueSetBytes];
    ParameterSlot CompareFileLists[2][kParamSlots];
};
extern ParameterSetRecord Params;

// The three-byte value coding of the parameter and comparison files: byte 0
// the ten-thousands digit (bits 0-3) and a sign (bit 4), bytes 1-2 four packed
// BCD digits. Packing takes the low five decimal digits and never sets the sign.
void PackParamValue(uint8_t out[3], int32_t value);
int32_t UnpackParamValue(const uint8_t in[3]);

// ---- the comparison ------------------------------------------------------

enum CompareKindValue : int {
    kCompareNone = 0, kCompareDriveDefault = 1, kCompareFileFile = 2, kCompareFileDefault = 3
};

struct ComparisonRecord {
    int CompareKind;
    uint8_t ValueSetPresent[3];
    char CompareSetNames[3][80];
    char CompareSetDirs[3][300];
    int CompareModelCode;  // the model of a file-against-defaults comparison
};
extern ComparisonRecord Comparison;

// ---- the title block -----------------------------------------------------

struct TitleBlockRecord {
    char Title[27];
    char Company[21];
    char Author[25];
    char Version[11];
    char Date[11];
    char Comment1[51];
    char Comment2[51];
    char Comment3[51];
};
extern TitleBlockRecord TitleBlock;

// ---- the recent-file lists -----------------------------------------------

inline constexpr int kRecentFiles = 4;

// Entry 0 is the most recent; entries are filled from the top.
struct RecentFileListRecord {
    char RecentFileNames[kRecentFiles][80];  // file names with extension
    char RecentFileDirs[kRecentFiles][300];  // directories without a trailing separator
};
extern RecentFileListRecord RecentFileList;

// ---- the document state --------------------------------------------------

inline constexpr int kDefaultModelCode = 1205;  // ORV-2P5

struct DocumentStateRecord {
    uint8_t DocOpen;
    uint8_t DocIsLadder;   // also selects the view
    uint8_t DocIsCompare;
    uint8_t DocModified;
    uint8_t DocUntitled;   // no file of its own yet
    uint8_t KeepDocumentData;  // just loaded: the editor's reset keeps the records
    uint8_t SaveDone;      // the last save wrote the file
    int ModelCode;
    uint8_t FiftyHz;       // never saved
    uint8_t LargeFontFlag;
    char DocFileName[80];
    char DocBaseName[80];
    char DocDirectory[300];  // without a trailing separator
    char DocPath[500];
    char OpenFileName[300];
    char OpenBaseName[300];
    char OpenDirectory[300];
    char OpenPath[300];
    uint8_t NewForLoad;
    uint8_t ModelChosen;
    uint8_t PreviewFromPrint;
};
extern DocumentStateRecord DocumentState;

// ---- the editor frame values ---------------------------------------------

struct EditorFrameRecord {
    int ScreenWidth;   // at least 800
    int ScreenHeight;
    int LadderRowsPerPage;
    int ParamRowsPerPage;
    int LadderXOffset;
    int ToolYOffset;
    uint8_t EditorCreated;
};
extern EditorFrameRecord EditorFrame;

// Every record above back to its program-start value.
void ResetDocumentRecords();

// The text the model field shows for ModelCode: " ORV-2P5", " ORV-201" ...,
// " xxx-xxx" for a code outside the model table.
const char* ModelNameText(int modelCode);
