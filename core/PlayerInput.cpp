/*
 * Applies the player's actions to the main window's logic and answers the dialogs that open
 * meanwhile. An action either calls the logic at once or changes the standing after-hit answer for
 * later. Menu actions put their text into menu_ and point current_ at it while the command runs;
 * answerDialog, called back from inside that command, reads the answer through current_. Outside a
 * menu action current_ points at afterHit_.
 */
#include "core/PlayerInput.h"

#include <array>

#include "core/Game.h"
#include "core/Glossary.h"

namespace zandolor {

void PlayerInput::start() {
    if (!logic_.started()) logic_.start();
}

// current_ is left out on purpose: it points into its own object, and a copied pointer would refer
// to the answers of `other`.
void PlayerInput::copyPlayFrom(const PlayerInput& other) {
    logic_.copyPlayFrom(other.logic_);
    afterHit_ = other.afterHit_;
    menu_ = other.menu_;
}

void PlayerInput::takeOverPlay(const PlayerInput& rebuilt) {
    // The date is kept as a string of its own because copyPlayFrom replaces the window's texts,
    // the date line among them.
    const std::string date(logic_.window.text(DateLine));
    copyPlayFrom(rebuilt);
    logic_.window.setText(DateLine, date);
}

void PlayerInput::apply(const PlayerAction& a) {
    using Kind = PlayerAction::Kind;
    switch (a.kind) {
        case Kind::Type:
            logic_.window.setText(EntryField, a.text);
            break;
        case Kind::Ok:
            logic_.spin();
            break;
        case Kind::Spin:
            spin(a.text);
            break;
        case Kind::Tick:
            logic_.window.setTicked(checkBox(a.box), a.tick);
            break;
        case Kind::Reset:
            logic_.reset();
            break;
        case Kind::StartingBalance:
            openWith(WindowCommand::OpenStartingBalance, a.text);
            break;
        case Kind::FictitiousLoss:
            openWith(WindowCommand::OpenFictitiousLoss, a.text);
            break;
        case Kind::SetTwins:
            logic_.setTwins();
            break;
        case Kind::AfterHitKeep:
            afterHit_ = {DialogAnswer::How::Keep, {}};
            break;
        case Kind::AfterHitClose:
            afterHit_ = {DialogAnswer::How::Close, {}};
            break;
        case Kind::AfterHitType:
            afterHit_ = {DialogAnswer::How::Type, a.text};
            break;
    }
}

void PlayerInput::run(WindowCommand command) {
    // The command of the logic for each WindowCommand, in the order of the enumeration.
    static constexpr std::array<void (MainWindowLogic::*)(), 7> Commands = {
        &MainWindowLogic::stayOnTop,          &MainWindowLogic::normalBand,
        &MainWindowLogic::focusEntry,         &MainWindowLogic::openStartingBalance,
        &MainWindowLogic::openFictitiousLoss, &MainWindowLogic::openQuit,
        &MainWindowLogic::openAbout};
    const auto i = static_cast<std::size_t>(command);
    // A value outside the enumeration does nothing instead of reading past the table.
    if (i < Commands.size()) (logic_.*Commands[i])();
}

// Opens a dialog through the menu and answers it with `text` and "OK".
void PlayerInput::openWith(WindowCommand menu, std::string_view text) {
    menu_ = {DialogAnswer::How::Type, std::string(text)};
    // This has to come before run(), which reaches answerDialog while the dialog is shown; the
    // pointer goes back afterwards so that a later "OK" meets the standing answer.
    current_ = &menu_;
    run(menu);
    current_ = &afterHit_;
}

void PlayerInput::dialogOpened(Dialog d) {
    if (d == Dialog::StartingBalance) logic_.startingBalanceDialog.activate();
}

void PlayerInput::editDialogField(Dialog d, std::string_view text) {
    // The string is built before the assignment, so `text` may be a view of this same field, as it
    // is when answerDialog confirms.
    if (d == Dialog::StartingBalance) logic_.startingBalanceDialog.field = std::string(text);
    if (d == Dialog::FictitiousLoss) logic_.fictitiousLossDialog.field = std::string(text);
}

void PlayerInput::confirmDialog(Dialog d, std::string_view text) {
    editDialogField(d, text);
    if (d == Dialog::StartingBalance) logic_.startingBalanceDialog.confirm();
    if (d == Dialog::FictitiousLoss) logic_.fictitiousLossDialog.confirm();
}

void PlayerInput::answerDialog(Dialog d) {
    // Opening comes before typing, so the answer's text is written after activate() has run.
    dialogOpened(d);
    if (d != Dialog::StartingBalance && d != Dialog::FictitiousLoss)
        return;  // no action opens the others
    const DialogAnswer& how = *current_;
    if (how.how == DialogAnswer::How::Close) return;
    // Keep skips this step and confirms the field with whatever it holds.
    if (how.how == DialogAnswer::How::Type) editDialogField(d, how.text);
    confirmDialog(d, d == Dialog::StartingBalance ? logic_.startingBalanceDialog.field
                                                  : logic_.fictitiousLossDialog.field);
    // A rejected text leaves the dialog open after its error box: the player closes it.
}

}  // namespace zandolor
