#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QQuickItem;

namespace platform {

// One navigation a previewed page asks for, as its view reports it.
struct PageNavigation {
    enum class Kind {
        link,
        typed,
        form,
        backForward,
        reload,
        redirect,
        other
    };

    QUrl address;
    bool mainFrame = true;
    Kind kind = Kind::other;
    // A link followed while the user's click or key press in the page is
    // still recent (the engine's transient user activation, 5 s), not one
    // a script followed on its own.
    bool userActivated = false;
};

// How a load of the main frame ended short of a drawn page.
enum class LoadFailure {
    // A new load replaced it, or it was stopped.
    aborted,
    // No response came: the connection, the name or the TLS setup failed,
    // or it took longer than the request's limit.
    beforeResponse,
    // The page began to arrive (an HTTP error status, a broken body).
    afterResponse,
};

// A live web page of the local machine or the web inside a Qt Quick item,
// as the web engine makes it (see WebEngine::makePreview): a persistent
// profile whose cookies and storage survive launches, shared by every
// preview of its device, that loads only web addresses. Scripts of the
// host run either in the page's own world or in the host's isolated world,
// which the page's scripts cannot reach; only the host's world can post to
// the host (`posted`).
class PreviewView : public QObject {
    Q_OBJECT
public:
    enum class World {
        page,
        host
    };

    // The longest a request may wait for its response.
    static constexpr int requestLimitSeconds = 60;

    using QObject::QObject;

    virtual QQuickItem* view() const = 0;
    // Loads an address into the main frame.
    virtual void load(const QUrl& address) = 0;
    virtual void stop() = 0;
    // The main frame's address, empty before the first load.
    virtual QUrl address() const = 0;
    // Runs a script in a world; the result, when asked for, comes back on
    // the GUI thread.
    virtual void run(const QString& script, World world, std::function<void(const QVariant&)> result = {}) = 0;
    // Stops delivering what the host's world posts.
    virtual void closeMessages() = 0;

    // Decides every navigation of the page, frames included: true lets it
    // go on. Without a decider every navigation is refused.
    std::function<bool(const PageNavigation&)> decide;

signals:
    // The main frame finished loading a page.
    void loadFinished(const QUrl& address);
    // A load of the main frame ended without a page; `description` is the
    // reason in words.
    void loadFailed(const QUrl& address, platform::LoadFailure failure, const QString& description);
    // The page asked for a new window (a link with a target, window.open).
    void windowAsked(const QUrl& address);
    // A value the host's world posted.
    void posted(const QVariant& body);
};

}  // namespace platform
