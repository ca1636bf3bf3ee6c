/*
 * Turns the bytes of a permanence, handed over in parts of any size, into spins and a summary, or
 * throws ImportError. feed() cuts the lines and endLine() completes them with the start kept in
 * carry_; readLine() then sorts a line into skipped line, header, table row or plain numbers. An
 * accepted header sets mode_ to Table, which changes how later lines are read. finish() must
 * follow the last feed(): it reads a last line without a line end, settles an open column and
 * writes the layout.
 */
#include "lib/permanence/Importer.h"

#include <algorithm>
#include <cstring>

#include "lib/permanence/LineRules.h"

namespace zandolor::permanence {

using namespace rules;

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t PreviewTextLength = 200;
constexpr std::size_t PreviewTokenLength = 40;

std::string messageOf(const std::string& file, long line, const std::string& reason) {
    return file + ": " + (line > 0 ? "Zeile " + std::to_string(line) + ": " : "") + reason;
}

// Whether a line holds nothing but digits, separators and blanks (every line of the recorded
// files): such a line needs none of the other rules.
bool onlyNumbersAndSeparators(std::string_view line, bool& blank) {
    // `blank` means something only when the result is true: "17," gives true and not blank, a line
    // of spaces true and blank, "Zahl" false.
    blank = true;
    for (const char c : line) {
        if (isDigit(c) || c == ',' || c == ';')
            blank = false;
        else if (!isBlank(c))
            return false;
    }
    return true;
}

}  // namespace

std::string_view skipReason(Skip skip) {
    switch (skip) {
        case Skip::Empty:
            return "leere Zeile";
        case Skip::Comment:
            return "Kommentar (#)";
        case Skip::Date:
            return "Datum";
        case Skip::Heading:
            return "Überschrift (Tisch, Abend oder Permanenz)";
        case Skip::Header:
            return "Kopfzeile der Tabelle";
    }
    return "";
}

// The count is raised to at least the number of columns listed. It reads columns_, which therefore
// has to be declared before columnCount_: members are initialised in the order of their
// declaration.
ImportError::ImportError(Kind kind, const std::string& file, long line, const std::string& reason,
                         std::vector<std::string> columns, std::int64_t columnCount)
    : std::runtime_error(messageOf(file, line, reason)),
      kind_(kind),
      file_(file),
      line_(line),
      reason_(reason),
      columns_(std::move(columns)),
      columnCount_(std::max(columnCount, static_cast<std::int64_t>(columns_.size()))) {}

PermanenceImporter::PermanenceImporter(std::string name, ImportOptions options)
    : name_(std::move(name)), options_(std::move(options)) {}

// With entryRange, -5 is returned and counted in outsideWheel; without it, whatever wheelNumber()
// does not accept is refused.
std::int32_t PermanenceImporter::number(std::string_view token) {
    if (options_.entryRange) {
        if (const std::optional<std::int32_t> n = entryNumber(token)) {
            if (*n < 0 || *n > 36) ++summary_.outsideWheel;
            return *n;
        }
        refuseNumber(token);
    }
    if (const std::optional<std::int32_t> n = wheelNumber(token)) return *n;
    refuseNumber(token);
}

// The range in the text follows the same option as number(), so the two have to change together.
ImportError PermanenceImporter::numberRefusal(std::string_view token) const {
    return ImportError(
        ImportError::Kind::Refused, name_, line_,
        quoted(token) + (options_.entryRange
                             ? " ist keine ganze Zahl von −2147483648 bis 2147483647."
                             : " ist keine Zahl des Kessels (0 bis 36)."));
}

void PermanenceImporter::refuseNumber(std::string_view token) const {
    throw numberRefusal(token);
}

void PermanenceImporter::refuse(const std::string& reason) const {
    throw ImportError(ImportError::Kind::Refused, name_, line_, reason);
}

void PermanenceImporter::refuseColumn(const std::string& reason, const HeaderFacts& header) const {
    throw ImportError(ImportError::Kind::Refused, name_, line_, reason, header.listed,
                      static_cast<std::int64_t>(header.fields));
}

