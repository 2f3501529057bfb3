/*
 * Converts entry states and calendar modes to their names and back. Reading a name compares it
 * with the name written for each listed value, so both directions share one spelling and an
 * unknown text gives no value.
 */
#include "HelvaneUI/activity/CalendarItem.h"

namespace {

// The states stateNamed searches. A state added to the enum but not here would still be written by
// stateName yet never be read back.
constexpr std::array<CalendarItem::State, 6> allStates{CalendarItem::State::planned, CalendarItem::State::running,
                                                       CalendarItem::State::done,    CalendarItem::State::late,
                                                       CalendarItem::State::blocked, CalendarItem::State::waiting};

}  // namespace

QString CalendarItem::stateName(State state) {
    switch (state) {
    case State::planned:
        return QStringLiteral("planned");
    case State::running:
        return QStringLiteral("running");
    case State::done:
        return QStringLiteral("done");
    case State::late:
        return QStringLiteral("late");
    case State::blocked:
        return QStringLiteral("blocked");
    case State::waiting:
        return QStringLiteral("waiting");
    }
    // Reached only by a value outside the enum, since each state returns above.
    return {};
}

std::optional<CalendarItem::State> CalendarItem::stateNamed(QStringView name) {
    for (const State state : allStates) {
        if (name == stateName(state)) {
            return state;
        }
    }
    return std::nullopt;
}

namespace calendarmode {

QString name(CalendarMode mode) {
    switch (mode) {
    case CalendarMode::day:
        return QStringLiteral("day");
    case CalendarMode::week:
        return QStringLiteral("week");
    case CalendarMode::month:
        return QStringLiteral("month");
    }
    return {};
}

// Case counts: "Week" matches nothing, because the names are lower case and the comparison is
// exact.
std::optional<CalendarMode> named(QStringView text) {
    for (const CalendarMode mode : allCases) {
        if (text == name(mode)) {
            return mode;
        }
    }
    return std::nullopt;
}

}  // namespace calendarmode
