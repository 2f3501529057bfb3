/*
 * Builds what a compare column's button reads and sends from an option and its picked flag, and
 * computes the column's colours from that flag and the glow alone, so they can be asked for again
 * at each step of the glow.
 */
#include "CompareLook.h"

#include <QCoreApplication>

namespace {

QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(float(alpha));
    return colour;
}

}  // namespace

CompareLook CompareLook::of(const CanvasOption& option, bool picked) {
    CompareLook look;
    look.picked = picked;
    look.buttonLabel = picked ? QCoreApplication::translate("CompareBlock", "Go with this")
                              : QCoreApplication::translate("CompareBlock", "Choose");
    look.buttonFill = QColor::fromRgbF(1, 1, 1, picked ? 0.92F : 0.07F);
    look.buttonInk = picked;
    look.choiceText = choiceTextOf(option.title);
    return look;
}

std::optional<qsizetype> CompareLook::pickedAt(qsizetype count, std::optional<qint64> pick) {
    // With three options, picks 0 to 2 count, while -1 and 3 give none; an empty list rejects
    // every pick.
    if (!pick || *pick < 0 || *pick >= count) {
        return std::nullopt;
    }
    return qsizetype(*pick);
}

QString CompareLook::choiceTextOf(const QString& title) {
    return QStringLiteral("Go with ") + title + u'.';
}

QColor CompareLook::fill(bool picked) {
    return QColor::fromRgbF(1, 1, 1, picked ? 0.075F : 0.045F);
}

QColor CompareLook::border(bool picked, double glow) {
    // At glow 0, 0.5 and 1 the picked border's opacity is 0.2, 0.4 and 0.6, so the pick stays
    // marked before the glow starts.
    return picked ? withAlpha(blue(), 0.2 + 0.4 * glow) : QColor::fromRgbF(1, 1, 1, 0.06F);
}

QColor CompareLook::shadow(bool picked, double glow) {
    return picked ? withAlpha(blue(), 0.22 * glow) : QColor(Qt::transparent);
}

Motion CompareLook::glowMotion() {
    Motion motion = Motion::easeInOut(1.1);
    motion.delayMs = 400;
    return motion;
}
