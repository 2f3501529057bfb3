#pragma once

#include "HelvaneUI/shell/NowItem.h"

#include <QDateTime>
#include <QString>

// The texts of the NOW list's rows: how long something has gone on, and
// one line saying what an item is doing. Pure functions; `now` is given.
class ActivityNow {
public:
    ActivityNow() = delete;

    // "59s", "1m", "1h 0m", "25h 1m": whole seconds, a negative count or one
    // that is not finite as 0, hours never capped.
    static QString ago(double seconds);
    // The status line of the item as given (the list passes it after the
    // silent rule): "Waiting for you: …", "Working · active 5m ago", "No
    // progress for 12m — …".
    static QString line(const NowItem& item, const QDateTime& now);
};
