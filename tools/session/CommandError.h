#pragma once

#include <stdexcept>
#include <string>

namespace zandolor::session {

// A failure that ends a command with a one-line message on standard error and a non-zero exit
// status: 2 for a wrong command line or malformed input, 1 for a file that cannot be read or
// written.
class CommandError : public std::runtime_error {
  public:
    explicit CommandError(const std::string& message, int exitStatus = 2)
        : std::runtime_error(message), status_(exitStatus) {}
    int exitStatus() const { return status_; }

  private:
    int status_;
};

}  // namespace zandolor::session
