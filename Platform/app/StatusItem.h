#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

#include <memory>

class QAction;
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

    // The item's menu, for filling; cleared and filled again each time it
    // is about to open (`aboutToShow`).
    QMenu& menu() { return *menu_; }
    // Adds an item showing exactly `title`, "&" included.
    QAction* addItem(const QString& title);
    void show();

    // False when the desktop has no tray to show the item in.
    static bool desktopHasTray();

signals:
    // The menu is about to open.
    void aboutToShow();

private:
    std::unique_ptr<QMenu> menu_;
    // The item is shown through the StatusNotifierItem protocol, whose
    // menus take "_" for the access key, rather than the XEmbed tray.
    bool notifierTray_ = false;
    QSystemTrayIcon* icon_;
};

}  // namespace platform
