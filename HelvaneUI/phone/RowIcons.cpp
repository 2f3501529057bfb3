/*
 * Builds the icon values QML asks for by pairing a kind with its text, which passes through
 * unchanged except in provider().
 */
#include "HelvaneUI/phone/RowIcons.h"

#include "HelvaneKit/following/ProviderKind.h"

RowIcon RowIcons::provider(const QString& kind) {
    // The round trip through ProviderKind replaces an unknown value with the raw value of custom.
    return RowIcon::of(RowIcon::Kind::provider,
                       ProviderKind::fromRawValue(kind).value_or(ProviderKind::custom).rawValue());
}

RowIcon RowIcons::brand(const QString& id) {
    return RowIcon::of(RowIcon::Kind::brand, id);
}

RowIcon RowIcons::symbol(const QString& name) {
    return RowIcon::of(RowIcon::Kind::symbol, name);
}

RowIcon RowIcons::glyph(const QString& text) {
    return RowIcon::of(RowIcon::Kind::glyph, text);
}

RowIcon RowIcons::initial(const QString& name) {
    return RowIcon::of(RowIcon::Kind::initial, name);
}

RowIcon RowIcons::none() {
    return {};
}
