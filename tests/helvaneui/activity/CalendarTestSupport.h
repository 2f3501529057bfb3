#pragma once

#include <QDateTime>
#include <QQuickItem>

namespace calendartest {

// A wall time in the host's time zone.
inline QDateTime local(int year, int month, int day, int hour = 12, int minute = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// The drawn item of that name under the root, through the item tree (a
// repeater's items are in no object's children).
inline QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (!root) {
        return nullptr;
    }
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name) {
            return child;
        }
        if (QQuickItem* found = findItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace calendartest
