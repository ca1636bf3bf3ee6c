#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lib/permanence/FieldStream.h"
#include "lib/permanence/HeaderFacts.h"

namespace zandolor::permanence {

// Files larger than this are refused before they are read.
constexpr std::int64_t MaxFileBytes = std::int64_t{1} << 30;

// How many fields of a table's header line the summary and a refusal list for the player.
constexpr std::size_t ListedColumns = 100;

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
    // The first fields of a table's header line (at most ListedColumns, each cut after 200
    // bytes), in order; empty for a file without one.
    std::vector<std::string> columns;
    std::int64_t columnCount = 0;  // the fields of the header line, all of them
    // With ImportOptions::entryRange: the spins outside 0 to 36.
    std::int64_t outsideWheel = 0;
};

// A file that is refused (its content), cannot be read, or whose reading was cancelled. what()
// is the whole message: "FILE: Zeile 7: „37“ ist keine Zahl des Kessels (0 bis 36)."
class ImportError : public std::runtime_error {
  public:
    enum class Kind { Refused, Unreadable, Cancelled };
    ImportError(Kind kind, const std::string& file, long line, const std::string& reason,
                std::vector<std::string> columns = {}, std::int64_t columnCount = 0);
    Kind kind() const { return kind_; }
    const std::string& file() const { return file_; }
    long line() const { return line_; }  // from 1; 0 when the fault is the whole file's
    const std::string& reason() const { return reason_; }
    // For a table refused for its column of the numbers (none recognisable, two of them, or the
    // one named not there): the fields of its header line, from which the player can choose.
    // Empty otherwise. At most ListedColumns of them; columnCount() tells how many there are.
    const std::vector<std::string>& columns() const { return columns_; }
    std::int64_t columnCount() const { return columnCount_; }

  private:
    Kind kind_;
    std::string file_;
    long line_;
    std::string reason_;
    std::vector<std::string> columns_;
    std::int64_t columnCount_;
};

// The state of the line being read, kept by PermanenceImporter.
namespace detail {

// What the numbers of the lines have changed, taken back when a long line proves to be no
// line of numbers.
struct NumbersState {
    std::int64_t spins = 0, outsideWheel = 0;
    char separator = 0;
    long separatorLine = 0;
    bool seen = false;
};
// A line longer than 64 KiB, read in parts, of the kind its first 64 KiB show.
struct LongLine {
    enum class Kind { Numbers, Comment, Other, Row };
    Kind kind = Kind::Numbers;
    bool heading = false;  // starts as a heading: one if it holds few numbers
    rules::NumberWords numbers;
    // Other (a line that is no line of numbers but may be the header line, a heading or a
    // line of numbers gone wrong) and Row (of a table): its fields.
    std::optional<rules::FieldSplitter> fields;
    HeaderFacts header;
    bool comma = false, semicolon = false, tab = false;
    std::optional<ImportError> refusal;  // the first fault of reading it as numbers
    std::vector<std::int32_t> spins;     // its numbers until that fault
    NumbersState before;
    rules::StreamedField value;  // a row's field of the numbers
    bool separatorSeen = false;  // a row holds the table's separator
};

// Two columns of a table whose names both name the numbers: the first rows, held until
// their values tell which one holds the results.
struct Undecided {
    struct Row {
        std::array<std::optional<std::int32_t>, 2> value;  // a number 0 to 36, or none
        std::array<std::string, 2> token;
        std::optional<std::size_t> preview;  // its line in the preview
    };
    std::array<std::size_t, 2> columns{};
    std::array<std::string, 2> names;
    std::string reason;  // why the file is refused when they do not tell
    long headerLine = 0;
    std::vector<std::string> listed;
    std::int64_t columnCount = 0;
    std::vector<Row> rows;
};

}  // namespace detail

// Reads the text of one permanence file, given in pieces of any size, into spins. Layouts:
// numbers 0 to 36 separated by commas, semicolons, tabs or blanks (one or more to a line; the
// layout of the recorded Wiesbaden files), or a table with a header line whose column of the
// numbers is found by its name or named in the options. Empty lines, comments (#), dates and
// headings are skipped and counted. Anything else refuses the whole file with ImportError.
// A line ends at LF, CR or CR LF. Nothing of the file is kept but the line being read, and of a
// line longer than 64 KiB only its start and what its kind needs: of a line of numbers its last
// token, of a table's row the field of the numbers, of a header line its first fields.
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
    using NumbersState = detail::NumbersState;
    using LongLine = detail::LongLine;
    using Undecided = detail::Undecided;
    void readLine(std::string_view line, std::vector<std::int32_t>& spins);
    void endLine(std::string_view head, std::vector<std::int32_t>& spins);
    PreviewLine* startPreview(std::string_view line);
    void carryOn(std::string_view bytes, std::vector<std::int32_t>& spins);
    void startLong();
    void readLongPart(bool last, std::vector<std::int32_t>& spins);
    void readOtherPart(std::string_view part, bool tokenTooLong);
    void endLong(std::vector<std::int32_t>& spins);
    void endOther(std::vector<std::int32_t>& spins);
    void readOtherLine(std::string_view line, std::string_view trimmed, PreviewLine* preview,
                       std::vector<std::int32_t>& spins);
    bool readPlainNumbers(std::string_view line, std::vector<std::int32_t>& spins);
    void readNumbers(std::string_view part, PreviewLine* preview, std::vector<std::int32_t>& spins);
    void endNumbers();
    NumbersState numbersState() const;
    void restore(const NumbersState& state);
    void readRow(std::string_view line, PreviewLine* preview, std::vector<std::int32_t>& spins);
    void takeRowField(std::size_t fields, std::string_view field, bool cut, PreviewLine* preview,
                      std::vector<std::int32_t>& spins);
    bool readHeader(std::string_view trimmed);
    HeaderFacts startHeader(char separator) const;
    void addHeaderField(HeaderFacts& header, const rules::StreamedField& field) const;
    bool useHeader(const HeaderFacts& header, bool dateOrHeading);
    void weighRow(const std::vector<std::string_view>& fields, PreviewLine* preview,
                  std::vector<std::int32_t>& spins);
    void decideColumn(bool atEnd, std::vector<std::int32_t>& spins);
    void chooseColumn(std::size_t which, std::vector<std::int32_t>& spins);
    [[noreturn]] void refuseUndecided() const;
    void useSeparator(char c);
    void skip(Skip why, PreviewLine* preview);
    // The spin of a token, or the file refused.
    std::int32_t number(std::string_view token);
    [[noreturn]] void refuseNumber(std::string_view token) const;
    ImportError numberRefusal(std::string_view token) const;
    [[noreturn]] void refuse(const std::string& reason) const;
    // The file refused for the column of the numbers in the header line.
    [[noreturn]] void refuseColumn(const std::string& reason, const HeaderFacts& header) const;

    std::string name_;
    ImportOptions options_;
    ImportSummary summary_;
    std::string carry_;     // the start of a line whose end has not arrived yet
    bool afterCR_ = false;  // the last piece ended in CR: an LF that starts the next ends no line
    std::optional<LongLine> long_;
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
    std::optional<Undecided> undecided_;
};

}  // namespace zandolor::permanence
