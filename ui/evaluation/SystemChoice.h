#pragma once

// The group "Eigene Systeme" of the form of "Permanenzen auswerten": a check box per system of
// the player's store (lib/systems/SystemStore.h), none ticked at first, read again whenever the
// window is shown; the ticks of systems still there are kept.

#include <QGroupBox>
#include <QStringList>
#include <vector>

#include "lib/systems/SystemStore.h"

class QCheckBox;
class QLabel;
class QVBoxLayout;

namespace zandolor::ui {

class SystemChoice : public QGroupBox {
    Q_OBJECT

  public:
    explicit SystemChoice(QWidget* parent = nullptr);

    // Reads the store again and lists its systems.
    void reload();
    // The ticked systems, in the order listed.
    std::vector<systems::System> chosen() const;

  private:
    QVBoxLayout* layout_;
    QLabel* none_;
    QLabel* refused_;
    std::vector<systems::StoredSystem> systems_;
    std::vector<QCheckBox*> boxes_;
};

}  // namespace zandolor::ui
