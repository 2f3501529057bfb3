#pragma once

#include "HelvaneKit/following/BrandAsset.h"
#include "HelvaneKit/following/ProviderKind.h"

#include <QHash>
#include <QString>

#include <optional>

// The table of provider and service marks, keyed by id, built once on first
// use and constant afterwards. Lookups return copies.
class BrandAssetRegistry {
public:
    static const QHash<QString, BrandAsset>& entries();

    // The kind's entry, or the "custom" entry when the kind has none.
    static BrandAsset asset(ProviderKind kind);
    // The entry with exactly this id, or nothing.
    static std::optional<BrandAsset> asset(const QString& id);

    // Resource path of a mark's picture: ":/BrandMarks/<assetName>.png".
    static QString resourcePath(const QString& assetName);
};
