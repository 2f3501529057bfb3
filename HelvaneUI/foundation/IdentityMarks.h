#pragma once

#include "HelvaneKit/following/BrandAsset.h"
#include "HelvaneUI/foundation/AssistantActivity.h"

#include <QColor>
#include <QPointF>
#include <QString>

// The measures and texts of the identity marks: a brand logo's lettered
// fallback, the assistant mark's badge and label, and a member's initial.
struct IdentityMarks {
    // The fallback glyph: 0.9 of the side for a single character, 0.45 for
    // a longer glyph such as "GH".
    static double fallbackGlyphSize(const QString& glyph, double size);
    static QColor accentColour(const BrandAsset& asset);

    // The badge of the assistant mark: at least 5 across, moved over the
    // bottom-trailing corner.
    static double badgeDiameter(double size);
    static QPointF badgeOffset(double size);
    static double attentionOutlineWidth(double size);
    static QString assistantLabel(AssistantActivity activity);

    // The first letter of the name, upper-cased (which may give more than
    // one letter, as "ß" gives "SS"); "?" when the name has no letter.
    static QString memberInitial(const QString& name);
};
