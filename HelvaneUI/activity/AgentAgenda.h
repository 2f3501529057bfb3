#pragma once

#include "HelvaneUI/activity/CalendarItem.h"
#include "HelvaneUI/shell/QuickTask.h"

#include <QByteArrayView>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Planning data turned into calendar entries: the agenda an AI writes as
// JSON, a member's text board of "- [planned]" and "- [doing]" lines with
// "due " times, and the shell's quick to-dos. Pure functions: each gives
// its entries in the order of its input and sorts nothing.
class AgentAgenda {
public:
    AgentAgenda() = delete;

    // One agenda record as the AI wrote it, under the JSON key names.
    struct Record {
        // One rescheduling: the start before it, where it went and why.
        struct Move {
            std::optional<QDateTime> from;
            std::optional<QDateTime> to;
            std::optional<QString> why;
            bool operator==(const Move&) const = default;
        };

        QString id;
        QString title;
        std::optional<QString> project;
        std::optional<QString> project_id;
        std::optional<QString> owner;
        std::optional<QString> provider;
        std::optional<QDateTime> start;
        std::optional<QString> day;
        std::optional<QDateTime> deadline;
        std::optional<qint64> minutes;
        QString status;
        std::optional<QString> note;
        std::optional<QString> job;
        std::optional<QList<Move>> moves;

        bool operator==(const Record&) const = default;
    };

    // The host's colour for a project id (which may be none).
    using ColorLookup = std::function<QColor(const std::optional<QString>& projectId)>;
    // The provider id of the agent that runs a job, if known.
    using JobProvider = std::function<std::optional<QString>(const QString& jobId)>;

    // The records of an agenda: a JSON array of objects. Anything that does
    // not decode as a whole (not JSON, not an array, a record without "id",
    // "title" or "status", a key of the wrong type) gives an empty list.
    static QList<Record> decode(QByteArrayView json);
    // An internet date-time, with or without a fraction of the second,
    // strictly after 1970-01-01 00:00:00 UTC; none otherwise.
    static std::optional<QDateTime> date(QStringView text);
    // What a move's unreadable "from" or "to" holds: the earliest instant.
    static QDateTime unreadable();

    static QList<CalendarItem> items(const QList<Record>& records, const QDateTime& now, const ColorLookup& color,
                                     const JobProvider& jobProvider);
    static QList<CalendarItem> boardItems(QStringView board, const QString& member,
                                          const std::optional<QString>& project,
                                          const std::optional<QString>& projectID, const ColorLookup& color);
    // One entry per to-do with a due time; the clock is read once per to-do.
    static QList<CalendarItem> todoItems(const QList<QuickTask>& todos, const ColorLookup& color);
    // A provider id as "who" shows it: a known provider's short name, any
    // other id with its words capitalised; none for none or an empty id.
    static std::optional<QString> name(const std::optional<QString>& providerId);
    // The number in a board entry's id: a signed 64-bit FNV-1a hash of the
    // title's UTF-8.
    static qint64 boardHash(const QString& title);
};
