/*
 * Translates between the games and their keys and titles, and lays out the columns a run shows. A
 * list from the command line becomes a GameSet, the set becomes columns, and columnSets finds
 * which of them share a set, so that a caller can play each set once.
 */
#include "tools/cli/GameSets.h"

#include "tools/cli/Arguments.h"
#include "tools/cli/CommandError.h"

namespace zandolor::cli {

namespace {

// The key (options, JSON) and the title (tables, charts) of each game, in the order of Game.
struct GameNames {
    std::string_view key, title;
};
// Indexed by the value of Game, so a new game needs its entry at the same position.
constexpr std::array<GameNames, 3> Names = {
    {{"zandolor", "Zandolor"}, {"restanten", "Restanten"}, {"favoriten", "Favoriten"}}};

}  // namespace

std::string_view gameKey(Game g) {
    return Names[static_cast<std::size_t>(g)].key;
}

std::string gamesCaption(GameSet games) {
    std::string s;
    for (Game g : games.games()) s += (s.empty() ? "" : " + ") + std::string(gameTitle(g));
    return s;
}

std::string_view gameTitle(Game g) {
    return Names[static_cast<std::size_t>(g)].title;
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

// The order in the list is not kept: games() goes through AllGames. An unknown or repeated name
// throws.
GameSet parseGameList(std::string_view list) {
    GameSet set;
    for (std::string_view name : listItems(list)) {
        bool known = false;
        for (Game g : AllGames) {
            if (name != gameKey(g)) continue;
            if (set.contains(g))
                throw CommandError("das Spiel „" + std::string(name) + "“ ist zweimal genannt");
            set.add(g);
            known = true;
        }
        if (!known)
            throw CommandError("unbekanntes Spiel „" + std::string(name) +
                               "“ (zur Wahl: zandolor, restanten, favoriten)");
    }
    return set;
}

std::vector<Column> columnsFor(GameSet chosen) {
    std::vector<Column> columns;
    for (Game g : chosen.games())
        columns.push_back({std::string(gameKey(g)), std::string(gameTitle(g)), GameSet::only(g)});
    columns.push_back({"together", "Zusammen", chosen});
    return columns;
}

// `sets` holds each different set once, and setOf[i] is the index of column i's set. With a single
// game chosen, its own column and "together" have equal sets: two columns, one set, setOf = {0,
// 0}.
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

}  // namespace zandolor::cli
