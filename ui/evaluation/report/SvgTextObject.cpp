/*
 * Carries an SVG picture through a text document as a single placeholder character whose format
 * holds the SVG's bytes. The layout asks the registered handler first for the picture's size and
 * later to draw it, and both parse the bytes afresh from the format, so the handler keeps no
 * state. A document must be served before its pictures can be laid out.
 */
#include "ui/evaluation/report/SvgTextObject.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace zandolor::ui {

namespace {

constexpr int kSvgProperty = QTextFormat::UserProperty + 1;

QByteArray svgOf(const QTextFormat& format) {
    return format.property(kSvgProperty).toByteArray();
}

}  // namespace

void SvgTextObject::serve(QTextDocument& document) {
    document.documentLayout()->registerHandler(Type, this);
}

void SvgTextObject::insert(QTextCursor& cursor, const QByteArray& svg) {
    QTextCharFormat format;
    format.setObjectType(Type);
    format.setProperty(kSvgProperty, svg);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

QSizeF SvgTextObject::intrinsicSize(QTextDocument* document, int /*position*/,
                                    const QTextFormat& format) {
    QSvgRenderer renderer(svgOf(format));
    const QSizeF natural = renderer.viewBoxF().size();
    // An unreadable or empty picture takes no room.
    if (!renderer.isValid() || natural.isEmpty()) return {};
    const QSizeF page = document->pageSize();
    // On a page of 1000 by 1400, a picture of 500 by 1000 could be doubled by width, but the
    // height limits it to 1.12, giving 560 by 1120.
    qreal scale = page.width() / natural.width();
    if (page.height() > 0) scale = std::min(scale, 0.8 * page.height() / natural.height());
    return natural * scale;
}

void SvgTextObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* /*document*/,
                               int /*position*/, const QTextFormat& format) {
    QSvgRenderer renderer(svgOf(format));
    renderer.render(painter, rect);
}

}  // namespace zandolor::ui
