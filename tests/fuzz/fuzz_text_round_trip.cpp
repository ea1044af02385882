// Fuzz target: every text the records can hold comes back from its file byte
// for byte, in all three file kinds: read(write(R)) == R for the texts of R.
#include <cstring>
#include <vector>

#include "document_fuzz.h"
#include "text/gbk.h"

namespace {

// Hands out the input as texts: a length byte, then that many bytes.
class TextSource {
public:
    TextSource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t byte() { return size_ ? (--size_, *data_++) : 0; }
    // Fills a field with what a record can hold: no line feed (a line ends
    // there) and no NUL (the field ends there), cut on a character boundary.
    void fill(char* field, size_t fieldSize) {
        std::string text;
        for (size_t length = byte() % fieldSize; length > 0 && size_ > 0; --length) {
            const char c = static_cast<char>(byte());
            if (c != '\n' && c != '\0') text.push_back(c);
        }
        CopyGbkText(field, fieldSize, text);
    }

private:
    const uint8_t* data_;
    size_t size_;
};

struct Field { char* at; size_t size; };

std::vector<Field> TitleFields() {
    TitleBlockRecord& t = TitleBlock;
    return {{t.Title, sizeof t.Title}, {t.Company, sizeof t.Company}, {t.Author, sizeof t.Author},
            {t.Version, sizeof t.Version}, {t.Date, sizeof t.Date}, {t.Comment1, sizeof t.Comment1},
            {t.Comment2, sizeof t.Comment2}, {t.Comment3, sizeof t.Comment3}};
}

// The text fields that the file of the current document kind keeps.
std::vector<Field> TextFields() {
    std::vector<Field> fields = TitleFields();
    if (DocumentState.DocIsLadder) {
        for (auto& label : Ladder.DeviceLabelTable) fields.push_back({label, sizeof label});
        for (auto& row : Ladder.CommentTexts)
            for (auto& text : row) fields.push_back({text, sizeof text});
    } else if (DocumentState.DocIsCompare) {
        for (auto& name : Comparison.CompareSetNames) fields.push_back({name, sizeof name});
    } else {
        for (auto& desc : Params.StationDescriptions) fields.push_back({desc, sizeof desc});
    }
    return fields;
}

void SetKind(uint8_t kind) {
    DocumentState.DocIsLadder = kind == 0;
    DocumentState.DocIsCompare = kind == 2;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResetForFuzzing();
    TextSource in(data, size);
    const uint8_t kind = in.byte() % 3;
    SetKind(kind);
    std::vector<std::string> written;
    for (const Field& f : TextFields()) {
        in.fill(f.at, f.size);
        written.emplace_back(f.at, f.size);
    }
    const std::string file = EncodeDocument();
    if (!fuzzing::Read(file)) std::abort();  // our own file refused
    SetKind(kind);
    const std::vector<Field> read = TextFields();
    for (size_t i = 0; i < read.size(); ++i)
        if (std::memcmp(read[i].at, written[i].data(), read[i].size) != 0) std::abort();  // a text changed
    return 0;
}
