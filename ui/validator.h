// validator.h - input validators of edit controls: a filter of allowed
// characters and a picture of the texts allowed. An edit asks its validator at
// every change of the text (a refused change does not happen) and again, for
// the whole text, when its dialog is closed with OK.
#pragma once

#include <string>
#include <vector>

namespace ui {

class Module;
class Window;

class Validator {
public:
    virtual ~Validator() = default;
    // A change of the text (code page 936): false refuses it. A validator may
    // complete the text (fill in literal characters) unless `suppressFill`.
    virtual bool IsValidInput(std::string& text, bool suppressFill) = 0;
    // The whole text when the dialog closes.
    virtual bool IsValid(const std::string& text) = 0;
    // Shows what is wrong, over `owner`.
    virtual void Error(Window* owner) = 0;
};

// Allows only characters of a set written as single characters and ranges:
// "1-9A-F". Message: string 32521 "Invalid character in input".
class FilterValidator : public Validator {
public:
    explicit FilterValidator(const char* charSet);
    bool IsValidInput(std::string& text, bool suppressFill) override;
    bool IsValid(const std::string& text) override;
    void Error(Window* owner) override;
    bool Allows(unsigned char c) const { return allowed_[c]; }

private:
    bool allowed_[256] = {};
};

// A picture: alternatives separated by commas, each a sequence of '#' (a
// digit), '?' (a letter), '&' (a letter, made upper case), '!' (any
// character, made upper case), '@' (any character), ';' (the next character
// literally) and literal characters. While typing, a text is accepted when it
// is the start of an alternative; on closing, when it is empty or matches an
// alternative whole. With auto-fill, literal characters that must come next in
// every alternative still open are filled in. Message: string 32520 "Input
// does not conform to picture:\n\"%s\"".
class PictureValidator : public Validator {
public:
    explicit PictureValidator(const char* picture, bool autoFill = false);
    bool IsValidInput(std::string& text, bool suppressFill) override;
    bool IsValid(const std::string& text) override;
    void Error(Window* owner) override;
    const std::string& Picture() const { return picture_; }

    enum class Match { Error, Incomplete, Complete };
    Match Check(std::string& text, bool fill) const;

private:
    std::string picture_;
    std::vector<std::string> alternatives_;
    bool autoFill_;
};

// The module that holds the validators' messages (strings 32520 to 32523 of
// the program's own resources). Without one they show in English, as given.
void SetValidatorModule(const Module* module);

}  // namespace ui
