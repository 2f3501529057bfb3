#include "Platform/app/StatusItem.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace platform {

StatusItem::StatusItem(const QIcon& icon, const QString& toolTip, QObject* parent)
    : QObject(parent), menu_(std::make_unique<QMenu>()), icon_(new QSystemTrayIcon(icon, this)) {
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

StatusItem::~StatusItem() = default;

void StatusItem::show() {
    icon_->show();
}

bool StatusItem::desktopHasTray() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

}  // namespace platform
