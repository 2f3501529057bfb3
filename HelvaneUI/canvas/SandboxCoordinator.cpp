/*
 * Hosts one sandboxed web page inside a QML item. The view is made once, when the item is complete
 * and has a window; html set earlier waits in html_ until makeView loads it. A load sets the
 * creation script before the document, so that the script is in place when the page starts. What
 * the page reports is passed on as Qt signals, except store requests, which are answered by
 * running a reply script in the page.
 */
#include "HelvaneUI/canvas/SandboxCoordinator.h"

#include "HelvaneKit/canvas/Diagram.h"
#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneUI/canvas/WidgetScope.h"
#include "HelvaneUI/canvas/WidgetStore.h"
#include "HelvaneUI/foundation/VendorFiles.h"
#include "Platform/clock/Clock.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/web/SandboxPage.h"
#include "Platform/web/SandboxView.h"
#include "Platform/web/WebEngine.h"

#include <cstdio>

SandboxCoordinator::SandboxCoordinator(QQuickItem* parent) : QQuickItem(parent) {}

// Defined here because the header only forward-declares SandboxView, and the unique_ptr needs the
// complete type to delete it.
SandboxCoordinator::~SandboxCoordinator() = default;

void SandboxCoordinator::setHtml(const QString& html) {
    if (html_ == html) {
        return;
    }
    html_ = html;
    emit htmlChanged();
    load();
}

// Needs no reload: scope() is worked out anew for each store request, so a new scope counts from
// the next request on.
void SandboxCoordinator::setStoreScope(const QVariant& scope) {
    if (storeScope_ == scope) {
        return;
    }
    storeScope_ = scope;
    emit storeScopeChanged();
}

std::optional<QString> SandboxCoordinator::scope() const {
    // Null falls back to WidgetScope just as undefined does; an empty string is a value of its own
    // and gets past this test.
    const QString named =
        storeScope_.isValid() && !storeScope_.isNull() ? storeScope_.toString() : WidgetScope::scopeOf(this);
    if (named.isEmpty()) {
        return std::nullopt;
    }
    return named;
}

const std::optional<QString>& SandboxCoordinator::mermaid() {
    static const std::optional<QString> library = VendorFiles::text(QStringLiteral("mermaid.min.js"));
    return library;
}

void SandboxCoordinator::componentComplete() {
    QQuickItem::componentComplete();
    makeView();
}

void SandboxCoordinator::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // The item may get its window only after completion, so a scene change is the second chance to
    // make the view. Before completion it is left to componentComplete, when the html binding has
    // been set.
    if (change == ItemSceneChange && value.window && isComponentComplete()) {
        makeView();
    }
}

void SandboxCoordinator::makeView() {
    // An existing view is kept when the item moves to another window, and with it the page's
    // state.
    if (web_ || !window()) {
        return;
    }
    web_ = platform::WebEngine::makeSandbox(this);
    // Nothing is connected or loaded without a view; web_ stays empty, so a later scene change
    // tries again.
    if (!web_) {
        return;
    }
    platform::PageBridge& bridge = web_->bridge();
    connect(&bridge, &platform::PageBridge::sized, this, &SandboxCoordinator::sized);
    connect(&bridge, &platform::PageBridge::sent, this,
            [this](const QString& text) { emit sent(Graphemes::left(text, mostSentCharacters)); });
    connect(&bridge, &platform::PageBridge::storeAsked, this, &SandboxCoordinator::storeAsked);
    connect(web_.get(), &platform::SandboxView::loaded, this, [this](bool) { emit pageLoaded(); });
    load();
}

void SandboxCoordinator::load() {
    if (!web_) {
        return;
    }
    // loadedHTML_ starts as no value, which differs even from an empty html_, so the first load
    // runs for an empty text too.
    if (loadedHTML_ == html_) {
        return;
    }
    loadedHTML_ = html_;
    // The order of the tests matters: mermaid() reads the library file on its first call, so a
    // page without the marker doesn't cause that read. hasMermaid_ is not reset, and its signal
    // comes once at most.
    if (html_.contains(Diagram::marker) && !hasMermaid_ && mermaid()) {
        hasMermaid_ = true;
        emit hasMermaidChanged();
    }
    web_->setCreationScript(platform::SandboxPage::documentCreationSource(hasMermaid_ ? mermaid() : std::nullopt));
    web_->load(platform::SandboxPage::document(html_));
    probeReport();
}

void SandboxCoordinator::probeReport() {
    if (!qEnvironmentVariableIsSet("HELVANE_MOTION_PROBE")) {
        return;
    }
    platform::Clock::shared().after(probeDelay, this, [this] {
        if (!web_) {
            return;
        }
        web_->run(platform::SandboxPage::probeSource(), [](const QVariant& result) {
            const QString text = result.typeId() == QMetaType::QString ? result.toString() : QStringLiteral("-");
            std::fprintf(stderr, "canvas sandbox page: %s\n", text.toUtf8().constData());
            std::fflush(stderr);
        });
    });
}

std::optional<std::optional<QString>> SandboxCoordinator::answer(platform::Defaults& defaults,
                                                                 const std::optional<QString>& scope,
                                                                 const platform::PageBridge::StoreRequest& request) {
    // The key's length is counted in graphemes, so an emoji made of several code points counts as
    // one.
    if (!scope || Graphemes::count(request.key) > WidgetStore::mostKeyCharacters) {
        return std::nullopt;
    }
    WidgetStore store(defaults);
    if (request.set) {
        store.set(*scope, request.key, request.value);
        // The outer optional is filled and the inner one empty, which is a reply of null.
        // Returning std::nullopt here would drop the reply instead.
        return std::optional<QString>();
    }
    return store.value(*scope, request.key);
}

void SandboxCoordinator::storeAsked(const platform::PageBridge::StoreRequest& request) {
    const auto reply = answer(platform::Defaults::standard(), scope(), request);
    if (!reply || !web_) {
        return;
    }
    web_->run(platform::SandboxPage::replySource(request.id, *reply));
}