void PermanenceImporter::feed(std::string_view bytes, std::vector<std::int32_t>& spins) {
    bytes_ += static_cast<std::int64_t>(bytes.size());
    if (bytes_ > MaxFileBytes)
        throw ImportError(ImportError::Kind::Refused, name_, 0, "Die Datei ist größer als 1 GiB.");
    // The last part ended in a CR, and an LF here belongs to it: "5\r" and "\n7" make two lines,
    // with no empty one between. An empty part leaves the flag for the next.
    if (afterCR_ && !bytes.empty()) {
        afterCR_ = false;
        if (bytes.front() == '\n') bytes.remove_prefix(1);
    }
    // The next LF and the next CR, each found once in the bytes (a file of lone CRs or of LFs
    // alone is not searched again for the other at every line).
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    const char* lf = nullptr;
    const char* cr = nullptr;
    const auto next = [&p, end](const char*& found, char c) {
        // Searches again only when the last find lies behind p. "Not found" is stored as end,
        // which p never passes, so that byte is not looked for again in this call.
        if (found == nullptr || found < p) {
            const void* at = std::memchr(p, c, static_cast<std::size_t>(end - p));
            found = at != nullptr ? static_cast<const char*>(at) : end;
        }
        return found;
    };
    while (p < end) {
        const char* const lineEnd = std::min(next(lf, '\n'), next(cr, '\r'));
        if (lineEnd == end)
            return carryOn(std::string_view(p, static_cast<std::size_t>(end - p)), spins);
        std::size_t endBytes = 1;
        // CR LF is one line end. A CR as the very last byte leaves it to the next feed() to see
        // whether an LF follows.
        if (*lineEnd == '\r' && lineEnd + 1 < end && lineEnd[1] == '\n')
            endBytes = 2;
        else if (*lineEnd == '\r' && lineEnd + 1 == end)
            afterCR_ = true;
        endLine(std::string_view(p, static_cast<std::size_t>(lineEnd - p)), spins);
        p = lineEnd + endBytes;
    }
}

// The end of a line, whose last bytes are `head`.
void PermanenceImporter::endLine(std::string_view head, std::vector<std::int32_t>& spins) {
    // An ordinary line lying whole in this part is read in place, without a copy; one begun in an
    // earlier part is first joined to its start in carry_.
    if (long_) {
        carry_.append(head);
        readLongPart(true, spins);
        endLong(spins);
    } else if (carry_.empty()) {
        readLine(head, spins);
    } else {
        carry_.append(head);
        readLine(carry_, spins);
    }
    carry_.clear();
}

void PermanenceImporter::finish(std::vector<std::int32_t>& spins) {
    if (long_ || !carry_.empty()) {
        // Moved out first, because endLine() appends its argument to a carry_ that is not empty:
        // handing it carry_ itself would double the line.
        const std::string last = std::move(carry_);
        carry_.clear();
        endLine(last, spins);
    }
    carry_.clear();
    // Comes before the checks and the layout text below, which read the count of spins and the
    // column.
    if (undecided_) decideColumn(true, spins);
    using Kind = ImportError::Kind;
    if (bytes_ == 0) throw ImportError(Kind::Refused, name_, 0, "Die Datei ist leer.");
    if (summary_.spins == 0)
        throw ImportError(Kind::Refused, name_, 0, "Die Datei enthält keine Zahlen.");
    if (mode_ == Mode::Table)
        summary_.layout = "Tabelle mit Kopfzeile, Spalte " + quoted(columnName_) + " (Nr. " +
                          std::to_string(column_ + 1) + ")";
    else if (separator_ != 0)
        summary_.layout = "Zahlen durch " + separatorName(separator_, true) + " getrennt";
    else if (severalOnALine_)
        summary_.layout = "Zahlen durch Leerzeichen oder Tabulatoren getrennt";
    else
        summary_.layout = "eine Zahl je Zeile";
}

PreviewLine* PermanenceImporter::startPreview(std::string_view line) {
    // Null beyond the lines to be previewed. The pointer given otherwise leads into
    // summary_.preview and holds only until the next line adds its entry.
    if (static_cast<std::size_t>(line_) > options_.previewLines) return nullptr;
    PreviewLine& preview = summary_.preview.emplace_back();
    preview.line = line_;
    preview.text = shortened(line, PreviewTextLength, false);
    return &preview;
}

