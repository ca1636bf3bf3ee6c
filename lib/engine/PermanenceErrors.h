#pragma once

#include <string>

#include "base/Failure.h"
#include "lib/permanence/Importer.h"

namespace zandolor::engine {

// A permanence file that cannot be opened or read. what() is the importer's message, as the
// window shows it: "FILE: Zeile 7: Die Datei kann nicht gelesen werden: Zugriff verweigert.".
class PermanenceReadError : public base::Failure {
  public:
    // `line`: the line reached, 0 before the file was read; `error`: the errno value (EISDIR for
    // a folder); `kind`: a file that cannot be read, or a request whose file is wrong.
    PermanenceReadError(const std::string& path, long line, int error, Kind kind = Kind::File);
    const std::string& path() const { return path_; }
    long line() const { return line_; }
    int error() const { return error_; }

  private:
    std::string path_;
    long line_;
    int error_;
};

// A permanence file the importer refuses: what() is the importer's message, a wrong request.
class PermanenceRefusal : public base::Failure {
  public:
    explicit PermanenceRefusal(const permanence::ImportError& refusal)
        : base::Failure(refusal.what(), Kind::Request), refusal_(refusal) {}
    const permanence::ImportError& refusal() const { return refusal_; }

  private:
    permanence::ImportError refusal_;
};

// A permanence file that changed between two readings of one evaluation: another size, time or
// content. what() names the file; a file that cannot be read as it was.
class PermanenceChanged : public base::Failure {
  public:
    explicit PermanenceChanged(const std::string& path)
        : base::Failure("„" + path + "“ hat sich während der Auswertung geändert.", Kind::File),
          path_(path) {}
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace zandolor::engine
