#pragma once

// The editor of one of the player's systems: its name, its rules (RuleLine: every rule one line
// that reads as a sentence, from drop-downs and number fields), the table rules below and the
// chips of the rule being edited drawn beside (ChipView). "Speichern" is possible only for a
// valid system, the reason why not stands below the rules; closing with unsaved changes asks.
// "Testen" back-tests and simulates the system as it stands (TestWindow).

#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "lib/systems/System.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace zandolor::ui {

class ChipView;
class NumberField;
class RuleLine;
class TestWindow;

class EditorWindow : public QWidget {
    Q_OBJECT

  public:
    // `file`: where the system is kept (empty for a new one); it is saved into `folder`.
    EditorWindow(const systems::System& system, std::filesystem::path folder,
                 std::filesystem::path file, QWidget* parent = nullptr);
    ~EditorWindow() override;

    // The system as it stands, read back from its canonical form, or nullopt while it is not
    // valid (reason() says why).
    std::optional<systems::System> edited() const;
    QString reason() const;
    bool unsaved() const;
    const std::filesystem::path& file() const { return file_; }
    // Saves the system; false (and the player told) when it cannot be.
    bool save();
    TestWindow* testWindow() const { return test_.get(); }
    const std::vector<RuleLine*>& rules() const { return rules_; }

  Q_SIGNALS:
    void saved(const QString& file);

  public Q_SLOTS:
    RuleLine* addRule();
    void test();

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    QWidget* tableRules();
    void load(const systems::System& s);
    void removeRule(RuleLine* r);
    void changed();
    void showChips(const RuleLine* r);
    std::optional<systems::System> gathered() const;

    std::filesystem::path folder_, file_;
    std::optional<systems::System> saved_;
    QLineEdit* name_;
    QLabel* nameWhy_;
    QVBoxLayout* ruleList_;
    std::vector<RuleLine*> rules_;
    NumberField *tableMin_, *tableMax_, *start_, *stopLoss_, *stopWin_, *sessionSpins_;
    QComboBox* zero_;
    QCheckBox* credit_;
    ChipView* chips_;
    QLabel* problem_;
    QPushButton *save_, *testButton_;
    std::unique_ptr<TestWindow> test_;
};

}  // namespace zandolor::ui
