#pragma once

#include <QObject>

namespace platform {
class StatusItem;
}

// The program's tray item and its menu.
class StatusMenu : public QObject {
    Q_OBJECT
public:
    explicit StatusMenu(QObject* parent = nullptr);

    void show();

signals:
    void quitRequested();

private:
    platform::StatusItem* item_;
};
