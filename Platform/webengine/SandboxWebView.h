#pragma once

#include "Platform/web/PageBridge.h"
#include "Platform/web/SandboxView.h"
#include "Platform/webengine/OfflineInterceptor.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWebEngineLoadingInfo>

#include <functional>

class QQmlWebChannel;
class QQuickWebEngineProfile;

namespace platform {

class WebViewParts;

// One locked-down web view inside a Qt Quick item: its own off-the-record
// profile that keeps every website datum in memory for this view only,
// behind the offline interceptor; script on, and windows, clipboard,
// plugins, prefetching, insecure content, screen capture, file and remote
// access from local pages, dropped links and full screen off; dialogs
// answered silently, file choosers, permissions and downloads refused, no
// context menu, a transparent background. The page reaches its host only
// through the bridge object on its web channel, and cannot leave the
// document the host loads: every other navigation is refused. The web
// engine must have been started (WebEngineStart::initialize).
class SandboxWebView : public SandboxView {
    Q_OBJECT
public:
    // Makes the view filling `host`, in the host's QML engine. Without an
    // engine (or a started web engine) there is no view and `view()` is
    // null; every call then does nothing.
    explicit SandboxWebView(QQuickItem* host);
    ~SandboxWebView() override;

    QQuickItem* view() const override { return view_; }
    PageBridge& bridge() override { return bridge_; }
    // The settings that could not be applied (names the engine does not
    // have); empty when every one took.
    QStringList unappliedSettings() const { return unapplied_; }

    void setCreationScript(const QString& source) override;
    void load(const QString& document) override;
    void run(const QString& script, std::function<void(const QVariant&)> result = {}) override;
    qint64 rendererProcess() const override;

    // Called by the view.
    Q_INVOKABLE void decideNavigation(QObject* request);
    Q_INVOKABLE void refuseWindow(QObject* request);
    Q_INVOKABLE void refuseDialog(QObject* request);
    Q_INVOKABLE void refuseMenu(QObject* request);
    Q_INVOKABLE void refuseTooltip(QObject* request);
    Q_INVOKABLE void loadingChanged(const QWebEngineLoadingInfo& info);

private:
    OfflineInterceptor* interceptor_ = nullptr;
    PageBridge bridge_;
    QQuickWebEngineProfile* profile_ = nullptr;
    QQmlWebChannel* channel_ = nullptr;
    QPointer<QQuickItem> view_;
    QStringList unapplied_;
    bool ownLoadPending_ = false;
    QUrl ownLoad_;
    bool ownLoadInFlight_ = false;
    WebViewParts* parts_ = nullptr;
};

}  // namespace platform
