/*
 * Draws the whole card onto a paged device and, on top of that, writes it as a PDF file.
 * paintCard() measures the font on the device, derives from it how many rows and columns a page
 * holds, and paints the pages in order. writeCardPdf() lets it draw into memory first and hands
 * the finished bytes to base::replaceFile().
 */
#include "ui/card/CardPrint.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "base/SafeFiles.h"
#include "ui/common/QtText.h"

namespace zandolor::ui {

namespace {

constexpr qreal CardPointSize = 10;

}  // namespace

QString paintCard(QPagedPaintDevice& device, const CardContent& content) {
    QPainter painter;
    if (!painter.begin(&device)) return "Der Drucker lässt sich nicht ansprechen.";
    painter.setRenderHint(QPainter::Antialiasing);
    // The same pointer goes to the metrics and to the layout, so both agree on whether there is a
    // balance column.
    const std::vector<std::int32_t>* balances = content.withBalances ? &content.balances : nullptr;
    QFont font("DejaVu Sans");
    font.setPointSizeF(CardPointSize);
    const CardMetrics m(font, &device, static_cast<std::int64_t>(content.spins.size()), balances);
    // Only the size of the printable area is used: the painter's origin already lies at its top
    // left corner, inside the margins.
    const QRectF area(QPointF(0, 0),
                      device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    const std::vector<figures::CardPage> pages =
        figures::layOutCard(content.spins, balances, m.shapeFor(area.width(), area.height()));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // begin() has opened the first page, so a new one is asked for only from the second on.
        if (i > 0 && !device.newPage()) return "Eine neue Seite lässt sich nicht beginnen.";
        paintCardPage(painter, area, pages[i], pages.size(), content.heading, m);
    }
    return painter.end() ? QString() : QString("Das Drucken ist fehlgeschlagen.");
}

QString writeCardPdf(const QString& file, const CardContent& content) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setTitle("Permanenzkarte");
        writer.setCreator("Zandolor");
        // A failed drawing returns here, before the target file is touched.
        if (QString why = paintCard(writer, content); !why.isEmpty()) return why;
    }
    buffer.close();
    const QByteArray& bytes = buffer.data();
    const std::string why =
        base::replaceFile(file.toStdString(), std::string_view(bytes.data(), bytes.size()));
    return why.empty() ? QString()
                       : QString("Die Karte kann nicht nach „%1“ geschrieben werden: %2.")
                             .arg(file, qText(why));
}

}  // namespace zandolor::ui
