/*
 * Flashes a set of rows through their callbacks and, if the player wants it, beeps: ring() lights
 * the rows and starts the timer, toggle() then alternates them until the last change.
 */
#include "ui/signals/Alarm.h"

#include <QApplication>
#include <QPainter>
#include <QSettings>
#include <QTimer>
#include <QWidget>

namespace zandolor::ui {

namespace {

constexpr int FlashMs = 250;
constexpr int Changes = 8;  // changes of colour: four flashes
const char* const SoundKey = "Signale/Ton";

}  // namespace

QColor alarmColour() {
    return {255, 190, 80};
}

void AlarmFrame::setLit(bool lit) {
    if (lit == lit_) return;
    lit_ = lit;
    update();
}

void AlarmFrame::paintEvent(QPaintEvent* e) {
    if (lit_) QPainter(this).fillRect(rect(), alarmColour());
    QFrame::paintEvent(e);
}

Alarm::Alarm(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
    timer_->setInterval(FlashMs);
    connect(timer_, &QTimer::timeout, this, &Alarm::toggle);
    sound_ = QSettings("zandolor", "zandolor").value(SoundKey, false).toBool();
}

void Alarm::setSoundOn(bool on) {
    sound_ = on;
    QSettings("zandolor", "zandolor").setValue(SoundKey, on);
}

void Alarm::ring(std::vector<Flash> rows) {
    if (rows.empty()) return;
    ++rung_;
    // A ring during an earlier flash first puts the old rows back; once replaced in rows_ they
    // would stay lit.
    for (const Flash& f : rows_) f(false);
    rows_ = std::move(rows);
    for (const Flash& f : rows_) f(true);
    phase_ = 0;
    timer_->start();
    if (sound_) QApplication::beep();
}

void Alarm::toggle() {
    // ring() lit the rows at phase 0, so they are dark at 1, lit at 2, 4 and 6, and phase 8 ends
    // dark after 2 seconds.
    ++phase_;
    const bool done = phase_ >= Changes;
    for (const Flash& f : rows_) f(!done && phase_ % 2 == 0);
    if (done) {
        rows_.clear();
        timer_->stop();
    }
}

}  // namespace zandolor::ui
