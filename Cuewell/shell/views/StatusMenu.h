#pragma once

#include "Cuewell/shell/StatusMenuModel.h"

#include <QList>
#include <QObject>

#include <functional>

namespace platform {
class StatusItem;
}

// The program's tray item and its menu, filled from the status menu's
// model each time the menu is about to open.
class StatusMenu : public QObject {
    Q_OBJECT
public:
    // `act` runs the action of a chosen item.
    explicit StatusMenu(std::function<void(StatusMenuAction)> act, QObject* parent = nullptr);
    ~StatusMenu() override;

    void show();
    // Empties the menu and fills it with the entries.
    void fill(const QList<StatusMenuEntry>& entries);
    // The titles of the menu's items, separators as empty texts.
    QStringList titles() const;

signals:
    // The menu is about to open: the owner fills it now.
    void opening();

private:
    std::function<void(StatusMenuAction)> act_;
    platform::StatusItem* item_;
    QStringList titles_;
};
