#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The look of an AI provider or of a sign-in or payment service: its name,
// the image of its mark, and the glyph and accent colour that stand in when
// no mark may or can be shown.
struct BrandAsset {
    // On what footing the mark is used; raw values are stored sentences.
    enum class Status {
        placeholderUntilLicensed,
        officialMark,
        licensed,
        revoked
    };

    QString id;
    QString displayName;
    Status status = Status::placeholderUntilLicensed;
    // Base name of the mark's PNG in the ":/BrandMarks" resources.
    std::optional<QString> assetName;
    QString officialSource;
    std::optional<QString> permissionRef;
    QString fallbackGlyph;
    quint32 accentHex = 0;

    // Whether a view draws the glyph on the accent colour instead of the mark.
    bool usesFallback() const;

    static QString rawValue(Status status);
    static std::optional<Status> statusFromRawValue(const QString& raw);

    bool operator==(const BrandAsset&) const = default;
};

size_t qHash(const BrandAsset& asset, size_t seed = 0);
