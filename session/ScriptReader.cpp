#include "session/ScriptReader.h"

#include <string_view>

#include "base/SafeFiles.h"
#include "session/SessionFiles.h"

namespace zandolor::session {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

ScriptReader::ScriptReader(std::istream& in) : in_(in), buffer_(base::MaxLineBytes + 1) {}

ScriptReader::Next ScriptReader::next(std::string& line) {
    if (!in_.good()) return Next::End;
    in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    if (in_.bad()) return Next::End;  // a failed read: the caller asks failed()
    const auto count = static_cast<std::size_t>(in_.gcount());
    const bool ended = !in_.eof();  // the line end was read with the line
    if (in_.fail() && ended) {
        ++number_;
        return Next::TooLong;  // the buffer filled before a line end came
    }
    if (count == 0 && !ended) return Next::End;
    ++number_;
    std::string_view text(buffer_.data(), ended ? count - 1 : count);
    if (number_ == 1 && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (text.ends_with('\r')) text.remove_suffix(1);
    if (number_ == 1) sessionFile_ = isSessionHeader(text);
    if (!ended && sessionFile_) {
        cutLine_ = true;
        --number_;
        return Next::End;
    }
    if (ended) completeBytes_ += count;
    line.assign(text);
    return Next::Line;
}

}  // namespace zandolor::session
