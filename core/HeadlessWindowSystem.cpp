#include "core/HeadlessWindowSystem.h"

namespace zandolor {

void HeadlessWindowSystem::showModal(Dialog d) {
    if (record) {
        dialogs.emplace_back(dialogCaption(d));
        modals.push_back(d);
    }
    const bool outerOpen = open_;
    const Dialog outer = current_;
    open_ = true;
    current_ = d;
    if (answerDialog) answerDialog(d);
    open_ = outerOpen;
    current_ = outer;
}

void HeadlessWindowSystem::closeDialog(Dialog d) {
    // A closed dialog's command returns to showModal, which ends the "modal loop".
    if (!open_ || current_ != d) return;
    if (record) closed.push_back(d);
    open_ = false;
}

void HeadlessWindowSystem::showError(const std::string& text) {
    if (record) errors.push_back(text);
}

}  // namespace zandolor
