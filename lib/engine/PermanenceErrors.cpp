#include "lib/engine/PermanenceErrors.h"

#include "base/ErrorText.h"

#include "lib/permanence/ImportFile.h"

namespace zandolor::engine {

namespace {

// The importer's message for the same fault, as the window shows it.
std::string messageOf(const std::string& path, long line, int error) {
    return permanence::ImportError(permanence::ImportError::Kind::Unreadable, path, line,
                                   permanence::unreadableReason(error))
        .what();
}

}  // namespace

PermanenceReadError::PermanenceReadError(const std::string& path, long line, int error, Kind kind)
    : base::Failure(messageOf(path, line, error), kind), path_(path), line_(line), error_(error) {}

}  // namespace zandolor::engine
