/*
 * Records what it is asked to play and works out the unseen scenes from the stored defaults.
 */
#include "Cuewell/shell/TourStandIn.h"

#include <utility>

const QStringList& TourStandIn::scenes() {
    static const QStringList all{QStringLiteral("answers"), QStringLiteral("reading"),      QStringLiteral("explain"),
                                 QStringLiteral("screen"),  QStringLiteral("presentation"), QStringLiteral("yours")};
    return all;
}

QStringList TourStandIn::unseen() const {
    // Walking scenes() rather than the stored list keeps tour order and ignores stored names that
    // are not scenes.
    const QStringList seen = defaults_.strings(QStringLiteral("cuewell.tour.seen"));
    QStringList left;
    for (const QString& scene : scenes()) {
        if (!seen.contains(scene)) {
            left.append(scene);
        }
    }
    return left;
}

void TourStandIn::play(const QStringList& scenes, bool goesOn, bool aloud, std::optional<QSizeF> from,
                       const std::function<void(std::optional<QSizeF>)>& then) {
    plays.append({scenes, goesOn, aloud, from});
    if (holds) {
        // showing() tests then_, so a held tour needs a callable even when none was given.
        then_ = then ? then : [](std::optional<QSizeF>) {};
        return;
    }
    if (then) {
        then(std::nullopt);
    }
}

void TourStandIn::finish(std::optional<QSizeF> size) {
    // Emptied before the call, so the callback sees showing() as false and may play again.
    if (const auto then = std::exchange(then_, nullptr)) {
        then(size);
    }
}
