#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MainWindowLogic.h"
#include "core/PlayerAction.h"
#include "session/UndoLog.h"

namespace zandolor {

// The spins of the session in effect, kept as the session is played: the results of the "OK"
// commands whose entry the conversion accepted (as the session file holds them), the balance
// "Saldo Neu" after each, and which of them are numbers of the wheel. An action appends a line
// or two to the lines in effect and is taken from the play as it stands; undo takes back lines
// of no spin or the last spin; anything else (a session opened or restored) is replayed.
class SessionSpins {
  public:
    SessionSpins();

    // Follows the lines in effect; `play` is the play after them.
    void follow(const std::vector<UndoLog::Line>& lines, const MainWindowLogic& play);
    // Forgets everything, as before the first line.
    void clear();

    // The spins that are numbers of the wheel (0 to 36), in order.
    const std::vector<std::int32_t>& numbers() const { return numbers_; }
    // The spins taken but outside 0 to 36.
    std::int64_t outside() const { return outside_; }
    // Every spin taken, in order (the numbers of the wheel and the others alike).
    const std::vector<std::int32_t>& spins() const { return spins_; }
    // "Saldo Neu" after each spin taken (numbers of the wheel and the others alike).
    const std::vector<std::int32_t>& balances() const { return balances_; }
    std::int32_t startingBalance() const { return startingBalance_; }

  private:
    // What a line left behind: the entry field's text and how many spins were taken.
    struct Mark {
        std::string text;
        std::string entryAfter;
        std::size_t spins = 0;
        std::size_t numbers = 0;
    };
    std::size_t commonLines(const std::vector<UndoLog::Line>& lines) const;
    void cutTo(std::size_t keep);
    bool append(const std::vector<UndoLog::Line>& lines, std::size_t from,
                const MainWindowLogic& play);
    void replay(const std::vector<UndoLog::Line>& lines);
    void takeSpin(std::int32_t n, std::int32_t balance);
    const std::string& entryBefore() const;

    std::string startEntry_;
    std::vector<Mark> marks_;
    std::vector<std::int32_t> numbers_;
    std::vector<std::int32_t> spins_;
    std::vector<std::int32_t> balances_;
    std::int64_t outside_ = 0;
    std::int32_t startingBalance_ = 0;
};

// The spin an action line takes, if it is an "OK" whose entry (`entry` before the line) the
// conversion accepts.
std::optional<std::int32_t> spinOfLine(const PlayerAction& action, std::string_view entry);

}  // namespace zandolor
