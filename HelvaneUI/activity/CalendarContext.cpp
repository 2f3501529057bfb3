/*
 * Keeps a snapshot of the calendar settings and system time zone, and emits changed() when a
 * reread finds either different.
 */
#include "HelvaneUI/activity/CalendarContext.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimeZone>

CalendarContext::CalendarContext(QObject* parent)
    : QObject(parent), settings_(CalendarSettings::current()), zone_(QTimeZone::systemTimeZoneId()) {
    // Without an application object at construction no filter is installed, and only direct
    // reread() calls refresh the snapshot.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
}

void CalendarContext::reread() {
    const CalendarSettings settings = CalendarSettings::current();
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    if (settings == settings_ && zone == zone_) {
        return;
    }
    settings_ = settings;
    zone_ = zone;
    emit changed();
}

bool CalendarContext::eventFilter(QObject* watched, QEvent* event) {
    // A filter on the application also sees other objects' events, so both checks are needed.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange) {
        reread();
    }
    return QObject::eventFilter(watched, event);
}
