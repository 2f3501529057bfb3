#pragma once

#include "HelvaneKit/following/ProviderKind.h"

#include <QColor>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

// One entry of the planning calendar: an agenda record, a board line or a
// quick to-do, placed on the day of its start. A plain value; two entries
// are equal when every field is.
struct CalendarItem {
    // The progress of an entry; the raw value of each case is its name.
    enum class State {
        planned,
        running,
        done,
        late,
        blocked,
        waiting
    };
    static QString stateName(State state);
    // Exactly one of the six lower-case names; anything else is none.
    static std::optional<State> stateNamed(QStringView name);

    QString id;
    QDateTime start;
    std::optional<QDateTime> end;
    bool allDay = false;
    QString title;
    std::optional<QString> detail;
    QColor color;
    std::optional<QString> who;
    std::optional<ProviderKind> provider;
    std::optional<State> state;
    std::optional<QString> note;

    bool operator==(const CalendarItem&) const = default;
};

// How the calendar shows time: one day, a week strip or a month grid.
enum class CalendarMode {
    day,
    week,
    month
};

namespace calendarmode {

inline constexpr std::array<CalendarMode, 3> allCases{CalendarMode::day, CalendarMode::week, CalendarMode::month};
QString name(CalendarMode mode);
// "day", "week" or "month" exactly; anything else is none.
std::optional<CalendarMode> named(QStringView name);

}  // namespace calendarmode
