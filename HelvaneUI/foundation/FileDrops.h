#pragma once

#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Which drags a file drop target takes: ones that carry at least one file.
// A drag may mix files with web links (a browser's or a file manager's
// selection); its files count and the links are left out.
class FileDrops : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The URLs that are local files, in the drag's order.
    Q_INVOKABLE static QList<QUrl> filesAmong(const QList<QUrl>& urls);
};
