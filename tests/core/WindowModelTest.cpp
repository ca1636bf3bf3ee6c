/*
 * Checks the model of the main window on its own: the texts, colours and ticks it starts with, the
 * lookup of elements by name, and that written values read back unchanged. The functions that turn
 * a number or a slot into an element are compared with the element found under the label's name,
 * so a shifted enum or a wrong offset shows up as a mismatch. Each test builds the models it
 * needs, so no test depends on the order in which they run.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "core/Glossary.h"
#include "core/MainWindowModel.h"
#include "core/Numbers.h"

namespace zandolor {
namespace {

std::string labelName(int n) {
    return "Label" + std::to_string(n);
}

// An unknown name fails the test but yields EntryField, so that a loop over many names goes on; a
// second failure for the same name may only follow from that.
El named(const std::string& name) {
    auto e = MainWindowModel::byName(name);
    EXPECT_TRUE(e.has_value()) << name;
    return e.value_or(EntryField);
}

TEST(WindowModel, DesignTextsAndCaptions) {
    const MainWindowModel m;
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"Edit1", "00"},
        {"Label1", "Eingabe"},
        {"Button1", "OK"},
        {"Button2", "Vordergrund"},
        {"Button3", "Hintergrund"},
        {"Button4", "Reset"},
        {"Button43", "43 Zwillinge setzen"},
        {"CheckBox1", "Zandolor"},
        {"CheckBox2", "Fiktiven Verlust abwarten"},
        {"CheckBox3", "Restanten setzen"},
        {"CheckBox4", "Favoriten setzen"},
        {"Label28", "Anfangssaldo:"},
        {"Label16", "Einsatz Coup:"},
        {"Label24", "Gewinn:"},
        {"Label34", "Saldo Neu:"},
        {"Label29", "Stücke"},
        {"Label33", "Stücke"},
        {"Label38", "Stücke"},
        {"Label35", "Stücke"},
        {"Label30", "0"},
        {"Label32", "0"},
        {"Label39", "0"},
        {"Label36", "0"},
        {"Label80", "Label80"},
        {"Label98", "Coup:"},
        {"Label99", "--"},
        // permanence column and Siebenerliste
        {"Label2", "--"},
        {"Label7", "--"},
        {"Label13", "--"},
        {"Label17", "--"},
        {"Label23", "--"},
        // the side column shows the labels' own names until the sleepers game writes it
        {"Label79", "Label79"},
        {"Label83", "Label83"},
        {"Label97", "Label97"},
        {"Label100", "Label100"},
        {"Label120", "Label120"},
    };
    for (const auto& c : cases) EXPECT_EQ(m.text(named(c.name)), c.text) << c.name;

    // The only one of the four boxes that starts ticked.
    EXPECT_TRUE(m.ticked(DistinctRunBox));
    EXPECT_FALSE(m.ticked(WaitForFictitiousLossBox));
    EXPECT_FALSE(m.ticked(SleepersBox));
    EXPECT_FALSE(m.ticked(FavouritesBox));
    // The column starts in the window-text colour, not in an explicit black.
    for (int k = 1; k <= 12; ++k) EXPECT_TRUE(m.colour(columnSlot(k)).isDefault) << k;
    EXPECT_EQ(m.colour(SpinCounter), Yellow);
}

TEST(WindowModel, GridCellsShowTheirNumberInThePocketColour) {
    const MainWindowModel m;
    // The 18 red pockets of the wheel; the other 18 numbers from 1 to 36 are black and zero is
    // green.
    const std::set<int> red = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    for (int n = 0; n <= 36; ++n) {
        // Number 0 is Label40 and number 36 is Label76.
        const El cell = named(labelName(40 + n));
        EXPECT_EQ(m.text(cell), std::to_string(n));
        const FontColour expected = n == 0         ? FontColour::rgb(0, 128, 0)
                                    : red.count(n) ? FontColour::rgb(255, 0, 0)
                                                   : FontColour::rgb(0, 0, 0);
        EXPECT_EQ(m.colour(cell), expected) << n;
    }
    EXPECT_EQ(FontColour::rgb(0, 128, 0).text(), "#008000");
    // A colour never set has a text of its own, which keeps it apart from an explicit black,
    // "#000000".
    EXPECT_EQ(FontColour{}.text(), "default");
}

TEST(WindowModel, LookupByNameRoundTripsAndRejectsUnknownNames) {
    // Needs the enum to run from 0 to ElementCount - 1 without gaps. It also proves the names
    // distinct: of two elements sharing a name, one would come back as the other.
    for (int i = 0; i < ElementCount; ++i) {
        const El e = static_cast<El>(i);
        EXPECT_EQ(MainWindowModel::byName(MainWindowModel::nameOf(e)), e);
    }
    // Besides gaps in the numbering, the list holds a wrong case and a trailing blank: names must
    // match exactly, nothing is trimmed.
    for (const char* unknown :
         {"", "Label0", "Label14", "Label121", "label40", "Label40 ", "Edit2", "CheckBox5"})
        EXPECT_FALSE(MainWindowModel::byName(unknown).has_value()) << unknown;

    // What is written reads back exactly, blanks and markup included.
    MainWindowModel m;
    m.setText(StartingBalanceShown, "  500 ");
    m.setText(EntryField, "<b>7</b>");
    m.setVisible(El::Label40, false);
    m.setColour(El::Label2, Lime);
    EXPECT_EQ(m.text(StartingBalanceShown), "  500 ");
    EXPECT_EQ(m.text(EntryField), "<b>7</b>");
    EXPECT_FALSE(m.visible(El::Label40));
    EXPECT_EQ(m.colour(El::Label2), FontColour::rgb(0, 255, 0));
}

// Short and long texts, and every change between them, read back exactly as written.
TEST(WindowModel, TextsReadBackExactlyWhateverTheirLength) {
    // The lengths lie on both sides of 23 and 24 bytes, and the order goes from short to long and
    // back in the same element. Length counts bytes: 22 letters and the two-byte "ü" make 24. The
    // explicit 3 is needed because a plain literal would end at the zero byte and give "7".
    const std::string texts[] = {"",
                                 "0",
                                 std::string(23, 'a'),
                                 std::string(24, 'b'),
                                 "--",
                                 std::string(200, 'c') + "\xC3\xBC",
                                 std::string("7\0x", 3),
                                 std::string(22, 'd') + "\xC3\xBC",
                                 "-2147483648",
                                 std::string(24, 'b')};
    MainWindowModel m;
    for (const std::string& t : texts) {
        m.setText(EntryField, t);
        m.setText(BalanceShown, t);
        // Read only after the other element was written too, so a text storage shared by mistake
        // would show. Comparing as std::string includes the length and the zero byte.
        EXPECT_EQ(std::string(m.text(EntryField)), t);
        EXPECT_EQ(std::string(m.text(BalanceShown)), t);
    }
}

TEST(WindowModel, ElementsOfNumbersAndSlots) {
    // grid cell n is Label40 + n
    for (int n = 0; n <= 36; ++n) EXPECT_EQ(cellElement(n), named(labelName(40 + n))) << n;
    // Siebenerliste slot k is Label16 + k
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(siebenerSlot(k), named(labelName(16 + k))) << k;
    // column slot k is Label1 + k
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(columnSlot(k), named(labelName(1 + k))) << k;
    // the side column: Label79, Label83 to Label97, Label100 to Label120
    std::set<El> side;
    for (int n = 0; n <= 36; ++n) {
        // The labels come in three runs: 0 gives 79, 1 to 15 give 83 to 97, and 16 to 36 give 100
        // to 120. The jump after 15 leaves out Label98 and Label99, which show "Coup:" and "--" at
        // the start.
        const int label = n == 0 ? 79 : n <= 15 ? 82 + n : 84 + n;
        EXPECT_EQ(restantenLabel(n), named(labelName(label))) << n;
        side.insert(restantenLabel(n));
    }
    // A set drops duplicates, so 37 entries mean that no two numbers share a label.
    EXPECT_EQ(side.size(), 37u);
    EXPECT_EQ(restantenLabel(15), El::Label97);
    EXPECT_EQ(restantenLabel(16), El::Label100);

    EXPECT_EQ(labelElement(40), El::Label40);
    EXPECT_EQ(labelElement(120), El::Label120);
    // A number without a label throws here, whereas byName answers an unknown name with an empty
    // optional. The values cover both ends, a negative number and the gaps at 14 and 81.
    for (int missing : {0, 14, 81, 121, -1}) EXPECT_THROW(labelElement(missing), std::out_of_range);
}

}  // namespace
}  // namespace zandolor
