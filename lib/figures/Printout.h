#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "lib/figures/TextTable.h"

namespace zandolor::figures {

// One piece of a report: a line of text, or a table.
struct PrintoutBlock {
    std::string text;                // the line, without its line end (empty: an empty line)
    std::optional<TextTable> table;  // set for a table; `text` is empty then
};

// A report as the command line prints it, kept as its lines and tables so that the window and
// the report files show the very same figures: print() writes exactly the text the command
// line prints.
class Printout {
  public:
    void line(std::string text) { blocks_.push_back({std::move(text), std::nullopt}); }
    void table(TextTable table) { blocks_.push_back({{}, std::move(table)}); }
    void print(std::ostream& out) const;
    const std::vector<PrintoutBlock>& blocks() const { return blocks_; }

  private:
    std::vector<PrintoutBlock> blocks_;
};

}  // namespace zandolor::figures
