#pragma once

#include "Platform/web/OfflineInterceptor.h"
#include "Platform/web/PageBridge.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWebEngineLoadingInfo>

#include <functional>
#include <map>

class QQmlWebChannel;
class QQuickWebEngineProfile;

namespace platform {

// One locked-down web view inside a Qt Quick item: its own off-the-record
// profile that keeps every website datum in memory for this view only,
// behind the offline interceptor; script on, and windows, clipboard,
// plugins, prefetching, insecure content, screen capture, file and remote
// access from local pages, dropped links and full screen off; dialogs
// answered silently, file choosers, permissions and downloads refused, no
// context menu, a transparent background. The page reaches its host only
// through the bridge object on its web channel, and cannot leave the
// document the host loads: every other navigation is refused. The web
// engine must have been started (WebEngine::initialize).
class SandboxWebView : public QObject {
    Q_OBJECT
public:
    // Makes the view filling `host`, in the host's QML engine. Without an
    // engine (or a started web engine) there is no view and `view()` is
    // null; every call then does nothing.
    explicit SandboxWebView(QQuickItem* host);
    ~SandboxWebView() override;

    QQuickItem* view() const { return view_; }
    PageBridge& bridge() { return bridge_; }
    OfflineInterceptor& interceptor();
    // The settings that could not be applied (names the engine does not
    // have); empty when every one took.
    QStringList unappliedSettings() const { return unapplied_; }

    // Replaces the script that runs when each document is made (main frame,
    // the page's own world) and keeps the height report at document ready.
    void setCreationScript(const QString& source);
    // Loads a whole page as the view's document; the one navigation the
    // view allows.
    void load(const QString& document);
    // Runs a script in the page; the result, when asked for, comes back on
    // the GUI thread.
    void run(const QString& script, std::function<void(const QVariant&)> result = {});
    // The browser process that draws the page, 0 before it runs.
    qint64 rendererProcess() const;

    // Called by the view.
    Q_INVOKABLE void decideNavigation(QObject* request);
    Q_INVOKABLE void refuseWindow(QObject* request);
    Q_INVOKABLE void refuseDialog(QObject* request);
    Q_INVOKABLE void refuseMenu(QObject* request);
    Q_INVOKABLE void refuseTooltip(QObject* request);
    Q_INVOKABLE void loadingChanged(const QWebEngineLoadingInfo& info);
    // Receives a script's result for `run`.
    Q_INVOKABLE void deliver(int ticket, const QVariant& result);

signals:
    // A load of the host's document ended, drawn or failed.
    void loaded(bool succeeded);
    // The page tried to go elsewhere, or to open a window.
    void navigationRefused(const QUrl& address);
    void windowRefused(const QUrl& address);

private:
    void applySettings();

    OfflineInterceptor* interceptor_ = nullptr;
    PageBridge bridge_;
    QQuickWebEngineProfile* profile_ = nullptr;
    QQmlWebChannel* channel_ = nullptr;
    QPointer<QQuickItem> view_;
    QStringList unapplied_;
    bool ownLoadPending_ = false;
    QUrl ownLoad_;
    bool ownLoadInFlight_ = false;
    QJSValue resultMaker_;
    int nextTicket_ = 0;
    std::map<int, std::function<void(const QVariant&)>> results_;
};

}  // namespace platform
