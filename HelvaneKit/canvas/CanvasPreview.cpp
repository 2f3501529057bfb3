/*
 * Decides from the text of an address whether a preview may show it. Both checks parse the address
 * strictly through one helper, and allowed() builds on isLoopback() for the plain http case.
 */
#include "HelvaneKit/canvas/CanvasPreview.h"

#include "HelvaneKit/canvas/CanvasEquality.h"

#include <QUrl>

namespace {

std::optional<QUrl> parsed(QStringView address) {
    const QUrl url(address.toString(), QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty()) {
        return std::nullopt;
    }
    return url;
}

}  // namespace

bool CanvasPreview::isLoopback(QStringView address) {
    const std::optional<QUrl> url = parsed(address);
    if (!url) {
        return false;
    }
    const QString scheme = url->scheme();
    if (scheme != u"http" && scheme != u"https") {
        return false;
    }
    // QUrl gives an IPv6 host without its brackets.
    const QString host = url->host().toLower();
    if (host.isEmpty()) {
        return false;
    }
    // The suffix includes its dot, so "app.localhost" matches and "mylocalhost" does not.
    return host == u"localhost" || host == u"127.0.0.1" || host == u"::1" || host == u"[::1]" ||
           host.endsWith(QStringLiteral(".localhost"));
}

bool CanvasPreview::allowed(QStringView address) {
    const std::optional<QUrl> url = parsed(address);
    if (!url || url->host().isEmpty()) {
        return false;
    }
    if (isLoopback(address)) {
        return true;
    }
    return url->scheme() == u"https";
}

bool CanvasPreview::operator==(const CanvasPreview& other) const {
    return CanvasEquality::fields(fields(), other.fields());
}
