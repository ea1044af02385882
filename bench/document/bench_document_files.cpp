// Loading and saving a full ladder file and a full parameter file (every
// text at its longest), from and to the disk; a save includes its fsync and
// rename. The in-memory coding alone is measured beside them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "document/document_file.h"
#include "document/function_blocks.h"
#include "text/gbk.h"
#include "document/mode_flags.h"
#include "document/records.h"

namespace {

// The records are shared by every benchmark in the process, so the resets come first: what an
// earlier fill left must not reach this file.
void FullLadder() {
    ResetDocumentRecords();
    ResetFunctionBlocks();
    ResetModeFlags();
    DocumentState.DocIsLadder = 1;
    // Cells and link flags are one-based: the loop starts at 1 and includes kLadderCellCount.
    for (int i = 1; i <= kLadderCellCount; ++i) {
        Ladder.LadderCells[i] = 'I';
        Ladder.LadderLinkFlags[i] = 1;
    }
    Ladder.CommentLineCount = kMaxCommentRows;
    // Rows 0, 4, 8 and so on stay ladder rows; the three after each are comment rows.
    for (int r = 0; r < kDisplayRows; ++r) Ladder.RowIsComment[r] = r % 4 != 0;
    for (auto& row : Ladder.CommentTexts)
        for (char* text : row) CopyGbkText(text, kCommentTextSize, std::string(49, 'c') + "\xD6\xD0");
    // Twelve one-byte letters for each label; the comment texts above take 49 letters and one
    // two-byte GBK character, 51 bytes.
    for (auto& label : Ladder.DeviceLabelTable) CopyGbkText(label, std::string(12, 'l'));
    CopyGbkText(TitleBlock.Comment1, std::string(50, 't'));
}

// Leaves DocIsLadder unset, so it depends on ResetDocumentRecords() to undo the 1 that
// FullLadder() stores.
void FullParameters() {
    ResetDocumentRecords();
    ResetModeFlags();
    for (int g = 0; g < kParamGroups; ++g)
        for (int n = 0; n < kParamsPerGroup; ++n) Params.ParameterTable[g][n].Value = 1000 + g * 30 + n;
    // Entry 65 becomes {1, 0x82, 0x85}: group 2, number 5. The set top bit keeps the bytes for
    // group 0 and number 0 from being zero.
    for (int s = 0; s < kParamCount; ++s)
        Params.ParameterList[s] = {1, uint8_t(0x80 | (s / 30)), uint8_t(0x80 | (s % 30))};
    for (auto& desc : Params.StationDescriptions) CopyGbkText(desc, std::string(62, 's') + "\xD5\xBE");
}

class Scratch {
public:
    Scratch() {
        // The timings are those of the file system that holds the temporary directory, which
        // TMPDIR can move.
        std::string pattern = (std::filesystem::temp_directory_path() / "cvorven-bench-XXXXXX").string();
        // mkdtemp() overwrites the X's in place, so it needs the string's own writable buffer.
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
    }
    ~Scratch() { std::filesystem::remove_all(dir_); }
    std::string file(const char* name) const { return dir_ + "/" + name; }

private:
    std::string dir_;
};

// Filling the records and writing the file happen once per call, before the timed loop.
void Load(benchmark::State& state, void (*fill)(), const char* name) {
    fill();
    Scratch dir;
    const std::string path = dir.file(name);
    if (!SaveDocumentFile(path.c_str()).ok) std::abort();
    for (auto _ : state)
        if (!LoadDocumentFile(path.c_str()).ok) state.SkipWithError("load refused");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(path)));
}

void Save(benchmark::State& state, void (*fill)(), const char* name) {
    fill();
    Scratch dir;
    const std::string path = dir.file(name);
    // Each pass saves to the same path, so from the second on it replaces an existing file.
    for (auto _ : state)
        if (!SaveDocumentFile(path.c_str()).ok) state.SkipWithError("save failed");
}

void EncodeAndParse(benchmark::State& state, void (*fill)()) {
    fill();
    for (auto _ : state) {
        const std::string bytes = EncodeDocument();
        // Parsing goes into a staging object made anew in each pass, so its creation counts in the
        // time too.
        auto staged = StageCurrentRecords();
        if (!ParseDocument(bytes, *staged).ok) state.SkipWithError("parse refused");
        benchmark::DoNotOptimize(staged.get());
    }
}

}  // namespace

BENCHMARK_CAPTURE(Load, ladder_file, FullLadder, "full.plc")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Save, ladder_file, FullLadder, "full.plc")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, parameter_file, FullParameters, "full.orv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Save, parameter_file, FullParameters, "full.orv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EncodeAndParse, ladder_file, FullLadder)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EncodeAndParse, parameter_file, FullParameters)->Unit(benchmark::kMillisecond);
