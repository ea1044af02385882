// document_file.h - the three document files: the ladder file *.plc, the
// parameter file *.orv and the comparison file *.cmp.
//
// These functions read and write the document records and do no window work:
// each reports its outcome, and the document commands show the message box
// it names. A load reads the whole file into a staged copy of the records and
// checks all of it first; a file that fails the check changes nothing. A save
// replaces the file as a whole or leaves the old one as it was.
//
// On disk every text line ends in the bytes 13 13 10, as the drive maker's own
// program writes them; reading accepts 13 13 10, 13 10 and a lone 10.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "document/function_blocks.h"
#include "document/records.h"
#include "document/safe_write.h"

enum class DocumentKind { Ladder, Parameters, Comparison };

inline constexpr int kHeaderSize = 14;
inline constexpr char kLadderHeader[] = " ORVENVer:1.00";
inline constexpr char kParameterHeader[] = "VORVENVer:1.70";
inline constexpr char kCompareHeader[] = "MORVENVer:1.70";
inline constexpr int kCurrentParamVersion = 170;
// The parameter view, the print and the preview list at most this many rows.

struct DocumentFileResult {
    bool ok = false;
    // The message box to show, 0 for none. A refused load or a failed save
    // names its error; a load of an old parameter file names the notice 1033
    // with caption 1003 (information icon), shown once.
    int messageId = 0;
    int captionId = 0;
    DocumentKind kind = DocumentKind::Ladder;  // what a loaded file held
    bool converted = false;  // an old parameter file was converted: the document is modified
};

// ---- loading -------------------------------------------------------------

// The records a load fills, apart from the live ones until the file checked out.
struct StagedDocument {
    DocumentKind kind = DocumentKind::Ladder;
    int version = 0;  // of the header: 100 for 1.00, 170 for 1.70
    bool converted = false;
    int modelCode = 0;
    LadderProgramRecord ladder;
    FunctionBlockTablesRecord blocks;
    ParameterSetRecord params;
    ComparisonRecord comparison;
    TitleBlockRecord title;
};
// A staging copy of the live records (an old parameter file leaves the list
// slots it does not reach as they were).
std::unique_ptr<StagedDocument> StageCurrentRecords();

// Recognises and checks a whole file image and fills `staged`; nothing live changes.
DocumentFileResult ParseDocument(std::string_view bytes, StagedDocument& staged);
// The same for a file: opened read-only; one that cannot be read gives 1010.
DocumentFileResult ReadDocumentFile(const char* path, StagedDocument& staged);
// Makes a checked file the current document: stores what its kind holds,
// sets DocIsLadder and DocIsCompare by its kind, KeepDocumentData, DocModified
// (1 only for a converted old file) and clears OnlineEdit. The names, the
// print range, the view and the editor are the caller's.
void CommitDocument(const StagedDocument& staged);
// ReadDocumentFile, then CommitDocument when it succeeded.
DocumentFileResult LoadDocumentFile(const char* path);

// ---- saving --------------------------------------------------------------

// The current document as its file: ladder when DocIsLadder is set, else the
// comparison file when DocIsCompare is set, else the parameter file. The two
// parameter forms first stage the three value sets in ParameterValueSets.
std::string EncodeLadderFile();
std::string EncodeParameterFile();
std::string EncodeCompareFile();
std::string EncodeDocument();

// Writes the current document to `path`. Success clears DocModified and sets
// SaveDone; failure sets SaveDone to 0, keeps the old file whole and names
// message 1010 with caption 1014.
DocumentFileResult SaveDocumentFile(const char* path, const FileSystemCalls& calls = SystemFileCalls());

// ---- comparing parameter files -------------------------------------------

// The value sets of up to three compared parameter files.
struct StagedCompareSets {
    uint8_t present[3] = {0, 0, 0};
    ParameterSlot lists[3][kParamSlots];  // set 1: ParameterList; 2, 3: CompareFileLists
    uint8_t valueSets[3][kValueSetBytes];
    int32_t values[3][kParamGroups][kParamsPerGroup];
};

// Reads every set named in CompareSetNames from CompareSetDirs + "/" + name:
// its parameter list (old versions converted, inserted slots flagged) and its
// value set with the after-load fixes. Nothing live changes. A file that
// cannot be read gives 1010 / 1011, one that is not a whole parameter list and
// value set gives 1015 / 1011.
DocumentFileResult ReadCompareFiles(StagedCompareSets& staged);
// Makes the read sets a comparison document and flags the parameters that
// differ by CompareKind (2: set 1 against set 2; 3: each present set against
// the defaults). For kind 3 the caller first sets ModelCode from
// CompareModelCode and rebuilds the defaults. Names the document "None.cmp",
// untitled and modified, and clears OnlineEdit.
void ApplyCompareFiles(const StagedCompareSets& staged);
