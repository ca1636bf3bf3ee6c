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
// nothing; the close box closes the dialog without running any of its commands.
class PlainDialog : public QDialog {
  public:
    PlainDialog(QWidget* parent, const char* name, const QString& caption, QSize outerSize,
                QPoint position);

  protected:
    // A push button at (x, y) of the given size that is never a default button.
    QPushButton* addButton(const char* name, const QString& text, QRect geometry);
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace zandolor::ui
