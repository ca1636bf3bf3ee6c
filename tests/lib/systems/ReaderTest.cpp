/*
 * Pins down how a system file is read, refused and written. Faulty files must raise a SystemFault
 * whose text matches to the letter, including the rule and the path of the key where the fault
 * lies. The writer tests go the other way: a canonical file must survive reading and writing
 * unchanged, and a loosely written one must come out canonical. Both then read the written text
 * again and compare the systems, so that nothing is lost on the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/systems/SystemReader.h"
#include "lib/systems/SystemWriter.h"

namespace zandolor::systems {
namespace {

// Puts the given rule after a valid one, so that messages about it must say "Regel 2"; a reader
// that always named the first rule would be caught. The argument is pasted in as raw JSON and may
// itself be faulty.
std::string withRule(const std::string& rule) {
    return R"({"format": 1, "name": "Test", "rules": [{"bet": "red"}, )" + rule + "]}";
}

// A file and the complete message expected for it, not just a part of it.
struct Refusal {
    std::string file, message;
};

TEST(SystemReader, HostileFilesAreRefusedNamingTheRuleAndTheKey) {
    // Bytes and rules count from 1, list entries from 0: the cut-off second file is 37 bytes long,
    // so its fault lies at byte 38, while "line[1]" is the second entry of the line. Some bounds
    // depend on other keys: with a tableMin of 5 the range quoted for tableMax starts at 5. 1e999
    // is well-formed but too large for a number and is refused as JSON, whereas 1e30 can be read
    // and fails the range of its key.
    const std::vector<Refusal> cases = {
        {"red", "Systemdatei: kein gültiges JSON (Fehler bei Byte 1)."},
        {R"({"format": 1, "name": "T", "rules": [)",
         "Systemdatei: kein gültiges JSON (Fehler bei Byte 38)."},
        {"[1]", "Systemdatei: Erwartet wird ein JSON-Objekt { … }."},
        {withRule(R"({"bet": "red", "units": 1e999})"),
         "Systemdatei: kein gültiges JSON (eine Zahl ist zu groß)."},
        {R"({"format": 1, "name": "T", "rules": []})",
         "Systemdatei: Schlüssel „rules“: Erwartet wird eine Liste von 1 bis 50 Regeln."},
        {R"({"format": 1, "name": "T"})",
         "Systemdatei: Schlüssel „rules“: Die Angabe fehlt: das System braucht Regeln."},
        {R"({"format": 2, "name": "T", "rules": [{"bet": "red"}]})",
         "Systemdatei: Schlüssel „format“: Dieses Programm liest nur das Format 1, nicht 2."},
        {R"({"name": "T", "rules": [{"bet": "red"}]})",
         "Systemdatei: Schlüssel „format“: Die Angabe fehlt (\"format\": 1)."},
        {R"({"format": 1, "name": "", "rules": [{"bet": "red"}]})",
         "Systemdatei: Schlüssel „name“: Der Name braucht 1 bis 80 Zeichen."},
        {R"({"format": 1, "name": "T", "colour": 1, "rules": [{"bet": "red"}]})",
         "Systemdatei: Schlüssel „colour“: Diesen Schlüssel gibt es nicht (Tippfehler?)."},
        {R"({"format": 1, "name": "T", "zero": "half", "rules": [{"bet": "red"}]})",
         "Systemdatei: Schlüssel „zero“: Erwartet wird „none“, „partage“ oder „prison“, nicht "
         "„half“."},
        {R"({"format": 1, "name": "T", "tableMin": 5, "tableMax": 4, "rules": [{"bet": "red"}]})",
         "Systemdatei: Schlüssel „tableMax“: Erwartet wird eine ganze Zahl von 5 bis 58.040.098, "
         "nicht 4."},
        {R"({"format": 1, "name": "T", "credit": 1, "rules": [{"bet": "red"}]})",
         "Systemdatei: Schlüssel „credit“: Erwartet wird true oder false, nicht 1."},
        {R"({"format": 1, "name": "T", "start": "1000", "rules": [{"bet": "red"}]})",
         "Systemdatei: Schlüssel „start“: Erwartet wird eine ganze Zahl von 1 bis "
         "1.000.000.000.000.000, nicht \"1000\"."},
        {withRule(R"({"bet": "dozen 4"})"),
         "Systemdatei: Regel 2, Schlüssel „bet“: Ein Dutzend muss eine ganze Zahl von 1 bis 3 "
         "sein, nicht „4“."},
        {withRule(R"({"bet": "split 17-22"})"),
         "Systemdatei: Regel 2, Schlüssel „bet“: Die Zahlen 17 und 22 liegen auf dem Tableau "
         "nicht nebeneinander (kein Split)."},
        {withRule(R"({"bet": "red", "progression": "doubling"})"),
         "Systemdatei: Regel 2, Schlüssel „progression“: Unbekannte Progression „doubling“ "
         "(erwartet: flat, martingale, dalembert, fibonacci, labouchere, paroli, oscar)."},
        {withRule(R"({"bet": "red", "when": {"absent": "red", "atLeast": -3}})"),
         "Systemdatei: Regel 2, Schlüssel „when.atLeast“: Erwartet wird eine ganze Zahl von 1 "
         "bis 100.000.000, nicht -3."},
        {withRule(R"({"bet": "red", "units": 1000000000000000000000000000000})"),
         "Systemdatei: Regel 2, Schlüssel „units“: Erwartet wird eine ganze Zahl von 1 bis "
         "58.040.098, nicht 1e+30."},
        {withRule(R"({"bet": "red", "units": 2.5})"),
         "Systemdatei: Regel 2, Schlüssel „units“: Erwartet wird eine ganze Zahl von 1 bis "
         "58.040.098, nicht 2.5."},
        {withRule(R"({"bet": "red", "stake": 2})"),
         "Systemdatei: Regel 2, Schlüssel „stake“: Diesen Schlüssel gibt es nicht (Tippfehler?)."},
        {withRule(R"({"units": 2})"),
         "Systemdatei: Regel 2, Schlüssel „bet“: Die Angabe fehlt: worauf setzt die Regel?"},
        {withRule(R"({"bet": 17})"),
         "Systemdatei: Regel 2, Schlüssel „bet“: Erwartet wird ein Text, nicht 17."},
        {withRule(R"({"bet": "red", "line": [1, 2]})"),
         "Systemdatei: Regel 2, Schlüssel „line“: Eine Linie gilt nur für die Progression "
         "„labouchere“."},
        {withRule(R"({"bet": "red", "progression": "labouchere", "line": [1, 0]})"),
         "Systemdatei: Regel 2, Schlüssel „line[1]“: Erwartet wird eine ganze Zahl von 1 bis "
         "58.040.098, nicht 0."},
        {withRule(R"({"bet": "red", "chase": 0})"),
         "Systemdatei: Regel 2, Schlüssel „chase“: Erwartet wird eine ganze Zahl von 1 bis "
         "100.000.000, nicht 0."},
        {withRule(
             R"({"bet": "red", "when": {"all": [{"after": 3}, {"count": "red", "last": 5}]}})"),
         "Systemdatei: Regel 2, Schlüssel „when.all[1].count“: Es fehlt „atLeast“ oder „atMost“."},
        {withRule(R"({"bet": "red", "when": {"any": [{"run": "last colour", "atLeast": 2}]}})"),
         "Systemdatei: Regel 2, Schlüssel „when.any[0].run“: „last colour“ ändert sich von Coup "
         "zu Coup und taugt nicht als Gruppe einer Bedingung."},
        {withRule(R"({"bet": "red", "when": {"pattern": ["red", "dozen 9"]}})"),
         "Systemdatei: Regel 2, Schlüssel „when.pattern[1]“: Ein Dutzend muss eine ganze Zahl "
         "von 1 bis 3 sein, nicht „9“."},
        {withRule(R"({"bet": "red", "when": {"not": {"absent": "red", "atLeast": 2, "x": 1}}})"),
         "Systemdatei: Regel 2, Schlüssel „when.not.x“: Diesen Schlüssel gibt es nicht "
         "(Tippfehler?)."},
        {withRule(R"({"bet": "red", "when": {"sometimes": 1}})"),
         "Systemdatei: Regel 2, Schlüssel „when.sometimes“: Unbekannte Bedingung (erwartet: "
         "absent, run, count, pattern, after, all, any, not)."},
        {withRule(R"({"bet": "red", "when": "never"})"),
         "Systemdatei: Regel 2, Schlüssel „when“: Erwartet wird „always“ oder eine Bedingung wie "
         "{\"absent\": \"red\", \"atLeast\": 5}."},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.file);
        // Caught by hand instead of with EXPECT_THROW because the message is needed. A different
        // exception type is not caught here and makes the whole test fail.
        try {
            readSystem(c.file);
            // Reached just when readSystem accepted the file. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "read";
        } catch (const SystemFault& e) {
            // Compares the whole text, so a change of wording, quotation marks or number format in
            // a message has to be made here as well.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(SystemReader, ConditionsNestedTooDeeplyAreRefused) {
    std::string when = R"({"after": 1})";
    // Wraps from the inside out: after one pass the text is {"not": {"after": 1}}, after 40 passes
    // the innermost condition lies under 40 nested "not".
    for (int i = 0; i < 40; ++i) when = R"({"not": )" + when + "}";
    // Each level is valid by itself, so the depth is the reason to refuse. Just the type of the
    // exception is checked, not its message or the exact limit.
    EXPECT_THROW(readSystem(withRule(R"({"bet": "red", "when": )" + when + "}")), SystemFault);
}

TEST(SystemWriter, AFileInTheCanonicalFormIsWrittenBackByteForByte) {
    // Uses each of the nine condition kinds, among them the bare word "always" inside a list, and
    // a count with both bounds. Optional keys appear in some rules and are absent in others, which
    // fixes their order and shows that absent ones are not filled in. The line break before the
    // closing delimiter is part of the text, so the writer has to end the file with one.
    const std::string canonical = R"({
  "format": 1,
  "name": "Rot nach Schwarz – mit Dutzend",
  "start": 500,
  "zero": "prison",
  "tableMin": 2,
  "tableMax": 200,
  "stopLoss": 300,
  "stopWin": 100,
  "sessionSpins": 400,
  "credit": true,
  "rules": [
    {
      "bet": "red",
      "units": 5,
      "when": {
        "pattern": [
          "black",
          "black"
        ]
      },
      "progression": "martingale",
      "chase": 3,
      "resetAfterLosses": 4
    },
    {
      "bet": "coldest dozen",
      "when": {
        "all": [
          {
            "absent": "dozen 1",
            "atLeast": 8
          },
          {
            "not": {
              "count": "number 0",
              "last": 20,
              "atLeast": 1,
              "atMost": 3
            }
          },
          {
            "run": "odd",
            "atLeast": 2
          },
          {
            "any": [
              "always",
              {
                "after": 5
              }
            ]
          }
        ]
      },
      "progression": "labouchere",
      "line": [
        1,
        1,
        2
      ]
    },
    {
      "bet": "neighbours 17 2"
    }
  ]
}
)";
    const System s = readSystem(canonical);
    EXPECT_EQ(writeSystem(s), canonical);
    // Equal bytes alone would not show that the written text can be read again to an equal system.
    EXPECT_EQ(readSystem(writeSystem(s)), s);
}

TEST(SystemWriter, AnyFileIsWrittenInTheCanonicalFormAndReadsBackTheSame) {
    // Departs from the canonical form in several ways at once: keys in another order, two spaces
    // and the higher number first in the split, and values spelled out that equal the defaults.
    const std::string loose =
        R"({"rules":[{"units":1,"bet":"split  20-17","progression":"flat","when":"always"}],
            "name":"Lose","format":1,"start":1000,"zero":"none","credit":false})";
    const System s = readSystem(loose);
    // The start of 1000, the zero rule "none", credit false, one unit, the flat progression and
    // "always" all vanish because they are the defaults; the split comes out with one space and
    // the lower number first.
    EXPECT_EQ(writeSystem(s), R"({
  "format": 1,
  "name": "Lose",
  "rules": [
    {
      "bet": "split 17-20"
    }
  ]
}
)");
    // Leaving out a default must give the same system as writing it down, otherwise the short form
    // would change the play.
    EXPECT_EQ(readSystem(writeSystem(s)), s);
}

}  // namespace
}  // namespace zandolor::systems
