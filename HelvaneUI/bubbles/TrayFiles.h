#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The file tray's rules for one file, by the extension of its path alone
// (after the last dot of the last component, in lower case; the file is
// never opened to decide): whether it is a picture, the symbol of anything
// else, and what a drag of it carries out.
class TrayFiles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static bool isImage(const QString& path);
    Q_INVOKABLE static QString icon(const QString& path);
    // The file's address as "text/uri-list"; the receiver takes the file's
    // name from it, blanks and all. Given for a file that is gone too.
    Q_INVOKABLE static QVariantMap dragData(const QString& path);
    // Starts a system drag of that data (as `dragData` gives it; empty for
    // an empty item) out of the item, once the event that asked for it has
    // been handled; it runs until the hand lets go.
    Q_INVOKABLE static void carry(QQuickItem* from, const QVariantMap& data);
    // The picture of a picture file read at once, for a still picture of the
    // tray; nothing (an empty value) when it cannot be read.
    Q_INVOKABLE static QVariant readNow(const QString& path);
    // The file addresses of a drop, each as a list of one, in order: what
    // the tray's `add` is called with, once for each.
    Q_INVOKABLE static QVariantList singleFiles(const QList<QUrl>& urls);
};
