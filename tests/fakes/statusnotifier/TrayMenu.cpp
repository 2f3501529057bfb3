/*
 * Plays the part of the tray host towards a real tray item over D-Bus. The constructor asks the
 * item for its menu's object path, labels() reads the layout at that path into a flat map, and
 * click() looks up an id there and sends the event. Calls go through callWaiting(), and a path
 * left empty makes labels() return an empty map without calling.
 */
#include "fakes/statusnotifier/TrayMenu.h"

#include "support/EventLoop.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>

namespace fakes {
namespace {

const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");

// Walks a com.canonical.dbusmenu layout, (ia{sv}av), collecting each
// item's label and id.
void collectLabels(const QDBusArgument& layout, QMap<QString, int>& labels) {
    // The argument is read like a cursor, so the reads must follow the signature: id, properties,
    // then children.
    int id = 0;
    QVariantMap properties;
    layout.beginStructure();
    layout >> id >> properties;
    layout.beginArray();
    while (!layout.atEnd()) {
        QDBusVariant child;
        layout >> child;
        // A child is a variant around the same structure, so submenus flatten into the one map.
        // The parent's label goes in after its children's, so it wins if both have the same text.
        collectLabels(child.variant().value<QDBusArgument>(), labels);
    }
    layout.endArray();
    layout.endStructure();
    if (properties.contains(QStringLiteral("label"))) {
        // As a tray host shows it: "_" marks the access key, "__" is one "_".
        QString label = properties.value(QStringLiteral("label")).toString();
        // Pairs are set aside first, or remove() would take both underscores: "_Open my__file"
        // becomes "Open my_file".
        label.replace(QStringLiteral("__"), QStringLiteral("\x01")).remove(u'_').replace(u'\x01', u'_');
        labels.insert(label, id);
    }
}

}  // namespace

QDBusMessage callWaiting(const QString& service, const QString& path, const QString& interface, const QString& method,
                         const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(message);
    testsupport::runUntil([&] { return pending.isFinished(); });
    return pending.reply();
}

TrayMenu::TrayMenu(QString service) : service_(std::move(service)) {
    const QDBusMessage reply =
        callWaiting(service_, QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.freedesktop.DBus.Properties"),
                    QStringLiteral("Get"), {QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Menu")});
    if (reply.arguments().isEmpty()) {
        failure_ = QStringLiteral("the tray item names no menu: ") + reply.errorMessage();
        return;
    }
    // Get answers with a variant that holds the object path. A value of another type turns into an
    // empty path.
    path_ = reply.arguments().constFirst().value<QDBusVariant>().variant().value<QDBusObjectPath>().path();
}

QMap<QString, int> TrayMenu::labels() {
    QMap<QString, int> labels;
    if (path_.isEmpty()) {
        return labels;
    }
    callWaiting(service_, path_, menuInterface, QStringLiteral("AboutToShow"), {0});
    // Asks from the root item 0, to unlimited depth (-1), with no filter on properties.
    const QDBusMessage layout =
        callWaiting(service_, path_, menuInterface, QStringLiteral("GetLayout"), {0, -1, QStringList()});
    if (layout.type() != QDBusMessage::ReplyMessage) {
        failure_ = layout.errorMessage();
        return labels;
    }
    // Argument 0 is the layout's revision; the layout itself is argument 1.
    collectLabels(layout.arguments().at(1).value<QDBusArgument>(), labels);
    return labels;
}

bool TrayMenu::click(const QString& label) {
    // Read afresh for each click, so the id belongs to the menu as it is now.
    const QMap<QString, int> items = labels();
    if (!items.contains(label)) {
        failure_ = QStringLiteral("no item \"") + label + QStringLiteral("\"; items: ") + items.keys().join(u", ");
        return false;
    }
    callWaiting(service_, path_, menuInterface, QStringLiteral("Event"),
                {items.value(label), QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
    return true;
}

}  // namespace fakes
