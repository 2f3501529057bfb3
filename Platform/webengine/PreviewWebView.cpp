/*
 * Drives one live page preview: it makes the QML web view, passes the page's messages on, judges
 * its navigations and turns load events into one outcome. The view calls back into
 * decideNavigation(), askWindow() and loadingChanged(). The window's event filter notes the time
 * of the last input in the view, which decideNavigation() uses to tell a user's click from a
 * script's. A time limit runs beside each load, and a flag keeps a timed-out load from being
 * reported twice.
 */
#include "Platform/webengine/PreviewWebView.h"

#include "Platform/web/SandboxPage.h"
#include "Platform/webengine/PreviewProfiles.h"
#include "Platform/webengine/WebViewParts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlWebChannel>
#include <QQuickWebEngineProfile>
#include <QQuickWindow>
#include <QWebEngineNavigationRequest>
#include <QWebEngineScript>
#include <QWebEngineSettings>

#include <utility>

namespace platform {

namespace {

// The host's isolated world: the web channel and the host's scripts.
constexpr quint32 hostWorld = QWebEngineScript::ApplicationWorld;

// Looked up by property name, so a name the view does not have shows up only at run time, in the
// constructor's warning.
const std::vector<WebViewParts::Setting>& previewSettings() {
    static const std::vector<WebViewParts::Setting> settings{
        {"javascriptEnabled", true},
        {"javascriptCanOpenWindows", false},
        {"playbackRequiresUserGesture", false},
        {"localContentCanAccessFileUrls", false},
        {"errorPageEnabled", false},
        {"unknownUrlSchemePolicy", int(QWebEngineSettings::DisallowUnknownUrlSchemes)},
    };
    return settings;
}

// Posts through the channel once it is up; what is posted before waits.
QString postSource() {
    // Needs QWebChannel from the channel library ahead of it in the same world. The waiting bodies
    // are posted in the callback that sets the target, so the order of posts is kept.
    return QStringLiteral(R"(window.helvanePreviewPost = (function () {
  var target = null, waiting = [];
  new QWebChannel(qt.webChannelTransport, function (channel) {
    target = channel.objects.previewMessages;
    waiting.forEach(function (body) { target.post(body); });
    waiting = [];
  });
  return function (body) { if (target) target.post(body); else waiting.push(body); };
})();)");
}

PageNavigation::Kind kindOf(QWebEngineNavigationRequest::NavigationType type) {
    using Kind = PageNavigation::Kind;
    switch (type) {
    case QWebEngineNavigationRequest::LinkClickedNavigation:
        return Kind::link;
    case QWebEngineNavigationRequest::TypedNavigation:
        return Kind::typed;
    case QWebEngineNavigationRequest::FormSubmittedNavigation:
        return Kind::form;
    case QWebEngineNavigationRequest::BackForwardNavigation:
        return Kind::backForward;
    case QWebEngineNavigationRequest::ReloadNavigation:
        return Kind::reload;
    case QWebEngineNavigationRequest::RedirectNavigation:
        return Kind::redirect;
    case QWebEngineNavigationRequest::OtherNavigation:
        break;
    }
    // Types outside the cases above end here as well.
    return Kind::other;
}

// Chromium's network error codes (net_error_list.h).
constexpr int aborted = -3;
// Serves both the engine's own time-out and the limit kept by timedOut(), so both read the same to
// the user.
constexpr int timedOutCode = -7;

}  // namespace

