#pragma once

#include <string>

#include "base/ErrorText.h"
#include "base/Failure.h"

namespace zandolor::cli {

// A failure that ends a command with a one-line message on standard error and a non-zero exit
// status: 2 for a wrong command line or malformed input, 1 for a file that cannot be read or
// written.
class CommandError : public base::Failure {
  public:
    explicit CommandError(const std::string& message, int exitStatus = 2)
        : base::Failure(message, exitStatus == 1 ? Kind::File : Kind::Request),
          status_(exitStatus) {}
    int exitStatus() const { return status_; }

  private:
    int status_;
};

// The exit status a failure ends a command with: its own for a CommandError; else 1 for a file
// that cannot be read or written and 2 for a wrong request.
inline int exitStatusOf(const base::Failure& failure) {
    if (const auto* command = dynamic_cast<const CommandError*>(&failure))
        return command->exitStatus();
    return failure.kind() == base::Failure::Kind::File ? 1 : 2;
}

using base::reasonOf;

}  // namespace zandolor::cli
