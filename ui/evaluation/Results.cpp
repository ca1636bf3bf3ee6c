/*
 * Turns a finished Evaluation into tabs of widgets. EvaluationResults::show() drops the old tabs
 * and builds one page for each part the evaluation holds; page() stacks the plain sentence, the
 * charts and the folded details, whose tables come from tableOf(). SvgChart draws a chart's SVG
 * and reports a height that suits its width, so that the scrolling page can lay it out in
 * proportion. Texts and SVGs are copied into the widgets, so the Evaluation need not outlive the
 * call.
 */
#include "ui/evaluation/Results.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/common/FigureLine.h"
#include "ui/evaluation/report/ReportContents.h"

namespace zandolor::ui {

SvgChart::SvgChart(const char* name, const QString& accessibleName)
    : renderer_(std::make_unique<QSvgRenderer>()) {
    setObjectName(name);
    setAccessibleName(accessibleName);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The same two to one shape as the fallbacks in heightForWidth() and sizeHint(), which serve
    // while no chart is loaded.
    setMinimumSize(320, 160);
}

// Defined here and not in the header, where QSvgRenderer is only declared: the unique_ptr needs
// the complete type to delete it.
SvgChart::~SvgChart() = default;

void SvgChart::setSvg(const std::string& svg) {
    svg_ = QByteArray::fromStdString(svg);
    renderer_->load(svg_);
    // The new SVG may have another default size, so the layout must ask for sizeHint() and
    // heightForWidth() again; update() alone would repaint in the old space.
    updateGeometry();
    update();
}

int SvgChart::heightForWidth(int width) const {
    const QSize s = renderer_->defaultSize();
    // A chart of 1000 by 400 in a width of 500 gets a height of 200. The isEmpty() test also keeps
    // the division from a width of zero.
    return s.isEmpty() ? width / 2 : width * s.height() / s.width();
}

QSize SvgChart::sizeHint() const {
    const QSize s = renderer_->defaultSize();
    return s.isEmpty() ? QSize(640, 320) : s;
}

void SvgChart::paintEvent(QPaintEvent*) {
    if (!renderer_->isValid()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QSizeF size = renderer_->defaultSize();
    // The largest size of the same proportions that fits: 800 by 400 in a widget of 1000 by 400
    // stays as it is and starts at x = 100, while in 600 by 400 it becomes 600 by 300. Spare
    // height is left below the chart, not shared above and below.
    size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - size.width()) / 2, 0), size);
    renderer_->render(&painter, target);
}

namespace {

QTableWidget* tableOf(const figures::TextTable& t, const QString& name) {
    const auto& header = t.header();
    auto* table =
        new QTableWidget(static_cast<int>(t.rows().size()), static_cast<int>(header.size()));
    table->setObjectName(name);
    table->setAccessibleName("Tabelle der Ergebnisse");
    QStringList heads;
    for (const std::string& h : header) heads << QString::fromStdString(h).trimmed();
    table->setHorizontalHeaderLabels(heads);
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    QFont bold = table->font();
    bold.setBold(true);
    for (int r = 0; r < table->rowCount(); ++r) {
        const auto& row = t.rows()[static_cast<std::size_t>(r)];
        // Bounded by the row and by the header: a shorter row leaves its remaining cells without
        // items, and cells beyond the header are dropped.
        for (int c = 0; c < static_cast<int>(row.size()) && c < table->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(reportdoc::readableFigures(
                QString::fromStdString(row[static_cast<std::size_t>(c)])));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // The first column holds the row's label and is set left; the figures are set right so
            // that their digits line up.
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            if (c == 0 && reportdoc::isSectionRow(row, header.size())) item->setFont(bold);
            table->setItem(r, c, item);
        }
    }
    // Set before the heights are added up below, since it changes the height of the rows.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->resizeColumnsToContents();
    // The page scrolls, not the table: it is as high as its rows.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With a header of 24, a frame of 1, five rows of 20 and a scroll bar of 14, the fixed height
    // is 24 + 2 + 100 + 14 = 140. Rows added later would not be seen, as the height is not worked
    // out again.
    int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
    for (int r = 0; r < table->rowCount(); ++r) height += table->rowHeight(r);
    // Room for the scroll bar of a table wider than the page: it covers no row.
    height += table->horizontalScrollBar()->sizeHint().height();
    table->setFixedHeight(height);
    return table;
}

}  // namespace

EvaluationResults::EvaluationResults(QWidget* parent) : QTabWidget(parent) {
    setObjectName("Ergebnisse");
    setAccessibleName("Ergebnisse der Auswertung");
    clear();
}

void EvaluationResults::clear() {
    // removeTab() only takes the page out of the tabs and does not delete it, so the pointer is
    // fetched first and the page deleted by hand. Taking index 0 until none is left avoids
    // counting over shifting indexes.
    while (count() > 0) {
        QWidget* w = widget(0);
        removeTab(0);
        delete w;
    }
    auto* none = new QLabel(
        "Noch keine Ergebnisse. Dateien hinzufügen, wählen, was ausgewertet wird, und "
        "„Auswerten“ drücken.");
    none->setObjectName("KeineErgebnisse");
    none->setWordWrap(true);
    none->setAlignment(Qt::AlignCenter);
    addTab(none, "Ergebnisse");
}

