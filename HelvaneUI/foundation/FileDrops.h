#pragma once

#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Which drags a file drop target takes: only ones that carry file URLs.
class FileDrops : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // True when the drag carries at least one URL and every URL is a local file.
    Q_INVOKABLE static bool carriesOnlyFiles(const QList<QUrl>& urls);
};
