// The header line of a table: which separator splits its columns and which column holds the
// numbers.
#include <algorithm>

#include "lib/permanence/FieldStream.h"
#include "lib/permanence/HeaderFacts.h"
#include "lib/permanence/Importer.h"
#include "lib/permanence/LineRules.h"

namespace zandolor::permanence {

using namespace rules;

namespace {

constexpr std::size_t ColumnTextLength = 200;

bool hasLetter(std::string_view field) {
    return std::any_of(field.begin(), field.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || ((u | 0x20) >= 'a' && (u | 0x20) <= 'z');
    });
}

bool isDigits(std::string_view field) {
    return !field.empty() && std::all_of(field.begin(), field.end(), isDigit);
}

// The column number the caller gave, from 0; nullopt when the caller gave a name or nothing.
std::optional<std::size_t> columnIndex(const std::string& column) {
    // With six digits at most, std::stoul cannot overflow. "3" gives 2; "0" and longer numbers
    // give nothing, and startHeader() then treats them as names.
    if (!isDigits(column) || column.size() > 6) return std::nullopt;
    const std::size_t n = std::stoul(column);
    return n > 0 ? std::optional<std::size_t>(n - 1) : std::nullopt;
}

std::string shownField(const StreamedField& f) {
    return shortened(f.text, ColumnTextLength, f.cut);
}

}  // namespace

HeaderFacts PermanenceImporter::startHeader(char separator) const {
    HeaderFacts h;
    h.separator = separator;
    h.index = columnIndex(options_.column);
    h.named = !options_.column.empty() && !h.index;
    return h;
}

// Takes the fields in their order in the line, so that the list and the candidates hold the first
// ones.
void PermanenceImporter::addHeaderField(HeaderFacts& h, const StreamedField& f) const {
    ++h.fields;
    h.letters = h.letters || f.letters;
    h.digitsField = h.digitsField || f.digits;
    if (h.listed.size() < ListedColumns) h.listed.push_back(shownField(f));
    if (h.index == f.index) h.indexedName = shownField(f);
    // A cut field is no candidate: the text kept of it may equal a name that the whole field does
    // not.
    if (f.cut ||
        !(h.named ? equalsIgnoringCase(f.text, options_.column) : isNumberColumnName(f.text)))
        return;
    // "Coup" falls to rank 1 only when the options name no column; asked for by name, it is a full
    // match of rank 0.
    const std::size_t rank = !h.named && equalsIgnoringCase(f.text, "Coup") ? 1 : 0;
    if (h.candidates[rank].size() < 2) h.candidates[rank].push_back({f.index, f.text});
    ++h.candidateCount[rank];
}

// Whether the line, the first that is neither skipped nor numbers, is a header line; reads its
// column of the numbers when it is, refuses the file when that column is unclear.
bool PermanenceImporter::readHeader(std::string_view trimmed) {
    const bool comma = trimmed.find(',') != std::string_view::npos;
    const bool semicolon = trimmed.find(';') != std::string_view::npos;
    const bool tab = trimmed.find('\t') != std::string_view::npos;
    // Where several separators occur, the tab goes before the semicolon and the semicolon before
    // the comma; useHeader() refuses such a line once it proves to be a header.
    HeaderFacts h = startHeader(tab ? '\t' : semicolon ? ';' : comma ? ',' : ' ');
    h.separatorKinds = comma + semicolon + tab;
    const std::vector<std::string_view> fields = splitFields(trimmed, h.separator);
    for (std::size_t i = 0; i < fields.size(); ++i)
        addHeaderField(h, StreamedField{.index = i,
                                        .text = std::string(fields[i]),
                                        .cut = false,
                                        .letters = hasLetter(fields[i]),
                                        .digits = isDigits(fields[i])});
    return useHeader(h, isDate(trimmed) || isHeading(trimmed));
}

// Returning false leaves the importer unchanged, and the caller goes on to try the line as a date,
// a heading or numbers.
bool PermanenceImporter::useHeader(const HeaderFacts& h, bool dateOrHeading) {
    // A field of bare digits, as in "Coup 17" split at the blank, speaks for data and against a
    // header.
    if (!h.letters || h.digitsField) return false;
    const std::size_t candidates = h.candidateCount[0] + h.candidateCount[1];
    // Nothing points to a column here, so the line is left to be skipped as a date or heading. A
    // matching name, or a column number in the options, makes it a header all the same.
    if (candidates == 0 && !h.index && dateOrHeading) return false;
    if (h.separatorKinds > 1)
        refuse(
            "Kopfzeile mit mehreren Trennzeichen (Komma, Semikolon, Tabulator): unklar, "
            "welches die Spalten trennt.");
    if (h.index) {
        // The index counts from 0, the message from 1: with 4 fields, index 3 is the last and
        // index 4 is refused as column 5.
        if (*h.index >= h.fields)
            refuseColumn("die Kopfzeile hat " + std::to_string(h.fields) +
                             " Spalten, keine Spalte " + std::to_string(*h.index + 1) + ".",
                         h);
        column_ = *h.index;
        columnName_ = h.indexedName;
    } else if (candidates == 0) {
        refuseColumn(h.named ? "keine Spalte " + quoted(options_.column) + " in der Kopfzeile."
                             : "Kopfzeile ohne erkennbare Spalte der Zahlen („Zahl“, „Nummer“, "
                               "„Number“, „Coup“ oder „Zahlen“); die Spalte muss benannt werden.",
                     h);
    } else {
        // A column that names the result goes before "Coup"; of two of the same rank, the rows
        // tell which holds the results.
        const std::size_t rank = h.candidateCount[0] > 0 ? 0 : 1;
        // For "Coup;Zahl" rank 0 holds "Zahl", so index 1 is chosen; "Coup" is used only when rank
        // 0 is empty.
        const std::vector<HeaderFacts::Candidate>& c = h.candidates[rank];
        column_ = c[0].index;
        columnName_ = c[0].name;
        // The first column stands only for now: while undecided_ is set, readRow() sends the rows
        // to weighRow(), and finish() calls decideColumn() if the choice is still open.
        if (h.candidateCount[rank] > 1) {
            Undecided& u = undecided_.emplace();
            u.columns = {c[0].index, c[1].index};
            u.names = {c[0].name, c[1].name};
            u.reason = "zwei mögliche Spalten der Zahlen, " + quoted(c[0].name) + " (Nr. " +
                       std::to_string(c[0].index + 1) + ") und " + quoted(c[1].name) + " (Nr. " +
                       std::to_string(c[1].index + 1) + "); die Spalte muss benannt werden.";
            // Kept because line_ moves on with the rows read after this one.
            u.headerLine = line_;
            u.listed = h.listed;
            u.columnCount = static_cast<std::int64_t>(h.fields);
            // Only two columns are kept for weighing, so a third candidate ends the reading here.
            if (h.candidateCount[rank] > 2) refuseUndecided();
        }
    }
    // Reached only once the header is accepted; later lines are then read as rows split at this
    // separator.
    mode_ = Mode::Table;
    tableSeparator_ = h.separator;
    summary_.columns = h.listed;
    summary_.columnCount = static_cast<std::int64_t>(h.fields);
    return true;
}

}  // namespace zandolor::permanence