namespace {

// "Einzelheiten": the statistical sentence and the command line's lines and tables, folded
// away until the player opens them.
QWidget* details(const char* name, const std::string& meaning, const figures::Printout& text) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toggle = new QToolButton;
    toggle->setObjectName((std::string("Einzelheiten") + name).c_str());
    toggle->setText("Einzelheiten");
    toggle->setAccessibleName("Einzelheiten mit den genauen Zahlen");
    toggle->setCheckable(true);
    toggle->setArrowType(Qt::RightArrow);
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setAutoRaise(true);
    auto* inside = new QWidget;
    inside->setObjectName((std::string("Einzelheiten") + name + "Inhalt").c_str());
    auto* insideLayout = new QVBoxLayout(inside);
    insideLayout->setContentsMargins(0, 0, 0, 0);
    QLabel* exact =
        figureLine((std::string("Genau") + name).c_str(), "Die genauen Zahlen und Prüfungen");
    exact->setText(reportdoc::readableFigures(QString::fromStdString(meaning)));
    insideLayout->addWidget(exact);
    // Counts the tables only, not the text blocks between them, so the object names run on without
    // gaps: "BackTestTabelle1", "BackTestTabelle2".
    int tables = 0;
    for (const figures::PrintoutBlock& block : text.blocks()) {
        if (block.table) {
            insideLayout->addWidget(
                tableOf(*block.table, QString("%1Tabelle%2").arg(name).arg(++tables)));
        } else if (!block.text.empty()) {
            auto* line = new QLabel(reportdoc::readableFigures(QString::fromStdString(block.text)));
            line->setTextFormat(Qt::PlainText);  // may name a file
            line->setWordWrap(true);
            line->setTextInteractionFlags(Qt::TextSelectableByMouse);
            insideLayout->addWidget(line);
        }
    }
    inside->setVisible(false);
    // `inside` is the context object, so the connection ends with it. Both widgets belong to the
    // same box, and the arrow and the visibility change together here alone.
    QObject::connect(toggle, &QToolButton::toggled, inside, [toggle, inside](bool open) {
        toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        inside->setVisible(open);
    });
    layout->addWidget(toggle, 0, Qt::AlignLeft);
    layout->addWidget(inside);
    return box;
}

}  // namespace

// The page takes over the charts when they are added to its layout, and the scroll area takes over
// `content`; the returned scroll area has no parent until addTab() receives it.
QWidget* EvaluationResults::page(const char* name, const std::string& plain,
                                 const std::string& meaning, const figures::Printout& text,
                                 const std::vector<SvgChart*>& charts) {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    QLabel* sentence =
        figureLine((std::string("Aussage") + name).c_str(), "Was die Zahlen bedeuten", true);
    sentence->setText(QString::fromStdString(plain));
    layout->addWidget(sentence);
    for (SvgChart* chart : charts) layout->addWidget(chart);
    layout->addWidget(details(name, meaning, text));
    // Takes up the spare height, so that a short page stays at the top instead of being spread
    // out.
    layout->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(name);
    scroll->setWidget(content);
    // Lets the content follow the width of the view; without it, wrapped sentences and charts
    // would not adapt when the window is resized.
    scroll->setWidgetResizable(true);
    return scroll;
}

// Hides QWidget::show() for callers of this class. Unlike clear(), it adds no placeholder after
// removing the old pages, since the tabs of the parts take its place.
void EvaluationResults::show(const evaluation::Evaluation& e) {
    while (count() > 0) {
        QWidget* w = widget(0);
        removeTab(0);
        delete w;
    }
    if (e.backtest) {
        auto* balance = new SvgChart("SaldoChart", "Saldo der Spiele zusammen über die Coups");
        balance->setSvg(e.backtest->balanceSvg);
        addTab(
            page("BackTest", e.backtest->plain, e.backtest->meaning, e.backtest->text, {balance}),
            "Back-Test");
    }
    if (e.fairness) {
        auto* numbers = new SvgChart("ZahlenChart",
                                     "Häufigkeit der Zahlen mit dem Bereich eines fairen Kessels");
        numbers->setSvg(e.fairness->numbersSvg);
        auto* wheel =
            new SvgChart("KesselChart", "Kessel, jedes Fach nach seiner Abweichung gefärbt");
        wheel->setSvg(e.fairness->wheelSvg);
        addTab(page("Fairness", e.fairness->plain, e.fairness->meaning, e.fairness->text,
                    {numbers, wheel}),
               "Fairness");
    }
    if (e.comparison) {
        auto* spread =
            new SvgChart("StreuungChart", "Streuung des Endsaldos je Progression, Spiele zusammen");
        spread->setSvg(e.comparison->spreadSvg);
        addTab(page("Vergleich", e.comparison->plain, e.comparison->meaning, e.comparison->text,
                    {spread}),
               "Vergleich");
    }
    // Has no chart, so page() goes straight from the sentence to the details.
    if (e.systems)
        addTab(page("EigeneSystemeErgebnis", e.systems->plain, e.systems->meaning, e.systems->text,
                    {}),
               "Eigene Systeme");
}

}  // namespace zandolor::ui
