/*
 * Turns address text into what is shown and what is opened. Both parse strictly and want a scheme.
 */
#include "HelvaneUI/canvas/PreviewBlock.h"

#include "Platform/workspace/Workspace.h"

std::optional<PreviewBlock::Expand> PreviewBlock::expand;

QString PreviewBlock::host(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) {
        return address;
    }
    QString shown = url.host();
    if (url.port() >= 0) {
        shown += u':' + QString::number(url.port());
    }
    const QString path = url.path();
    if (!path.isEmpty() && path != QLatin1String("/")) {
        shown += path;
    }
    return shown;
}

std::optional<QUrl> PreviewBlock::addressToOpen(const std::optional<QString>& currentURL, const QString& previewURL) {
    // The preview's address stands in only when there is no current one; a current one that does
    // not parse gives none.
    const QUrl url(currentURL.value_or(previewURL), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) {
        return std::nullopt;
    }
    return url;
}

bool PreviewBlock::open(const std::optional<QString>& currentURL, const QString& previewURL) {
    const std::optional<QUrl> address = addressToOpen(currentURL, previewURL);
    return address && platform::Workspace::open(*address);
}
