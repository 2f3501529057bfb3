#pragma once

#include <QDBusMessage>
#include <QMap>
#include <QString>
#include <QVariantList>

namespace fakes {

// The menu of a tray item as a desktop's tray host reads and uses it over
// the session bus (com.canonical.dbusmenu): told that it is about to open,
// then its layout read, then an item clicked.
class TrayMenu {
public:
    // The menu of the tray item registered under that bus name.
    explicit TrayMenu(QString service);

    // The items' labels as a tray host shows them, with their ids; empty
    // (and the reason in `failure`) when the menu cannot be read.
    QMap<QString, int> labels();
    // Clicks the item of that label; false when the menu has none.
    bool click(const QString& label);

    const QString& failure() const { return failure_; }

private:
    QString service_;
    QString path_;
    QString failure_;
};

// A call on the session bus that runs the event loop while it waits: the
// program called may call this process back meanwhile.
QDBusMessage callWaiting(const QString& service, const QString& path, const QString& interface, const QString& method,
                         const QVariantList& arguments);

}  // namespace fakes
