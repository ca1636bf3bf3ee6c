/*
 * Drives one play core through the same inputs a player would give. The constructor starts it,
 * sets the check boxes and enters the balance; after that, each spin goes in as text and its
 * result is read from the state.
 */
#include "lib/engine/CorePlay.h"

#include "lib/engine/RulesFault.h"

namespace zandolor::engine {

CorePlay::CorePlay(GameSet games, std::string_view startingBalance) {
    ws_.answerDialog = [this](Dialog d) { input_.answerDialog(d); };
    input_.start();
    for (Game g : AllGames) input_.apply(PlayerAction::check(gameBox(g), games.contains(g)));
    input_.apply(PlayerAction::check(WaitForFictitiousLossBoxNumber, false));
    ws_.clearRecords();
    input_.apply(PlayerAction::startingBalance(startingBalance));
    if (!ws_.errors.empty())
        throw RulesFault(RulesFault::Field::StartingBalance,
                         "Der Anfangssaldo „" + std::string(startingBalance) +
                             "“ wird vom Dialog „Anfangssaldo“ nicht angenommen: nötig ist eine "
                             "ganze Zahl (32 Bit, dezimal).");
    ws_.record = false;  // nothing to record on the hot path
}

// The stake has to be copied before the spin is entered, while the win is only known afterwards.
SpinOutcome CorePlay::spin(std::int32_t number) {
    const std::int32_t stake = state().EinsatzCoup;
    input_.spin(DecimalText(number));
    return {stake, state().Gewinn};
}

}  // namespace zandolor::engine