PreviewWebView::PreviewWebView(QQuickItem* host, bool mobile) : PreviewView(host) {
    QQmlEngine* engine = qmlEngine(host);
    if (!engine) {
        // Leaves the object without a view. The methods below check for that, and
        // WebEngine::makePreview() discards such a view.
        return;
    }
    channel_ = new QQmlWebChannel(this);
    channel_->registerObject(QStringLiteral("previewMessages"), &post_);
    connect(&post_, &PreviewPost::posted, this, &PreviewView::posted);

    parts_ = new WebViewParts(engine, this);
    view_ = WebViewParts::makeView(host, QStringLiteral("qrc:/platform/webengine/PreviewWebView.qml"),
                                   {{QStringLiteral("guard"), QVariant::fromValue<QObject*>(this)},
                                    {QStringLiteral("profile"), QVariant::fromValue(PreviewProfiles::of(mobile))},
                                    {QStringLiteral("webChannel"), QVariant::fromValue(channel_)},
                                    {QStringLiteral("webChannelWorld"), QVariant::fromValue(hostWorld)}},
                                   this, "page preview");
    if (!view_) {
        return;
    }
    for (const QString& name : WebViewParts::apply(view_, previewSettings())) {
        qWarning("page preview: the setting %s was not applied", qPrintable(name));
    }
    if (QObject* scripts = view_->property("userScripts").value<QObject*>()) {
        QWebEngineScript script;
        script.setName(QStringLiteral("preview-channel"));
        // The library comes first because the post script creates a QWebChannel as it runs.
        script.setSourceCode(SandboxPage::channelLibrary() + u'\n' + postSource());
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        // Has to be the world given to the view as webChannelWorld, or the script finds no
        // transport. The page's own scripts run in the main world and do not see
        // helvanePreviewPost.
        script.setWorldId(hostWorld);
        script.setRunsOnSubFrames(false);
        QMetaObject::invokeMethod(scripts, "insert", Q_ARG(QWebEngineScript, script));
    }
    // The item can move to another window, and the event filter has to follow it there.
    connect(view_, &QQuickItem::windowChanged, this, &PreviewWebView::watchWindow);
    watchWindow(view_->window());
    // The object is handed to QML as `guard`; this keeps the QML engine's garbage collector from
    // ever deleting it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

PreviewWebView::~PreviewWebView() {
    // The limit and the event filter go first, so neither calls into an object that is being taken
    // apart.
    limit_.cancel();
    watchWindow(nullptr);
    // The page goes before its channel.
    delete view_;
    delete channel_;
}

// Tells whether a failure came before or after the server answered. 404 and -324 count as after
// the response; -105 and 0 count as before it.
LoadFailure PreviewWebView::failureOf(int code) {
    if (code == aborted) {
        return LoadFailure::aborted;
    }
    // An HTTP status, or the engine's errors in reading a response.
    if (code > 0 || (code <= -300 && code > -400)) {
        return LoadFailure::afterResponse;
    }
    return LoadFailure::beforeResponse;
}

QString PreviewWebView::describe(int code, const QString& engineText) {
    // The single codes must be matched before the ranges below: -109, -118 and -137 also lie
    // between -107 and -199 and would otherwise be described as a failed secure connection.
    switch (code) {
    case timedOutCode:
    case -118:
        return QStringLiteral("The request timed out");
    case -100:
    case -101:
        return QStringLiteral("The connection was closed");
    case -102:
        return QStringLiteral("The connection was refused");
    case -105:
    case -137:
        return QStringLiteral("No server has that name");
    case -106:
        return QStringLiteral("This computer is offline");
    case -109:
        return QStringLiteral("The address can't be reached");
    default:
        break;
    }
    if (code <= -200 && code > -300) {
        return QStringLiteral("The site's certificate isn't trusted");
    }
    if (code <= -107 && code > -200) {
        return QStringLiteral("A secure connection couldn't be made");
    }
    // The engine's own text is used only when no case or range matched; the bare number is the
    // last resort.
    return engineText.isEmpty() ? QStringLiteral("Error %1").arg(code) : engineText;
}

// Moves the event filter from the old window to the new one. Null just takes it off, as the
// destructor does.
void PreviewWebView::watchWindow(QQuickWindow* window) {
    if (watched_ == window) {
        return;
    }
    if (watched_) {
        watched_->removeEventFilter(this);
    }
    watched_ = window;
    if (watched_) {
        watched_->installEventFilter(this);
    }
}

bool PreviewWebView::eventFilter(QObject* watched, QEvent* event) {
    if (view_ && watched == watched_) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The filter sees presses anywhere in the window, so the point is mapped into the view
            // and counts only if it lies inside.
            const QPointF at = view_->mapFromScene(static_cast<QMouseEvent*>(event)->scenePosition());
            if (view_->contains(at)) {
                lastInput_ = Clock::shared().uptime();
            }
        } else if (event->type() == QEvent::KeyPress) {
            QQuickItem* focused = watched_->activeFocusItem();
            // Focus may sit on an item inside the view, so its descendants count as well.
            if (focused && (focused == view_ || view_->isAncestorOf(focused))) {
                lastInput_ = Clock::shared().uptime();
            }
        }
    }
    // Input is only noted here; the event goes on as usual, so the page still receives it.
    return PreviewView::eventFilter(watched, event);
}

