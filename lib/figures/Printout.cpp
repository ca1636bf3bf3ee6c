/*
 * Writes a report's blocks in the order they were added, tables through their own print().
 */
#include "lib/figures/Printout.h"

namespace zandolor::figures {

void Printout::print(std::ostream& out) const {
    for (const PrintoutBlock& block : blocks_) {
        if (block.table)
            block.table->print(out);
        else
            out << block.text << '\n';
    }
}

}  // namespace zandolor::figures
