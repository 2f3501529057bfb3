/*
 * Decides when the glyph replaces a brand's mark, and converts a status to and from its stored
 * sentence. The reverse lookup runs through the status list and compares rawValue of each, so the
 * sentences stand in one place. A new status has to go into both the list and the switch, or its
 * sentence cannot be read back.
 */
#include "HelvaneKit/following/BrandAsset.h"

#include <QHashFunctions>

#include <array>

namespace {
constexpr std::array statuses = {BrandAsset::Status::placeholderUntilLicensed, BrandAsset::Status::officialMark,
                                 BrandAsset::Status::licensed, BrandAsset::Status::revoked};
}

bool BrandAsset::usesFallback() const {
    // The mark needs a permitting status and an image name together: licensed without assetName
    // falls back, and so does revoked with one.
    return !((status == Status::officialMark || status == Status::licensed) && assetName.has_value());
}

QString BrandAsset::rawValue(Status status) {
    switch (status) {
    case Status::placeholderUntilLicensed:
        return QStringLiteral("Placeholder until licensed asset");
    case Status::officialMark:
        return QStringLiteral("Official mark, founder-approved for provider identification");
    case Status::licensed:
        return QStringLiteral("Licensed");
    case Status::revoked:
        return QString::fromUtf16(u"Revoked — fallback in use");
    }
    return {};
}

std::optional<BrandAsset::Status> BrandAsset::statusFromRawValue(const QString& raw) {
    for (Status status : statuses) {
        if (rawValue(status) == raw) {
            return status;
        }
    }
    return std::nullopt;
}

size_t qHash(const BrandAsset& asset, size_t seed) {
    // has_value() is hashed beside the text because value_or makes an absent string and an empty
    // one look alike, while operator== tells them apart.
    return qHashMulti(seed, asset.id, asset.displayName, int(asset.status), asset.assetName.value_or(QString()),
                      asset.assetName.has_value(), asset.officialSource, asset.permissionRef.value_or(QString()),
                      asset.permissionRef.has_value(), asset.fallbackGlyph, asset.accentHex);
}
