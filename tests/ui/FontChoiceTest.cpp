// The measurement behind the window face: every installed sans-serif face at 9 to 12 pixels is
// compared with the design's 8-point face ("Label80" 38 pixels wide, bold "Eingabe" 47, lines
// 13 high; the score adds the squared relative differences), and every designed text of the
// windows is checked against its control. The table is printed; the face the program uses must
// fit everything and come closest.
#include <QAbstractButton>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <cmath>
#include <cstdio>

#include "tests/ui/TextFit.h"
#include "tests/ui/UiTest.h"
#include "ui/common/Fonts.h"

using namespace zandolor;
using namespace zandolor::ui;
using namespace zandolor::ui::test;

namespace {

struct Measure {
    int label80 = 0, eingabe = 0, height = 0;
    QStringList cut, narrowed;
    double score() const {
        const auto rel = [](int v, int design) { return (v - design) / double(design); };
        return std::pow(rel(label80, 38), 2) + std::pow(rel(eingabe, 47), 2) +
               std::pow(rel(height, 13), 2);
    }
    // Every text fits in the face itself, but for the caption of "43 Zwillinge setzen", wider
    // than its 75-pixel button in every face of the design's widths.
    bool fits() const {
        return height <= 13 && cut.isEmpty() &&
               (narrowed.isEmpty() || narrowed == QStringList{"Button43"});
    }
};

Measure measure(Face face) {
    useWindowFace(face);
    Measure m;
    const QFontMetrics regular(windowFont()), bold(boldWindowFont());
    m.label80 = regular.horizontalAdvance("Label80");
    m.eingabe = bold.horizontalAdvance("Eingabe");
    m.height = regular.height();
    const auto w = startedWindow();
    w->resize(800, w->height());
    QList<const QWidget*> roots{w.get()};
    for (Dialog d : {Dialog::StartingBalance, Dialog::Quit, Dialog::About, Dialog::FictitiousLoss})
        roots << w->dialog(d);
    for (const QWidget* root : roots) {
        for (const QWidget* c : root->findChildren<QWidget*>()) {
            if (c->window() != root) continue;  // a dialog below the main window
            if (!qobject_cast<const QLabel*>(c) && !qobject_cast<const QAbstractButton*>(c) &&
                !qobject_cast<const QLineEdit*>(c))
                continue;
            const bool clipped = c->objectName() == "Button2" || c->objectName() == "Button3";
            const QString name =
                c->objectName().isEmpty()
                    ? root->objectName() + ":\"" + c->property("text").toString() + "\""
                    : c->objectName();
            if (!cutOf(*c, clipped).isEmpty()) m.cut << name;
            if (qobject_cast<const QAbstractButton*>(c) &&
                QFontInfo(c->font()).family() != QFontInfo(windowFont()).family())
                m.narrowed << c->objectName();
        }
    }
    return m;
}

}  // namespace

class FontChoiceTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void theFaceInUseFitsEverythingAndComesClosest() {
        const Face inUse = windowFace();
        QVERIFY(QFontDatabase::hasFamily(inUse.family));
        const Measure chosen = measure(inUse);
        std::printf("%-24s %3s %7s %8s %6s %7s  %s\n", "face", "px", "Label80", "Eingabe", "height",
                    "score", "texts that do not fit in the face");
        std::printf("%-24s %3s %7d %8d %6d\n", "(design)", "11", 38, 47, 13);
        double best = 1e9;
        QString bestFace;
        for (const char* family :
             {"DejaVu Sans", "DejaVu Sans Condensed", "Liberation Sans", "Liberation Sans Narrow",
              "Nimbus Sans", "FreeSans", "Noto Sans", "Arimo", "MS Sans Serif"}) {
            if (!QFontDatabase::hasFamily(family)) continue;
            for (int px = 9; px <= 12; ++px) {
                const Measure m = measure({family, px});
                const QStringList notFitting = m.cut + m.narrowed;
                std::printf("%-24s %3d %7d %8d %6d %7.4f  %s\n", family, px, m.label80, m.eingabe,
                            m.height, m.score(),
                            notFitting.isEmpty() ? "-" : qPrintable(notFitting.join(' ')));
                if (m.fits() && m.score() < best) {
                    best = m.score();
                    bestFace = QString("%1 %2").arg(family).arg(px);
                }
            }
        }
        std::printf("in use: %s %d; closest that fits: %s\n", inUse.family, inUse.pixelSize,
                    qPrintable(bestFace));
        useWindowFace(inUse);
        QVERIFY2(chosen.fits(), qPrintable((chosen.cut + chosen.narrowed).join(' ')));
        QVERIFY2(chosen.score() <= best + 1e-9,
                 qPrintable(QString("%1 comes closer").arg(bestFace)));
    }

    // The faces the program falls back to, where installed, fit every text as well.
    void everyInstalledCandidateFits() {
        const Face inUse = windowFace();
        for (const Face& f : windowFaceCandidates()) {
            if (!QFontDatabase::hasFamily(f.family)) continue;
            const Measure m = measure(f);
            QVERIFY2(m.fits(), qPrintable(QString("%1 %2: %3")
                                              .arg(f.family)
                                              .arg(f.pixelSize)
                                              .arg((m.cut + m.narrowed).join(' '))));
        }
        useWindowFace(inUse);
    }
};

ZANDOLOR_UI_TEST_MAIN(FontChoiceTest)
#include "FontChoiceTest.moc"
