#pragma once

namespace zandolor::ui {

// Makes Qt's own texts German (file dialogs, the buttons of message boxes, the entry field's
// context menu) from Qt's German catalogue, and makes German the default locale. False when the
// catalogue cannot be loaded (its package, qt6-translations-l10n, is missing).
bool useGermanQtTexts();

}  // namespace zandolor::ui
