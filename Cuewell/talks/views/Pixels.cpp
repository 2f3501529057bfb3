#include "Cuewell/talks/views/Pixels.h"

#include "Platform/images/QtImageCodec.h"

#include <QImage>

#include <cstdlib>
#include <vector>

namespace {

// Colours within this distance (the sum of the channel differences) of the
// background count as near it.
constexpr int nearColour = 30;
// 64 levels a channel.
constexpr int bucketLevels = 64;

int colourDistance(const Pixels::Colour& a, const Pixels::Colour& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

}  // namespace

std::optional<Pixels> Pixels::of(const QImage& image) {
    std::optional<platform::RgbaImage> read = platform::QtImageCodec::bytesOf(image);
    if (!read) {
        return std::nullopt;
    }
    return Pixels{read->width, read->height, std::move(read->rgba)};
}

std::optional<Pixels::Colour> Pixels::background() const {
    // The border samples rows 1 and height − 2 and columns 1 and width − 2.
    if (width < 2 || height < 2) {
        return std::nullopt;
    }
    struct Bucket {
        qint64 n = 0;
        Colour first;
    };
    // Buckets by (R >> 2, G >> 2, B >> 2), in the order they were first met;
    // on a tie the bucket met first wins.
    std::vector<int> bucketAt(size_t(bucketLevels) * bucketLevels * bucketLevels, -1);
    std::vector<Bucket> buckets;
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            const Colour colour = at(x, y);
            const size_t key = size_t(colour.r >> 2) * bucketLevels * bucketLevels +
                               size_t(colour.g >> 2) * bucketLevels + size_t(colour.b >> 2);
            if (bucketAt[key] < 0) {
                bucketAt[key] = int(buckets.size());
                buckets.push_back({0, colour});
            }
            ++buckets[size_t(bucketAt[key])].n;
        }
    }
    const Bucket* winner = nullptr;
    for (const Bucket& bucket : buckets) {
        if (!winner || bucket.n > winner->n) {
            winner = &bucket;
        }
    }
    if (!winner || winner->n * 400 <= qint64(width) * height * 30) {
        return std::nullopt;
    }
    const Colour candidate = winner->first;
    qint64 near = 0;
    qint64 samples = 0;
    const auto sample = [&](int x, int y) {
        ++samples;
        if (colourDistance(at(x, y), candidate) <= nearColour) {
            ++near;
        }
    };
    for (int x = 0; x < width; x += 2) {
        sample(x, 1);
        sample(x, height - 2);
    }
    for (int y = 0; y < height; y += 2) {
        sample(1, y);
        sample(width - 2, y);
    }
    if (near * 100 > samples * 50) {
        return candidate;
    }
    return std::nullopt;
}
