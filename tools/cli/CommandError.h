#pragma once

#include <stdexcept>
#include <string>

#include "core/ErrorText.h"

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

// The reason for an errno value in German words, e.g. "Datenträger voll".
inline std::string reasonOf(int error) {
    return error != 0 ? files::reasonText(error) : "unbekannter Fehler";
}

}  // namespace zandolor::cli
