/*
 * Runs texts through the permanence importer and compares the spins, the skipped lines, the
 * header's columns and the exact German refusals. Two tables, one of accepted and one of refused
 * texts, serve several tests: they are read whole through importText and fed to PermanenceImporter
 * in pieces of one to seven bytes. Feeding means feed() for the pieces in order and then finish(),
 * with an ImportError ending the run at any point. The later tests repeat this with lines of
 * 100,000 entries and headers of up to a million fields, because neither the cutting nor the
 * length of a line may change the outcome.
 */
#include <gtest/gtest.h>

#include "lib/permanence/ImportFile.h"

namespace zandolor::permanence {

namespace {

using namespace std::string_literals;
using Spins = std::vector<std::int32_t>;

// The spins of the text, or the message that refuses it.
std::string outcome(std::string_view text, const std::string& column = "",
                    std::size_t piece = std::string_view::npos) {
    // Spins delivered before a refusal stay in this vector but are not returned: a refused text
    // yields its message alone.
    Spins spins;
    try {
        PermanenceImporter importer("p.txt", ImportOptions{column, 0});
        // With the default piece of npos the first substr takes the whole text and the step then
        // puts i past its end, so feed() runs once. For an empty text it does not run at all, and
        // finish() alone must report the empty file.
        for (std::size_t i = 0; i < text.size(); i += piece)
            importer.feed(text.substr(i, piece), spins);
        // A last line without a line end can only be completed here: after "1,3" the next piece
        // could still bring a 7.
        importer.finish(spins);
    } catch (const ImportError& e) {
        EXPECT_EQ(e.kind(), ImportError::Kind::Refused);
        // what() carries the file name and the line, as in "p.txt: Zeile 2: ...", while reason()
        // is the part after them.
        return e.what();
    }
    std::string s;
    // Each number is followed by a blank, so expected strings end in one: "5,6" gives "5 6 ".
    for (std::int32_t n : spins) s += std::to_string(n) + " ";
    return s;
}

// The fields of a header line joined by "|", as the summary or the refusal gives them.
std::string joined(const std::vector<std::string>& columns) {
    std::string s;
    for (const std::string& c : columns) s += (s.empty() ? "" : "|") + c;
    return s;
}

// One accepted text with what it must give. An empty column leaves the choice to the importer;
// otherwise it is a header name, in which case does not matter ("zahl" finds "Zahl"), or a number
// counted from 1. The spins are written as outcome() writes them, with the trailing blank.
struct Layout {
    const char* what;
    std::string text, column, spins;
    // Counts the header line too: "table after headings" has 4, namely a heading, a comment, the
    // header and the line "Abend" between header and row.
    std::int64_t skipped;
    std::string columns = {};  // of the header line, joined
};

// A separator at the end of a line adds no empty entry, so "4;5;" gives 4 and 5, while an empty
// entry between two separators is among the refusals. In "table, Nummer past 36" the value 101
// rules out Nummer. In "table, Zahl counts" the values of Zahl rise by one from 1 to 11, so Nummer
// holds the results. A column named for a file without a header is ignored.
const Layout Layouts[] = {
    {"recorded layout", "12,13,16,18,0,12\r\n4,33,26,26,11\r\n", "",
     "12 13 16 18 0 12 4 33 26 26 11 ", 0},
    {"recorded layout, loose", "12,13,16\r\n4,33\n\n 0 , 36\t7,\n", "", "12 13 16 4 33 0 36 7 ", 1},
    {"byte order mark",
     "\xEF\xBB\xBF"
     "5,6",
     "", "5 6 ", 0},
    {"leading zeros", "007,00,36", "", "7 0 36 ", 0},
    {"one number a line", "5\n17\r\n0\n", "", "5 17 0 ", 0},
    {"semicolons", "1;2;3\n4;5;", "", "1 2 3 4 5 ", 0},
    {"tabs", "1\t2\t3\n4", "", "1 2 3 4 ", 0},
    {"blanks", "1 2  3\n 4 ", "", "1 2 3 4 ", 0},
    {"skipped lines",
     "# Wiesbaden\nTisch 3\nMittwoch, 16. Dezember 2026\nAbend\n16.12.2026\n2026-12-16\n"
     "Permanenz vom 16.12.2026, Tisch 3\n\n  \n1,2,3\n16. März 2026\n4\n",
     "", "1 2 3 4 ", 10},
    {"table, Zahl", "Datum;Zeit;Zahl\n16.12.2026;20:01;17\n16.12.2026;20:02;0\n", "", "17 0 ", 1,
     "Datum|Zeit|Zahl"},
    {"table, Nummer, commas", "Coup Nr,Nummer\n1,5\n2,36\n", "", "5 36 ", 1, "Coup Nr|Nummer"},
    {"table, ZAHLEN, tabs", "Zeit\tZAHLEN\n20:01\t9\n\n20:02\t10\n", "", "9 10 ", 2, "Zeit|ZAHLEN"},
    {"table, blanks", "Zeit Number\n20:01 9\n", "", "9 ", 1, "Zeit|Number"},
    {"table, one column", "Coup\n3\n4\n", "", "3 4 ", 1, "Coup"},
    {"table, quoted", "\"Datum\",\"Zahl\"\n\"Mittwoch, 16. Dezember 2026\",\"7\"\n", "", "7 ", 1,
     "Datum|Zahl"},
    {"table after headings", "Permanenz Tisch 3\n# Abend 1\nDatum;Zahl\nAbend\n16.12.2026;5\n", "",
     "5 ", 4, "Datum|Zahl"},
    {"table, column by name", "Coup;Zahl\n1;5\n2;6\n", "zahl", "5 6 ", 1, "Coup|Zahl"},
    {"table, column by number", "Coup;Zahl\n1;5\n2;6\n", "1", "1 2 ", 1, "Coup|Zahl"},
    {"table, unknown names by number", "Datum;Wert\n16.12.2026;31\n", "2", "31 ", 1, "Datum|Wert"},
    {"named column, file without header", "1,2\n3\n", "Zahl", "1 2 3 ", 0},
    {"table, Coup counts, Zahl is the result", "Datum;Tisch;Coup;Zahl\n16.12.2026;3;101;5\n", "",
     "5 ", 1, "Datum|Tisch|Coup|Zahl"},
    // Of two columns whose names both name the numbers, the rows tell: the one whose values are
    // all numbers of the wheel, or the one that does not count the spins.
    {"table, Nummer past 36", "Datum;Tisch;Nummer;Zahl\n16.12.2026;3;101;5\n16.12.2026;3;102;17\n",
     "", "5 17 ", 1, "Datum|Tisch|Nummer|Zahl"},
    {"table, Nummer counts", "Nummer;Zahl\n1;5\n\n2;17\n3;0\n", "", "5 17 0 ", 2, "Nummer|Zahl"},
    {"table, Zahl counts",
     "Zahl;Nummer\n1;5\n2;17\n3;0\n4;36\n5;5\n6;8\n7;9\n8;1\n9;2\n10;33\n11;4", "",
     "5 17 0 36 5 8 9 1 2 33 4 ", 1, "Zahl|Nummer"},
    {"table, Coup as the only name", "Tisch;Coup\n3;5\n", "", "5 ", 1, "Tisch|Coup"},
    {"lone CR line ends", "12,13\r4,33\r", "", "12 13 4 33 ", 0},
    {"mixed line ends", "# Wiesbaden\r1,2\n3\r\n\r4\n\r\n5", "", "1 2 3 4 5 ", 3},
    {"table, CR line ends", "Datum;Zahl\r16.12.2026;5\r# x\r16.12.2026;6", "", "5 6 ", 2,
     "Datum|Zahl"},
};

// One refused text with the complete message of the exception, file name and line included.
struct Refusal {
    std::string text, column, message;
    std::string columns = {};  // of the header line, joined, when refused for its column
};

// A choice between two columns stays open when the rows don't settle it: in "5;7" and "6;8" both
// columns rise by one, and a single row shows no counting. The refusal then names the header's
// line, not a row's. An entry is quoted up to 40 characters, so "x" and 60 nines become "x", 39
// nines and an ellipsis. Texts with a null byte need the s suffix, as a plain literal would end at
// the first one when made into a string.
const Refusal Refusals[] = {
    {"1,2\n3,37\n", "", "p.txt: Zeile 2: „37“ ist keine Zahl des Kessels (0 bis 36)."},
    {"1,x4,5", "", "p.txt: Zeile 1: „x4“ ist keine Zahl des Kessels (0 bis 36)."},
    {"1\n-5", "", "p.txt: Zeile 2: „-5“ ist keine Zahl des Kessels (0 bis 36)."},
    {"+7", "", "p.txt: Zeile 1: „+7“ ist keine Zahl des Kessels (0 bis 36)."},
    {"1\n\n\n12.5", "", "p.txt: Zeile 4: „12.5“ ist keine Zahl des Kessels (0 bis 36)."},
    {"11,zwölf,13", "", "p.txt: Zeile 1: „zwölf“ ist keine Zahl des Kessels (0 bis 36)."},
    {"Tisch 3: 12, 14, 17", "", "p.txt: Zeile 1: „Tisch“ ist keine Zahl des Kessels (0 bis 36)."},
    {"1,x" + std::string(60, '9'), "",
     "p.txt: Zeile 1: „x" + std::string(39, '9') + "…“ ist keine Zahl des Kessels (0 bis 36)."},
    {"1\n2,,3", "", "p.txt: Zeile 2: leerer Eintrag zwischen zwei Kommas."},
    {"1; ;3", "", "p.txt: Zeile 1: leerer Eintrag zwischen zwei Semikolons."},
    {",1,2", "", "p.txt: Zeile 1: leerer Eintrag vor dem ersten Komma."},
    {"1;2\n3;4\n5,6", "",
     "p.txt: Zeile 3: Komma als Trennzeichen, aber Semikolon in Zeile 1: gemischte Trennzeichen, "
     "unklar, wie die Zahlen getrennt sind."},
    {"Datum;Wert\n16.12.2026;5", "",
     "p.txt: Zeile 1: Kopfzeile ohne erkennbare Spalte der Zahlen („Zahl“, „Nummer“, „Number“, "
     "„Coup“ oder „Zahlen“); die Spalte muss benannt werden.",
     "Datum|Wert"},
    {"# Tisch 1\nNummer;Zahl\n1;5", "",
     "p.txt: Zeile 2: zwei mögliche Spalten der Zahlen, „Nummer“ (Nr. 1) und „Zahl“ (Nr. 2); die "
     "Spalte muss benannt werden.",
     "Nummer|Zahl"},
    {"Nummer;Zahl\n5;7\n6;8\n", "",
     "p.txt: Zeile 1: zwei mögliche Spalten der Zahlen, „Nummer“ (Nr. 1) und „Zahl“ (Nr. 2); die "
     "Spalte muss benannt werden.",
     "Nummer|Zahl"},
    {"Nummer;Zahl\n1;5\n40;x\n", "",
     "p.txt: Zeile 1: zwei mögliche Spalten der Zahlen, „Nummer“ (Nr. 1) und „Zahl“ (Nr. 2); die "
     "Spalte muss benannt werden.",
     "Nummer|Zahl"},
    {"Zahl;Nummer;Number\n1;2;40\n", "",
     "p.txt: Zeile 1: zwei mögliche Spalten der Zahlen, „Zahl“ (Nr. 1) und „Nummer“ (Nr. 2); die "
     "Spalte muss benannt werden.",
     "Zahl|Nummer|Number"},
    {"Coup;Tisch;coup\n1;5;6", "",
     "p.txt: Zeile 1: zwei mögliche Spalten der Zahlen, „Coup“ (Nr. 1) und „coup“ (Nr. 3); die "
     "Spalte muss benannt werden.",
     "Coup|Tisch|coup"},
    // Each of CR, LF and CR LF ends a line.
    {"1\r2\r\n\r\n3\n37", "", "p.txt: Zeile 5: „37“ ist keine Zahl des Kessels (0 bis 36)."},
    {"1\n\r\r\n37\r\n", "", "p.txt: Zeile 4: „37“ ist keine Zahl des Kessels (0 bis 36)."},
    {"# 1,2\r3,x", "", "p.txt: Zeile 2: „x“ ist keine Zahl des Kessels (0 bis 36)."},
    {"Datum;Zahl,Wert\n", "",
     "p.txt: Zeile 1: Kopfzeile mit mehreren Trennzeichen (Komma, Semikolon, Tabulator): unklar, "
     "welches die Spalten trennt."},
    {"Datum;Zahl\n16.12.2026;5\n16.12.2026;40", "",
     "p.txt: Zeile 3: „40“ ist keine Zahl des Kessels (0 bis 36)."},
    {"Datum;Zahl\n16.12.2026;5\nabc", "",
     "p.txt: Zeile 3: keine Spalte 2 („Zahl“), die Zeile hat nur 1 Feld."},
    {"Datum;Zahl\n16.12.2026;\n", "", "p.txt: Zeile 2: die Spalte „Zahl“ ist leer."},
    {"Datum;Zahl\n1;2", "Wert", "p.txt: Zeile 1: keine Spalte „Wert“ in der Kopfzeile.",
     "Datum|Zahl"},
    {"Datum;Zahl\n1;2", "5", "p.txt: Zeile 1: die Kopfzeile hat 2 Spalten, keine Spalte 5.",
     "Datum|Zahl"},
    {"1,2\n3\0,4"s, "", "p.txt: Zeile 2: Nullbyte – keine Textdatei."},
    {"1\n12\xD0,1\0\0"s, "", "p.txt: Zeile 2: kein gültiges UTF-8 – keine Textdatei."},
    {"1\n# \xff\xfe", "", "p.txt: Zeile 2: kein gültiges UTF-8 – keine Textdatei."},
    {"1\nZahl \xC3", "", "p.txt: Zeile 2: kein gültiges UTF-8 – keine Textdatei."},
    {"", "", "p.txt: Die Datei ist leer."},
    {"# nichts\n\n16.12.2026\n", "", "p.txt: Die Datei enthält keine Zahlen."},
    {"\xEF\xBB\xBF", "", "p.txt: Die Datei enthält keine Zahlen."},
    {"Zahl\n", "", "p.txt: Die Datei enthält keine Zahlen."},
};

}  // namespace

TEST(Importer, ReadsEachLayoutIntoItsSpins) {
    for (const Layout& l : Layouts) {
        EXPECT_EQ(outcome(l.text, l.column), l.spins) << l.what;
        // The second argument 0 turns the preview off, so plain lines can take the fast reading
        // that the import with a preview is compared with below.
        const Imported imported = importText(l.text, "p.txt", ImportOptions{l.column, 0});
        EXPECT_EQ(imported.summary.skippedLines, l.skipped) << l.what;
        // The summary counts the spins on its own, so the count is checked against the vector that
        // was delivered.
        EXPECT_EQ(imported.summary.spins, static_cast<std::int64_t>(imported.spins.size()));
        EXPECT_EQ(joined(imported.summary.columns), l.columns) << l.what;
        // Lines in the preview take the general rules, never the one-pass reading of plain
        // lines: both give the same.
        const Imported previewed = importText(l.text, "p.txt", ImportOptions{l.column, 100});
        // The limit of 100 lines is more than any text in Layouts has, so each of their lines went
        // through the preview.
        EXPECT_EQ(previewed.spins, imported.spins) << l.what;
        EXPECT_EQ(previewed.summary.skippedBy, imported.summary.skippedBy) << l.what;
        EXPECT_EQ(previewed.summary.layout, imported.summary.layout) << l.what;
    }
}

// The back-test plays what a session accepted, entries outside the wheel included, as the entry
// field takes them; only the wheel's numbers otherwise.
TEST(Importer, TakesTheEntryFieldsNumbersWhenAsked) {
    // Signs and leading zeros are accepted here, so +7 and 007 both give 7. The last two lines are
    // the highest and lowest values of a 32-bit integer.
    const std::string text = "37,40,-5,+7,007\n2147483647\n-2147483648\n";
    ImportOptions entries;
    entries.entryRange = true;
    // The lowest value is written as a subtraction because 2147483648 does not fit an int, and the
    // minus sign is not part of the literal.
    EXPECT_EQ(importText(text, "p.txt", entries).spins,
              (Spins{37, 40, -5, 7, 7, 2147483647, -2147483647 - 1}));
    // The first two inputs lie one beyond either end of the range. The others are a sign without
    // digits and a number running into a letter.
    for (const auto& [bad, message] :
         {std::pair{"1,2147483648",
                    "„2147483648“ ist keine ganze Zahl von −2147483648 bis 2147483647."},
          std::pair{"1\n-2147483649",
                    "„-2147483649“ ist keine ganze Zahl von −2147483648 bis 2147483647."},
          std::pair{"1,-,2", "„-“ ist keine ganze Zahl von −2147483648 bis 2147483647."},
          std::pair{"1,2x", "„2x“ ist keine ganze Zahl von −2147483648 bis 2147483647."}}) {
        try {
            importText(bad, "p.txt", entries);
            // Without this line an accepted text would leave the try block quietly and the test
            // would pass.
            ADD_FAILURE() << bad;
        } catch (const ImportError& e) {
            // reason() leaves out the file and line, so these cases check the wording only.
            EXPECT_EQ(e.reason(), message);
        }
    }
    // Without entryRange the same 37 is refused, so the wide range applies only when asked for.
    EXPECT_EQ(outcome("37,40"), "p.txt: Zeile 1: „37“ ist keine Zahl des Kessels (0 bis 36).");
}

TEST(Importer, RefusesAnUnclearOrBrokenFileNamingLineAndReason) {
    for (const Refusal& r : Refusals) {
        // Each text is refused twice, here without a preview and below with one, and both ways
        // must give the same message.
        EXPECT_EQ(outcome(r.text, r.column), r.message) << r.text;
        try {
            importText(r.text, "p.txt", ImportOptions{r.column, 100});
            ADD_FAILURE() << r.text;
        } catch (const ImportError& e) {
            EXPECT_EQ(e.what(), r.message);
            // The header's fields come with the exception only when the column is what was
            // refused. For the other refusals both sides are empty.
            EXPECT_EQ(joined(e.columns()), r.columns) << r.text;
        }
    }
}

TEST(Importer, PiecesOfAnySizeGiveWhatTheWholeTextGives) {
    // A file arrives in blocks of whatever size a read returns: lines, byte order marks and
    // characters may be cut anywhere.
    for (const Layout& l : Layouts)
        for (std::size_t piece = 1; piece <= 7; ++piece)
            EXPECT_EQ(outcome(l.text, l.column, piece), l.spins) << l.what << " / " << piece;
    for (const Refusal& r : Refusals)
        for (std::size_t piece = 1; piece <= 7; ++piece)
            EXPECT_EQ(outcome(r.text, r.column, piece), r.message) << r.text << " / " << piece;
}

TEST(Importer, NamesTheLayoutItFound) {
    // One separator in the first line is enough to name the layout, even if later lines have none,
    // and blanks and tabs count as one kind. In the last case Nummer runs 1, 2 and so counts the
    // spins, which leaves Zahl, column 2.
    const std::pair<std::string, std::string> cases[] = {
        {"1,2\n3", "Zahlen durch Kommas getrennt"},
        {"1;2\n3", "Zahlen durch Semikolons getrennt"},
        {"1 2\t3", "Zahlen durch Leerzeichen oder Tabulatoren getrennt"},
        {"1\n2\n", "eine Zahl je Zeile"},
        {"Datum;Nummer\n1.1.2026;3", "Tabelle mit Kopfzeile, Spalte „Nummer“ (Nr. 2)"},
        {"Nummer;Zahl\n1;5\n2;7", "Tabelle mit Kopfzeile, Spalte „Zahl“ (Nr. 2)"},
    };
    for (const auto& [text, layout] : cases)
        EXPECT_EQ(importText(text, "p.txt").summary.layout, layout) << text;
}

TEST(Importer, PreviewShowsEachOfTheFirstLinesAsRead) {
    const std::string text =
        "\xEF\xBB\xBF# Wiesbaden\r\nTisch 3\r\n12, 13,07\r\n\r\nMittwoch, 16. Dezember 2026\r\n"
        "5\n";
    // The text has six lines and the preview takes five, so the last line is read but not shown.
    const Imported imported = importText(text, "p.txt", ImportOptions{"", 5});
    const ImportSummary& s = imported.summary;
    // Asserted, not just expected, because the loop below indexes five entries.
    ASSERT_EQ(s.preview.size(), 5u);
    const std::pair<std::string, std::optional<Skip>> lines[] = {
        {"# Wiesbaden", Skip::Comment},
        {"Tisch 3", Skip::Heading},
        {"12, 13,07", std::nullopt},
        {"", Skip::Empty},
        {"Mittwoch, 16. Dezember 2026", Skip::Date}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(s.preview[i].line, static_cast<long>(i + 1));
        // The shown text has neither the byte order mark nor the CR of the line end.
        EXPECT_EQ(s.preview[i].text, lines[i].first);
        EXPECT_EQ(s.preview[i].skipped, lines[i].second) << i;
    }
    ASSERT_EQ(s.preview[2].spins.size(), 3u);
    EXPECT_EQ(s.preview[2].spins[1].token, "13");
    // The token keeps the digits as written, "07", while the spin beside it is the number 7.
    // Blanks around an entry are not part of the token, as the "13" above shows.
    EXPECT_EQ(s.preview[2].spins[2].token, "07");
    EXPECT_EQ(s.preview[2].spins[2].spin, 7);
    EXPECT_EQ(skipReason(Skip::Comment), "Kommentar (#)");
    EXPECT_EQ(skipReason(Skip::Heading), "Überschrift (Tisch, Abend oder Permanenz)");
    EXPECT_EQ(skipReason(Skip::Date), "Datum");
    EXPECT_EQ(skipReason(Skip::Empty), "leere Zeile");
    EXPECT_EQ(skipReason(Skip::Header), "Kopfzeile der Tabelle");
    EXPECT_EQ(s.spins, 4);
    EXPECT_EQ(s.skippedLines, 4);
}

TEST(Importer, PreviewOfATableShowsTheColumnsNumber) {
    const Imported imported =
        importText("Datum;Zahl\n16.12.2026;5\n", "p.txt", ImportOptions{"", 9});
    // A limit above the number of lines does no harm: the preview has the two lines there are.
    ASSERT_EQ(imported.summary.preview.size(), 2u);
    EXPECT_EQ(imported.summary.preview[0].skipped, Skip::Header);
    // Only the entry of the chosen column is shown; the date in the same row is not a spin.
    ASSERT_EQ(imported.summary.preview[1].spins.size(), 1u);
    EXPECT_EQ(imported.summary.preview[1].spins[0].token, "5");
    // skippedBy is indexed by the value of Skip, so a changed order of that enum moves the counts
    // with it.
    EXPECT_EQ(imported.summary.skippedBy[static_cast<std::size_t>(Skip::Header)], 1);
}

}  // namespace zandolor::permanence

