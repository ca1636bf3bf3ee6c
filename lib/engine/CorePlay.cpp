#include "lib/engine/CorePlay.h"

#include "base/Failure.h"

namespace zandolor::engine {

CorePlay::CorePlay(GameSet games, std::string_view startingBalance) {
    ws_.answerDialog = [this](Dialog d) { input_.answerDialog(d); };
    input_.start();
    for (Game g : AllGames) input_.apply(PlayerAction::check(gameBox(g), games.contains(g)));
    input_.apply(PlayerAction::check(WaitForFictitiousLossBoxNumber, false));
    ws_.clearRecords();
    input_.apply(PlayerAction::startingBalance(startingBalance));
    if (!ws_.errors.empty())
        throw base::Failure(
            "--anfangssaldo must be a whole number that the dialog "
            "\"Anfangssaldo\" accepts (32-bit, decimal), not '" +
            std::string(startingBalance) + "'");
    ws_.record = false;  // nothing to record on the hot path
}

SpinOutcome CorePlay::spin(std::int32_t number) {
    const std::int32_t stake = state().EinsatzCoup;
    input_.spin(DecimalText(number));
    return {stake, state().Gewinn};
}

}  // namespace zandolor::engine
