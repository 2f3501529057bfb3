#pragma once

#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QQmlContext;
class QQuickItem;

namespace testsupport {

// The folder of a QML module's files inside the program's resources.
QString qmlModuleRoot(const QString& uri);
// Every QML file of a module, as qrc URLs, sorted.
QStringList qmlFilesOf(const QString& uri);

// A QML engine that sees the modules built into the test program.
std::unique_ptr<QQmlEngine> makeQmlEngine();

// Loads a component and creates it, in `context` when one is given (the
// engine's root context otherwise); the errors (if any) come back as text.
struct LoadedQml {
    std::unique_ptr<QObject> object;
    QString errors;
};
LoadedQml loadQml(QQmlEngine& engine, const QUrl& url);
LoadedQml loadQmlText(QQmlEngine& engine, const QByteArray& source, QQmlContext* context = nullptr);

}  // namespace testsupport
