#pragma once

#include "HelvaneUI/activity/CalendarGrid.h"

#include <QObject>

// The user's calendar as it is now, kept up to date: the locale, its first
// weekday and the time zone are read again when the application hears that
// the locale changed, and the views are told. Qt 6.4 sends no event for a
// new time zone; every date is written in the zone of the moment it is
// drawn, so a new zone shows with the next change the views draw.
class CalendarContext : public QObject {
    Q_OBJECT

public:
    explicit CalendarContext(QObject* parent = nullptr);

    const CalendarSettings& settings() const { return settings_; }
    // Reads the locale and the time zone again; signals when either moved.
    void reread();

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CalendarSettings settings_;
    QByteArray zone_;
};
