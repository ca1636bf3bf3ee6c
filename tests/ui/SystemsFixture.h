#pragma once
// What the tests of the window "Eigene Systeme" share: a store folder of their own, the example
// systems of docs/systems/, and the editor's fields found by the names a screen reader reads and
// filled with keys only.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/ui/UiTest.h"
#include "ui/systems/EditorWindow.h"
#include "ui/systems/SystemsWindow.h"

namespace zandolor::ui::test {

inline std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::vector<std::filesystem::path> exampleSystems() {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(ZANDOLOR_SYSTEMS_DIR))
        if (e.path().extension() == ".json") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// The visible widget of type T in `w` that a screen reader reads as `name`.
template <class T>
T* named(const QWidget& w, const QString& name) {
    QCoreApplication::processEvents();  // widgets added to a shown window are shown queued
    for (T* x : w.findChildren<T*>())
        if (x->accessibleName() == name && x->isVisible()) return x;
    qWarning("no visible %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return nullptr;
}

// The button of `w` with this text.
inline QPushButton* button(const QWidget& w, const QString& text) {
    QCoreApplication::processEvents();
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == text && b->isVisible()) return b;
    qWarning("no button %s", qPrintable(text));
    return nullptr;
}

// Chooses the entry `text` of a drop-down with the arrow keys, as a player does.
inline bool chooseByKeys(QComboBox* box, const QString& text) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < box->count() && box->currentText() != text; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    return box->currentText() == text;
}

// Replaces the text of a field by typing.
inline void typeInto(QLineEdit* line, const QString& text) {
    line->setFocus();
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, text);
}

}  // namespace zandolor::ui::test
