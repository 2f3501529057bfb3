#pragma once

#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QList>
#include <QString>

// The counters of the live-counts strip: working (green, live while there
// is work), ready (blue) and, only when someone is waiting, the items that
// need the user (the palette's warning colour).
struct LiveCountItem {
    qint64 count = 0;
    QString label;
    QColor color;
    bool live = false;

    bool operator==(const LiveCountItem&) const = default;

    static QList<LiveCountItem> of(qint64 working, qint64 ready, qint64 needsYou, const Palette& palette);
};
