// document_file.cpp - header recognition, staging, loading and saving common
// to the three document files; the bodies are in ladder_file.cpp and param_file.cpp.
#include "document/document_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document/document_file_internal.h"
#include "resources/string_ids.h"
#include "text/gbk.h"
#include "document/mode_flags.h"

namespace docfile {

bool ByteReader::take(void* out, std::size_t n) {
    if (data_.size() - pos_ < n) return false;
    std::memcpy(out, data_.data() + pos_, n);
    pos_ += n;
    return true;
}

bool ByteReader::skip(std::size_t n) {
    if (data_.size() - pos_ < n) return false;
    pos_ += n;
    return true;
}

bool ByteReader::digits(int count, int& value) {
    if (data_.size() - pos_ < static_cast<std::size_t>(count)) return false;
    int v = 0;
    for (int i = 0; i < count; ++i) {
        const char c = data_[pos_ + i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    pos_ += count;
    value = v;
    return true;
}

bool ByteReader::line(std::string_view& text) {
    if (pos_ >= data_.size()) return false;
    const std::size_t nl = data_.find('\n', pos_);
    std::size_t end = nl == std::string_view::npos ? data_.size() : nl;
    const std::size_t next = nl == std::string_view::npos ? data_.size() : nl + 1;
    // Exactly one line end, so that a text ending in 13 keeps it.
    if (nl != std::string_view::npos) {
        const auto cr = [&](std::size_t back) { return end - pos_ >= back && data_[end - back] == '\r'; };
        end -= cr(2) && cr(1) ? 2 : cr(1) ? 1 : 0;
    }
    text = data_.substr(pos_, end - pos_);
    pos_ = next;
    return true;
}

bool ByteReader::lineInto(char* field, std::size_t fieldSize) {
    std::string_view text;
    if (!line(text)) return false;
    CopyGbkText(field, fieldSize, text);
    return true;
}

void ByteWriter::digits(int value, int count) {
    int limit = 1;
    for (int i = 0; i < count; ++i) limit *= 10;
    value = std::clamp(value, 0, limit - 1);
    char buf[12];
    for (int i = count - 1; i >= 0; --i) {
        buf[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out_.append(buf, static_cast<std::size_t>(count));
}

void ByteWriter::line(const char* field, std::size_t fieldSize) {
    std::string_view t = FieldText(field, fieldSize);
    t = t.substr(0, std::min(t.find('\n'), t.size()));
    // A field without its NUL holds one byte too many for a line.
    t = t.substr(0, GbkCutLength(t, fieldSize - 1));
    out_.append(t);
    out_.append(kLineEnd);
}

namespace {

struct TitleField { std::size_t offset, size; };
constexpr TitleField kTitleFields[] = {
    {offsetof(TitleBlockRecord, Title), sizeof TitleBlockRecord::Title},
    {offsetof(TitleBlockRecord, Company), sizeof TitleBlockRecord::Company},
    {offsetof(TitleBlockRecord, Author), sizeof TitleBlockRecord::Author},
    {offsetof(TitleBlockRecord, Version), sizeof TitleBlockRecord::Version},
    {offsetof(TitleBlockRecord, Date), sizeof TitleBlockRecord::Date},
    {offsetof(TitleBlockRecord, Comment1), sizeof TitleBlockRecord::Comment1},
    {offsetof(TitleBlockRecord, Comment2), sizeof TitleBlockRecord::Comment2},
    {offsetof(TitleBlockRecord, Comment3), sizeof TitleBlockRecord::Comment3},
};

// No document file comes near this; a larger one is not read into memory.
constexpr std::size_t kMaxDocumentFileSize = 1 << 20;

}  // namespace

bool ReadTitleLines(ByteReader& in, TitleBlockRecord& title) {
    char* base = reinterpret_cast<char*>(&title);
    for (const TitleField& f : kTitleFields)
        if (!in.lineInto(base + f.offset, f.size)) return false;
    return true;
}

void WriteTitleLines(ByteWriter& out, const TitleBlockRecord& title) {
    const char* base = reinterpret_cast<const char*>(&title);
    for (const TitleField& f : kTitleFields) out.line(base + f.offset, f.size);
}

bool RecognizeHeader(std::string_view bytes, HeaderInfo& info) {
    if (bytes.size() < static_cast<std::size_t>(kHeaderSize)) return false;
    const std::string_view h = bytes.substr(0, kHeaderSize);
    if (h == kLadderHeader) {
        info = {DocumentKind::Ladder, 100};
        return true;
    }
    if (h.substr(1, 5) != "ORVEN") return false;
    // Any other first character is refused: its body could be read as nothing sound.
    if (h[0] != 'V' && h[0] != 'M') return false;
    const auto digit = [&](int i) { return h[i] >= '0' && h[i] <= '9'; };
    if (!digit(10) || !digit(12) || !digit(13)) return false;
    info.kind = h[0] == 'V' ? DocumentKind::Parameters : DocumentKind::Comparison;
    info.version = 100 * (h[10] - '0') + 10 * (h[12] - '0') + (h[13] - '0');
    return true;
}

int ReadWholeFile(const char* path, std::string& out) {
    // Non-blocking, so that a named pipe or a device cannot hold the program.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return kStrFileError;
    struct stat st {};
    int result = 0;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result = kStrFileError;
    } else if (static_cast<std::size_t>(st.st_size) > kMaxDocumentFileSize) {
        result = kStrNotOrvenFile;
    } else {
        out.clear();
        char buf[16384];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) { result = kStrFileError; break; }
            if (n == 0) break;
            out.append(buf, static_cast<std::size_t>(n));
            if (out.size() > kMaxDocumentFileSize) { result = kStrNotOrvenFile; break; }
        }
    }
    ::close(fd);
    return result;
}

}  // namespace docfile

using namespace docfile;

std::unique_ptr<StagedDocument> StageCurrentRecords() {
    auto s = std::make_unique<StagedDocument>();
    s->modelCode = DocumentState.ModelCode;
    s->ladder = Ladder;
    s->blocks = FunctionBlockTables;
    s->params = Params;
    s->comparison = Comparison;
    s->title = TitleBlock;
    return s;
}

DocumentFileResult ParseDocument(std::string_view bytes, StagedDocument& staged) {
    DocumentFileResult r;
    HeaderInfo header{};
    if (!RecognizeHeader(bytes, header)) {
        r.messageId = kStrNotOrvenFile;
        r.captionId = kStrError;
        return r;
    }
    staged.kind = header.kind;
    staged.version = header.version;
    staged.converted = false;
    ByteReader in(bytes);
    in.skip(kHeaderSize);
    bool ok = false;
    switch (header.kind) {
        case DocumentKind::Ladder: ok = ParseLadderBody(in, staged); break;
        case DocumentKind::Parameters: ok = ParseParameterBody(in, staged); break;
        case DocumentKind::Comparison: ok = ParseCompareBody(in, staged); break;
    }
    r.kind = header.kind;
    if (!ok) {
        r.messageId = kStrNotOrvenFile;
        r.captionId = kStrError;
        return r;
    }
    r.ok = true;
    r.converted = staged.converted;
    if (staged.converted) {
        r.messageId = kStrOldVersionConverted;
        r.captionId = kStrInfoBoxCaption;
    }
    return r;
}

DocumentFileResult ReadDocumentFile(const char* path, StagedDocument& staged) {
    std::string bytes;
    if (const int msg = ReadWholeFile(path, bytes); msg != 0) {
        DocumentFileResult r;
        r.messageId = msg;
        r.captionId = kStrError;
        return r;
    }
    return ParseDocument(bytes, staged);
}

void CommitDocument(const StagedDocument& s) {
    switch (s.kind) {
        case DocumentKind::Ladder:
            std::memcpy(Ladder.LadderCells, s.ladder.LadderCells, sizeof Ladder.LadderCells);
            std::memcpy(Ladder.LadderLinkFlags, s.ladder.LadderLinkFlags, sizeof Ladder.LadderLinkFlags);
            std::memcpy(Ladder.RowIsComment, s.ladder.RowIsComment, sizeof Ladder.RowIsComment);
            std::memcpy(Ladder.CommentTexts, s.ladder.CommentTexts, sizeof Ladder.CommentTexts);
            std::memcpy(Ladder.DeviceLabelTable, s.ladder.DeviceLabelTable, sizeof Ladder.DeviceLabelTable);
            Ladder.CommentLineCount = s.ladder.CommentLineCount;
            FunctionBlockTables = s.blocks;
            DocumentState.ModelCode = s.modelCode;
            break;
        case DocumentKind::Parameters:
            for (int g = 0; g < kParamGroups; ++g)
                for (int n = 0; n < kParamsPerGroup; ++n)
                    Params.ParameterTable[g][n].Value = s.params.ParameterTable[g][n].Value;
            std::memcpy(Params.ParameterValueSets[0], s.params.ParameterValueSets[0], kValueSetBytes);
            std::memcpy(Params.StationDescriptions, s.params.StationDescriptions, sizeof Params.StationDescriptions);
            DocumentState.ModelCode = s.modelCode;
            break;
        case DocumentKind::Comparison:
            for (int g = 0; g < kParamGroups; ++g)
                for (int n = 0; n < kParamsPerGroup; ++n) {
                    ParameterRecord& live = Params.ParameterTable[g][n];
                    const ParameterRecord& from = s.params.ParameterTable[g][n];
                    live.Value = from.Value;
                    live.Value2 = from.Value2;
                    live.Value3 = from.Value3;
                }
            std::memcpy(Params.ParameterValueSets, s.params.ParameterValueSets, sizeof Params.ParameterValueSets);
            Comparison.CompareKind = s.comparison.CompareKind;
            std::memcpy(Comparison.ValueSetPresent, s.comparison.ValueSetPresent, sizeof Comparison.ValueSetPresent);
            std::memcpy(Comparison.CompareSetNames, s.comparison.CompareSetNames, sizeof Comparison.CompareSetNames);
            break;
    }
    if (s.kind != DocumentKind::Ladder) {
        std::memcpy(Params.ParameterList, s.params.ParameterList, sizeof Params.ParameterList);
        Params.SelectedParamCount = s.params.SelectedParamCount;
    }
    TitleBlock = s.title;
    DocumentState.DocIsLadder = s.kind == DocumentKind::Ladder;
    DocumentState.DocIsCompare = s.kind == DocumentKind::Comparison;
    DocumentState.KeepDocumentData = 1;
    DocumentState.DocModified = s.converted ? 1 : 0;
    ModeFlags.OnlineEdit = 0;
}

DocumentFileResult LoadDocumentFile(const char* path) {
    auto staged = StageCurrentRecords();
    DocumentFileResult r = ReadDocumentFile(path, *staged);
    if (r.ok) CommitDocument(*staged);
    return r;
}

std::string EncodeDocument() {
    if (DocumentState.DocIsLadder) return EncodeLadderFile();
    return DocumentState.DocIsCompare ? EncodeCompareFile() : EncodeParameterFile();
}

DocumentFileResult SaveDocumentFile(const char* path, const FileSystemCalls& calls) {
    DocumentFileResult r;
    r.kind = DocumentState.DocIsLadder ? DocumentKind::Ladder
             : DocumentState.DocIsCompare ? DocumentKind::Comparison : DocumentKind::Parameters;
    if (!ReplaceFileAtomically(path, EncodeDocument(), calls)) {
        DocumentState.SaveDone = 0;  // the caller must not report the document as saved
        r.messageId = kStrFileError;
        r.captionId = kStrSaveAsError;
        return r;
    }
    DocumentState.SaveDone = 1;
    DocumentState.DocModified = 0;
    r.ok = true;
    return r;
}
