#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <optional>

// The pictures of the brand marks, read from the "BrandMarks" folder as
// "<name>.png". A picture is read from disk at most once: loaded pictures
// are kept for good, while a miss is looked for again next time.
class BrandMarkImages {
public:
    explicit BrandMarkImages(std::optional<QString> folder);

    // The process's pictures, over the shared folder.
    static BrandMarkImages& shared();

    std::optional<QImage> image(const std::optional<QString>& name);
    const std::optional<QString>& folder() const { return folder_; }
    int cachedCount() const { return int(cache_.size()); }
    // How many times a picture file was read, for the tests of the cache.
    int reads() const { return reads_; }

private:
    std::optional<QString> folder_;
    QHash<QString, QImage> cache_;
    int reads_ = 0;
};
