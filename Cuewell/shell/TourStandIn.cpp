#include "Cuewell/shell/TourStandIn.h"

const QStringList& TourStandIn::scenes() {
    static const QStringList all{QStringLiteral("answers"), QStringLiteral("reading"),      QStringLiteral("explain"),
                                 QStringLiteral("screen"),  QStringLiteral("presentation"), QStringLiteral("yours")};
    return all;
}

QStringList TourStandIn::unseen() const {
    const QStringList seen = defaults_.strings(QStringLiteral("cuewell.tour.seen"));
    QStringList left;
    for (const QString& scene : scenes()) {
        if (!seen.contains(scene)) {
            left.append(scene);
        }
    }
    return left;
}

void TourStandIn::play(const QStringList&, bool, bool, std::optional<QSizeF>,
                       const std::function<void(std::optional<QSizeF>)>& then) {
    if (then) {
        then(std::nullopt);
    }
}
