#pragma once

#include "HelvaneKit/text/DayCalendar.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// One quick to-do of the notch shell: a line of text, optionally tied to a
// project, with an optional due time and a state. A plain value; the shell
// keeps the list and the host stores it.
//
// JSON: the field names as keys, absent optionals left out; dates are RFC
// 3339 in UTC with milliseconds, read with or without a fraction.
struct QuickTask {
    enum class State {
        captured,
        proposed,
        shared,
        done
    };
    static QString stateName(State state);
    static std::optional<State> stateNamed(QStringView name);

    QString id;
    QString text;
    std::optional<QString> projectId;
    std::optional<QString> projectName;
    QDateTime createdAt;
    State state = State::captured;
    // For an all-day to-do, the first instant of the due day.
    std::optional<QDateTime> due;
    std::optional<QDateTime> remindedAt;
    // True when the user's AI added the to-do.
    std::optional<bool> byAI;
    // Only true counts: false and absent both mean a timed due.
    std::optional<bool> allDay;

    // The short label beside the to-do: "Today" for an all-day due today,
    // else en_GB dates ("5 Mar", "14:30", "5 Mar, 14:30") drawn in the
    // display zone; the calendar alone decides what "the same day" is.
    std::optional<QString> dueLabel(const QDateTime& now, const DayCalendar& calendar,
                                    const QByteArray& displayZone = DayCalendar::current().timeZone) const;

    // Never for a done to-do; from the day after an all-day due, strictly
    // after a timed one.
    bool overdue(const QDateTime& at, const DayCalendar& calendar) const;
    // overdue(at:calendar:) now, on the shared clock, in the host's calendar.
    bool overdue() const;

    // When to remind, in the host's calendar: the due itself, or 18:00 of an
    // all-day due's day.
    std::optional<QDateTime> remindAt() const;
    std::optional<QDateTime> remindAt(const DayCalendar& calendar) const;

    QJsonObject toJson() const;
    // Fails on a missing or null "id", "text", "createdAt" or "state", a
    // value of the wrong type, a date that does not read or an unknown
    // state; keys it does not know are ignored.
    static platform::Result<QuickTask> fromJson(const QJsonObject& object);

    bool operator==(const QuickTask&) const = default;
};

size_t qHash(const QuickTask& task, size_t seed = 0);
