#pragma once

#include <cstring>
#include <stdexcept>
#include <string>

namespace zandolor::cli {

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

// The reason for an errno value in words, e.g. "No space left on device".
inline std::string reasonOf(int error) {
    return error != 0 ? std::strerror(error) : "unknown error";
}

}  // namespace zandolor::cli
