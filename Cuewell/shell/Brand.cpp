/*
 * Answers which build is running from macros set at build time, with fallbacks so the code
 * compiles without them.
 */
#include "Cuewell/shell/Brand.h"

#ifndef TAVRO_APP_IDENTIFIER
// A build that sets these macros must include the quotes, since QStringLiteral accepts only a
// string literal.
#define TAVRO_APP_IDENTIFIER ""
#endif
#ifndef TAVRO_UPDATE_FEED
#define TAVRO_UPDATE_FEED ""
#endif
#ifndef TAVRO_VERSION
#define TAVRO_VERSION ""
#endif

QString Brand::identifier() {
    return QStringLiteral(TAVRO_APP_IDENTIFIER);
}

QString Brand::folder() {
    static const QString name = folder(identifier());
    return name;
}

// The match is exact and case-sensitive, so other builds keep their data apart from the release's.
QString Brand::folder(const QString& identifier) {
    return identifier == QLatin1String(releaseIdentifier) ? QStringLiteral("Tavro") : QStringLiteral("Tavro dev");
}

QString Brand::version() {
    const QString version = QStringLiteral(TAVRO_VERSION);
    return version.isEmpty() ? QStringLiteral("dev") : version;
}

std::optional<QUrl> Brand::updates() {
    static const QUrl feed(QStringLiteral(TAVRO_UPDATE_FEED));
    if (!feed.isValid()) {
        return std::nullopt;
    }
    return feed;
}

QString Brand::support() {
    return QStringLiteral("support@tavro.app");
}
