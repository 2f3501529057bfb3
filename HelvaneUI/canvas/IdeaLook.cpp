/*
 * Turns an idea and its position in the block into the values its note is drawn with. Tint, tilt
 * and hidden turn follow from the position alone, while texts and score dots come from the idea.
 * The hover values are worked out separately, from a flag and the resting tilt.
 */
#include "IdeaLook.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

bool odd(int position) {
    return position % 2 != 0;
}

constexpr int dotCount = 5;

}  // namespace

QColor IdeaLook::tintAt(int position) {
    static const std::array<QColor, 5> tints{QColor(255, 209, 102), QColor(110, 168, 254), QColor(74, 222, 128),
                                             QColor(244, 114, 182), QColor(196, 161, 255)};
    return tints[size_t(std::abs(position) % int(tints.size()))];
}

QString IdeaLook::developTextOf(const QString& title) {
    return QStringLiteral("Develop this idea further: ") + title;
}

IdeaLook IdeaLook::of(const CanvasIdea& idea, int position) {
    IdeaLook look;
    look.tint = tintAt(position);
    look.tilt = odd(position) ? 0.8 : -0.9;
    look.hiddenTurn = odd(position) ? 7 : -7;
    look.title = idea.title;
    look.hasTag = idea.tag.has_value();
    look.tag = idea.tag.value_or(QString()).toUpper();
    if (idea.score) {
        // A score of 3 gives three filled dots and two empty ones; without a score the list stays
        // empty.
        for (int k = 0; k < dotCount; ++k) {
            look.dots << (k < *idea.score);
        }
    }
    look.hasDetail = idea.detail.has_value();
    look.detail = idea.detail.value_or(QString());
    look.developText = developTextOf(idea.title);
    return look;
}

int IdeaLook::columnsFor(double width) {
    // n columns take n * 158 + (n - 1) * 10, so with one gap added each costs 168: 494 gives 504 /
    // 168 = 3, and 493 gives 2.
    return std::max(1, int(std::floor((width + spacing) / (leastColumn + spacing))));
}

Motion IdeaLook::entrance() {
    return Motion::spring(0.42, 0.66);
}

Motion IdeaLook::hover() {
    return Motion::spring(0.28, 0.75);
}

IdeaHoverLook IdeaHoverLook::of(bool hover, double tilt) {
    if (hover) {
        return {0, 1.03, 0.5, 1, 0.4, 12, 6};
    }
    return {tilt, 1, 0.18, 0, 0.18, 4, 2};
}
