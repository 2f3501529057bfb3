/*
 * Hands QML the placeholder fonts and texts as plain values, turning a ShellPlaceholder into a map
 * with the keys symbol, title and detail. It keeps no state, so each call builds its value anew.
 */
#include "HelvaneUI/shell/ShellPageLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/shell/ShellPlaceholder.h"

using namespace Qt::StringLiterals;

namespace {

QVariantMap placeholderValues(const ShellPlaceholder& placeholder) {
    return {{u"symbol"_s, placeholder.symbol}, {u"title"_s, placeholder.title}, {u"detail"_s, placeholder.detail}};
}

}  // namespace

QFont ShellPageLooks::placeholderTitleFont() {
    return Fonts::font(13, QFont::DemiBold);
}

QFont ShellPageLooks::placeholderDetailFont() {
    return Fonts::font(11.5);
}

QVariantMap ShellPageLooks::nothingRunning() {
    return placeholderValues(ShellPlaceholder::nothingRunning());
}

QVariantMap ShellPageLooks::noLiveResults() {
    return placeholderValues(ShellPlaceholder::noLiveResults());
}

QVariantMap ShellPageLooks::noCatalogueResults() {
    return placeholderValues(ShellPlaceholder::noCatalogueResults());
}

QVariantMap ShellPageLooks::forRoute(const QString& route) {
    // An unknown route name and a known route without a placeholder both end as an empty map, so
    // the QML side cannot tell the two apart.
    const std::optional<ShellRoute> page = shellroute::fromRawValue(route);
    const std::optional<ShellPlaceholder> placeholder = page ? ShellPlaceholder::forRoute(*page) : std::nullopt;
    return placeholder ? placeholderValues(*placeholder) : QVariantMap{};
}
