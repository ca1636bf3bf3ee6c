// The header line of a table: which separator splits its columns and which column holds the
// numbers.
#include <algorithm>

#include "lib/permanence/Importer.h"
#include "lib/permanence/LineRules.h"

namespace zandolor::permanence {

using namespace rules;

namespace {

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
    if (!isDigits(column) || column.size() > 6) return std::nullopt;
    const std::size_t n = std::stoul(column);
    return n > 0 ? std::optional<std::size_t>(n - 1) : std::nullopt;
}

}  // namespace

// Whether the line, the first that is neither skipped nor numbers, is a header line; reads its
// column of the numbers when it is, refuses the file when that column is unclear.
bool PermanenceImporter::readHeader(std::string_view trimmed) {
    const bool comma = trimmed.find(',') != std::string_view::npos;
    const bool semicolon = trimmed.find(';') != std::string_view::npos;
    const bool tab = trimmed.find('\t') != std::string_view::npos;
    const char separator = tab ? '\t' : semicolon ? ';' : comma ? ',' : ' ';
    const std::vector<std::string_view> fields = splitFields(trimmed, separator);
    const std::optional<std::size_t> index = columnIndex(options_.column);
    const bool named = !options_.column.empty() && !index;
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (named ? equalsIgnoringCase(fields[i], options_.column) : isNumberColumnName(fields[i]))
            candidates.push_back(i);
    if (std::none_of(fields.begin(), fields.end(), hasLetter) ||
        std::any_of(fields.begin(), fields.end(), isDigits))
        return false;
    if (candidates.empty() && !index && (isDate(trimmed) || isHeading(trimmed))) return false;
    if (comma + semicolon + tab > 1)
        refuse(
            "Kopfzeile mit mehreren Trennzeichen (Komma, Semikolon, Tabulator): unklar, "
            "welches die Spalten trennt.");
    if (index) {
        if (*index >= fields.size())
            refuseColumn("die Kopfzeile hat " + std::to_string(fields.size()) +
                             " Spalten, keine Spalte " + std::to_string(*index + 1) + ".",
                         fields);
        column_ = *index;
    } else if (candidates.empty()) {
        refuseColumn(named ? "keine Spalte " + quoted(options_.column) + " in der Kopfzeile."
                           : "Kopfzeile ohne erkennbare Spalte der Zahlen („Zahl“, „Nummer“, "
                             "„Number“, „Coup“ oder „Zahlen“); die Spalte muss benannt werden.",
                     fields);
    } else if (candidates.size() > 1) {
        refuseColumn("zwei mögliche Spalten der Zahlen, " + quoted(fields[candidates[0]]) +
                         " (Nr. " + std::to_string(candidates[0] + 1) + ") und " +
                         quoted(fields[candidates[1]]) + " (Nr. " +
                         std::to_string(candidates[1] + 1) + "); die Spalte muss benannt werden.",
                     fields);
    } else {
        column_ = candidates.front();
    }
    mode_ = Mode::Table;
    tableSeparator_ = separator;
    columnName_ = std::string(fields[column_]);
    summary_.columns.assign(fields.begin(), fields.end());
    return true;
}

}  // namespace zandolor::permanence
