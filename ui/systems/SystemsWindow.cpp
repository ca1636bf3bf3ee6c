/*
 * Shows the systems of one folder as a sorted list and opens their editors. refresh() reads the
 * folder into contents_ and rebuilds the list from it; each list item carries its index in
 * contents_, and selected() follows that index back to the stored system, on which the buttons
 * act. An editor that saves triggers refresh() again, so pointers from selected() hold only until
 * the next one. The windows in editors_ are owned here.
 */
#include "ui/systems/SystemsWindow.h"

#include <QCloseEvent>
#include <QCollator>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "lib/systems/RuleSentence.h"
#include "lib/systems/Targets.h"
#include "ui/common/Placement.h"
#include "ui/systems/EditorWindow.h"

namespace zandolor::ui {

namespace {

const QSize DefaultSize(640, 520);
constexpr int IndexRole = Qt::UserRole + 1;

// Plain text, because a QLabel otherwise guesses the format and would draw a name such as
// "<b>x</b>" in bold instead of showing it as written.
QLabel* plainLabel(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}

}  // namespace

SystemsWindow::SystemsWindow(std::filesystem::path folder)
    : folder_(std::move(folder)),
      list_(new QListWidget(this)),
      refused_(plainLabel(this)),
      message_(plainLabel(this)),
      edit_(new QPushButton("Bearbeiten", this)),
      copy_(new QPushButton("Kopieren", this)),
      delete_(new QPushButton("Löschen", this)),
      export_(new QPushButton("Exportieren …", this)) {
    setObjectName("EigeneSysteme");
    setWindowTitle("Eigene Systeme");
    setWindowFlag(Qt::Window);
    auto* outer = new QVBoxLayout(this);
    auto* intro = plainLabel(this);
    intro->setText("Ihre eigenen Systeme. Jedes steht in einer Datei im Ordner „" +
                   QString::fromStdString(folder_.string()) + "“.");
    outer->addWidget(intro);
    list_->setObjectName("SystemListe");
    list_->setAccessibleName("Liste der eigenen Systeme");
    outer->addWidget(list_, 1);
    refused_->setObjectName("Abgelehnt");
    refused_->setStyleSheet("color: #b00000;");
    outer->addWidget(refused_);
    outer->addWidget(message_);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton("Neu", this);
    auto* import = new QPushButton("Importieren …", this);
    QWidget* previous = list_;
    // The buttons join the layout and the tab order in one pass, so the keyboard goes from the
    // list through them in the order they are seen.
    for (QPushButton* b : {add, edit_, copy_, delete_, import, export_}) {
        buttons->addWidget(b);
        setTabOrder(previous, b);
        previous = b;
    }
    add->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    add->setToolTip("Neues System (Strg+N)");
    outer->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, &SystemsWindow::newSystem);
    connect(edit_, &QPushButton::clicked, this, &SystemsWindow::editSelected);
    connect(copy_, &QPushButton::clicked, this, &SystemsWindow::copySelected);
    connect(delete_, &QPushButton::clicked, this, &SystemsWindow::deleteSelected);
    connect(import, &QPushButton::clicked, this, &SystemsWindow::importFiles);
    connect(export_, &QPushButton::clicked, this, &SystemsWindow::exportSelected);
    connect(list_, &QListWidget::itemActivated, this, &SystemsWindow::editSelected);
    connect(list_, &QListWidget::currentRowChanged, this, &SystemsWindow::selectionChanged);
    // The name must be the one closeEvent() saves under, or the place is not found again. The
    // result is kept for placeBeside(), which passes it on. refresh() comes last because it needs
    // the list and its connections.
    placeKept_ = restorePlace(*this, "EigeneSysteme", DefaultSize);
    refresh();
}

// Defined here, where EditorWindow is a complete type, as the unique_ptrs in editors_ need it to
// delete the windows.
SystemsWindow::~SystemsWindow() = default;

// main_ is kept without ownership and used again by openEditor(), so the main window must live as
// long as editors can be opened from here.
void SystemsWindow::placeBeside(QWidget& main) {
    main_ = &main;
    placeBesideMain(*this, main, placeKept_);
}

void SystemsWindow::closeEvent(QCloseEvent* e) {
    keepPlace(*this, "EigeneSysteme");
    QWidget::closeEvent(e);
}

