/*
 * Turns a set of games into output columns in the order of the game table, and maps columns with
 * equal sets to one shared entry.
 */
#include "core/GameSets.h"

namespace zandolor {

std::string_view gameKey(Game g) {
    return gameRow(g).key;
}

std::string gamesCaption(GameSet games) {
    std::string s;
    for (Game g : games.games()) s += (s.empty() ? "" : " + ") + std::string(gameTitle(g));
    return s;
}

std::string_view gameTitle(Game g) {
    return gameRow(g).title;
}

int GameSet::size() const {
    return static_cast<int>(games().size());
}

std::vector<Game> GameSet::games() const {
    std::vector<Game> out;
    for (Game g : AllGames)
        if (contains(g)) out.push_back(g);
    return out;
}

// The combined column comes last, and is the only one when the set is empty.
std::vector<Column> columnsFor(GameSet chosen) {
    std::vector<Column> columns;
    for (Game g : chosen.games())
        columns.push_back({std::string(gameKey(g)), std::string(gameTitle(g)), GameSet::only(g)});
    columns.push_back({"together", "Zusammen", chosen});
    return columns;
}

// With one game chosen, its own column and the combined one hold equal sets: `sets` gets one entry
// and `setOf` is 0, 0.
ColumnSets columnSets(const std::vector<Column>& columns) {
    ColumnSets cs;
    for (const Column& c : columns) {
        std::size_t s = 0;
        while (s < cs.sets.size() && cs.sets[s] != c.games) ++s;
        if (s == cs.sets.size()) cs.sets.push_back(c.games);
        cs.setOf.push_back(s);
    }
    return cs;
}

}  // namespace zandolor
