#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/report/TextTable.h"

namespace zandolor::report {

// One piece of a report: a line of text, or a table.
struct ReportBlock {
    std::string text;                // the line, without its line end (empty: an empty line)
    std::optional<TextTable> table;  // set for a table; `text` is empty then
};

// A report as the command line prints it, kept as its lines and tables so that the window and
// the report files show the very same figures: print() writes exactly the text the command
// line prints.
class TextReport {
  public:
    void line(std::string text) { blocks_.push_back({std::move(text), std::nullopt}); }
    void table(TextTable table) { blocks_.push_back({{}, std::move(table)}); }
    void print(std::ostream& out) const;
    const std::vector<ReportBlock>& blocks() const { return blocks_; }

  private:
    std::vector<ReportBlock> blocks_;
};

}  // namespace zandolor::report