namespace zandolor::permanence {

TEST(Importer, LongLinesAreReadInPartsWithTheSameOutcome) {
    // A file of one line is read without holding the line: the outcome is that of short lines.
    std::string numbers;
    // Every third number is followed by a comma and the others by a blank, which still counts as
    // separated by commas. The last i, 99999, is divisible by 3, so the text ends in a comma, and
    // the "x7" or ";1" appended below starts a new entry.
    for (int i = 0; i < 100000; ++i) numbers += std::to_string(i % 37) + (i % 3 ? " " : ",");
    const std::string blanks(200000, ' ');
    // The first case has 1 + 100,000 + 1 spins. In the second, the line of blanks is skipped, and
    // the blanks between 6 and 7 act as one separator.
    const std::pair<std::string, std::string> cases[] = {
        {"5\n" + numbers + "\n6", "100002 spins"},
        {"5\n" + blanks + "\n6" + blanks + "7", "3 spins"},
        {"5\n" + numbers + "x7\n", "p.txt: Zeile 2: „x7“ ist keine Zahl des Kessels (0 bis 36)."},
        {"5\n" + numbers + ";1",
         "p.txt: Zeile 2: Semikolon als Trennzeichen, aber Komma in Zeile "
         "2: gemischte Trennzeichen, unklar, wie die Zahlen getrennt sind."},
        {"5\n" + std::string(100000, '7'),
         "p.txt: Zeile 2: „" + std::string(40, '7') + "…“ ist keine Zahl des Kessels (0 bis 36)."},
    };
    for (const auto& [text, expected] : cases) {
        // The line of numbers is longer than either fixed piece, so it is cut several times; the
        // last size feeds the text in one call.
        for (const std::size_t piece : {std::size_t{4096}, std::size_t{65536}, text.size()}) {
            std::vector<std::int32_t> spins;
            std::string result;
            try {
                PermanenceImporter importer("p.txt", ImportOptions{"", 3});
                for (std::size_t i = 0; i < text.size(); i += piece)
                    importer.feed(std::string_view(text).substr(i, piece), spins);
                importer.finish(spins);
                result = std::to_string(importer.summary().spins) + " spins";
                // Both accepted texts have exactly three lines, and the long one in the middle
                // still takes a single preview entry.
                EXPECT_EQ(importer.summary().preview.size(), 3u);
                // The preview keeps at most 500 spins of a line, though this one may hold 100,000;
                // the total count is not cut.
                EXPECT_LE(importer.summary().preview[1].spins.size(), 500u);
            } catch (const ImportError& e) {
                result = e.what();
            }
            EXPECT_EQ(result, expected) << piece;
        }
    }
}

}  // namespace zandolor::permanence

