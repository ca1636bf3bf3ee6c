#include "core/WindowSystem.h"

namespace zandolor {

std::string_view dialogCaption(Dialog d) {
    switch (d) {
        case Dialog::TForm2:
            return "Anfangssaldo";
        case Dialog::TForm4:
            return "Beenden?";
        case Dialog::TForm10:
            return "Zandolor 3.0";
        case Dialog::TForm11:
            return "Fiktiver Verlust";
    }
    return {};
}

}  // namespace zandolor
