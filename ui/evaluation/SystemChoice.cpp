/*
 * Fills a group box with check boxes made from the systems found on disk and hands back those
 * ticked. boxes_ and systems_ run in parallel: box i stands for systems_[i], and both reload() and
 * chosen() rely on it. The constructor only sets up the two notes; no system is listed until
 * reload() runs.
 */
#include "ui/evaluation/SystemChoice.h"

#include <QCheckBox>
#include <QLabel>
#include <QSet>
#include <QVBoxLayout>

namespace zandolor::ui {

namespace {

QLabel* note(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);  // names of files and systems
    label->setWordWrap(true);
    return label;
}

}  // namespace

SystemChoice::SystemChoice(QWidget* parent)
    : QGroupBox("Eigene Systeme", parent),
      layout_(new QVBoxLayout(this)),
      none_(note("KeineEigenenSysteme")),
      refused_(note("EigeneSystemeAbgelehnt")) {
    setObjectName("EigeneSysteme");
    none_->setText(QString::fromUtf8(
        "Noch keine eigenen Systeme – „Datei > Eigene Systeme …“ legt welche an."));
    layout_->addWidget(none_);
    layout_->addWidget(refused_);
    refused_->setVisible(false);
}

void SystemChoice::reload() {
    // Ticks are remembered by file path, so they survive a changed order or a renamed system. They
    // must be collected before systems_ is replaced, while box i still matches its system.
    QSet<QString> ticked;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i]->isChecked())
            ticked.insert(QString::fromStdString(systems_[i].file.string()));
    for (QCheckBox* box : boxes_) delete box;
    boxes_.clear();
    const std::filesystem::path folder = systems::storeFolder();
    // Without a store folder the list stays empty and the note for no systems shows.
    systems::StoreContents store =
        folder.empty() ? systems::StoreContents{} : systems::readStore(folder);
    systems_ = std::move(store.systems);
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        auto* box = new QCheckBox(QString::fromStdString(systems_[i].system.name));
        box->setObjectName(QString("EigenesSystem%1").arg(i + 1));
        box->setChecked(ticked.contains(QString::fromStdString(systems_[i].file.string())));
        // Index i puts the boxes in store order above the two notes, which the constructor added
        // first.
        layout_->insertWidget(static_cast<int>(i), box);
        boxes_.push_back(box);
    }
    none_->setVisible(systems_.empty());
    QStringList refused;
    for (const std::string& r : store.refused) refused << QString::fromStdString(r);
    refused_->setText(refused.isEmpty() ? QString() : "Nicht lesbar: " + refused.join("; "));
    refused_->setVisible(!refused.isEmpty());
}

std::vector<systems::System> SystemChoice::chosen() const {
    std::vector<systems::System> out;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i]->isChecked()) out.push_back(systems_[i].system);
    return out;
}

}  // namespace zandolor::ui