namespace zandolor::permanence {

namespace {

// The spins and skipped lines of a text fed in pieces of `piece` bytes, or its refusal.
std::string outcomeInPieces(std::string_view text, std::size_t piece) {
    std::vector<std::int32_t> spins;
    try {
        // Unlike outcome(), this keeps a preview of three lines, so the long lines below also pass
        // through the preview.
        PermanenceImporter importer("p.txt", ImportOptions{"", 3});
        for (std::size_t i = 0; i < text.size(); i += piece)
            importer.feed(text.substr(i, piece), spins);
        importer.finish(spins);
        std::string s;
        for (std::int32_t n : spins) s += std::to_string(n) + " ";
        // For "#...\r\n5" this gives "5 / 1 skipped": the spins with their trailing blank, then
        // the count.
        return s + "/ " + std::to_string(importer.summary().skippedLines) + " skipped";
    } catch (const ImportError& e) {
        return e.what();
    }
}

std::string repeated(std::string_view text, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += text;
    return s;
}

}  // namespace

// Lines of any kind longer than what is held of a line (a comment, a heading, a header line, a
// table's row, a line of words) are judged as they would be held whole.
TEST(Importer, LongLinesOfEveryKindAreJudgedAsShortOnes) {
    // words is 200,000 characters long and fields 500,000, so lines built from them are cut at the
    // smaller piece sizes.
    const std::string words = repeated("a ", 100000);
    const std::string fields = repeated("Feld;", 100000);
    // A long comment is still checked to its last byte, so the \xff at its end refuses the file.
    // "Tisch 3" followed by words stays a heading, but "Tisch 3 4 5" does not. With 100,000 fields
    // before it, Zahl is column 100,001 and its row gives the 7; the comment, the header and the
    // empty last line make 3 skipped. An entry of 100,000 zeros is refused by its length, although
    // 007 is accepted.
    const std::pair<std::string, std::string> cases[] = {
        {"1,2,3\n" + words + "\n", "p.txt: Zeile 2: „a“ ist keine Zahl des Kessels (0 bis 36)."},
        {"1\n2,3,4" + words, "p.txt: Zeile 2: „4a“ ist keine Zahl des Kessels (0 bis 36)."},
        {"1\n2,,3" + words, "p.txt: Zeile 2: leerer Eintrag zwischen zwei Kommas."},
        {"#" + words + "\r\n5", "5 / 1 skipped"},
        {"5\n  # " + words + "\xff", "p.txt: Zeile 2: kein gültiges UTF-8 – keine Textdatei."},
        {"Tisch 3 " + words + "\n5", "5 / 1 skipped"},
        {"5\nTisch 3 4 5 " + words,
         "p.txt: Zeile 2: „Tisch“ ist keine Zahl des Kessels (0 bis 36)."},
        {"# Tisch 3\n" + fields + "Zahl\n" + repeated("1;", 100000) + "7\n\n", "7 / 3 skipped"},
        {words,
         "p.txt: Zeile 1: Kopfzeile ohne erkennbare Spalte der Zahlen („Zahl“, „Nummer“, "
         "„Number“, „Coup“ oder „Zahlen“); die Spalte muss benannt werden."},
        {fields + "Zahl,Wert",
         "p.txt: Zeile 1: Kopfzeile mit mehreren Trennzeichen (Komma, Semikolon, Tabulator): "
         "unklar, welches die Spalten trennt."},
        {"Datum;Zahl\n16.12.2026;" + std::string(100000, ' ') + "\"5\" \nTisch " + words + "\n1;2",
         "5 2 / 2 skipped"},
        {"Datum;Zahl\n16.12.2026;" + std::string(100000, '0') + "5",
         "p.txt: Zeile 2: „" + std::string(40, '0') + "…“ ist keine Zahl des Kessels (0 bis 36)."},
        {"Datum;Zahl\n" + fields + "5",
         "p.txt: Zeile 2: „Feld“ ist keine Zahl des Kessels (0 bis 36)."},
        {"Datum;Zahl\n16.12.2026" + std::string(100000, ' '),
         "p.txt: Zeile 2: keine Spalte 2 („Zahl“), die Zeile hat nur 1 Feld."},
        {"\xEF\xBB\xBF" + repeated("7,", 50000) + "8", repeated("7 ", 50000) + "8 / 0 skipped"},
        {"5\n" + std::string(100000, '0'),
         "p.txt: Zeile 2: „" + std::string(40, '0') + "…“ ist keine Zahl des Kessels (0 bis 36)."},
    };
    // Each text must give one and the same outcome for all three sizes, the last of which is the
    // whole text at once.
    for (const auto& [text, expected] : cases)
        for (const std::size_t piece : {std::size_t{1000}, std::size_t{65536}, text.size()})
            EXPECT_EQ(outcomeInPieces(text, piece), expected)
                << text.substr(0, 30) << " / " << piece;
}

}  // namespace zandolor::permanence

