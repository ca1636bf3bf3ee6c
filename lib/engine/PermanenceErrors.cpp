#include "lib/engine/PermanenceErrors.h"

#include "base/ErrorText.h"

#include <cerrno>

namespace zandolor::engine {

namespace {

std::string messageOf(const std::string& path, long line, int error) {
    return "cannot read '" + path + "'" + (line > 0 ? " at line " + std::to_string(line) : "") +
           ": " + (error == EISDIR ? std::string("is a directory") : base::reasonOf(error));
}

}  // namespace

PermanenceReadError::PermanenceReadError(const std::string& path, long line, int error, Kind kind)
    : base::Failure(messageOf(path, line, error), kind), path_(path), line_(line), error_(error) {}

}  // namespace zandolor::engine
