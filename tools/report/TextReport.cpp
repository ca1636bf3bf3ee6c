/*
 * Prints the blocks in the order they were added, ending each text with a newline.
 */
#include "tools/report/TextReport.h"

namespace zandolor::report {

void TextReport::print(std::ostream& out) const {
    for (const ReportBlock& block : blocks_) {
        if (block.table)
            block.table->print(out);
        else
            out << block.text << '\n';
    }
}

}  // namespace zandolor::report
