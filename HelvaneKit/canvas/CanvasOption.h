#pragma once

#include "HelvaneKit/contracts/WireValue.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <tuple>

// One option of a compare block. Read forgivingly: only a value that is not
// an object fails; every field falls back to its default and the pros and
// cons keep their first eight texts.
struct CanvasOption {
    static constexpr qsizetype maxReasons = 8;

    QString title;
    std::optional<QString> subtitle;
    QStringList pros;
    QStringList cons;
    std::optional<QString> price;

    static std::optional<CanvasOption> decode(const WireValue& value);

    auto fields() const { return std::tie(title, subtitle, pros, cons, price); }
    bool operator==(const CanvasOption& other) const;
};
