/*
 * Runs one play core by setting the controls of its form and calling their handlers. The
 * constructor sets up games and balance, after which spin() may be called once per number.
 */
#include "CoreSession.h"

#include "CommandError.h"

namespace zandolor::backtest {

CoreSession::CoreSession(GameSet games, std::string_view startingBalance) {
    form_.FormActivate();
    for (Game g : AllGames) form_.ui.setTicked(gameCheckBox(g), games.contains(g));
    form_.ui.setTicked(El::CheckBox2, false);
    // Drops earlier records so that the errors tested below stem from the balance entry alone.
    ws_.clearRecords();
    form_.Form2.Edit1 = std::string(startingBalance);
    form_.Form2.Button1Click();
    if (!ws_.errors.empty())
        throw CommandError(
            "--anfangssaldo must be a whole number that the dialog "
            "\"Anfangssaldo\" accepts (32-bit, decimal), not '" +
            std::string(startingBalance) + "'");
    ws_.record = false;  // nothing to record on the hot path
}

SpinOutcome CoreSession::spin(std::int32_t number) {
    // Read before the click, which settles the spin and can change the stake for the next one.
    const std::int32_t stake = form_.st.EinsatzCoup;
    form_.ui.setText(El::Edit1, DecimalText(number));
    form_.Button1Click();
    return {stake, form_.st.Gewinn};
}

}  // namespace zandolor::backtest
