#pragma once

#include <string>

#include "tools/cli/CommandError.h"
#include "tools/permanence/Importer.h"

namespace zandolor::engine {

// A permanence file that cannot be opened or read. what() is the importer's message, as the
// window shows it: "FILE: Zeile 7: Die Datei kann nicht gelesen werden: Zugriff verweigert.".
class PermanenceReadError : public cli::CommandError {
  public:
    // `line`: the line reached, 0 before the file was read; `error`: the errno value (EISDIR for
    // a folder).
    PermanenceReadError(const std::string& path, long line, int error, int exitStatus = 1);
    const std::string& path() const { return path_; }
    long line() const { return line_; }
    int error() const { return error_; }

  private:
    std::string path_;
    long line_;
    int error_;
};

// A permanence file the importer refuses: what() is the importer's message, the exit status 2.
class PermanenceRefusal : public cli::CommandError {
  public:
    explicit PermanenceRefusal(const permanence::ImportError& refusal)
        : cli::CommandError(refusal.what(), 2), refusal_(refusal) {}
    const permanence::ImportError& refusal() const { return refusal_; }

  private:
    permanence::ImportError refusal_;
};

// A permanence file that changed between two readings of one evaluation: another size, time or
// content. what() names the file; the exit status is 1.
class PermanenceChanged : public cli::CommandError {
  public:
    explicit PermanenceChanged(const std::string& path)
        : cli::CommandError("„" + path + "“ hat sich während der Auswertung geändert.", 1),
          path_(path) {}
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace zandolor::engine
