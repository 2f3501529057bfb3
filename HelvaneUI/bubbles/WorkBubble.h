#pragma once

#include "HelvaneUI/activity/LiveDeck.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The work bubble's rules over the host's rows: which rows the hidden list
// (shared with the live deck) leaves, which count as running, the overall
// progress, the groups by project with those in trouble first, each row's
// amount, icon, colour, status and buttons, and the face's marks and
// texts. Pure functions, worked out again at every evaluation; the view is
// WorkBubble.qml over a WorkBubbleModel.
class WorkBubble {
public:
    WorkBubble() = delete;

    using Row = LiveDeck::Row;

    enum class Standing {
        trouble,
        running,
        settled
    };

    struct Group {
        QString name;
        QList<Row> rows;
        bool operator==(const Group&) const = default;
    };

    // How the face's arc shows: the overall progress, a turning arc for
    // running work without any progress, or nothing.
    enum class Arc {
        none,
        progress,
        turning
    };

    struct Face {
        qsizetype running = 0;
        bool trouble = false;
        Arc arc = Arc::none;
        // The arc's end, 0 to 1 of the circle, from the top clockwise.
        double arcEnd = 0;
        // The count, or a symbol with its palette field when nothing runs.
        QString count;
        QString symbol;
        QString symbolTone;
        bool troubleDot = false;
        QString tooltip;
        QString accessibleLabel;
        QString headerCount;
        bool operator==(const Face&) const = default;
    };

    struct Icon {
        QString symbol;
        double size = 0;
        QString tone;
        // A brand mark's id, for work that names its provider.
        QString provider;
        bool pulse = false;
        bool operator==(const Icon&) const = default;
    };

    static Standing standingOf(const Row::Kind& kind);

    static QSet<QString> hidden(const QString& hiddenRaw, const QDateTime& now);
    static QString hiding(const QString& id, const QString& hiddenRaw, const QDateTime& now);

    static QList<Row> visible(const QList<Row>& rows, const QString& hiddenRaw, const QDateTime& now);
    static QList<Row> running(const QList<Row>& visible);
    static std::optional<double> overall(const QList<Row>& running);
    static QList<Group> groups(const QList<Row>& visible);
    // 0 with a row in trouble, else 1 with one running, else 2.
    static int weight(const QList<Row>& group);
    // "3/10 files", "50%", or nothing without counts or a percentage.
    static QString amount(const Row& row);

    static Face face(const QList<Row>& visible);
    static Icon icon(const Row& row);
    // The palette field of the row's progress bar.
    static QString tone(const Row::Kind& kind);
    // The stage and the age, " · " between them; the tooltip's lines.
    static QString status(const Row& row, const QDateTime& now);
    static QString statusHelp(const Row& row);
    static bool showsStop(const Row& row);
    // Rows that are not running, and goals named "goal-…", can be put away,
    // when their id can stand in the hidden list.
    static bool showsPutAway(const Row& row);

    static QString emptyText();
    static QString title();
    static QString closeHelp();
    static QString putAwayHelp();
    static QString stopLabel();
};
