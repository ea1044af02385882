// validator.cpp - the filter and picture validators.
#include "ui/validator.h"

#include "ui/message_box.h"
#include "ui/module.h"

#include <cctype>

namespace ui {

namespace {

// Decides whether the text of an edit control is acceptable, either by a table of allowed bytes or
// by matching it against a picture. The picture is split into alternatives once, in the
// constructor; Check then runs MatchOne on them and serves both the test during typing and the
// test on closing. Both kinds of validator take their error text from the module kept here, which
// SetValidatorModule sets and which must stay alive while it is in use.
const Module* MessageModule = nullptr;

// The validator's message: string `id` of the program's module, else the
// same text in English.
std::string MessageText(int id, const char* fallback) {
    std::string s = MessageModule ? MessageModule->LoadString(id) : std::string();
    return s.empty() ? std::string(fallback) : s;
}

std::string ReplaceFirst(std::string s, const std::string& what, const std::string& with) {
    std::size_t at = s.find(what);
    // Only the first match is replaced and the inserted text is not searched again, so a picture
    // that itself contains %s is shown as it is.
    if (at != std::string::npos) s.replace(at, what.size(), with);
    return s;
}

bool IsLiteral(char c) { return c != '#' && c != '?' && c != '&' && c != '!' && c != '@'; }

}  // namespace

void SetValidatorModule(const Module* module) { MessageModule = module; }

// ---- FilterValidator ------------------------------------------------------------

FilterValidator::FilterValidator(const char* charSet) {
    std::string s = charSet ? charSet : "";
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned char from = static_cast<unsigned char>(s[i]);
        // A '-' makes a range only with a character on both sides: "A-C" allows A, B and C, while
        // in "A-" the dash is itself an allowed character. A range whose end lies below its start
        // allows nothing.
        if (i + 2 < s.size() && s[i + 1] == '-') {
            unsigned char to = static_cast<unsigned char>(s[i + 2]);
            // c is wider than a byte so that a range ending at 255 still ends the loop.
            for (unsigned c = from; c <= to; ++c) allowed_[c] = true;
            i += 2;
        } else {
            allowed_[from] = true;
        }
    }
}

bool FilterValidator::IsValidInput(std::string& text, bool) { return IsValid(text); }

bool FilterValidator::IsValid(const std::string& text) {
    for (char c : text)
        if (!allowed_[static_cast<unsigned char>(c)]) return false;
    return true;
}

void FilterValidator::Error(Window* owner) {
    MessageBox(owner, Text(MessageText(32521, "Invalid character in input")), "Error",
               MB_ICONEXCLAMATION | MB_OK);
}

// ---- PictureValidator -------------------------------------------------------------

PictureValidator::PictureValidator(const char* picture, bool autoFill)
    : picture_(picture ? picture : ""), autoFill_(autoFill) {
    std::string alt;
    for (std::size_t i = 0; i < picture_.size(); ++i) {
        char c = picture_[i];
        // An escaped character stays with its ';' so that ";," does not split here; MatchOne reads
        // the pair later.
        if (c == ';' && i + 1 < picture_.size()) {
            alt += c;
            alt += picture_[++i];
        } else if (c == ',') {
            alternatives_.push_back(alt);
            alt.clear();
        } else {
            alt += c;
        }
    }
    // The last alternative has no comma after it. An empty picture therefore gives one empty
    // alternative, which no typed character matches.
    alternatives_.push_back(alt);
}

namespace {

// Matches `text` against one alternative, upper-casing where the picture
// says so; with `fill`, appends the literal characters that must follow.
PictureValidator::Match MatchOne(const std::string& alt, std::string& text, bool fill) {
    using M = PictureValidator::Match;
    std::size_t i = 0, j = 0;
    while (i < text.size()) {
        if (j >= alt.size()) return M::Error;
        unsigned char t = static_cast<unsigned char>(text[i]);
        char p = alt[j];
        if (p == ';' && j + 1 < alt.size()) {
            if (text[i] != alt[j + 1]) return M::Error;
            j += 2;
        } else {
            switch (p) {
            case '#': if (!std::isdigit(t)) return M::Error; break;
            case '?': if (!std::isalpha(t)) return M::Error; break;
            case '&':
                if (!std::isalpha(t)) return M::Error;
                text[i] = static_cast<char>(std::toupper(t));
                break;
            case '!': text[i] = static_cast<char>(std::toupper(t)); break;
            case '@': break;
            default:
                // A letter typed in the other case is accepted and takes the picture's spelling:
                // 'x' against a literal 'X' becomes 'X'.
                if (std::toupper(t) != std::toupper(static_cast<unsigned char>(p))) return M::Error;
                text[i] = p;
                break;
            }
            ++j;
        }
        ++i;
    }
    // Stops at the first position the user must type: with "##-##" the text "12" becomes "12-" and
    // the result is Incomplete.
    if (fill)
        while (j < alt.size() && (IsLiteral(alt[j]) || alt[j] == ';')) {
            if (alt[j] == ';' && j + 1 < alt.size()) ++j;
            text += alt[j++];
        }
    return j >= alt.size() ? M::Complete : M::Incomplete;
}

}  // namespace

PictureValidator::Match PictureValidator::Check(std::string& text, bool fill) const {
    Match best = Match::Error;
    std::string filled;
    bool fillAgreed = true;
    for (const std::string& alt : alternatives_) {
        // Each alternative gets its own copy, because MatchOne may change the text and still fail
        // further on.
        std::string t = text;
        Match m = MatchOne(alt, t, false);
        if (m == Match::Complete) {
            text = t;
            return Match::Complete;
        }
        if (m == Match::Incomplete) {
            best = Match::Incomplete;
            std::string f = text;
            MatchOne(alt, f, true);
            if (filled.empty()) filled = f;
            else if (filled != f) fillAgreed = false;
        }
    }
    // Fill in only what every open alternative would fill in the same way.
    if (best == Match::Incomplete && fill && fillAgreed && !filled.empty()) {
        text = filled;
        // The added literals may finish an alternative, as when "12" becomes "12)" for the picture
        // "##)", so the result is worked out again.
        std::string again = text;
        for (const std::string& alt : alternatives_) {
            std::string t = again;
            if (MatchOne(alt, t, false) == Match::Complete) return Match::Complete;
        }
    }
    return best;
}

bool PictureValidator::IsValidInput(std::string& text, bool suppressFill) {
    return Check(text, autoFill_ && !suppressFill) != Match::Error;
}

bool PictureValidator::IsValid(const std::string& text) {
    if (text.empty()) return true;
    // Works on a copy, as Check may rewrite its argument, and asks for a full match: "12" against
    // "###" is refused here though IsValidInput accepts it.
    std::string t = text;
    return Check(t, false) == Match::Complete;
}

void PictureValidator::Error(Window* owner) {
    std::string msg = ReplaceFirst(MessageText(32520, "Input does not conform to picture:\n\"%s\""), "%s", picture_);
    MessageBox(owner, Text(msg), "Error", MB_ICONEXCLAMATION | MB_OK);
}

}  // namespace ui