void PermanenceImporter::readLine(std::string_view line, std::vector<std::int32_t>& spins) {
    if (line_ == 1 && line.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        line.remove_prefix(ByteOrderMark.size());
    PreviewLine* preview = startPreview(line);
    // Beyond the preview, plain lines take a short way. When readPlainNumbers() gives up, whatever
    // it appended is removed and the line goes through the full rules, so that no spin is entered
    // twice.
    if (preview == nullptr && mode_ == Mode::Plain) {
        const std::size_t before = spins.size();
        if (readPlainNumbers(line, spins)) {
            ++line_;
            return;
        }
        spins.resize(before);
    }
    bool blank = true;
    if (!onlyNumbersAndSeparators(line, blank))
        readOtherLine(line, trim(line), preview, spins);
    else if (blank)
        skip(Skip::Empty, preview);
    else if (mode_ == Mode::Table)
        readRow(line, preview, spins);
    else
        readNumbers(line, preview, spins), endNumbers();
    // Raised last, so that a refusal thrown while the line is read names this line.
    ++line_;
}

void PermanenceImporter::readOtherLine(std::string_view line, std::string_view trimmed,
                                       PreviewLine* preview, std::vector<std::int32_t>& spins) {
    // Comes before the skip rules, or binary bytes behind a "#" would pass as a comment.
    if (const auto fault = binaryFault(line)) refuse(*fault);
    if (trimmed.front() == '#') return skip(Skip::Comment, preview);
    if (mode_ == Mode::Table) {
        // A heading inside a table must be a single field; otherwise a row with words like a
        // heading's would be skipped and its spin lost.
        const bool oneField =
            tableSeparator_ == ' ' || trimmed.find(tableSeparator_) == std::string_view::npos;
        if (isDate(trimmed)) return skip(Skip::Date, preview);
        if (oneField && isHeading(trimmed)) return skip(Skip::Heading, preview);
        return readRow(line, preview, spins);
    }
    // A header is looked for only before the first number. readHeader() weighs dates and headings
    // itself, so it is asked before them.
    if (!numbersSeen_ && readHeader(trimmed)) return skip(Skip::Header, preview);
    if (isDate(trimmed)) return skip(Skip::Date, preview);
    if (isHeading(trimmed)) return skip(Skip::Heading, preview);
    readNumbers(line, preview, spins);
    endNumbers();
}

void PermanenceImporter::readRow(std::string_view line, PreviewLine* preview,
                                 std::vector<std::int32_t>& spins) {
    const std::vector<std::string_view> fields = splitFields(line, tableSeparator_);
    if (undecided_) return weighRow(fields, preview, spins);
    // A short row passes an empty field, but takeRowField() looks at the count first and so
    // reports a missing column, not an empty one.
    takeRowField(fields.size(), fields.size() > column_ ? fields[column_] : std::string_view(),
                 false, preview, spins);
}

// The field of the numbers of a row of `fields` fields; `cut`: too long to be kept whole.
void PermanenceImporter::takeRowField(std::size_t fields, std::string_view field, bool cut,
                                      PreviewLine* preview, std::vector<std::int32_t>& spins) {
    // column_ counts from 0: when it is 3, a row of 3 fields is refused for having no column 4.
    if (fields <= column_)
        refuse("keine Spalte " + std::to_string(column_ + 1) + " (" + quoted(columnName_) +
               "), die Zeile hat nur " + std::to_string(fields) +
               (fields == 1 ? " Feld." : " Felder."));
    if (cut) refuseNumber(field);
    if (field.empty()) refuse("die Spalte " + quoted(columnName_) + " ist leer.");
    const std::int32_t n = number(field);
    spins.push_back(n);
    if (preview != nullptr)
        preview->spins.push_back({shortened(field, PreviewTokenLength, false), n});
    numbersSeen_ = true;
    ++summary_.spins;
}

void PermanenceImporter::skip(Skip why, PreviewLine* preview) {
    ++summary_.skippedLines;
    // The Skip values serve as indexes, so skippedBy needs a place for each of them.
    ++summary_.skippedBy[static_cast<std::size_t>(why)];
    if (preview != nullptr) preview->skipped = why;
}

}  // namespace zandolor::permanence
