/*
 * Gathers the marks' figures, colours and labels into maps that QML reads by key. Nothing is kept
 * between calls, and an unknown mark, activity or provider falls back to a default instead of
 * failing. The key strings are shared with the QML readers by spelling alone, so renaming one here
 * breaks them without a build error.
 */
#include "HelvaneUI/foundation/IdentityLooks.h"

#include "HelvaneKit/following/BrandAssetRegistry.h"
#include "HelvaneUI/foundation/BrandMarkImages.h"
#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/IdentityMarks.h"

QVariantMap IdentityLooks::brandLogo(const QString& markId, double size) {
    const BrandAsset asset =
        BrandAssetRegistry::asset(markId).value_or(BrandAssetRegistry::asset(ProviderKind::custom));
    // The glyph entries are filled in whatever this says, so a reader can draw the letters when
    // there is no image.
    const bool hasImage = BrandMarkImages::shared().image(asset.assetName).has_value();
    return {{QStringLiteral("hasImage"), hasImage},
            {QStringLiteral("assetName"), asset.assetName.value_or(QString())},
            {QStringLiteral("glyph"), asset.fallbackGlyph},
            {QStringLiteral("glyphSize"), IdentityMarks::fallbackGlyphSize(asset.fallbackGlyph, size)},
            {QStringLiteral("color"), IdentityMarks::accentColour(asset)},
            {QStringLiteral("label"), asset.displayName}};
}

// The provider is settled in steps: the given one, or `master` when it is empty; if that is not a
// known raw value, `master` is tried; if that is unknown too, claude is shown.
QVariantMap IdentityLooks::assistantMark(double size, const QString& activity, const QString& provider,
                                         const QString& master) {
    // Text that names no activity counts as idle, which hides the badge. For "attention" the badge
    // shows with `working` false, and that pair tells the two badge states apart.
    const AssistantActivity kind = assistantactivity::fromRawValue(activity).value_or(AssistantActivity::idle);
    const ProviderKind shown = ProviderKind::fromRawValue(provider.isEmpty() ? master : provider)
                                   .value_or(ProviderKind::fromRawValue(master).value_or(ProviderKind::claude));
    const QPointF offset = IdentityMarks::badgeOffset(size);
    return {{QStringLiteral("provider"), shown.rawValue()},
            {QStringLiteral("showsBadge"), kind != AssistantActivity::idle},
            {QStringLiteral("working"), kind == AssistantActivity::working},
            {QStringLiteral("diameter"), IdentityMarks::badgeDiameter(size)},
            {QStringLiteral("offsetX"), offset.x()},
            {QStringLiteral("offsetY"), offset.y()},
            {QStringLiteral("outlineWidth"), IdentityMarks::attentionOutlineWidth(size)},
            {QStringLiteral("workingColor"), hexColor(0x8ABD9C, 1.0)},
            {QStringLiteral("needsYouColor"), hexColor(0xC9AA84, 1.0)},
            {QStringLiteral("outlineColor"), hexColor(0x000000, 1.0)},
            {QStringLiteral("label"), IdentityMarks::assistantLabel(kind)}};
}

// The result is the raw text that assistantMark() takes as its activity.
QString IdentityLooks::activityFrom(int working, int needsYou) {
    return assistantactivity::rawValue(assistantactivity::from(working, needsYou));
}

QString IdentityLooks::memberInitial(const QString& name) {
    return IdentityMarks::memberInitial(name);
}

// Top and bottom share one grey; only the opacity falls, from 1 to 0.85, so the disc's shading
// depends on what lies behind it.
QVariantMap IdentityLooks::memberAvatar() {
    return {{QStringLiteral("top"), hexColor(0x5A5A60, 1.0)},
            {QStringLiteral("bottom"), hexColor(0x5A5A60, 0.85)},
            {QStringLiteral("rim"), hexColor(0x000000, 0.6)},
            {QStringLiteral("ink"), hexColor(0xFFFFFF, 0.95)}};
}
