#pragma once

#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

namespace platform {

// Keeps a previewed page to the web: every request of its engine whose
// address is not a web one (http, https, ws, wss) or made in the page
// (about:, data:, blob:) is refused, so a page reads neither the user's
// files (file:) nor the program's own resources (qrc:), nor any other
// scheme the system knows. Called on the GUI thread.
class PreviewInterceptor : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    static bool allows(const QUrl& address);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

}  // namespace platform
