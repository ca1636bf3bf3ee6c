#include "ReplaySession.h"

namespace zandolor::replay {

ReplaySession::ReplaySession() : current_(&afterHit_) {
    ws.answerDialog = [this](Dialog d) { answer(d); };
    form.FormActivate();
}

void ReplaySession::play(const Action& a) {
    ws.clearRecords();
    switch (a.verb) {
        case Verb::Type:
            form.ui.setText(El::Edit1, a.text);
            break;
        case Verb::Ok:
            form.Button1Click();
            break;
        case Verb::Spin:
            form.ui.setText(El::Edit1, a.text);
            form.Button1Click();
            break;
        case Verb::Check:
            check(a.box, a.tick);
            break;
        case Verb::Reset:
            form.Button4Click();
            break;
        case Verb::Saldo:
            openWith(&TForm1::Anfangssaldoeingeben1Click, a.text);
            break;
        case Verb::Fiktiv:
            openWith(&TForm1::N2Sp1Click, a.text);
            break;
        case Verb::Press43:
            form.Button43Click();
            break;
        case Verb::AfterHitKeep:
            afterHit_ = {DialogAnswer::How::Keep, {}};
            break;
        case Verb::AfterHitClose:
            afterHit_ = {DialogAnswer::How::Close, {}};
            break;
        case Verb::AfterHitType:
            afterHit_ = {DialogAnswer::How::Type, std::string(a.text)};
            break;
    }
}

void ReplaySession::check(int box, bool tick) {
    static constexpr El kBoxes[] = {El::CheckBox1, El::CheckBox2, El::CheckBox3, El::CheckBox4};
    form.ui.setTicked(kBoxes[box - 1], tick);
}

// Opens a dialog through the menu and answers it with `text` and "OK".
void ReplaySession::openWith(void (TForm1::*menuCommand)(), std::string_view text) {
    menu_ = {DialogAnswer::How::Type, std::string(text)};
    current_ = &menu_;
    (form.*menuCommand)();
    current_ = &afterHit_;
}

// Runs while dialog `d` is open; returning closes it with its close box, unless its "OK" has
// closed it already.
void ReplaySession::answer(Dialog d) {
    std::string* field = nullptr;
    void (*ok)(TForm1&) = nullptr;
    switch (d) {
        case Dialog::TForm2:
            form.Form2.FormActivate();
            field = &form.Form2.Edit1;
            ok = [](TForm1& f) { f.Form2.Button1Click(); };
            break;
        case Dialog::TForm11:
            field = &form.Form11.Edit1;
            ok = [](TForm1& f) { f.Form11.Button1Click(); };
            break;
        case Dialog::TForm4:
        case Dialog::TForm10:
            return;  // never opened by a script
    }
    const DialogAnswer& how = *current_;
    if (how.how == DialogAnswer::How::Close) return;
    if (how.how == DialogAnswer::How::Type) *field = how.text;
    ok(form);
    // A rejected text leaves the dialog open after its error box: the player closes it.
}

}  // namespace zandolor::replay
