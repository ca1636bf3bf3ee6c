#pragma once

// A part of a window that is collapsed until the player opens it: "Einzelheiten", the exact
// figures and the statisticians' terms beside the plain sentences above it.

#include <QString>
#include <QWidget>

class QToolButton;

namespace zandolor::ui {

class DetailsPart : public QWidget {
    Q_OBJECT

  public:
    // `content` is shown under the button "Einzelheiten" once the player opens the part. The
    // part's object name is `name`, its button's `name` + "Schalter"; a screen reader reads the
    // button as `accessibleName`.
    DetailsPart(const char* name, QWidget* content, const QString& accessibleName = "Einzelheiten");

    bool isOpen() const;
    void setOpen(bool open);

  private:
    QToolButton* toggle_;
    QWidget* content_;
};

}  // namespace zandolor::ui
