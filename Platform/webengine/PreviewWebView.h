#pragma once

#include "Platform/clock/Clock.h"
#include "Platform/web/PreviewView.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWebEngineLoadingInfo>

#include <chrono>
#include <functional>

class QQmlWebChannel;
class QQuickWindow;

namespace platform {

class WebViewParts;

// What the host's world posts: the one object on the preview's web channel,
// which lives in that world only.
class PreviewPost : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE void post(const QVariant& body) { emit posted(body); }

signals:
    void posted(const QVariant& body);
};

// A live page preview inside a Qt Quick item: a web view on the persistent
// profile of its device (PreviewProfiles), script windows off, media
// playing without a gesture, the engine's error pages off, its web channel
// in the host's isolated world. Every navigation goes to the decider; a
// load that has not ended after the request limit is stopped and reported
// as having had no response.
class PreviewWebView : public PreviewView {
    Q_OBJECT
public:
    // The engine's transient user activation: a link followed this long
    // after a click or key press in the page counts as the user's.
    static constexpr std::chrono::seconds activationSpan{5};

    // Makes the view filling `host`, in the host's QML engine. Without an
    // engine there is no view and `view()` is null; every call then does
    // nothing.
    PreviewWebView(QQuickItem* host, bool mobile);
    ~PreviewWebView() override;

    // How a load that ended with the engine's error `code` failed, and the
    // reason in words (the engine's own text when it is not one of the
    // usual ones).
    static LoadFailure failureOf(int code);
    static QString describe(int code, const QString& engineText);

    QQuickItem* view() const override { return view_; }
    void load(const QUrl& address) override;
    void stop() override;
    QUrl address() const override;
    void run(const QString& script, World world, std::function<void(const QVariant&)> result = {}) override;
    void closeMessages() override;

    // Called by the view.
    Q_INVOKABLE void decideNavigation(QObject* request);
    Q_INVOKABLE void askWindow(QObject* request);
    Q_INVOKABLE void loadingChanged(const QWebEngineLoadingInfo& info);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindow(QQuickWindow* window);
    void timedOut();

    PreviewPost post_;
    QQmlWebChannel* channel_ = nullptr;
    QPointer<QQuickItem> view_;
    QPointer<QQuickWindow> watched_;
    std::chrono::nanoseconds lastInput_{-1};
    ScheduledWork limit_;
    bool timedOut_ = false;
    WebViewParts* parts_ = nullptr;
};

}  // namespace platform
