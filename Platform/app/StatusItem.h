#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace platform {

// The program's item in the desktop's tray with its menu: the status item
// of a menu-bar application. Shown through the StatusNotifierItem protocol
// or the XEmbed tray, whichever the desktop offers.
class StatusItem : public QObject {
    Q_OBJECT
public:
    explicit StatusItem(const QIcon& icon, const QString& toolTip, QObject* parent = nullptr);
    ~StatusItem() override;

    void addAction(const QString& title, std::function<void()> triggered);
    void addSeparator();
    void show();

    // False when the desktop has no tray to show the item in.
    static bool desktopHasTray();

private:
    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon* icon_;
};

}  // namespace platform
