/*
 * Makes a web view from a QML file, sets its settings by name and runs scripts in it. A script's
 * result function waits in a map under a ticket, and a small JavaScript function carries that
 * ticket back to deliver().
 */
#include "Platform/webengine/WebViewParts.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <utility>

namespace platform {

WebViewParts::WebViewParts(QQmlEngine* engine, QObject* parent) : QObject(parent), engine_(engine) {
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    // Binds this object and a ticket into a function of one value: for ticket 3 the engine gets a
    // function that calls deliver(3, v).
    resultMaker_ = engine->evaluate(QStringLiteral("(function(r,i){return function(v){r.deliver(i,v)}})"));
}

QQuickItem* WebViewParts::makeView(QQuickItem* host, const QString& file, const QVariantMap& properties, QObject* owner,
                                   const char* what) {
    QQmlComponent component(qmlEngine(host), QUrl(file));
    QObject* made = component.createWithInitialProperties(properties, qmlContext(host));
    auto* view = qobject_cast<QQuickItem*>(made);
    if (!view) {
        qWarning("%s: no web view: %s", what, qPrintable(component.errorString()));
        // The file may have made an object that is not an item; if it made nothing, deleting null
        // does no harm.
        delete made;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    view->setParent(owner);
    view->setParentItem(host);
    return view;
}

QStringList WebViewParts::apply(QQuickItem* view, const std::vector<Setting>& settings) {
    QObject* held = view->property("settings").value<QObject*>();
    QStringList unapplied;
    for (const Setting& setting : settings) {
        // setProperty() returns false for a name the object does not declare. Without a settings
        // object every name is returned as unapplied.
        if (!held || !held->setProperty(setting.name, setting.value)) {
            unapplied.append(QString::fromLatin1(setting.name));
        }
    }
    return unapplied;
}

void WebViewParts::run(QQuickItem* view, const QString& script, std::optional<quint32> world,
                       std::function<void(const QVariant&)> result) {
    if (!view || !engine_) {
        return;
    }
    QJSValue callback;
    // Without a result function the callback stays undefined and no ticket is used.
    if (result) {
        const int ticket = ++nextTicket_;
        results_.emplace(ticket, std::move(result));
        callback = resultMaker_.call({engine_->newQObject(this), QJSValue(ticket)});
    }
    if (world) {
        QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, script), Q_ARG(quint32, *world),
                                  Q_ARG(QJSValue, callback));
    } else {
        QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, script), Q_ARG(QJSValue, callback));
    }
}

void WebViewParts::deliver(int ticket, const QVariant& result) {
    const auto found = results_.find(ticket);
    if (found == results_.end()) {
        return;
    }
    // Taken out of the map before the call, so the function may run another script, and a second
    // delivery of the same ticket finds nothing.
    const auto take = std::move(found->second);
    results_.erase(found);
    take(result);
}

}  // namespace platform
