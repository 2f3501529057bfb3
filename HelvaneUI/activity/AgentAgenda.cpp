/*
 * Turns three kinds of planning data into calendar entries. An AI's JSON goes through decode(),
 * which accepts or rejects the agenda as a whole, and its records then go through items(), which
 * skips cancelled and undated ones and derives state, note and detail. Board lines and to-dos
 * become entries in one step each. A date that was written but cannot be read travels as a marker
 * instant, which later steps clear or pass over.
 */
#include "HelvaneUI/activity/AgentAgenda.h"

#include "HelvaneKit/contracts/WireReader.h"
#include "HelvaneKit/text/InternetDate.h"
#include "HelvaneUI/foundation/WordCase.h"
#include "Platform/clock/Clock.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <limits>

namespace {

// A field as read: none when the key holds the wrong JSON type, else the
// value or none for an absent or null key.
template <typename T>
using Field = std::optional<std::optional<T>>;

// Folds an absent key and an explicit null into one null pointer, so the readers below treat both
// as "not given".
const WireValue* member(const WireValue& object, QStringView key) {
    const WireValue* found = object.find(key);
    return found && !found->isNull() ? found : nullptr;
}

// An optional text: absent or null is none; anything but a string fails.
Field<QString> text(const WireValue& object, QStringView key) {
    const WireValue* found = member(object, key);
    if (!found) {
        // The outer optional is filled and the inner one empty: nothing is wrong, there is just no
        // value. The bare nullopt further down means a wrong type and fails the record.
        return std::optional<QString>();
    }
    if (found->kind() != WireValue::Kind::string) {
        return std::nullopt;
    }
    return std::optional(found->toString());
}

// An optional date-time: a string that does not read is the marker.
Field<QDateTime> dateTime(const WireValue& object, QStringView key) {
    const Field<QString> written = text(object, key);
    if (!written) {
        return std::nullopt;
    }
    if (!*written) {
        return std::optional<QDateTime>();
    }
    // A badly written date does not fail the record. A text such as "tomorrow" becomes the marker,
    // which decode() clears from start and deadline and which noteOf() ignores in a move.
    return std::optional(AgentAgenda::date(**written).value_or(AgentAgenda::unreadable()));
}

std::optional<AgentAgenda::Record::Move> moveOf(const WireValue& value) {
    if (value.kind() != WireValue::Kind::object) {
        return std::nullopt;
    }
    const Field<QDateTime> from = dateTime(value, u"from");
    const Field<QDateTime> to = dateTime(value, u"to");
    const Field<QString> why = text(value, u"why");
    // Each of the three may be absent. Only a wrong type fails the move, and with it the record
    // and the whole agenda.
    if (!from || !to || !why) {
        return std::nullopt;
    }
    return AgentAgenda::Record::Move{*from, *to, *why};
}

std::optional<AgentAgenda::Record> recordOf(const WireValue& value) {
    if (value.kind() != WireValue::Kind::object) {
        return std::nullopt;
    }
    AgentAgenda::Record record;
    const Field<QString> id = text(value, u"id");
    const Field<QString> title = text(value, u"title");
    const Field<QString> status = text(value, u"status");
    // These three are mandatory, and null counts as missing. An empty string passes.
    if (!id || !*id || !title || !*title || !status || !*status) {
        return std::nullopt;
    }
    record.id = **id;
    record.title = **title;
    record.status = **status;
    // Pairs each optional text key with its field, so they all get the same type check. The
    // pointers lead into the local record, so the table is of use only inside this function.
    const struct {
        QStringView key;
        std::optional<QString>* field;
    } texts[] = {{u"project", &record.project}, {u"project_id", &record.project_id},
                 {u"owner", &record.owner},     {u"provider", &record.provider},
                 {u"day", &record.day},         {u"note", &record.note},
                 {u"job", &record.job}};
    for (const auto& entry : texts) {
        const Field<QString> read = text(value, entry.key);
        if (!read) {
            return std::nullopt;
        }
        *entry.field = *read;
    }
    const Field<QDateTime> start = dateTime(value, u"start");
    const Field<QDateTime> deadline = dateTime(value, u"deadline");
    if (!start || !deadline) {
        return std::nullopt;
    }
    record.start = *start;
    record.deadline = *deadline;
    if (const WireValue* minutes = member(value, u"minutes")) {
        // A quoted number such as "30" is a string here and fails the record.
        if (minutes->kind() != WireValue::Kind::integer) {
            return std::nullopt;
        }
        record.minutes = minutes->toInteger();
    }
    if (const WireValue* moves = member(value, u"moves")) {
        if (moves->kind() != WireValue::Kind::array) {
            return std::nullopt;
        }
        QList<AgentAgenda::Record::Move> read;
        for (const WireValue& move : moves->items()) {
            const std::optional<AgentAgenda::Record::Move> one = moveOf(move);
            if (!one) {
                return std::nullopt;
            }
            read.append(*one);
        }
        record.moves = read;
    }
    return record;
}

// The border between real dates and the marker: date() accepts only later instants, so nothing at
// or before this one came from a readable text.
const QDateTime& epoch() {
    static const QDateTime start = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    return start;
}

// The fixed "HH:mm" of a moment in the user's time zone, in ASCII digits.
QString clockTime(const QDateTime& moment) {
    return moment.toLocalTime().toString(QStringLiteral("HH:mm"));
}

// The fixed "yyyy-MM-dd" day of an all-day record.
std::optional<QDate> dayOf(const QString& written) {
    static const QRegularExpression form(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    if (!form.match(written).hasMatch()) {
        return std::nullopt;
    }
    // The pattern checks only the shape. A 30 February has the right digits and is turned away by
    // isValid().
    const QDate day = QDate::fromString(written, QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? std::optional(day) : std::nullopt;
}

// The board's due time "yyyy-MM-dd'T'HH:mm'Z'", in UTC.
std::optional<QDateTime> dueOf(QStringView written) {
    static const QRegularExpression form(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2})Z$"));
    const QRegularExpressionMatch match = form.match(written.toString());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QDate day(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt());
    // Month, day, hour and minute are only known to be two digits each, so a month 13 or an hour
    // 24 gets this far and is rejected here.
    if (!day.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    return QDateTime(day, time, Qt::UTC);
}

bool nonEmpty(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

CalendarItem::State stateOf(const AgentAgenda::Record& record, bool late) {
    using State = CalendarItem::State;
    // Lateness outranks the status, so a running or blocked record past its deadline shows as
    // late. A done record does not get here as late, because items() rules that out.
    if (late) {
        return State::late;
    }
    if (record.status == u"running") {
        return State::running;
    }
    if (record.status == u"done") {
        return State::done;
    }
    if (record.status == u"blocked") {
        return State::blocked;
    }
    // Consulted only after the statuses above, so a blocked record whose note begins with
    // "waiting" stays blocked. The match is case-sensitive.
    if (record.note.value_or(QString()).startsWith(u"waiting")) {
        return State::waiting;
    }
    return State::planned;
}

// Builds the note in layers: the record's own note, replaced by the last move if that has a usable
// start, then put behind a missed deadline. A move from 09:00 because of "clash" and a missed
// 12:00 deadline give "deadline was 12:00 · moved from 09:00 · clash".
std::optional<QString> noteOf(const AgentAgenda::Record& record, bool late) {
    std::optional<QString> note = nonEmpty(record.note) ? record.note : std::nullopt;
    if (record.moves && !record.moves->isEmpty()) {
        const AgentAgenda::Record::Move& last = record.moves->last();
        // Keeps the marker for an unreadable date out of the text; the record's own note then
        // stands.
        if (last.from && *last.from > epoch()) {
            QString moved = QStringLiteral("moved from ") + clockTime(*last.from);
            if (last.why) {
                moved += QStringLiteral(" · ") + *last.why;
            }
            note = moved;
        }
    }
    if (late) {
        // Relies on late being true only for a record with a deadline, as items() computes it.
        // Without one this would dereference an empty optional.
        QString missed = QStringLiteral("deadline was ") + clockTime(*record.deadline);
        if (note) {
            missed += QStringLiteral(" · ") + *note;
        }
        note = missed;
    }
    return note;
}

std::optional<QString> detailOf(const AgentAgenda::Record& record, bool late) {
    // A missed deadline is left to noteOf(), so the same time does not appear twice. One still
    // ahead is added to the project, as in "Atlas · due 17:30".
    if (!record.deadline || late) {
        return record.project;
    }
    QStringList parts;
    if (record.project) {
        parts.append(*record.project);
    }
    parts.append(QStringLiteral("due ") + clockTime(*record.deadline));
    return parts.join(QStringLiteral(" · "));
}

// Spaces, tabs and the other space separators; never a line break.
bool horizontalSpace(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QStringView trimmedHorizontally(QStringView text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && horizontalSpace(text[from])) {
        ++from;
    }
    while (to > from && horizontalSpace(text[to - 1])) {
        --to;
    }
    return text.mid(from, to - from);
}

// The board's lines: split at line feeds, but not inside a carriage return
// and line feed pair, which is one character of text; empty lines dropped.
QList<QStringView> boardLines(QStringView board) {
    QList<QStringView> lines;
    qsizetype from = 0;
    for (qsizetype at = 0; at < board.size(); ++at) {
        // The text "a\r\nb\nc" gives two lines, "a\r\nb" and "c".
        if (board[at] != u'\n' || (at > 0 && board[at - 1] == u'\r')) {
            continue;
        }
        if (at > from) {
            lines.append(board.mid(from, at - from));
        }
        from = at + 1;
    }
    // The last line may lack a line feed, so what remains after the loop is a line too.
    if (board.size() > from) {
        lines.append(board.mid(from));
    }
    return lines;
}

}  // namespace

// Returns every record or none: the first one that fails to read discards those already collected.
QList<AgentAgenda::Record> AgentAgenda::decode(QByteArrayView json) {
    const platform::Result<WireValue> read = WireReader::read(json);
    if (!read.ok() || read.value().kind() != WireValue::Kind::array) {
        return {};
    }
    QList<Record> records;
    for (const WireValue& value : read.value().items()) {
        std::optional<Record> record = recordOf(value);
        if (!record) {
            return {};
        }
        // From here an unreadable start is the same as no start, which lets items() fall back to
        // the record's day. Markers inside moves are kept.
        if (record->start == unreadable()) {
            record->start.reset();
        }
        if (record->deadline == unreadable()) {
            record->deadline.reset();
        }
        records.append(*record);
    }
    return records;
}

std::optional<QDateTime> AgentAgenda::date(QStringView text) {
    const std::optional<QDateTime> instant = InternetDate::parse(text);
    if (!instant || *instant <= epoch()) {
        return std::nullopt;
    }
    return instant;
}

QDateTime AgentAgenda::unreadable() {
    // Must stay at or before the epoch, so that it can never equal a date that was really read.
    // decode() recognises it by equality.
    static const QDateTime earliest = QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::min() / 2, Qt::UTC);
    return earliest;
}

QList<CalendarItem> AgentAgenda::items(const QList<Record>& records, const QDateTime& now, const ColorLookup& color,
                                       const JobProvider& jobProvider) {
    QList<CalendarItem> entries;
    for (const Record& record : records) {
        if (record.status == u"cancelled") {
            continue;
        }
        CalendarItem entry;
        // An exact start wins over the day. A record with neither, or with a day that does not
        // exist, gets no entry.
        if (record.start) {
            entry.start = *record.start;
            entry.allDay = false;
        } else if (const std::optional<QDate> day = record.day ? dayOf(*record.day) : std::nullopt) {
            // The first moment of that day in the system's time zone, which is not midnight where
            // a clock change skips it.
            entry.start = day->startOfDay();
            entry.allDay = true;
        } else {
            continue;
        }
        std::optional<QString> providerId;
        // An empty provider counts as none, and then the job's agent is asked, provided the host
        // passed a lookup.
        if (nonEmpty(record.provider)) {
            providerId = record.provider;
        } else if (record.job && jobProvider) {
            providerId = jobProvider(*record.job);
        }
        if (nonEmpty(record.owner)) {
            entry.who = *record.owner + QStringLiteral("'s AI");
        } else {
            entry.who = name(providerId).value_or(QStringLiteral("AI picks"));
        }
        // Strictly after the deadline, so a record is not yet late at that very instant.
        const bool late = record.deadline && now > *record.deadline && record.status != u"done";
        // A length only makes sense from an exact start, so minutes on an all-day record have no
        // effect. With 90 minutes the end lies 5400 seconds after the start.
        if (!entry.allDay && record.minutes) {
            entry.end = entry.start.addSecs(*record.minutes * 60);
        }
        entry.id = QStringLiteral("agenda-") + record.id;
        entry.title = record.title;
        entry.detail = detailOf(record, late);
        entry.color = color ? color(record.project_id) : QColor();
        // An id that ProviderKind does not know leaves this empty, though it can still appear in
        // the entry's "who".
        entry.provider = providerId ? ProviderKind::fromRawValue(*providerId) : std::nullopt;
        entry.state = stateOf(record, late);
        entry.note = noteOf(record, late);
        entries.append(entry);
    }
    return entries;
}

// Reads one entry per matching line. "- [doing] Draft plan · due " followed by a readable time
// gives a running entry titled "Draft plan" that starts at that time.
QList<CalendarItem> AgentAgenda::boardItems(QStringView board, const QString& member,
                                            const std::optional<QString>& project,
                                            const std::optional<QString>& projectID, const ColorLookup& color) {
    static const QString planned = QStringLiteral("- [planned]");
    static const QString doing = QStringLiteral("- [doing]");
    QList<CalendarItem> entries;
    for (const QStringView line : boardLines(board)) {
        // The mark must open the line, so an indented one is skipped.
        const bool running = line.startsWith(doing);
        if (!running && !line.startsWith(planned)) {
            continue;
        }
        const QStringView rest = trimmedHorizontally(line.mid(line.indexOf(u']') + 1));
        const QList<QStringView> parts = rest.split(QStringLiteral(" · "));
        std::optional<QDateTime> due;
        for (const QStringView part : parts) {
            // The first part that begins with "due " decides. If its time does not read, later
            // parts are not tried and the line gives no entry.
            if (part.startsWith(u"due ")) {
                due = dueOf(part.mid(4));
                break;
            }
        }
        if (!due) {
            continue;
        }
        CalendarItem entry;
        const QString title = parts.first().toString();
        // Built from member and title alone, so the id survives a new due time or a move from
        // planned to doing. Lines with the same title share it.
        entry.id = QStringLiteral("board-%1-%2").arg(member).arg(boardHash(title));
        entry.start = *due;
        entry.allDay = false;
        entry.title = title;
        entry.detail = project;
        entry.color = color ? color(projectID) : QColor();
        entry.who = member + QStringLiteral("'s AI");
        entry.state = running ? CalendarItem::State::running : CalendarItem::State::planned;
        entries.append(entry);
    }
    return entries;
}

QList<CalendarItem> AgentAgenda::todoItems(const QList<QuickTask>& todos, const ColorLookup& color) {
    QList<CalendarItem> entries;
    for (const QuickTask& todo : todos) {
        if (!todo.due) {
            continue;
        }
        CalendarItem entry;
        entry.id = QStringLiteral("todo-") + todo.id;
        entry.start = *todo.due;
        entry.allDay = todo.allDay.value_or(false);
        entry.title = todo.text;
        entry.detail = todo.projectName ? QStringLiteral("To-do · ") + *todo.projectName : QStringLiteral("To-do");
        entry.color = color ? color(todo.projectId) : QColor();
        entry.who = QStringLiteral("You");
        const QDateTime now = platform::Clock::shared().now();
        // Done is tested first, so a finished to-do never turns late. An all-day one stays planned
        // even after its due time has passed.
        if (todo.state == QuickTask::State::done) {
            entry.state = CalendarItem::State::done;
        } else if (*todo.due < now && !entry.allDay) {
            entry.state = CalendarItem::State::late;
        } else {
            entry.state = CalendarItem::State::planned;
        }
        entries.append(entry);
    }
    return entries;
}

std::optional<QString> AgentAgenda::name(const std::optional<QString>& providerId) {
    if (!nonEmpty(providerId)) {
        return std::nullopt;
    }
    if (const std::optional<ProviderKind> known = ProviderKind::fromRawValue(*providerId)) {
        return known->shortName();
    }
    return wordcase::capitalised(*providerId);
}

qint64 AgentAgenda::boardHash(const QString& title) {
    // The id of each board entry depends on this start value, the multiplier and the UTF-8 bytes;
    // changing any of them changes the ids.
    quint64 hash = 14695981039346656037ULL;
    for (const char byte : title.toUtf8()) {
        // char may be signed. Without the step through quint8, a byte of 0x80 or more would extend
        // its sign and flip the upper bits of the hash as well. The multiplication wraps, which is
        // defined for unsigned values.
        hash ^= quint64(quint8(byte));
        hash *= 1099511628211ULL;
    }
    // A hash of 2^63 or more comes out negative, so a board id may contain a minus sign.
    return qint64(hash);
}