void SystemsWindow::refresh() {
    // Taken as a copy of the path before contents_ is replaced, since the old pointer and the old
    // indices mean nothing afterwards.
    const std::filesystem::path kept = selected() ? selected()->file : std::filesystem::path();
    contents_ = systems::readStore(folder_);
    QCollator german(QLocale(QLocale::German, QLocale::Germany));
    german.setCaseSensitivity(Qt::CaseInsensitive);
    // Numeric mode compares digits as numbers, so "System 2" stands before "System 10". Names that
    // compare equal keep the order readStore() gave them.
    german.setNumericMode(true);
    std::stable_sort(contents_.systems.begin(), contents_.systems.end(),
                     [&german](const systems::StoredSystem& a, const systems::StoredSystem& b) {
                         return german.compare(QString::fromStdString(a.system.name),
                                               QString::fromStdString(b.system.name)) < 0;
                     });
    list_->clear();
    for (std::size_t i = 0; i < contents_.systems.size(); ++i) {
        const systems::StoredSystem& s = contents_.systems[i];
        const std::size_t n = s.system.rules.size();
        auto* item =
            new QListWidgetItem(QString::fromStdString(s.system.name) +
                                    QString(" (%1 %2)").arg(n).arg(n == 1 ? "Regel" : "Regeln"),
                                list_);
        // The index is that of the sorted contents_, so nothing may reorder or shorten contents_
        // without the list being rebuilt.
        item->setData(IndexRole, static_cast<int>(i));
        // front() needs a first rule, so every system in contents_ must have at least one.
        item->setToolTip(QString::fromStdString(systems::ruleSentence(s.system.rules.front())));
        if (s.file == kept) list_->setCurrentItem(item);
    }
    // Applies when the kept file is gone or nothing was selected before: after a deletion the old
    // path matches no item, and the first system is selected.
    if (list_->currentRow() < 0 && list_->count() > 0) list_->setCurrentRow(0);
    QStringList refused;
    for (const std::string& r : contents_.refused) refused << QString::fromStdString(r);
    refused_->setText(refused.isEmpty() ? QString()
                                        : "Diese Dateien sind keine gültigen Systeme und bleiben, "
                                          "wo sie sind:\n" +
                                              refused.join('\n'));
    refused_->setVisible(!refused.isEmpty());
    if (contents_.systems.empty())
        message_->setText(
            "Noch kein eigenes System. „Neu“ legt eines an, „Importieren …“ "
            "übernimmt eine Systemdatei.");
    // Called directly because an empty list that stays empty changes no row and sends no signal;
    // the buttons would then stay enabled on the first start.
    selectionChanged();
}

void SystemsWindow::selectionChanged() {
    const bool any = selected() != nullptr;
    for (QPushButton* b : {edit_, copy_, delete_, export_}) b->setEnabled(any);
}

// The result points into contents_ and is nullptr without a current item. The bounds check matters
// while refresh() has already replaced contents_ but the old items are still listed: index 4 of a
// former five systems is past the end of four.
const systems::StoredSystem* SystemsWindow::selected() const {
    const QListWidgetItem* item = list_->currentItem();
    if (item == nullptr) return nullptr;
    const auto i = static_cast<std::size_t>(item->data(IndexRole).toInt());
    return i < contents_.systems.size() ? &contents_.systems[i] : nullptr;
}

std::vector<EditorWindow*> SystemsWindow::editors() const {
    std::vector<EditorWindow*> out;
    for (const auto& e : editors_) out.push_back(e.get());
    return out;
}

// One editor for each stored file: if one is open for it, that window comes to the front with its
// own contents, and s is not loaded into it. A new system has an empty path, which is never
// matched, so pressing "Neu" twice gives two editors.
EditorWindow* SystemsWindow::openEditor(const systems::System& s,
                                        const std::filesystem::path& file) {
    for (const auto& e : editors_)
        if (!file.empty() && e->file() == file) {
            e->show();
            e->raise();
            e->activateWindow();
            return e.get();
        }
    auto editor = std::make_unique<EditorWindow>(s, folder_, file, this);
    // Saving changes the folder, so the list is read again; the editor's file name from the signal
    // is not needed for that.
    connect(editor.get(), &EditorWindow::saved, this, [this] { refresh(); });
    // Beside the main window and this list, in their band: never behind the list.
    if (main_ != nullptr) placeBesideMain(*editor, *main_, false);
    editor->show();
    // The vector may move its unique_ptrs when it grows, but not the windows, so the bare pointers
    // given out here and by editors() stay good while the editor is in the list.
    editors_.push_back(std::move(editor));
    return editors_.back().get();
}

// Starts with one rule on red, because the list and the editor work with systems that have a rule.
// The empty path marks it as not yet stored; nothing is written here.
EditorWindow* SystemsWindow::newSystem() {
    systems::System s;
    s.name = "Neues System";
    systems::Rule r;
    r.bet = systems::parseTarget("red");
    s.rules.push_back(r);
    return openEditor(s, {});
}

EditorWindow* SystemsWindow::editSelected() {
    const systems::StoredSystem* s = selected();
    return s != nullptr ? openEditor(s->system, s->file) : nullptr;
}

}  // namespace zandolor::ui
