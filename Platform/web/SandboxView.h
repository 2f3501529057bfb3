#pragma once

#include "Platform/web/PageBridge.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QQuickItem;

namespace platform {

// One locked-down web view of an AI-made page inside a Qt Quick item, as
// the web engine makes it (see WebEngine::makeSandbox): its own
// off-the-record profile, every request but those of about:, data: and
// blob: addresses refused, script on and everything a page could reach
// beyond its document off. The page reaches its host only through the
// bridge object, and cannot leave the document the host loads.
class SandboxView : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QQuickItem* view() const = 0;
    virtual PageBridge& bridge() = 0;
    // Replaces the script that runs when each document is made (main frame,
    // the page's own world) and keeps the height report at document ready.
    virtual void setCreationScript(const QString& source) = 0;
    // Loads a whole page as the view's document; the one navigation the
    // view allows.
    virtual void load(const QString& document) = 0;
    // Runs a script in the page; the result, when asked for, comes back on
    // the GUI thread.
    virtual void run(const QString& script, std::function<void(const QVariant&)> result = {}) = 0;
    // The process that draws the page, 0 before it runs.
    virtual qint64 rendererProcess() const = 0;

signals:
    // A load of the host's document ended, drawn or failed.
    void loaded(bool succeeded);
    // The page tried to go elsewhere, or to open a window.
    void navigationRefused(const QUrl& address);
    void windowRefused(const QUrl& address);
    // A request of the page was refused.
    void requestRefused(const QUrl& address);
};

}  // namespace platform
