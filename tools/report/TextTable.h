#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zandolor::report {

// A plain text table: a header row, then rows of a label and one cell per column; the labels
// are aligned left, the cells right. Widths count characters, not bytes (UTF-8).
class TextTable {
  public:
    explicit TextTable(std::vector<std::string> header) : header_(std::move(header)) {}
    void addRow(std::vector<std::string> row) { rows_.push_back(std::move(row)); }
    void print(std::ostream& out) const;

  private:
    std::vector<std::string> header_;
    std::vector<std::vector<std::string>> rows_;
};

// A whole number or a decimal in German notation with an ASCII minus: "-1.234", "-0,02703".
std::string tableNumber(double v, int decimals = 0);

}  // namespace zandolor::report
