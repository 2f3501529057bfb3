#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace platform {

// What every web view of the layer is made of: the view of a QML file of
// the layer's own, made in its host's engine and filling the host, with the
// engine's settings applied by name, and the results of the scripts it runs
// handed back by ticket on the GUI thread.
class WebViewParts : public QObject {
    Q_OBJECT
public:
    struct Setting {
        const char* name;
        QVariant value;
    };

    // Made in `engine`, for the view's scripts' results.
    WebViewParts(QQmlEngine* engine, QObject* parent);

    // The view of `file` (a resource of the layer) with its initial
    // properties, owned by `owner` and drawn in `host`; none, with a warning
    // naming `what`, when it cannot be made.
    static QQuickItem* makeView(QQuickItem* host, const QString& file, const QVariantMap& properties, QObject* owner,
                                const char* what);
    // Applies the settings to the view's; the names it does not have.
    static QStringList apply(QQuickItem* view, const std::vector<Setting>& settings);

    // Runs a script in the view, in the given world when there is one; the
    // result, when asked for, comes back through `deliver`.
    void run(QQuickItem* view, const QString& script, std::optional<quint32> world,
             std::function<void(const QVariant&)> result);
    Q_INVOKABLE void deliver(int ticket, const QVariant& result);

private:
    QPointer<QQmlEngine> engine_;
    QJSValue resultMaker_;
    int nextTicket_ = 0;
    std::map<int, std::function<void(const QVariant&)>> results_;
};

}  // namespace platform
