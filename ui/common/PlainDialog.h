#pragma once

#include <QDialog>
#include <QPoint>
#include <QSize>

class QPushButton;

namespace zandolor::ui {

// The client size of a window designed with this outer size: a frame of 4 pixels on every
// side and a caption of 19 pixels are taken off; the window manager adds its own frame.
QSize clientSizeFor(QSize outerSize);

// A dialog of the program: a modal window with absolutely placed controls, no default and no
// cancel button. Enter presses the focused push button and does nothing elsewhere; Escape does
// nothing; the close box closes the dialog without running any of its commands. It opens at its
// place, or as near to it as lets it lie wholly on the screen.
class PlainDialog : public QDialog {
  public:
    PlainDialog(QWidget* parent, const char* name, const QString& caption, QSize outerSize,
                QPoint position);

  protected:
    QSize outerSize() const { return outerSize_; }
    // A push button at (x, y) of the given size that is never a default button.
    QPushButton* addButton(const char* name, const QString& text, QRect geometry);
    void keyPressEvent(QKeyEvent* e) override;
    // The control that has the focus when the dialog opens shows its focus mark, as after a
    // Tab: the player sees what Enter or the space bar will do.
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

  private:
    QSize outerSize_;
    QPoint place_;  // where it opens: the designed place, or where the player last left it
    bool shownBefore_ = false;
    bool placedWithFrame_ = false;
};

}  // namespace zandolor::ui
