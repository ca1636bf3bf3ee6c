#pragma once

#include <QRect>
#include <array>

#include "core/MainWindowModel.h"

class QCheckBox;
class QString;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zandolor::ui {

class Panel;

// The controls of the main window's client area, placed as designed, each carrying its
// element's name as objectName, and the drawing of the window model onto them. Nothing moves
// or grows when the window is resized.
class MainWindowView {
  public:
    explicit MainWindowView(QWidget* client);

    // The control that shows the element, or nullptr for elements without a display (the
    // hidden panel Panel2 and its labels).
    QWidget* widget(El e) const { return widgets_[static_cast<std::size_t>(e)]; }
    QLineEdit* entryField() const { return entryField_; }
    QPushButton* button(El e) const;
    QCheckBox* checkBox(El e) const;
    Panel* panel(El e) const;

    // Shows every element's text, visibility, font colour and ticked state.
    void render(const MainWindowModel& model);
    // Sets a caption that is wider than its push button or check box in a narrow cut of the
    // face (the buttons keep their designed size); run after the captions are set.
    void fitCaptions();

  private:
    void add(El e, QWidget* w, QRect geometry);
    QLabel* addLabel(El e, QWidget* parent, QRect geometry, Qt::Alignment align);
    QLabel* addAutoSizeLabel(El e, QWidget* parent, QPoint position);
    void buildTop(QWidget* client);
    void buildColumn(QWidget* client);
    void buildGrid(QWidget* client);
    void buildBalance(QWidget* client);
    void buildBeyondWidth(QWidget* client);
    static void renderLabel(QLabel& label, const QString& text, FontColour colour, bool autoSize);

    std::array<QWidget*, ElementCount> widgets_{};
    std::array<bool, ElementCount> autoSize_{};
    std::array<QRect, ElementCount> figureSlot_{};  // designed slots of the balance figures
    QLineEdit* entryField_ = nullptr;
};

}  // namespace zandolor::ui
