#pragma once

// A number field of the editor of the player's systems: a whole number typed into a line, checked
// as it is typed, with the German reason beside it while it is not in its range. An optional
// field may stay empty ("ohne").

#include <QWidget>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;

namespace zandolor::ui {

class NumberField : public QWidget {
    Q_OBJECT

  public:
    // `name`: the German name the accessibility bus reads.
    NumberField(const QString& name, std::int64_t low, std::int64_t high, bool optional,
                QWidget* parent = nullptr);

    void setValue(std::optional<std::int64_t> v);
    // A new name and range, as a target's kind gives its fields.
    void setNameAndRange(const QString& name, std::int64_t low, std::int64_t high);
    // The value, or nullopt when empty or not valid.
    std::optional<std::int64_t> value() const;
    bool valid() const { return reason_.isEmpty(); }
    QString reason() const { return reason_; }
    QLineEdit* line() const { return line_; }

  Q_SIGNALS:
    void edited();

  private:
    void check();

    std::int64_t low_, high_;
    bool optional_;
    QLineEdit* line_;
    QLabel* why_;
    QString reason_;
};

// A whole number with German thousands separators.
QString groupedText(std::int64_t v);

}  // namespace zandolor::ui
