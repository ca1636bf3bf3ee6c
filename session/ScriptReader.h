#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

// The one reader of script and session files, for the window and the replay tool alike: a UTF-8
// byte order mark before the first line is skipped and a carriage return before a line end is
// dropped; a line longer than base::MaxLineBytes is refused. A last line without line end is a
// line of its own in a script written by hand; in a session file (first line: the program's
// session header), whose every line the program ends with a line end, it is a line cut off by
// a crash while it was written, and it is dropped.
namespace zandolor::session {

class ScriptReader {
  public:
    enum class Next { Line, End, TooLong };

    explicit ScriptReader(std::istream& in);

    // The next line, without line end; End after the last one; TooLong for a line past the
    // limit (the reading cannot go on). `lineNumber()` then names that line.
    Next next(std::string& line);

    long lineNumber() const { return number_; }
    // Whether the first line is the session header of this program.
    bool sessionFile() const { return sessionFile_; }
    // After End: whether a cut last line was dropped.
    bool cutLine() const { return cutLine_; }
    // Bytes up to the end of the last line that ended with a line end.
    std::uintmax_t completeBytes() const { return completeBytes_; }
    // Whether the stream failed to read (not the end of the input).
    bool failed() const { return in_.bad(); }

  private:
    std::istream& in_;
    std::vector<char> buffer_;
    long number_ = 0;
    bool sessionFile_ = false;
    bool cutLine_ = false;
    std::uintmax_t completeBytes_ = 0;
};

}  // namespace zandolor::session
