#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zandolor::permanence {

// Files larger than this are refused before they are read.
constexpr std::int64_t MaxFileBytes = std::int64_t{1} << 30;

// Why a line gave no spins.
enum class Skip { Empty, Comment, Date, Heading, Header };
constexpr std::size_t SkipKinds = 5;
// The reason in German, as the preview shows it, e.g. "Datum".
std::string_view skipReason(Skip skip);

struct ImportOptions {
    // The column of the numbers in a table with a header line: its name (any case) or its
    // number from 1. Empty: the column named "Zahl", "Nummer", "Number", "Coup" or "Zahlen".
    // A file without a header line does not use it.
    std::string column;
    // How many lines, from the first, the preview shows.
    std::size_t previewLines = 0;
    // Numbers as the program's entry field takes them: an optional sign and decimal digits
    // within the signed 32-bit range, outside 0 to 36 spins that never win (the back-test plays
    // what a session accepted and exported). Otherwise only the numbers 0 to 36 of the wheel.
    bool entryRange = false;
};

// A token of a line and the spin it became.
struct PreviewToken {
    std::string token;
    std::int32_t spin = 0;
};

// One line of the file as it was read.
struct PreviewLine {
    long line = 0;                    // from 1
    std::string text;                 // without its line end, cut after 200 bytes
    std::vector<PreviewToken> spins;  // what the line gave, in order
    std::optional<Skip> skipped;      // set when the line gave no spins
};

struct ImportSummary {
    std::int64_t spins = 0;
    std::int64_t skippedLines = 0;
    std::array<std::int64_t, SkipKinds> skippedBy{};  // indexed by Skip
    std::string layout;  // in German, e.g. "Zahlen durch Kommas getrennt"
    std::vector<PreviewLine> preview;
    // The fields of a table's header line, in order; empty for a file without one.
    std::vector<std::string> columns;
    // With ImportOptions::entryRange: the spins outside 0 to 36.
    std::int64_t outsideWheel = 0;
};

// A file that is refused (its content), cannot be read, or whose reading was cancelled. what()
// is the whole message: "FILE: Zeile 7: „37“ ist keine Zahl des Kessels (0 bis 36)."
class ImportError : public std::runtime_error {
  public:
    enum class Kind { Refused, Unreadable, Cancelled };
    ImportError(Kind kind, const std::string& file, long line, const std::string& reason,
                std::vector<std::string> columns = {});
    Kind kind() const { return kind_; }
    const std::string& file() const { return file_; }
    long line() const { return line_; }  // from 1; 0 when the fault is the whole file's
    const std::string& reason() const { return reason_; }
    // For a table refused for its column of the numbers (none recognisable, two of them, or the
    // one named not there): the fields of its header line, from which the player can choose.
    // Empty otherwise.
    const std::vector<std::string>& columns() const { return columns_; }

  private:
    Kind kind_;
    std::string file_;
    long line_;
    std::string reason_;
    std::vector<std::string> columns_;
};

// Reads the text of one permanence file, given in pieces of any size, into spins. Layouts:
// numbers 0 to 36 separated by commas, semicolons, tabs or blanks (one or more to a line; the
// layout of the recorded Wiesbaden files), or a table with a header line whose column of the
// numbers is found by its name or named in the options. Empty lines, comments (#), dates and
// headings are skipped and counted. Anything else refuses the whole file with ImportError.
// Nothing of the file is kept but the line being read, and of a line of numbers longer than
// 64 KiB only its last token.
//
//     PermanenceImporter importer("t1.txt", options);
//     while (read a piece) importer.feed(piece, spins);
//     importer.finish(spins);
class PermanenceImporter {
  public:
    explicit PermanenceImporter(std::string name, ImportOptions options = {});

    // The next bytes of the file; the spins of every line they complete are appended to `spins`.
    void feed(std::string_view bytes, std::vector<std::int32_t>& spins);
    // The end of the file: reads its last line; refuses an empty file and one without spins.
    void finish(std::vector<std::int32_t>& spins);

    long line() const { return line_; }
    std::int64_t bytes() const { return bytes_; }
    const ImportSummary& summary() const { return summary_; }

  private:
    enum class Mode { Plain, Table };

    void readLine(std::string_view line, std::vector<std::int32_t>& spins);
    PreviewLine* startPreview(std::string_view line);
    void carryOn(std::string_view bytes, std::vector<std::int32_t>& spins);
    void endLongLine(std::string_view rest, std::vector<std::int32_t>& spins);
    void readOtherLine(std::string_view line, std::string_view trimmed, PreviewLine* preview,
                       std::vector<std::int32_t>& spins);
    bool readPlainNumbers(std::string_view line, std::vector<std::int32_t>& spins);
    void readNumbers(std::string_view part, PreviewLine* preview, std::vector<std::int32_t>& spins);
    void endNumbers();
    void readRow(std::string_view line, PreviewLine* preview, std::vector<std::int32_t>& spins);
    bool readHeader(std::string_view trimmed);
    void useSeparator(char c);
    void skip(Skip why, PreviewLine* preview);
    // The spin of a token, or the file refused.
    std::int32_t number(std::string_view token);
    [[noreturn]] void refuse(const std::string& reason) const;
    // The file refused for the column of the numbers in the header line of `fields`.
    [[noreturn]] void refuseColumn(const std::string& reason,
                                   const std::vector<std::string_view>& fields) const;

    std::string name_;
    ImportOptions options_;
    ImportSummary summary_;
    std::string carry_;  // the start of a line whose end has not arrived yet
    std::size_t carryScanned_ = 0;
    bool carryPlain_ = true;  // the carry holds only digits, separators and blanks
    bool longLine_ = false;   // a long line of numbers is read in parts
    PreviewLine* longPreview_ = nullptr;
    std::int64_t lineCount_ = 0;  // the numbers of the line of numbers being read
    bool linePending_ = false;    // a separator since its last number
    long line_ = 1;
    std::int64_t bytes_ = 0;
    Mode mode_ = Mode::Plain;
    bool numbersSeen_ = false;
    bool severalOnALine_ = false;
    char separator_ = 0;  // ',' or ';' once a line of numbers used one
    long separatorLine_ = 0;
    char tableSeparator_ = 0;
    std::size_t column_ = 0;  // from 0
    std::string columnName_;
};

}  // namespace zandolor::permanence
