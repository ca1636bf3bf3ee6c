/*
 * Maps each dialog to a fixed caption; the views point to string literals, so they stay valid for
 * the whole run.
 */
#include "core/WindowSystem.h"

namespace zandolor {

std::string_view dialogCaption(Dialog d) {
    switch (d) {
        case Dialog::StartingBalance:
            return "Anfangssaldo";
        case Dialog::Quit:
            return "Beenden?";
        case Dialog::About:
            return "Zandolor 3.0";
        case Dialog::FictitiousLoss:
            return "Fiktiver Verlust";
    }
    return {};
}

}  // namespace zandolor
