/*
 * Cuts a line into fields, or counts its number words, while the line arrives in parts. feed()
 * judges one byte at a time and hands each finished field to the callback; the state kept between
 * calls carries a field, a quote or a word across the border of two parts. end() has to follow the
 * last part, since nothing marks the end of the last field or word.
 */
#include "lib/permanence/FieldStream.h"

#include "lib/permanence/LineRules.h"

namespace zandolor::permanence::rules {

FieldSplitter::FieldSplitter(char separator, std::size_t keepBytes, std::optional<std::size_t> only)
    : separator_(separator), keepBytes_(keepBytes), only_(only) {}

void FieldSplitter::feed(std::string_view part, const Done& done) {
    const bool blanks = separator_ == ' ';
    for (const char c : part) {
        if (c == '"') inQuotes_ = !inQuotes_;
        if (!inQuotes_ && (blanks ? isBlank(c) : c == separator_))
            endField(done);
        else
            add(c);
    }
}

void FieldSplitter::end(const Done& done) {
    endField(done);
}

void FieldSplitter::add(char c) {
    // A field not asked for keeps 0 bytes, so its first nonblank byte marks it cut; its letters
    // are still noted.
    const std::size_t keep = !only_ || *only_ == field_.index ? keepBytes_ : 0;
    if (isBlank(c)) {
        if (!started_) return;
        if (blanks_.size() < keep)
            blanks_ += c;
        else
            blanksCut_ = true;
        return;
    }
    started_ = true;
    const auto u = static_cast<unsigned char>(c);
    field_.letters = field_.letters || u >= 0x80 || ((u | 0x20) >= 'a' && (u | 0x20) <= 'z');
    if (blanksCut_ || field_.text.size() + blanks_.size() >= keep) {
        field_.cut = true;
    } else {
        field_.text += blanks_;
        field_.text += c;
    }
    onlyDigits_ = onlyDigits_ && blanks_.empty() && !blanksCut_ && isDigit(c);
    blanks_.clear();
    blanksCut_ = false;
}

void FieldSplitter::endField(const Done& done) {
    std::string& t = field_.text;
    if (!field_.cut && t.size() >= 2 && t.front() == '"' && t.back() == '"')
        t = t.substr(1, t.size() - 2);
    field_.digits = field_.cut ? started_ && onlyDigits_
                               : !t.empty() && t.find_first_not_of("0123456789") == t.npos;
    // Runs of blanks make no empty fields: "a  b" gives two fields, while "a;;b" gives three. A
    // cut field counts even with no text kept, which keeps the index right.
    if (separator_ != ' ' || field_.cut || !t.empty()) {
        done(field_);
        ++field_.index;
    }
    const std::size_t next = field_.index;
    field_ = StreamedField();
    field_.index = next;
    blanks_.clear();
    blanksCut_ = started_ = false;
    onlyDigits_ = true;
}

// Colons or semicolons may follow the digits, but no further digits: "12:" counts, "12:30" and ":"
// do not.
void NumberWords::feed(std::string_view part) {
    for (const char c : part) {
        if (isBlank(c) || c == ',')
            end();
        else if (isDigit(c))
            word_ = word_ == Word::None || word_ == Word::Digits ? Word::Digits : Word::Other;
        else if ((c == ':' || c == ';') && word_ != Word::None && word_ != Word::Other)
            word_ = Word::Trailer;
        else
            word_ = Word::Other;
    }
}

void NumberWords::end() {
    if (word_ == Word::Digits || word_ == Word::Trailer) ++count_;
    word_ = Word::None;
}

}  // namespace zandolor::permanence::rules