namespace zandolor::permanence {

// A header line of very many fields, held whole or read in parts: the summary and a refusal
// list the first fields for the player and say how many there are; the column is found at its
// place however far.
TEST(Importer, AHeaderOfVeryManyFieldsListsOnlyItsFirstFields) {
    for (const std::size_t count : {std::size_t{5000}, std::size_t{1000000}}) {
        std::string header, row;
        // The loop stops one short of count, so Zahl becomes field number count and the 7 stands
        // right below it.
        for (std::size_t i = 1; i < count; ++i) header += "f;", row += "1;";
        const Imported imported =
            importText(header + "Zahl\n" + row + "7\n", "p.txt", ImportOptions{"", 3});
        // The ones in the other columns must not appear among the spins.
        EXPECT_EQ(imported.spins, (Spins{7})) << count;
        // The list of names is cut at ListedColumns, while columnCount below keeps the true
        // number.
        EXPECT_EQ(imported.summary.columns.size(), ListedColumns) << count;
        EXPECT_EQ(imported.summary.columnCount, static_cast<std::int64_t>(count));
        EXPECT_EQ(imported.summary.layout,
                  "Tabelle mit Kopfzeile, Spalte „Zahl“ (Nr. " + std::to_string(count) + ")");
        try {
            // Neither f nor Wert names a column of numbers, so the header is refused, and the
            // exception carries the shortened list and the full count.
            importText(header + "Wert\n" + row + "7\n", "p.txt");
            ADD_FAILURE() << count;
        } catch (const ImportError& e) {
            EXPECT_EQ(e.columns().size(), ListedColumns) << count;
            EXPECT_EQ(e.columns().front(), "f");
            EXPECT_EQ(e.columnCount(), static_cast<std::int64_t>(count));
        }
    }
}

}  // namespace zandolor::permanence