void PreviewWebView::load(const QUrl& address) {
    if (view_) {
        view_->setProperty("url", address);
    }
}

void PreviewWebView::stop() {
    // Cancelled first, so a load stopped on purpose is not reported later as timed out.
    limit_.cancel();
    if (view_) {
        QMetaObject::invokeMethod(view_, "stop");
    }
}

QUrl PreviewWebView::address() const {
    return view_ ? view_->property("url").toUrl() : QUrl();
}

void PreviewWebView::run(const QString& script, World world, std::function<void(const QVariant&)> result) {
    // Without parts, `result` is never called, so a caller must not depend on an answer.
    if (parts_) {
        parts_->run(view_, script, world == World::host ? hostWorld : quint32(QWebEngineScript::MainWorld),
                    std::move(result));
    }
}

// Cuts the signal as well as withdrawing the object, so a post that still arrives is not passed
// on.
void PreviewWebView::closeMessages() {
    disconnect(&post_, &PreviewPost::posted, this, &PreviewView::posted);
    if (channel_) {
        channel_->deregisterObject(&post_);
    }
}

void PreviewWebView::decideNavigation(QObject* request) {
    auto* navigation = qobject_cast<QWebEngineNavigationRequest*>(request);
    if (!navigation) {
        return;
    }
    PageNavigation asked{navigation->url(), navigation->isMainFrame(), kindOf(navigation->navigationType()), false};
    // Only a link navigation can count as the user's, and only within activationSpan of the last
    // input in the view. A negative lastInput_ does not count. A redirect that follows a click has
    // its own kind and is not marked.
    asked.userActivated = asked.kind == PageNavigation::Kind::link && lastInput_.count() >= 0 &&
                          Clock::shared().uptime() - lastInput_ <= activationSpan;
    // Without a `decide` function each navigation is rejected.
    if (decide && decide(asked)) {
        navigation->accept();
    } else {
        navigation->reject();
    }
}

void PreviewWebView::askWindow(QObject* request) {
    // Only reports the address; nothing here opens a window, so that is left to whoever listens.
    if (request) {
        emit windowAsked(request->property("requestedUrl").toUrl());
    }
}

void PreviewWebView::loadingChanged(const QWebEngineLoadingInfo& info) {
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        // A new load starts afresh: the flag of an earlier time-out would otherwise hide this
        // load's failure, and the earlier limit could end it too soon.
        timedOut_ = false;
        limit_.cancel();
        limit_ = Clock::shared().after(std::chrono::seconds(requestLimitSeconds), this, [this] { timedOut(); });
        return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        limit_.cancel();
        emit loadFinished(info.url());
        return;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        limit_.cancel();
        // After a time-out the failure has already been reported, so the stop that follows from it
        // stays silent.
        if (!timedOut_) {
            emit loadFailed(info.url(), LoadFailure::aborted, QString());
        }
        return;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        limit_.cancel();
        if (!timedOut_) {
            emit loadFailed(info.url(), failureOf(info.errorCode()), describe(info.errorCode(), info.errorString()));
        }
        return;
    }
}

void PreviewWebView::timedOut() {
    // Set before the stop below, because the engine may answer that stop with a stopped or failed
    // status, which loadingChanged() must then ignore.
    timedOut_ = true;
    // Read before stopping, so the report names the address as it was while loading, whatever the
    // stop does to the property.
    const QUrl at = address();
    if (view_) {
        QMetaObject::invokeMethod(view_, "stop");
    }
    emit loadFailed(at, LoadFailure::beforeResponse, describe(timedOutCode, QString()));
}

}  // namespace platform
