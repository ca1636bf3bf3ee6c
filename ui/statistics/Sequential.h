#pragma once

#include <QGroupBox>
#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "lib/analyse/Sequential.h"

class QLabel;

namespace zandolor::ui {

// The statistics window's verdicts that hold however often the player looks: the e-value of
// each question of lib/analyse/Sequential.h, its level and since which coup an alarm stands.
// It keeps the e-processes as the spins come; when the spins in effect part from the ones it has
// seen (undo, opening a session), it goes back to its last copy before they part, one kept
// every CheckpointSpins spins, and takes the spins in effect from there.
class SequentialBox : public QGroupBox {
    Q_OBJECT

  public:
    SequentialBox();

    // The numbers of the wheel in effect, in order.
    void follow(std::span<const std::int32_t> numbers);
    const analyse::SequentialView& view() const { return view_; }

    static constexpr std::size_t CheckpointSpins = 256;

  private:
    analyse::SequentialTests tests_;
    std::vector<analyse::SequentialTests> checkpoints_;  // [k]: after k * CheckpointSpins spins
    std::vector<std::int32_t> seen_;
    analyse::SequentialView view_;
    std::array<QLabel*, analyse::Questions> lines_{};
    std::array<QLabel*, analyse::Questions> plain_{};  // the same in a player's words
};

// One question's line: "Heiße Zahl: e-Wert 0,42 (Alarm ab 80): kein Alarm".
QString sequentialLineText(analyse::Question q, const analyse::SequentialVerdict& v);
// The same in a player's words, without the e-value: "Kommt eine Zahl zu oft? Bisher nicht
// auffällig."
QString sequentialPlainText(analyse::Question q, const analyse::SequentialVerdict& v);

}  // namespace zandolor::ui
