#pragma once

// A failure told in German where it happens: what() is the whole message, for the player as it
// stands. It says whether what was asked is wrong (a value, a file that is no permanence) or a
// file could not be read or written; a command line ends with its own exit status for each.

#include <stdexcept>
#include <string>

namespace zandolor::base {

class Failure : public std::runtime_error {
  public:
    enum class Kind { Request, File };
    explicit Failure(const std::string& message, Kind kind = Kind::Request)
        : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

  private:
    Kind kind_;
};

}  // namespace zandolor::base
