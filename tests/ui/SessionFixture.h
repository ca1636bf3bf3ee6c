#pragma once
// What the session tests compare: the window's state, the state its session file replays to.
#include <QTest>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/HeadlessWindowSystem.h"
#include "tests/ui/UiTest.h"
#include "tools/replay/Replay.h"
#include "tools/replay/Snapshot.h"

namespace zandolor::ui::test {

using Json = nlohmann::ordered_json;

// What the window shows, as the replay tool's snapshot without the keys of the action.
inline Json stateOf(const MainWindow& w) {
    HeadlessWindowSystem none;
    replay::SnapshotWriter writer;
    Json s = writer.take("", w.core(), none);
    for (const char* key : {"action", "errors", "dialogs"}) s.erase(key);
    Json ticked = Json::array();
    for (El e : {DistinctRunBox, WaitForFictitiousLossBox, SleepersBox, FavouritesBox})
        ticked.push_back(w.core().window.ticked(e));
    s["ticked"] = ticked;
    return s;
}

// The last snapshot of zandolor-replay for the file, without the keys of the action.
inline Json replayedState(const QString& file) {
    std::istringstream in;
    std::ostringstream out, err;
    const int status = replay::runReplay({file.toStdString()}, in, out, err);
    if (status != 0) qWarning("zandolor-replay: %s", err.str().c_str());
    std::istringstream lines(out.str());
    std::string line, last;
    while (std::getline(lines, line)) last = line;
    Json s = Json::parse(last);
    for (const char* key : {"action", "errors", "dialogs"}) s.erase(key);
    return s;
}

// QCOMPARE for two states, naming what differs.
#define COMPARE_STATE(actual, expected)                        \
    do {                                                       \
        const Json& a_ = (actual);                             \
        const Json& e_ = (expected);                           \
        QVERIFY2(a_ == e_, Json::diff(e_, a_).dump().c_str()); \
    } while (false)

// Presses a key in the entry field of the active main window (in the offscreen platform the
// main window does not become active again by itself after a modal dialog). The main window
// itself must be the active one: isActiveWindow() also holds while one of its transient
// windows beside it is active, whose keys do not reach the main window's shortcuts.
inline void keyInEntry(MainWindow& w, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    w.activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == &w);
    QTest::keyClick(w.view().entryField(), key, modifiers);
}

}  // namespace zandolor::ui::test
