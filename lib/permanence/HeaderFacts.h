#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What the importer learns of a table's header line field by field, the same whether the line
// was held whole or read in parts: enough to choose the column of the numbers and to list the
// first fields for the player, never all of a line of a million fields.
namespace zandolor::permanence {

struct HeaderFacts {
    struct Candidate {
        std::size_t index = 0;
        std::string name;
    };
    char separator = ' ';
    int separatorKinds = 0;            // how many of comma, semicolon and tab the line holds
    std::optional<std::size_t> index;  // the column the options give by its number, from 0
    bool named = false;                // the options give the column by its name
    std::size_t fields = 0;
    bool letters = false;             // a field holds a letter
    bool digitsField = false;         // a field is nothing but digits
    std::vector<std::string> listed;  // the first fields, as the player sees them
    std::string indexedName;          // the field of `index`, as the player sees it
    // The fields that may be the column of the numbers, by rank: those that name the result
    // ("Zahl", "Nummer", …, or the name in the options), then "Coup", which often counts the
    // spins. The first two of each, and how many there are.
    std::array<std::vector<Candidate>, 2> candidates;
    std::array<std::size_t, 2> candidateCount{};
};

}  // namespace zandolor::permanence
