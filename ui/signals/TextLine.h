#pragma once

// Plain text that changes at every coup, wrapped at word boundaries, drawn without laying out
// its window again while its height stays: a label whose text changes lays out its whole window
// again and measures every wrapped line of it, which at every coup would cost more than all the
// rest of the window. A screen reader reads its text as its name.

#include <QString>
#include <QWidget>
#include <array>

namespace zandolor::ui {

class TextLine : public QWidget {
    Q_OBJECT

  public:
    // A line that does not wrap is one line high whatever its text: it is never measured.
    explicit TextLine(bool wrap = true);
    // A wrapped text that keeps the height of its tallest text so far (until forgetHeight()):
    // a signal that changes its number of lines from coup to coup lays nothing out again.
    void setKeepsHeight(bool keep) { keep_ = keep; }
    void forgetHeight();
    void setText(const QString& t);
    QString text() const { return text_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return wrap_; }
    int heightForWidth(int w) const override;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    bool wrap_;
    QString text_;
    // The heights of text_ measured at a few widths (a layout asks for several).
    struct Measured {
        int width = -1, height = 0;
    };
    mutable std::array<Measured, 4> measured_{}, tallest_{};
    mutable std::size_t next_ = 0, nextTallest_ = 0;
    bool keep_ = false;

    int measure(int w) const;
};

}  // namespace zandolor::ui
