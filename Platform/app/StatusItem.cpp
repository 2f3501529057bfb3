#include "Platform/app/StatusItem.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QMenu>
#include <QSystemTrayIcon>

namespace platform {

namespace {

// Qt shows the item through the StatusNotifierItem protocol when a watcher
// with a host is on the session bus, else in the XEmbed tray.
bool notifierTrayAvailable() {
    const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(watcher).value()) {
        return false;
    }
    QDBusInterface properties(watcher, QStringLiteral("/StatusNotifierWatcher"), watcher, bus);
    return properties.property("IsStatusNotifierHostRegistered").toBool();
}

}  // namespace

StatusItem::StatusItem(const QIcon& icon, const QString& toolTip, QObject* parent)
    : QObject(parent), menu_(std::make_unique<QMenu>()), icon_(new QSystemTrayIcon(icon, this)) {
    notifierTray_ = notifierTrayAvailable();
    icon_->setToolTip(toolTip);
    icon_->setContextMenu(menu_.get());
    connect(menu_.get(), &QMenu::aboutToShow, this, &StatusItem::aboutToShow);
    // A left click opens the same menu, as a menu-bar item does.
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) {
            menu_->popup(icon_->geometry().bottomLeft());
        }
    });
}

// A menu shown through the StatusNotifierItem protocol keeps an entry of the
// protocol's menu for each of its actions, which Qt deletes when the action
// is removed from the menu but not when the menu goes with its actions:
// they are removed first.
StatusItem::~StatusItem() {
    menu_->clear();
}

QAction* StatusItem::addItem(const QString& title) {
    QString text = title;
    if (notifierTray_) {
        // Qt turns the first "&" of a title into the protocol's "_" and
        // leaves later ones as they are: an access key on the first letter
        // keeps every "&" of the title visible.
        if (text.contains(u'&')) {
            text.prepend(u'&');
        }
    } else {
        text.replace(u'&', QStringLiteral("&&"));
    }
    return menu_->addAction(text);
}

void StatusItem::show() {
    icon_->show();
}

bool StatusItem::desktopHasTray() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

}  // namespace platform
