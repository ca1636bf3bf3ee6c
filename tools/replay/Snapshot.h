#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>

#include "core/HeadlessWindowSystem.h"
#include "core/MainWindowLogic.h"

namespace zandolor::replay {

// The observable state after one action as one JSON object: the action line, the error boxes
// and dialogs it showed, the play state, the visible grid cells, the labels and colours of the
// main window and the three fields. The document is built once and its values are rewritten
// in place for every snapshot, so that a long script costs little more than the printing.
class SnapshotWriter {
  public:
    SnapshotWriter() = default;  // NOLINT(bugprone-exception-escape): an empty document
    SnapshotWriter(const SnapshotWriter&) = delete;
    SnapshotWriter& operator=(const SnapshotWriter&) = delete;

    // The snapshot after `action`.
    const nlohmann::ordered_json& take(std::string_view action, const MainWindowLogic& form,
                                       const HeadlessWindowSystem& windowSystem);

    // The snapshot as one line of text without line end; text that is not valid UTF-8 is
    // written with replacement characters.
    std::string line(std::string_view action, const MainWindowLogic& form,
                     const HeadlessWindowSystem& windowSystem);

  private:
    nlohmann::ordered_json doc_;
};

}  // namespace zandolor::replay
