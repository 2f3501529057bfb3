/*
 * Lists the QML files in the program's resources and turns a URL or source text into a live
 * object. Both loaders build a component and hand it to `create`, which returns either the object
 * or the error text.
 */
#include "support/QmlLoading.h"

#include <QDirIterator>
#include <QQmlComponent>

namespace testsupport {

QString qmlModuleRoot(const QString& uri) {
    return QStringLiteral(":/qt/qml/") + uri;
}

QStringList qmlFilesOf(const QString& uri) {
    QStringList files;
    QDirIterator it(qmlModuleRoot(uri), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The iterator gives ":/qt/qml/A/B.qml"; with the prefix it is the URL
        // "qrc:/qt/qml/A/B.qml".
        files << QStringLiteral("qrc") + it.next();
    }
    files.sort();
    return files;
}

std::unique_ptr<QQmlEngine> makeQmlEngine() {
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    return engine;
}

namespace {

LoadedQml create(QQmlComponent& component, QQmlContext* context) {
    LoadedQml loaded;
    if (component.isError()) {
        loaded.errors = component.errorString();
        return loaded;
    }
    loaded.object.reset(component.create(context));
    // A component that compiled can still fail while its object is built, which adds errors to the
    // component.
    if (!loaded.object) {
        loaded.errors = component.errorString();
    }
    return loaded;
}

}  // namespace

LoadedQml loadQml(QQmlEngine& engine, const QUrl& url) {
    QQmlComponent component(&engine, url, QQmlComponent::PreferSynchronous);
    return create(component, nullptr);
}

LoadedQml loadQmlText(QQmlEngine& engine, const QByteArray& source, QQmlContext* context) {
    QQmlComponent component(&engine);
    // The text has no file of its own; this URL is the base for its relative references and names
    // it in errors.
    component.setData(source, QUrl(QStringLiteral("qrc:/test/Inline.qml")));
    return create(component, context);
}

}  // namespace testsupport
