// When a to-do is due, read from its words or from a value standing alone,
// with the expected instants of the word table taken from Python's zoneinfo.

#include "HelvaneKit/project/TodoDue.h"
#include "HelvaneKit/text/DayCalendar.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// A wall time in a zone: "YYYY-MM-DD HH:MM".
struct Wall {
    // The same zone name is given to Python and to DayCalendar, so both have to know it.
    const char* zone;
    const char* at;
};

// One sentence, the moment it is read at, and the due expected from it.
struct WordsRow {
    const char* text;
    Wall now;
    // The due's wall time in the same zone, or none.
    const char* due;
    // Not looked at when no due is expected.
    bool allDay;
};

// Each wall time's instant by Python's zoneinfo, in the order given.
std::vector<QDateTime> instantsByZoneinfo(const std::vector<Wall>& walls) {
    QByteArray input;
    for (const Wall& wall : walls) {
        // One line for each time: the zone, a space, then date and time.
        input += QByteArray(wall.zone) + ' ' + wall.at + '\n';
    }
    QProcess python;
    // The macro has to expand to a string literal, since QStringLiteral accepts nothing else.
    python.start(QStringLiteral("python3"), {QStringLiteral(TAVRO_WALL_INSTANTS)});
    python.write(input);
    // Signals the end of input. A script that reads until then would otherwise wait for the
    // timeout.
    python.closeWriteChannel();
    EXPECT_TRUE(python.waitForFinished(60'000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
    std::vector<QDateTime> instants;
    // Each line is a count of milliseconds since 1970 in UTC. Splitting after the last newline
    // leaves an empty piece, which would be read as 0 and add a false instant.
    for (const QByteArray& line : python.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty()) {
            instants.push_back(QDateTime::fromMSecsSinceEpoch(line.toLongLong(), Qt::UTC));
        }
    }
    // Callers pair results with inputs by position, so a lost line would shift the ones after it.
    EXPECT_EQ(instants.size(), walls.size());
    return instants;
}

// The text carries its own Z or offset. Text that cannot be parsed gives an invalid QDateTime, not
// an error.
QDateTime utc(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

const DayCalendar newYork{QByteArrayLiteral("America/New_York")};

}  // namespace

TEST(TodoDue, WordsNameADayAndMaybeATimeAsZoneinfoCountsThem) {
    constexpr const char* ny = "America/New_York";
    constexpr const char* kolkata = "Asia/Kolkata";
    const Wall friday{ny, "2025-03-14 10:00"};
    // A day word is required: "call at 5pm" has a time but no due. "Today" wins over "tomorrow"
    // whichever comes first. Without a usable time the due is midnight and lasts all day, and that
    // includes impossible times such as 25:00 and 13pm. Twelve is special: 12:30 am is 00:30 and
    // 12:30 pm stays 12:30. A time already past stays on its day: at 20:00, "today 9am" is still
    // 09:00 the same day.
    const std::vector<WordsRow> rows{
        {"pay rent", friday, nullptr, false},
        {"tomorrow", friday, "2025-03-15 00:00", true},
        {"today and tomorrow", friday, "2025-03-14 00:00", true},
        {"tomorrow and today", friday, "2025-03-14 00:00", true},
        {"call mom tomorrow at 5pm", friday, "2025-03-15 17:00", false},
        {"bugün 14:30 toplantı", friday, "2025-03-14 14:30", false},
        {"yarın saat 9", friday, "2025-03-15 09:00", false},
        {"YARIN saat 23", friday, "2025-03-15 23:00", false},
        {"today at 25:00", friday, "2025-03-14 00:00", true},
        {"today 12:30 am", friday, "2025-03-14 00:30", false},
        {"today 12:30 pm", friday, "2025-03-14 12:30", false},
        {"today 9:15pm", friday, "2025-03-14 21:15", false},
        {"today 12am", friday, "2025-03-14 00:00", false},
        {"today 12pm", friday, "2025-03-14 12:00", false},
        {"today 5 pm", friday, "2025-03-14 17:00", false},
        {"todays plan", friday, nullptr, false},
        {"today's plan at 8:05", friday, "2025-03-14 08:05", false},
        {"TOMORROW 7 PM", friday, "2025-03-15 19:00", false},
        {"BUGÜN", friday, "2025-03-14 00:00", true},
        {"bugun 7am", friday, "2025-03-14 07:00", false},
        // "ü" as u and a combining diaeresis is still one letter of the word.
        {"bugu\u0308n 10:00", friday, "2025-03-14 10:00", false},
        {"call at 5pm", friday, nullptr, false},
        {"tomorrow at 13pm", friday, "2025-03-15 00:00", true},
        // Digits of other scripts name no time.
        {"today ٥pm", friday, "2025-03-14 00:00", true},
        {"today ١٠:٣٠", friday, "2025-03-14 00:00", true},
        {"today 9am", {ny, "2025-03-14 20:00"}, "2025-03-14 09:00", false},
        {"tomorrow 9am", {ny, "2025-12-31 23:59"}, "2026-01-01 09:00", false},
        // Spring forward: 02:30 does not exist and becomes the 03:00 that does.
        {"today 2:30am", {ny, "2026-03-08 00:10"}, "2026-03-08 02:30", false},
        {"tomorrow 2:30am", {ny, "2026-03-07 12:00"}, "2026-03-08 02:30", false},
        {"tomorrow", {ny, "2026-03-07 12:00"}, "2026-03-08 00:00", true},
        // Fall back: 01:30 comes twice and the first is taken.
        {"today 1:30am", {ny, "2026-11-01 00:10"}, "2026-11-01 01:30", false},
        {"today 1:30am", {ny, "2026-11-01 12:00"}, "2026-11-01 01:30", false},
        {"today", {kolkata, "2025-03-14 01:00"}, "2025-03-14 00:00", true},
        {"tomorrow 9am", {kolkata, "2025-03-14 23:50"}, "2025-03-15 09:00", false},
    };
    // Each row puts in two times, so row i has its moment at 2i and its due at 2i + 1. A row
    // without a due adds a filler to keep that pairing, and its instant is never compared.
    std::vector<Wall> walls;
    for (const WordsRow& row : rows) {
        walls.push_back(row.now);
        walls.push_back({row.now.zone, row.due ? row.due : "2000-01-01 00:00"});
    }
    // The whole table goes through one Python process instead of one for each row.
    const std::vector<QDateTime> instants = instantsByZoneinfo(walls);
    // Fatal, because the loop below would otherwise index past the end.
    ASSERT_EQ(instants.size(), 2 * rows.size());

    for (size_t i = 0; i < rows.size(); ++i) {
        const WordsRow& row = rows[i];
        const DayCalendar calendar{QByteArray(row.now.zone)};
        const std::optional<TodoDue> due = TodoDue::fromText(QString::fromUtf8(row.text), instants[2 * i], calendar);
        // Names the row in the message of any failure below. The std::string in the middle is what
        // makes adding the C strings possible.
        SCOPED_TRACE(row.text + std::string(" at ") + row.now.at);
        if (row.due == nullptr) {
            EXPECT_EQ(due, std::nullopt);
            continue;
        }
        // Fatal, since the next lines look inside the optional.
        ASSERT_TRUE(due.has_value());
        // QDateTime compares instants, so the due need not be expressed in UTC to be equal.
        EXPECT_EQ(due->date, instants[2 * i + 1]) << qPrintable(due->date.toString(Qt::ISODate));
        EXPECT_EQ(due->allDay, row.allDay);
    }
}

TEST(TodoDue, TheGapAndTheRepeatedHourAreTheInstantsOfTheirRule) {
    // The figures zoneinfo gives above, written out: 03:00 EDT, and 01:30 EDT
    // rather than 01:30 EST an hour later.
    const std::optional<TodoDue> gap = TodoDue::fromText(u"today 2:30am", utc("2026-03-08T05:10:00Z"), newYork);
    ASSERT_TRUE(gap);
    // The clock reads 00:10 EST at the start. 02:00 EST is 07:00 UTC, the moment at which clocks
    // jump to 03:00 EDT.
    EXPECT_EQ(gap->date, utc("2026-03-08T07:00:00Z"));
    const std::optional<TodoDue> repeated = TodoDue::fromText(u"today 1:30am", utc("2026-11-01T04:10:00Z"), newYork);
    ASSERT_TRUE(repeated);
    // 01:30 EDT is four hours behind UTC, hence 05:30. The second 01:30, in EST, would be 06:30
    // UTC.
    EXPECT_EQ(repeated->date, utc("2026-11-01T05:30:00Z"));
}

TEST(TodoDue, ACalendarThatCannotCountGivesNoDue) {
    const QDateTime now = utc("2025-03-14T14:00:00Z");
    // An unknown zone gives no due at all rather than falling back to another zone.
    EXPECT_EQ(TodoDue::fromText(u"today 9am", now, DayCalendar{QByteArrayLiteral("Mars/Olympus")}), std::nullopt);
    // Here the zone is good and the second argument is unknown, which is enough to stop the
    // calendar from counting.
    EXPECT_EQ(TodoDue::parse(u"tomorrow", now, DayCalendar{QByteArrayLiteral("UTC"), QByteArrayLiteral("nope")}),
              std::nullopt);
    // The calendar works, but an invalid moment has no day to start from.
    EXPECT_EQ(TodoDue::fromText(u"today", QDateTime(), newYork), std::nullopt);
}

TEST(TodoDue, AValueOnItsOwnIsADayWordADateOrAnInternetDateTime) {
    struct Row {
        const char* value;
        std::optional<TodoDue> due;
    };
    const QDateTime now = utc("2025-03-14T14:00:00Z");  // 10:00 in New York
    // Midnight in New York is 04:00 UTC in March 2025 and 05:00 UTC in winter, as for 2024-02-29.
    // Space around a day word or a date is ignored, but in front of a date-time it is not. A date
    // needs two-digit months and ASCII digits. A date-time needs seconds and a zone:
    // 09:30:00.250+03:00 becomes 06:30:00.250 UTC and keeps its milliseconds.
    const std::vector<Row> rows{
        {"  Tomorrow \n", TodoDue{utc("2025-03-15T04:00:00Z"), true}},
        {"today", TodoDue{utc("2025-03-14T04:00:00Z"), true}},
        {"BUGÜN", TodoDue{utc("2025-03-14T04:00:00Z"), true}},
        {"yarin", TodoDue{utc("2025-03-15T04:00:00Z"), true}},
        {"2025-03-14", TodoDue{utc("2025-03-14T04:00:00Z"), true}},
        {" 2025-03-14 ", TodoDue{utc("2025-03-14T04:00:00Z"), true}},
        {"2025-02-30", std::nullopt},
        {"2024-02-29", TodoDue{utc("2024-02-29T05:00:00Z"), true}},
        {"2025-02-29", std::nullopt},
        // Month 13 is not tested against the range: the calendar runs it
        // into January of the next year.
        {"2025-13-05", TodoDue{utc("2026-01-05T05:00:00Z"), true}},
        {"2025-3-14", std::nullopt},
        {"٢٠٢٥-٠٣-١٤", std::nullopt},
        {"2025-03-14T09:30:00Z", TodoDue{utc("2025-03-14T09:30:00Z"), false}},
        {"2025-03-14T09:30:00.250+03:00", TodoDue{utc("2025-03-14T06:30:00.250Z"), false}},
        {"2025-03-14T09:30Z", std::nullopt},
        {"2025-03-14T09:30:00", std::nullopt},
        {" 2025-03-14T09:30:00Z", std::nullopt},
        {"next week", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TodoDue::parse(QString::fromUtf8(row.value), now, newYork), row.due) << row.value;
    }
}

TEST(TodoDue, RemindersAndOverdue) {
    const QDateTime fourteenth = utc("2025-03-14T04:00:00Z");  // midnight in New York
    // An all-day due is reminded of at 18:00 on its day, which is 22:00 UTC under daylight time,
    // not at the midnight it is stored as.
    EXPECT_EQ(TodoDue::reminder(fourteenth, true, newYork), utc("2025-03-14T22:00:00Z"));
    // A due with a time is its own reminder.
    EXPECT_EQ(TodoDue::reminder(utc("2025-03-14T09:30:00Z"), false, newYork), utc("2025-03-14T09:30:00Z"));
    // Without a working calendar 18:00 cannot be found, so the due comes back unchanged.
    EXPECT_EQ(TodoDue::reminder(fourteenth, true, DayCalendar{QByteArrayLiteral("Nowhere/Else")}), fourteenth);
    EXPECT_EQ(TodoDue::allDayReminderHour, 18);

    struct Row {
        QDateTime due;
        bool allDay;
        QDateTime now;
        bool overdue;
    };
    const QDateTime timed = utc("2025-03-14T15:00:00Z");
    // An all-day due is late once the next day begins in the calendar's zone, not when its stored
    // midnight has passed. A timed due is late only after its instant: equal is not yet late, a
    // millisecond more is.
    const std::vector<Row> rows{
        {fourteenth, true, utc("2025-03-15T03:59:00Z"), false},  // 23:59 the same day
        {fourteenth, true, utc("2025-03-15T04:00:00Z"), true},   // 00:00 the next day
        {fourteenth, true, utc("2025-03-13T12:00:00Z"), false},
        {timed, false, timed, false},
        {timed, false, timed.addMSecs(1), true},
        {timed, false, timed.addMSecs(-1), false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TodoDue::overdue(row.due, row.allDay, row.now, newYork), row.overdue)
            << qPrintable(row.now.toString(Qt::ISODate));
    }
}
