#include "tools/engine/PermanenceErrors.h"

#include <cerrno>

namespace zandolor::engine {

namespace {

std::string messageOf(const std::string& path, long line, int error) {
    return "cannot read '" + path + "'" + (line > 0 ? " at line " + std::to_string(line) : "") +
           ": " + (error == EISDIR ? std::string("is a directory") : cli::reasonOf(error));
}

}  // namespace

PermanenceReadError::PermanenceReadError(const std::string& path, long line, int error,
                                         int exitStatus)
    : cli::CommandError(messageOf(path, line, error), exitStatus),
      path_(path),
      line_(line),
      error_(error) {}

}  // namespace zandolor::engine
