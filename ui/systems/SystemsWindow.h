#pragma once

// The window "Eigene Systeme": the player's systems kept in the store (lib/systems/SystemStore),
// sorted for a German reader, with "Neu", "Bearbeiten", "Kopieren", "Löschen" (after a
// question), "Importieren …" and "Exportieren …"; the files the store refused are named with
// their reason. Each system opens in an editor of its own (EditorWindow).

#include <QPointer>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "lib/systems/SystemStore.h"
#include "ui/modules/SystemsView.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace zandolor::ui {

class EditorWindow;

class SystemsWindow : public SystemsView {
    Q_OBJECT

  public:
    // The systems of `folder`; by default the store's folder in the data folder.
    explicit SystemsWindow(std::filesystem::path folder = systems::storeFolder());
    ~SystemsWindow() override;

    void placeBeside(QWidget& main) override;
    // The main window this window opened beside (nullptr before), beside which its editors and
    // their test windows open too, in the same band.
    QWidget* mainWindow() const { return main_; }
    // Reads the store again and shows it, keeping the selection.
    void refresh();
    const systems::StoreContents& contents() const { return contents_; }
    // The editors open, the new ones (not saved yet) among them.
    std::vector<EditorWindow*> editors() const;
    // Tests answer the file dialogs here: the files to import, or the file to export to.
    static void setFileChooser(std::function<QStringList(bool save)> chooser);
    // Tests answer the question before "Löschen" here.
    static void setDeleteAnswer(std::function<bool()> answer);

  public Q_SLOTS:
    EditorWindow* newSystem();
    EditorWindow* editSelected();
    void copySelected();
    void deleteSelected();
    void importFiles();
    void exportSelected();

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    const systems::StoredSystem* selected() const;
    EditorWindow* openEditor(const systems::System& s, const std::filesystem::path& file);
    void selectionChanged();

    std::filesystem::path folder_;
    systems::StoreContents contents_;
    QListWidget* list_;
    QLabel* refused_;
    QLabel* message_;
    QPushButton *edit_, *copy_, *delete_, *export_;
    std::vector<std::unique_ptr<EditorWindow>> editors_;
    bool placeKept_ = false;
    QPointer<QWidget> main_;
};

}  // namespace zandolor::ui
