/*
 * Shows one HTML document in a web view made from QML and turns down whatever else the page asks
 * for. The constructor makes the profile, interceptor and channel before the view, which is given
 * them as initial properties or through the profile; without an engine or a view it ends early,
 * and the other methods allow for that. load() arms a flag that decideNavigation() spends on a
 * single navigation, and loadingChanged() turns the end of that load into one loaded() signal. The
 * refuse methods get the engine's request objects and answer them without showing anything.
 */
#include "Platform/webengine/SandboxWebView.h"

#include "Platform/web/SandboxPage.h"
#include "Platform/webengine/WebViewParts.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlWebChannel>
#include <QQuickWebEngineProfile>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineNavigationRequest>
#include <QWebEngineScript>
#include <QWebEngineSettings>

#include <utility>

namespace platform {

namespace {

// What a page may do, by the names of the view's settings.
const std::vector<WebViewParts::Setting>& sandboxSettings() {
    // Each name is looked up as a property at run time, so a wrong one still compiles; it then
    // turns up in unappliedSettings().
    static const std::vector<WebViewParts::Setting> settings{
        {"javascriptEnabled", true},
        {"javascriptCanOpenWindows", false},
        {"javascriptCanAccessClipboard", false},
        {"javascriptCanPaste", false},
        {"localContentCanAccessRemoteUrls", false},
        {"localContentCanAccessFileUrls", false},
        {"pluginsEnabled", false},
        {"dnsPrefetchEnabled", false},
        {"allowRunningInsecureContent", false},
        {"screenCaptureEnabled", false},
        {"hyperlinkAuditingEnabled", false},
        {"fullScreenSupportEnabled", false},
        {"navigateOnDropEnabled", false},
        {"pdfViewerEnabled", false},
        {"autoLoadIconsForPage", false},
        {"touchIconsEnabled", false},
        {"errorPageEnabled", false},
        {"allowGeolocationOnInsecureOrigins", false},
        {"allowWindowActivationFromJavaScript", false},
        {"focusOnNavigationEnabled", false},
        {"webRTCPublicInterfacesOnly", true},
        {"unknownUrlSchemePolicy", int(QWebEngineSettings::DisallowUnknownUrlSchemes)},
    };
    return settings;
}

// The script runs in the page's own world, where it shares globals with the page's scripts, and in
// the main frame only.
QWebEngineScript scriptOf(const QString& name, const QString& source, QWebEngineScript::InjectionPoint point) {
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    script.setInjectionPoint(point);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

}  // namespace

// The interceptor starts as a child of this object, so it is freed even when the constructor
// returns before there is a profile.
SandboxWebView::SandboxWebView(QQuickItem* host) : SandboxView(host), interceptor_(new OfflineInterceptor(this)) {
    connect(interceptor_, &OfflineInterceptor::refused, this, &SandboxView::requestRefused);
    QQmlEngine* engine = qmlEngine(host);
    if (!engine) {
        return;
    }
    profile_ = new QQuickWebEngineProfile(this);
    profile_->setOffTheRecord(true);
    profile_->setHttpCacheType(QQuickWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QQuickWebEngineProfile::NoPersistentCookies);
    // The interceptor lives as long as the profile that calls it.
    interceptor_->setParent(profile_);
    profile_->setUrlRequestInterceptor(interceptor_);

    channel_ = new QQmlWebChannel(this);
    // The channel keeps a pointer to bridge_, which is a member, so the channel has to be deleted
    // before the members are destroyed.
    channel_->registerObject(SandboxPage::bridgeObjectName(), &bridge_);

    parts_ = new WebViewParts(engine, this);
    view_ = WebViewParts::makeView(host, QStringLiteral("qrc:/platform/webengine/SandboxWebView.qml"),
                                   {{QStringLiteral("guard"), QVariant::fromValue<QObject*>(this)},
                                    {QStringLiteral("profile"), QVariant::fromValue(profile_)},
                                    {QStringLiteral("webChannel"), QVariant::fromValue(channel_)}},
                                   this, "canvas sandbox");
    // The profile, channel and parts stay set here, and the destructor copes with them without a
    // view.
    if (!view_) {
        return;
    }
    unapplied_ = WebViewParts::apply(view_, sandboxSettings());
    // QML holds this object as a property; C++ ownership keeps the JavaScript engine from ever
    // collecting it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

SandboxWebView::~SandboxWebView() {
    // The page goes before its channel, and the profile only after the
    // page has let go of it.
    delete view_;
    delete channel_;
    // Taking the parent away keeps the QObject destructor from deleting the profile at once. It
    // goes later, from the event loop, and takes the interceptor, its child, with it.
    if (profile_) {
        profile_->setParent(nullptr);
        profile_->deleteLater();
    }
}

void SandboxWebView::setCreationScript(const QString& source) {
    if (!view_) {
        return;
    }
    QObject* scripts = view_->property("userScripts").value<QObject*>();
    if (!scripts) {
        return;
    }
    // Clearing first makes a second call replace the scripts instead of adding to them. It removes
    // the size script too, so both are inserted again. The creation script runs before the page's
    // own scripts, the size script once the document's tree is ready. Documents loaded afterwards
    // get them, so call this before load().
    QMetaObject::invokeMethod(scripts, "clear");
    QMetaObject::invokeMethod(scripts, "insert",
                              Q_ARG(QWebEngineScript, scriptOf(QStringLiteral("sandbox-creation"), source,
                                                               QWebEngineScript::DocumentCreation)));
    QMetaObject::invokeMethod(
        scripts, "insert",
        Q_ARG(QWebEngineScript,
              scriptOf(QStringLiteral("sandbox-size"), SandboxPage::sizeSource(), QWebEngineScript::DocumentReady)));
}

void SandboxWebView::load(const QString& document) {
    if (!view_) {
        return;
    }
    // The state is set before loadHtml so that it is ready when the navigation request arrives.
    // Clearing the in-flight flag means that an earlier load still running is no longer reported
    // when it ends.
    ownLoadPending_ = true;
    ownLoadInFlight_ = false;
    ownLoad_ = QUrl();
    QMetaObject::invokeMethod(view_, "loadHtml", Q_ARG(QString, document), Q_ARG(QUrl, QUrl()));
}

void SandboxWebView::run(const QString& script, std::function<void(const QVariant&)> result) {
    if (parts_) {
        // No world is named, so the script runs in the page's main world. Without a view the
        // result function is never called.
        parts_->run(view_, script, std::nullopt, std::move(result));
    }
}

qint64 SandboxWebView::rendererProcess() const {
    return view_ ? view_->property("renderProcessPid").toLongLong() : 0;
}

// Example: after load(), the typed main-frame request is accepted and clears ownLoadPending_; a
// link clicked next finds the flag false, is rejected and is reported through navigationRefused().
// A request that fails another condition is rejected too but leaves the flag set, so the host's
// own load can still come.
void SandboxWebView::decideNavigation(QObject* request) {
    auto* navigation = qobject_cast<QWebEngineNavigationRequest*>(request);
    if (!navigation) {
        return;
    }
    // The host's own load of its document is the one navigation allowed.
    if (ownLoadPending_ && navigation->isMainFrame() && OfflineInterceptor::allows(navigation->url()) &&
        navigation->navigationType() == QWebEngineNavigationRequest::TypedNavigation) {
        ownLoadPending_ = false;
        // The address is taken from the request because loadHtml makes it up itself;
        // loadingChanged() compares failures with it.
        ownLoad_ = navigation->url();
        ownLoadInFlight_ = true;
        navigation->accept();
        return;
    }
    navigation->reject();
    emit navigationRefused(navigation->url());
}

void SandboxWebView::refuseWindow(QObject* request) {
    // A new window opens only if somebody takes the request, so leaving it alone is the refusal. A
    // null request is still reported, with an empty address.
    emit windowRefused(request ? request->property("requestedUrl").toUrl() : QUrl());
}

void SandboxWebView::refuseDialog(QObject* request) {
    if (!request) {
        return;
    }
    // Accepting tells the engine that the dialog is handled, so it shows none of its own. The
    // reject then answers it, since a page script waiting on a dialog stays blocked until it has
    // an answer.
    request->setProperty("accepted", true);
    QMetaObject::invokeMethod(request, "dialogReject");
}

void SandboxWebView::refuseMenu(QObject* request) {
    if (auto* menu = qobject_cast<QWebEngineContextMenuRequest*>(request)) {
        // Accepted with nothing shown, which keeps the engine's default menu away.
        menu->setAccepted(true);
    }
}

void SandboxWebView::refuseTooltip(QObject* request) {
    if (request) {
        request->setProperty("accepted", true);
    }
}

// Only an accepted load of the host's is reported, and the flag is cleared before the signal, so a
// handler may call load() again. A stopped load counts as loaded. A failure at another address is
// ignored and leaves the load in flight, so its real end is still reported.
void SandboxWebView::loadingChanged(const QWebEngineLoadingInfo& info) {
    if (!ownLoadInFlight_) {
        return;
    }
    const auto status = info.status();
    // A page that tries to leave while it loads ends the load where it
    // stands, refused (stopped) or, for an empty about: document, which the
    // engine commits without asking, replaced.
    if (status == QWebEngineLoadingInfo::LoadStoppedStatus || status == QWebEngineLoadingInfo::LoadSucceededStatus) {
        ownLoadInFlight_ = false;
        emit loaded(true);
    } else if (status == QWebEngineLoadingInfo::LoadFailedStatus && info.url() == ownLoad_) {
        ownLoadInFlight_ = false;
        emit loaded(false);
    }
}

}  // namespace platform
