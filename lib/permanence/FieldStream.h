#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// A line too long to be held whole, read as it arrives in parts of any size: its fields as
// splitFields splits them, keeping of each no more than asked, and the numbers among its words
// as isHeading counts them.
namespace zandolor::permanence::rules {

struct StreamedField {
    std::size_t index = 0;  // from 0
    std::string text;       // trimmed, without surrounding quotes; at most the bytes kept
    bool cut = false;       // longer than the bytes kept
    bool letters = false;   // holds a letter or a byte above 0x7F
    bool digits = false;    // nothing but decimal digits, at least one
};

class FieldSplitter {
  public:
    using Done = std::function<void(const StreamedField&)>;

    // Keeps `keepBytes` of the field `only` (of every field when not given).
    FieldSplitter(char separator, std::size_t keepBytes, std::optional<std::size_t> only);
    // `done` hears of each field as it ends.
    void feed(std::string_view part, const Done& done);
    void end(const Done& done);  // the line's end: its last field
    std::size_t fields() const { return field_.index; }

  private:
    void add(char c);
    void endField(const Done& done);

    char separator_;
    std::size_t keepBytes_;
    std::optional<std::size_t> only_;
    StreamedField field_;
    std::string blanks_;  // blanks inside the field not yet followed by anything else
    bool blanksCut_ = false;
    bool started_ = false;  // a byte other than a blank in the field
    bool onlyDigits_ = true;
    bool inQuotes_ = false;
};

// The words of a line split at blanks and commas that are numbers: decimal digits, followed by
// any colons or semicolons.
class NumberWords {
  public:
    void feed(std::string_view part);
    void end();
    long count() const { return count_; }

  private:
    enum class Word { None, Digits, Trailer, Other };
    Word word_ = Word::None;
    long count_ = 0;
};

}  // namespace zandolor::permanence::rules
