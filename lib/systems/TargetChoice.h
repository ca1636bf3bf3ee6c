#pragma once

// The targets of a system as an editor offers them: every kind of target with its German name,
// the group it is listed under (Zahlen, Innen, Außen, Kesselsektoren, dynamisch) and the number
// fields it takes, and the way between such a choice and the target's canonical text
// ("split 17-20" is the choice "Cheval" with the fields 17 and 20). A group of a condition is a
// choice of a fixed kind.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zandolor::systems {

// A number field of a target: its German name and range.
struct TargetField {
    const char* name = nullptr;  // nullptr: the field is not used
    std::int32_t low = 0, high = 0, initial = 0;
};

struct TargetKindChoice {
    std::string_view
        key;  // the target's text without its figures ("split", "red", "game zandolor")
    std::string_view label;  // German, in the drop-down
    std::string_view group;  // "Zahlen", "Innen", "Außen", "Kesselsektoren", "dynamisch"
    bool fixed = true;       // may be a group of a condition
    std::array<TargetField, 2> fields{};
};

// Every kind, by group in the order above.
std::span<const TargetKindChoice> targetKinds();

struct TargetChoice {
    std::size_t kind = 0;  // into targetKinds()
    std::array<std::int32_t, 2> figures{};
    friend bool operator==(const TargetChoice&, const TargetChoice&) = default;
};

// The text of a choice as the file writes it ("split 17-20"); it may still name no target of
// the table (parseTarget says why).
std::string targetText(const TargetChoice& c);
// The choice of a canonical target text; nullopt for a text that is no target.
std::optional<TargetChoice> choiceOf(std::string_view canonicalText);

// The target as a German noun phrase, as it follows "auf" ("das 2. Dutzend", "Rot", "den Split
// 17/20"); `nominative` for the subject of a condition ("der Split 17/20").
std::string targetWords(std::string_view canonicalText, bool nominative = false);

}  // namespace zandolor::systems
