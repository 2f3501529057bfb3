#pragma once

#include "HelvaneKit/text/DayCalendar.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>

// When a to-do is due: read from the words the user typed ("call the bank
// tomorrow at 5pm", "yarın saat 9 toplantı") or from a due value standing
// alone ("tomorrow", "2025-03-14", an internet date-time). English and
// Turkish are read side by side. Every operation is a pure function of its
// arguments; the calendar says where days begin and how wall times are set.
//
// The three time patterns run without Unicode properties: "\d", "\s" and
// "\b" are ASCII, so digits of other scripts (Arabic-Indic ٥) name no time.
struct TodoDue {
    // For an all-day due, the first instant of the due day.
    QDateTime date;
    // True when the due day has no time of its own.
    bool allDay = false;

    // The hour at which an all-day to-do is reminded.
    static constexpr int allDayReminderHour = 18;

    // Lower-case words for the current day and for the next.
    static const QSet<QString>& todayWords();
    static const QSet<QString>& tomorrowWords();

    // The due the text names: a day word is required, a time is optional;
    // none when no day word is there or the calendar cannot count the day.
    static std::optional<TodoDue> fromText(QStringView text, const QDateTime& now, const DayCalendar& calendar);

    // A due value on its own: a day word, a date "YYYY-MM-DD" or an internet
    // date-time (seconds and a zone required, a fraction optional).
    static std::optional<TodoDue> parse(QStringView text, const QDateTime& now, const DayCalendar& calendar);

    // When to remind: a timed due itself, 18:00 on an all-day due's day.
    static QDateTime reminder(const QDateTime& due, bool allDay, const DayCalendar& calendar);

    // True once the due is past: strictly after a timed due, from the day
    // after an all-day one.
    static bool overdue(const QDateTime& due, bool allDay, const QDateTime& now, const DayCalendar& calendar);

    bool operator==(const TodoDue&) const = default;
};
