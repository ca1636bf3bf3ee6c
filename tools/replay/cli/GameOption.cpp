/*
 * Translates between the keys in GameTable and a GameSet, in one direction for messages and in the
 * other for reading a list.
 */
#include "tools/replay/cli/GameOption.h"

#include <string>

#include "tools/replay/cli/Arguments.h"
#include "tools/replay/cli/CommandError.h"

namespace zandolor::cli {

std::string gameKeyList() {
    std::string list;
    for (const GameRow& g : GameTable) list += (list.empty() ? "" : ", ") + std::string(g.key);
    return list;
}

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
        // An empty list arrives from listItems as one empty name and ends here as unknown, as does
        // the gap in "a,,b".
        if (!known)
            throw CommandError("unbekanntes Spiel „" + std::string(name) +
                               "“ (zur Wahl: " + gameKeyList() + ")");
    }
    return set;
}

}  // namespace zandolor::cli
