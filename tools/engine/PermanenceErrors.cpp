#include "tools/engine/PermanenceErrors.h"

#include "tools/permanence/ImportFile.h"

namespace zandolor::engine {

namespace {

// The importer's message for the same fault, as the window shows it.
std::string messageOf(const std::string& path, long line, int error) {
    return permanence::ImportError(permanence::ImportError::Kind::Unreadable, path, line,
                                   permanence::unreadableReason(error))
        .what();
}

}  // namespace

PermanenceReadError::PermanenceReadError(const std::string& path, long line, int error,
                                         int exitStatus)
    : cli::CommandError(messageOf(path, line, error), exitStatus),
      path_(path),
      line_(line),
      error_(error) {}

}  // namespace zandolor::engine
