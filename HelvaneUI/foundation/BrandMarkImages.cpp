/*
 * Looks in memory first and then in the folder, and stores a picture only after it has loaded.
 */
#include "HelvaneUI/foundation/BrandMarkImages.h"

#include "HelvaneUI/foundation/BrandMarkFolders.h"

#include <QFileInfo>

BrandMarkImages::BrandMarkImages(std::optional<QString> folder) : folder_(std::move(folder)) {}

BrandMarkImages& BrandMarkImages::shared() {
    static BrandMarkImages images(BrandMarkFolders::shared());
    return images;
}

std::optional<QImage> BrandMarkImages::image(const std::optional<QString>& name) {
    if (!name || name->isEmpty()) {
        return std::nullopt;
    }
    if (const auto cached = cache_.constFind(*name); cached != cache_.constEnd()) {
        return *cached;
    }
    if (!folder_) {
        return std::nullopt;
    }
    const QString path = *folder_ + QLatin1Char('/') + *name + QStringLiteral(".png");
    // Also turns away a folder that bears the picture's name.
    if (!QFileInfo(path).isFile()) {
        return std::nullopt;
    }
    // Counted before loading, so a file that fails to decode adds one at each request.
    ++reads_;
    QImage picture;
    if (!picture.load(path, "PNG")) {
        return std::nullopt;
    }
    // QImage shares its pixels between copies, so keeping and returning it duplicates no pixel
    // data.
    cache_.insert(*name, picture);
    return picture;
}
