/*
 * Turns typed words or a lone due value into a day with an optional wall time, and answers when
 * such a due is reminded and when it is past. Free text goes through two independent readings of
 * the same lower-cased string: the day words pick an offset of 0 or 1 from today, then the time
 * patterns look for an hour. The calendar turns both into instants and may refuse, in which case a
 * missing day gives no due and a missing time gives an all-day one. The word sets are built on
 * first use and shared with the word utilities, which strip the same words.
 */
#include "HelvaneKit/project/TodoDue.h"

#include "HelvaneKit/project/TodoWords.h"
#include "HelvaneKit/text/Folding.h"
#include "HelvaneKit/text/InternetDate.h"

#include <QRegularExpression>

namespace {

struct DueWallTime {
    int hour = 0;
    int minute = 0;
};

// Which time the lower-cased text names: none for no time at all, an
// empty wall time when a time matched but its hour does not read.
struct DueTimeReading {
    bool matched = false;
    std::optional<DueWallTime> time;
};

// The first pattern that matches decides, so the order matters: "saat 9:30" has to meet the colon
// pattern first, because the "saat" pattern alone would read it as 9:00. A bare number such as the
// 5 in "buy 5 eggs" matches none of the three and names no time.
DueTimeReading dueTimeIn(const QString& lowered) {
    static const QRegularExpression colon(QStringLiteral("\\b([01]?\\d|2[0-3]):([0-5]\\d)\\s*(am|pm)?"));
    static const QRegularExpression meridiem(QStringLiteral("\\b(1[0-2]|[1-9])\\s*(am|pm)\\b"));
    static const QRegularExpression saat(QStringLiteral("\\bsaat\\s+([01]?\\d|2[0-3])\\b"));

    if (const QRegularExpressionMatch match = colon.match(lowered); match.hasMatch()) {
        bool hourRead = false;
        int hour = match.capturedView(1).toInt(&hourRead);
        if (!hourRead) {
            return {true, std::nullopt};
        }
        bool minuteRead = false;
        int minute = match.capturedView(2).toInt(&minuteRead);
        if (!minuteRead) {
            minute = 0;
        }
        if (match.hasCaptured(3)) {
            // The remainder folds 12 to 0 before the afternoon half is added: 12:15 am gives 0:15,
            // 12:15 pm gives 12:15 and 5:30 pm gives 17:30.
            hour = hour % 12 + (match.capturedView(3) == u"pm" ? 12 : 0);
        }
        return {true, DueWallTime{hour, minute}};
    }
    if (const QRegularExpressionMatch match = meridiem.match(lowered); match.hasMatch()) {
        bool hourRead = false;
        int hour = match.capturedView(1).toInt(&hourRead) % 12;
        if (!hourRead) {
            hour = 0;
        }
        return {true, DueWallTime{hour + (match.capturedView(2) == u"pm" ? 12 : 0), 0}};
    }
    if (const QRegularExpressionMatch match = saat.match(lowered); match.hasMatch()) {
        bool hourRead = false;
        const int hour = match.capturedView(1).toInt(&hourRead);
        if (!hourRead) {
            return {true, std::nullopt};
        }
        return {true, DueWallTime{hour, 0}};
    }
    return {};
}

}  // namespace

const QSet<QString>& TodoDue::todayWords() {
    static const QSet<QString> words{QStringLiteral("today"), QStringLiteral("bugün"), QStringLiteral("bugun")};
    return words;
}

const QSet<QString>& TodoDue::tomorrowWords() {
    static const QSet<QString> words{QStringLiteral("tomorrow"), QStringLiteral("yarın"), QStringLiteral("yarin")};
    return words;
}

std::optional<TodoDue> TodoDue::fromText(QStringView text, const QDateTime& now, const DayCalendar& calendar) {
    const QString lowered = Folding::lower(text);
    int offset = -1;
    const QStringList words = todowords::letterWords(lowered);
    // A today word ends the search while a tomorrow word lets it go on, so today wins when both
    // occur, in whichever order.
    for (const QString& word : words) {
        if (todayWords().contains(word)) {
            offset = 0;
            break;
        }
        if (tomorrowWords().contains(word)) {
            offset = 1;
        }
    }
    if (offset < 0) {
        return std::nullopt;
    }
    const std::optional<QDateTime> today = calendar.startOfDay(now);
    const std::optional<QDateTime> day = today ? calendar.addingDays(*today, offset) : std::nullopt;
    if (!day) {
        return std::nullopt;
    }
    const TodoDue allDayDue{*day, true};
    const DueTimeReading reading = dueTimeIn(lowered);
    // The day has already been found here, so a time that is absent or unreadable only costs the
    // hour, not the due.
    if (!reading.matched || !reading.time) {
        return allDayDue;
    }
    const std::optional<QDateTime> timed = calendar.atTime(*day, reading.time->hour, reading.time->minute);
    return timed ? TodoDue{*timed, false} : allDayDue;
}

std::optional<TodoDue> TodoDue::parse(QStringView text, const QDateTime& now, const DayCalendar& calendar) {
    const QString value = Folding::lower(text.trimmed());
    if (todayWords().contains(value)) {
        const std::optional<QDateTime> today = calendar.startOfDay(now);
        return today ? std::optional(TodoDue{*today, true}) : std::nullopt;
    }
    if (tomorrowWords().contains(value)) {
        const std::optional<QDateTime> today = calendar.startOfDay(now);
        const std::optional<QDateTime> tomorrow = today ? calendar.addingDays(*today, 1) : std::nullopt;
        return tomorrow ? std::optional(TodoDue{*tomorrow, true}) : std::nullopt;
    }
    // Matching the whole value first guarantees that the three slices below hold only digits at
    // fixed places. Whether the day exists is left to the calendar, whose empty answer becomes no
    // due.
    static const QRegularExpression dayForm(QStringLiteral("\\A\\d{4}-\\d{2}-\\d{2}\\z"));
    if (dayForm.match(value).hasMatch()) {
        const std::optional<QDateTime> day =
            calendar.date(value.mid(0, 4).toInt(), value.mid(5, 2).toInt(), value.mid(8, 2).toInt());
        return day ? std::optional(TodoDue{*day, true}) : std::nullopt;
    }
    // Reads the text as it was given, not the trimmed and lower-cased value used by the branches
    // above.
    if (const std::optional<QDateTime> instant = InternetDate::parse(text)) {
        return TodoDue{*instant, false};
    }
    return std::nullopt;
}

QDateTime TodoDue::reminder(const QDateTime& due, bool allDay, const DayCalendar& calendar) {
    if (!allDay) {
        return due;
    }
    // If the calendar cannot set the reminder hour on that day, the due instant itself serves as
    // the reminder.
    return calendar.atTime(due, allDayReminderHour, 0).value_or(due);
}

bool TodoDue::overdue(const QDateTime& due, bool allDay, const QDateTime& now, const DayCalendar& calendar) {
    if (!allDay) {
        return due < now;
    }
    // Both sides are cut to the start of their day, so a due of 14 March is still open late that
    // evening and past once 15 March begins. If either day cannot be counted, the to-do is not
    // reported as overdue.
    const std::optional<QDateTime> dueDay = calendar.startOfDay(due);
    const std::optional<QDateTime> today = calendar.startOfDay(now);
    return dueDay && today && *dueDay < *today;
}
