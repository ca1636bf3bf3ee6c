#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/GameSets.h"

namespace zandolor::figures {

// A plain text table: a header row, then rows of a label and one cell per column; the labels
// are aligned left, the cells right. Widths count characters, not bytes (UTF-8).
class TextTable {
  public:
    explicit TextTable(std::vector<std::string> header) : header_(std::move(header)) {}
    void addRow(std::vector<std::string> row) { rows_.push_back(std::move(row)); }
    void print(std::ostream& out) const;
    const std::vector<std::string>& header() const { return header_; }
    const std::vector<std::vector<std::string>>& rows() const { return rows_; }

  private:
    std::vector<std::string> header_;
    std::vector<std::vector<std::string>> rows_;
};

// A whole number or a decimal in German notation with an ASCII minus: "-1.234", "-0,02703".
std::string tableNumber(double v, int decimals = 0);
// A count in the same notation: tableNumber(v).
inline std::string wholeNumber(std::int64_t v) {
    return tableNumber(static_cast<double>(v));
}

// The header of a table with one column per game: an empty corner, then the columns' titles.
std::vector<std::string> columnHeader(const std::vector<Column>& columns);

// A table with one column per game whose rows draw each cell from that column's figures.
template <class Figures>
class FiguresTable {
  public:
    FiguresTable(const std::vector<Column>& columns, const std::vector<Figures>& figures)
        : table_(columnHeader(columns)), figures_(figures) {}

    template <class Cell>
    void row(std::string label, Cell cell) {
        std::vector<std::string> cells{std::move(label)};
        for (const Figures& f : figures_) cells.push_back(cell(f));
        table_.addRow(std::move(cells));
    }
    void print(std::ostream& out) const { table_.print(out); }
    const TextTable& table() const { return table_; }

  private:
    TextTable table_;
    const std::vector<Figures>& figures_;
};

// The cell of a whole-number field of the figures.
template <class Figures>
auto wholeCell(std::int64_t Figures::*field) {
    return [field](const Figures& f) { return wholeNumber(f.*field); };
}

}  // namespace zandolor::figures
