// Lines of numbers: the tokens between separators and blanks, the one separator of a file, and
// lines too long to be held whole, read in parts.
#include <cstring>

#include "lib/permanence/Importer.h"
#include "lib/permanence/LineRules.h"

namespace zandolor::permanence {

using namespace rules;

namespace {

// A line of numbers longer than this is read in parts, each up to its last whole token.
constexpr std::size_t LongLineBytes = 1 << 16;
constexpr std::size_t PreviewTokens = 500;

bool isPlain(char c) {
    return isDigit(c) || c == ',' || c == ';' || isBlank(c);
}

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
                preview->spins.push_back({std::string(token), n});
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

// Bytes without a line end: kept until the line ends; a long line of numbers is read up to
// its last whole token instead, so that a file of one line needs no more memory than any other.
void PermanenceImporter::carryOn(std::string_view bytes, std::vector<std::int32_t>& spins) {
    // A binary file may have no line end for long: it is refused at its first NUL byte, for the
    // first fault of the line up to there (bytes that are not UTF-8 may stand before it), as the
    // whole line would be.
    if (const void* nul = std::memchr(bytes.data(), 0, bytes.size())) {
        const auto upTo = static_cast<std::size_t>(static_cast<const char*>(nul) - bytes.data());
        refuse(*binaryFault(carry_ + std::string(bytes.substr(0, upTo + 1))));
    }
    carry_.append(bytes);
    if (mode_ != Mode::Plain) return;
    for (; carryPlain_ && carryScanned_ < carry_.size(); ++carryScanned_)
        carryPlain_ = isPlain(carry_[carryScanned_]);
    if (carry_.size() < LongLineBytes || !(longLine_ || carryPlain_)) return;
    std::size_t cut = carry_.find_last_of(" \t\r,;");
    cut = cut == std::string::npos ? carry_.size() : cut + 1;  // one huge token: refused
    if (!longLine_) {
        longLine_ = true;
        longPreview_ = startPreview(carry_);
    }
    readNumbers(std::string_view(carry_).substr(0, cut), longPreview_, spins);
    carry_.erase(0, cut);
}

void PermanenceImporter::endLongLine(std::string_view rest, std::vector<std::int32_t>& spins) {
    readNumbers(rest, longPreview_, spins);
    if (lineCount_ == 0) skip(Skip::Empty, longPreview_);
    endNumbers();
    longLine_ = false;
    longPreview_ = nullptr;
    ++line_;
}

}  // namespace zandolor::permanence
