#include "core/PlayerInput.h"

#include "core/Game.h"

namespace zandolor {

void PlayerInput::start() {
    if (!window_.started()) window_.FormActivate();
}

void PlayerInput::apply(const PlayerAction& a) {
    using Kind = PlayerAction::Kind;
    switch (a.kind) {
        case Kind::Type:
            window_.ui.setText(El::Edit1, a.text);
            break;
        case Kind::Ok:
            window_.Button1Click();
            break;
        case Kind::Spin:
            spin(a.text);
            break;
        case Kind::Tick:
            window_.ui.setTicked(checkBox(a.box), a.tick);
            break;
        case Kind::Reset:
            window_.Button4Click();
            break;
        case Kind::StartingBalance:
            openWith(WindowCommand::OpenStartingBalance, a.text);
            break;
        case Kind::FictitiousLoss:
            openWith(WindowCommand::OpenFictitiousLoss, a.text);
            break;
        case Kind::SetTwins:
            window_.Button43Click();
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
    switch (command) {
        case WindowCommand::StayOnTop:
            window_.Button2Click();
            break;
        case WindowCommand::NormalBand:
            window_.Button3Click();
            break;
        case WindowCommand::FocusEntry:
            window_.Panel4Click();
            break;
        case WindowCommand::OpenStartingBalance:
            window_.Anfangssaldoeingeben1Click();
            break;
        case WindowCommand::OpenFictitiousLoss:
            window_.N2Sp1Click();
            break;
        case WindowCommand::OpenQuit:
            window_.Beenden1Click();
            break;
        case WindowCommand::OpenAbout:
            window_.Info2Click();
            break;
    }
}

// Opens a dialog through the menu and answers it with `text` and "OK".
void PlayerInput::openWith(WindowCommand menu, std::string_view text) {
    menu_ = {DialogAnswer::How::Type, std::string(text)};
    current_ = &menu_;
    run(menu);
    current_ = &afterHit_;
}

void PlayerInput::dialogOpened(Dialog d) {
    if (d == Dialog::TForm2) window_.Form2.FormActivate();
}

void PlayerInput::editDialogField(Dialog d, std::string_view text) {
    if (d == Dialog::TForm2) window_.Form2.Edit1 = std::string(text);
    if (d == Dialog::TForm11) window_.Form11.Edit1 = std::string(text);
}

void PlayerInput::confirmDialog(Dialog d, std::string_view text) {
    editDialogField(d, text);
    if (d == Dialog::TForm2) window_.Form2.Button1Click();
    if (d == Dialog::TForm11) window_.Form11.Button1Click();
}

void PlayerInput::answerDialog(Dialog d) {
    dialogOpened(d);
    if (d != Dialog::TForm2 && d != Dialog::TForm11) return;  // no action opens the others
    const DialogAnswer& how = *current_;
    if (how.how == DialogAnswer::How::Close) return;
    if (how.how == DialogAnswer::How::Type) editDialogField(d, how.text);
    confirmDialog(d, d == Dialog::TForm2 ? window_.Form2.Edit1 : window_.Form11.Edit1);
    // A rejected text leaves the dialog open after its error box: the player closes it.
}

}  // namespace zandolor
