#pragma once

// The alarm of the window "Signale": rows that flash a few times and, when the player switched
// it on (QSettings "Signale/Ton", off by default), the desktop's bell. Nothing of it reaches the
// main window.

#include <QColor>
#include <QFrame>
#include <QObject>
#include <functional>
#include <vector>

class QTimer;
class QWidget;

namespace zandolor::ui {

// The background of a row in alarm.
QColor alarmColour();

class Alarm : public QObject {
    Q_OBJECT

  public:
    explicit Alarm(QObject* parent);

    // Draws a row lit (true) or as it stands (false).
    using Flash = std::function<void(bool lit)>;
    // Flashes the rows and rings once; an empty list does nothing.
    void ring(std::vector<Flash> rows);
    bool soundOn() const { return sound_; }
    void setSoundOn(bool on);
    // How many times the alarm rang.
    int rung() const { return rung_; }
    bool flashing() const { return !rows_.empty(); }

  private:
    void toggle();

    QTimer* timer_;
    std::vector<Flash> rows_;
    int phase_ = 0;
    int rung_ = 0;
    bool sound_ = false;
};

// A row of the signals: a frame whose background is drawn in the alarm colour while it is lit
// (a palette set on it would reach every widget inside and lay them all out again).
class AlarmFrame : public QFrame {
    Q_OBJECT

  public:
    using QFrame::QFrame;
    void setLit(bool lit);
    bool lit() const { return lit_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    bool lit_ = false;
};

}  // namespace zandolor::ui
