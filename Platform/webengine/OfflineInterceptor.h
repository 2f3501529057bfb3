#pragma once

#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

namespace platform {

// Keeps a web page offline: every request the page's engine makes (the
// document, sub-resources, frames, navigations, sockets' handshakes,
// prefetches) is refused unless its address is an about:, data: or blob:
// one. file: and qrc: are refused too, so a page reads neither the user's
// files nor the program's own resources. Called on the GUI thread.
class OfflineInterceptor : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    // Whether a page may load the address: its scheme is about, data or blob.
    static bool allows(const QUrl& address);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

signals:
    // A request was refused.
    void refused(const QUrl& address);
};

}  // namespace platform
