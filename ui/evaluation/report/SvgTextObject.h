#pragma once

#include <QByteArray>
#include <QObject>
#include <QTextObjectInterface>

class QTextCursor;

namespace zandolor::ui {

// An SVG picture inside a QTextDocument, drawn as vectors by QSvgRenderer wherever the document
// is painted (on a PDF page it stays a vector drawing). The picture is as wide as the page of
// the document, or narrower where that keeps it within 80 % of the page's height.
class SvgTextObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

  public:
    static constexpr int Type = QTextFormat::UserObject + 1;

    // Makes the pictures of `document` drawn by this object.
    void serve(QTextDocument& document);
    // Inserts the picture `svg` (an <svg> element) at the cursor.
    static void insert(QTextCursor& cursor, const QByteArray& svg);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;
};

}  // namespace zandolor::ui
