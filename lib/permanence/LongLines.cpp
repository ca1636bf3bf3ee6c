// Lines too long to be held whole (a line of numbers without line ends, a header line of a
// million fields, a comment of a hundred megabytes): their kind is judged from their first
// 64 KiB, and the rest is read in parts, keeping only what that kind needs.
#include <algorithm>
#include <cstring>

#include "lib/permanence/Importer.h"
#include "lib/permanence/LineRules.h"

namespace zandolor::permanence {

using namespace rules;

namespace {

// A line longer than this is read in parts, each up to its last blank or separator.
constexpr std::size_t LongLineBytes = 1 << 16;
// What a long header line keeps of each field: enough for every name of a column.
constexpr std::size_t HeaderFieldBytes = 256;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The bytes a line of numbers holds: digits, separators, blanks, and signs where the entry
// field's numbers are read.
bool isPlain(char c, bool signs) {
    return isDigit(c) || c == ',' || c == ';' || isBlank(c) || (signs && (c == '-' || c == '+'));
}

// Where the next part of a long line ends: after its last blank or separator; else (one token
// fills it) at its last whole character, `tokenTooLong` set.
std::size_t partEnd(std::string_view held, bool& tokenTooLong) {
    const std::size_t last = held.find_last_of(" \t,;");
    tokenTooLong = last == std::string_view::npos;
    if (!tokenTooLong) return last + 1;
    std::size_t end = held.size();
    std::size_t back = 0;
    while (back < 3 && back < end &&
           (static_cast<unsigned char>(held[end - 1 - back]) & 0xC0) == 0x80)
        ++back;
    if (back < end && static_cast<unsigned char>(held[end - 1 - back]) >= 0xC0) end -= back + 1;
    return end;
}

}  // namespace

// Bytes without a line end: kept until the line ends, or until 64 KiB of it are held; a longer
// line is read in parts from then on, so that no line needs more memory than a short one.
void PermanenceImporter::carryOn(std::string_view bytes, std::vector<std::int32_t>& spins) {
    // A binary file may have no line end for long: it is refused at its first NUL byte, for the
    // first fault of the line up to there (bytes that are not UTF-8 may stand before it), as the
    // whole line would be.
    if (const void* nul = std::memchr(bytes.data(), 0, bytes.size())) {
        const auto upTo = static_cast<std::size_t>(static_cast<const char*>(nul) - bytes.data());
        refuse(*binaryFault(carry_ + std::string(bytes.substr(0, upTo + 1))));
    }
    carry_.append(bytes);
    if (carry_.size() < LongLineBytes) return;
    if (!long_) startLong();
    readLongPart(false, spins);
}

// The kind of a long line, from its first 64 KiB (whatever the pieces it came in).
void PermanenceImporter::startLong() {
    const std::size_t mark = line_ == 1 && std::string_view(carry_).starts_with(ByteOrderMark)
                                 ? ByteOrderMark.size()
                                 : 0;
    const std::string_view head = std::string_view(carry_).substr(mark, LongLineBytes - mark);
    LongLine& l = long_.emplace();
    const std::size_t first = head.find_first_not_of(" \t");
    const bool plain = std::all_of(head.begin(), head.end(),
                                   [this](char c) { return isPlain(c, options_.entryRange); });
    if (first != std::string_view::npos && head[first] == '#')
        l.kind = LongLine::Kind::Comment;
    else if (mode_ == Mode::Table)
        l.kind = LongLine::Kind::Row;
    else if (plain)
        l.kind = LongLine::Kind::Numbers;
    else
        l.kind = LongLine::Kind::Other;
    l.heading = first != std::string_view::npos && startsAsHeading(head.substr(first));
    if (l.kind == LongLine::Kind::Row && undecided_) refuseUndecided();
    if (l.kind == LongLine::Kind::Row) l.fields.emplace(tableSeparator_, LongLineBytes, column_);
    if (l.kind == LongLine::Kind::Other) {
        l.before = numbersState();
        if (!numbersSeen_) {
            const auto has = [head](char c) { return head.find(c) != std::string_view::npos; };
            l.header = startHeader(has('\t') ? '\t' : has(';') ? ';' : has(',') ? ',' : ' ');
            l.fields.emplace(l.header.separator, HeaderFieldBytes, std::nullopt);
        }
    }
    longPreview_ = startPreview(head);
    carry_.erase(0, mark);
}

void PermanenceImporter::readLongPart(bool last, std::vector<std::int32_t>& spins) {
    LongLine& l = *long_;
    bool tokenTooLong = false;
    const std::size_t end = last ? carry_.size() : partEnd(carry_, tokenTooLong);
    const std::string_view part = std::string_view(carry_).substr(0, end);
    if (l.kind == LongLine::Kind::Numbers) {
        // A token of 64 KiB is no number, whatever follows.
        if (tokenTooLong) refuseNumber(carry_);
        readNumbers(part, longPreview_, spins);
    } else {
        if (const auto fault = binaryFault(part)) refuse(*fault);
        if (l.heading) l.numbers.feed(part);
    }
    if (l.kind == LongLine::Kind::Row) {
        l.separatorSeen = l.separatorSeen || part.find(tableSeparator_) != std::string_view::npos;
        l.fields->feed(part, [this](const StreamedField& f) {
            if (f.index == column_) long_->value = f;
        });
    }
    if (l.kind == LongLine::Kind::Other) readOtherPart(part, tokenTooLong);
    carry_.erase(0, end);
}

// A part of a line that may be the header line, a heading or a line of numbers gone wrong:
// read as each of them, the numbers until their first fault.
void PermanenceImporter::readOtherPart(std::string_view part, bool tokenTooLong) {
    LongLine& l = *long_;
    if (l.fields) {
        l.comma = l.comma || part.find(',') != std::string_view::npos;
        l.semicolon = l.semicolon || part.find(';') != std::string_view::npos;
        l.tab = l.tab || part.find('\t') != std::string_view::npos;
        l.fields->feed(part, [this](const StreamedField& f) { addHeaderField(long_->header, f); });
    }
    if (l.refusal) return;
    try {
        if (tokenTooLong) refuseNumber(carry_);
        readNumbers(part, longPreview_, l.spins);
    } catch (const ImportError& e) {
        l.refusal = e;
        l.spins.clear();
    }
}

void PermanenceImporter::endLong(std::vector<std::int32_t>& spins) {
    LongLine& l = *long_;
    if (l.heading) l.numbers.end();
    switch (l.kind) {
        case LongLine::Kind::Numbers:
            if (lineCount_ == 0) skip(Skip::Empty, longPreview_);
            endNumbers();
            break;
        case LongLine::Kind::Comment:
            skip(Skip::Comment, longPreview_);
            break;
        case LongLine::Kind::Row:
            l.fields->end([this](const StreamedField& f) {
                if (f.index == column_) long_->value = f;
            });
            if ((tableSeparator_ == ' ' || !l.separatorSeen) && l.heading &&
                l.numbers.count() <= HeadingNumbers)
                skip(Skip::Heading, longPreview_);
            else
                takeRowField(l.fields->fields(), l.value.text, l.value.cut, longPreview_, spins);
            break;
        case LongLine::Kind::Other:
            endOther(spins);
            break;
    }
    long_.reset();
    longPreview_ = nullptr;
    ++line_;
}

// The end of a line that may be the header line, a heading or a line of numbers gone wrong,
// judged as a line held whole is: a header line before any number, then a heading, else the
// numbers with their first fault.
void PermanenceImporter::endOther(std::vector<std::int32_t>& spins) {
    LongLine& l = *long_;
    const bool heading = l.heading && l.numbers.count() <= HeadingNumbers;
    const auto notNumbers = [&](Skip why) {
        restore(l.before);
        if (longPreview_ != nullptr) longPreview_->spins.clear();
        skip(why, longPreview_);
    };
    if (l.fields) {
        l.fields->end([this](const StreamedField& f) { addHeaderField(long_->header, f); });
        l.header.separatorKinds = l.comma + l.semicolon + l.tab;
        if (useHeader(l.header, heading)) return notNumbers(Skip::Header);
    }
    if (heading) return notNumbers(Skip::Heading);
    if (l.refusal) throw *l.refusal;
    spins.insert(spins.end(), l.spins.begin(), l.spins.end());
    endNumbers();
}

}  // namespace zandolor::permanence
