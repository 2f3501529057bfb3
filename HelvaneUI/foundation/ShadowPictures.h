#pragma once

#include <QColor>
#include <QHashFunctions>
#include <QImage>
#include <QSizeF>

// The blurred shadow pictures of the whole program, kept by what they show,
// so every button of one style and size shares one blur. Any thread.
class ShadowPictures {
public:
    struct Key {
        QSizeF shape;
        double corner = 0;
        double blur = 0;
        // The colour at full opacity: the shadow's opacity is applied when
        // it is drawn, so a fade or a press never blurs again.
        QRgb colour = 0;
        double scale = 1;

        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0) {
            return qHashMulti(seed, key.shape.width(), key.shape.height(), key.corner, key.blur, key.colour, key.scale);
        }
    };

    static QImage picture(const Key& key);
};
