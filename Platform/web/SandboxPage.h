#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace platform {

// The texts a sandboxed page is made of: the document around an AI-written
// fragment with its content security policy, the bridge object the page
// talks to the host through, the script that reports the page's height,
// and the host's answers. The texts are fixed; only the fragment, the
// diagram library and the answers vary.
class SandboxPage {
public:
    SandboxPage() = delete;

    // The policy: inline script and style, pictures and media from data:
    // and blob: addresses, fonts from data: addresses, nothing else.
    static QString contentSecurityPolicy();
    // The whole page for a fragment (the inside of the page's body).
    static QString document(QStringView fragment);

    // The bridge's own source: `window.helvane` with send, store.get and
    // store.set over the three message handlers.
    static QString bridgeSource();
    // Reports the root element's height now and at every change of its
    // size: its scroll height, or its laid-out height rounded up to the next
    // whole pixel when that is more, so no fraction of the page is left to
    // scroll.
    static QString sizeSource();
    // The message handlers the bridge posts to, carried over the host's web
    // channel to its published object; calls made before the channel is
    // up wait for it.
    static QString handlersSource();
    // Takes WebRTC's peer connections out of the page.
    static QString noPeerConnectionsSource();
    // The one script that runs when a document is made, before the page's
    // own: the channel's client library, the handlers, the removal of peer
    // connections, the bridge and, when given, the diagram library, in that
    // order.
    static QString documentCreationSource(const std::optional<QString>& library);
    // The name under which the host publishes its bridge object.
    static QString bridgeObjectName();

    // The host's answer to store request `id`: null, or the stored text
    // as a JSON string literal.
    static QString replySource(qint64 id, const std::optional<QString>& stored);
    // Yields the text of the element with id r, else the first 200
    // characters of the body's text.
    static QString probeSource();

    // The channel's client library as its module ships it; empty when it
    // cannot be read.
    static QString channelLibrary();
};

}  // namespace platform
