// Lines of numbers: the tokens between separators and blanks, the one separator of a file.

#include "lib/permanence/Importer.h"
#include "lib/permanence/LineRules.h"

namespace zandolor::permanence {

using namespace rules;

namespace {

constexpr std::size_t PreviewTokens = 500;
constexpr std::size_t PreviewTokenLength = 40;

}  // namespace

// The common line of numbers read in one pass: numbers of one or two digits up to 36, one
// separator kind, no empty entry. False, having changed nothing but the spins appended (which
// the caller takes back), for any other line: the general rules read it then.
bool PermanenceImporter::readPlainNumbers(std::string_view line, std::vector<std::int32_t>& spins) {
    const char* p = line.data();
    const char* const end = p + line.size();
    char separator = separator_;
    std::int64_t count = 0;
    bool pending = false;
    while (p < end) {
        const char c = *p++;
        if (isDigit(c)) {
            int v = c - '0';
            if (p < end && isDigit(*p)) v = v * 10 + (*p++ - '0');
            if (v > 36 || (p < end && isDigit(*p))) return false;
            spins.push_back(v);
            ++count;
            pending = false;
        } else if (c == ',' || c == ';') {
            if (pending || count == 0 || (separator != 0 && separator != c)) return false;
            separator = c;
            pending = true;
        } else if (!isBlank(c)) {
            return false;
        }
    }
    if (count == 0) return false;
    if (separator_ == 0 && separator != 0) {
        separator_ = separator;
        separatorLine_ = line_;
    }
    summary_.spins += count;
    numbersSeen_ = true;
    severalOnALine_ = severalOnALine_ || count > 1;
    return true;
}

void PermanenceImporter::useSeparator(char c) {
    if (separator_ == 0) {
        separator_ = c;
        separatorLine_ = line_;
    } else if (separator_ != c) {
        refuse(separatorName(c, false) + " als Trennzeichen, aber " +
               separatorName(separator_, false) + " in Zeile " + std::to_string(separatorLine_) +
               ": gemischte Trennzeichen, unklar, wie die Zahlen getrennt sind.");
    }
}

// Reads the tokens of `part`, the whole line or the next part of a long one.
void PermanenceImporter::readNumbers(std::string_view part, PreviewLine* preview,
                                     std::vector<std::int32_t>& spins) {
    for (std::size_t i = 0; i < part.size();) {
        const char c = part[i];
        if (isBlank(c)) {
            ++i;
        } else if (c == ',' || c == ';') {
            useSeparator(c);
            if (linePending_)
                refuse("leerer Eintrag zwischen zwei " + separatorName(c, true) + ".");
            if (lineCount_ == 0)
                refuse("leerer Eintrag vor dem ersten " + separatorName(c, false) + ".");
            linePending_ = true;
            ++i;
        } else {
            const std::size_t start = i;
            while (i < part.size() && !isBlank(part[i]) && part[i] != ',' && part[i] != ';') ++i;
            const std::string_view token = part.substr(start, i - start);
            const std::int32_t n = number(token);
            spins.push_back(n);
            if (preview != nullptr && preview->spins.size() < PreviewTokens)
                preview->spins.push_back({shortened(token, PreviewTokenLength, false), n});
            ++lineCount_;
            ++summary_.spins;
            numbersSeen_ = true;
            linePending_ = false;
        }
    }
}

void PermanenceImporter::endNumbers() {
    severalOnALine_ = severalOnALine_ || lineCount_ > 1;
    lineCount_ = 0;
    linePending_ = false;
}

PermanenceImporter::NumbersState PermanenceImporter::numbersState() const {
    return {summary_.spins, summary_.outsideWheel, separator_, separatorLine_, numbersSeen_};
}

void PermanenceImporter::restore(const NumbersState& state) {
    summary_.spins = state.spins;
    summary_.outsideWheel = state.outsideWheel;
    separator_ = state.separator;
    separatorLine_ = state.separatorLine;
    numbersSeen_ = state.seen;
    lineCount_ = 0;
    linePending_ = false;
}

}  // namespace zandolor::permanence
