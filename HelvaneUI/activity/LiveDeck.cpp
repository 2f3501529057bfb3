/*
 * Turns activity items and results into rows in two separate passes. Each item goes through rowOf,
 * which first settles whether a working item has gone silent, then picks a kind and stage from its
 * state or drops the item. The remaining items are ranked by kind, while results are added
 * afterwards and never enter the sort. The age texts are worked out from a finished row and a
 * given time, so a label can move on without the rows being built again.
 */
#include "HelvaneUI/activity/LiveDeck.h"

#include "HelvaneKit/canvas/ReplyDoc.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Row = LiveDeck::Row;
using Case = Row::Kind::Case;

// Whole minutes as "5m" or "1h 2m".
QString minutesText(qint64 minutes) {
    if (minutes > 59) {
        return u"%1h %2m"_s.arg(minutes / 60).arg(minutes % 60);
    }
    return u"%1m"_s.arg(minutes);
}

qint64 wholeMinutes(const QDateTime& from, const QDateTime& to) {
    // Both divisions cut toward zero: 119,999 ms is 119 s and so 1 minute.
    return from.msecsTo(to) / 1000 / 60;
}

// The lowest rank comes first. The rank for results only completes the switch, since rows() adds
// them after sorting.
int rankOf(const Row::Kind& kind) {
    switch (kind.kind) {
    case Case::goal:
        return 0;
    case Case::stuck:
        return 1;
    case Case::ended:
        return kind.ok ? 3 : 1;
    case Case::work:
    case Case::waiting:
        return 2;
    case Case::back:
        return 3;
    }
    return 3;
}

QString phrase(const QString& ago) {
    return ago == u"now"_s ? u"just now"_s : ago + u" ago"_s;
}

std::optional<Row> rowOf(const NowItem& given, const QDateTime& at) {
    if (given.id == u"turn"_s || given.id.startsWith(u"done-"_s)) {
        return std::nullopt;
    }
    NowItem item = given;
    const QDateTime reference = item.lastSign.value_or(item.since);
    // Silence runs from the last sign, or from the start if there was none, and must exceed the
    // limit: with 300 s allowed, 300 s is still work and 301 s is silent. This has to come before
    // the switch, which reads the changed state.
    if (item.state.kind == NowItem::State::Case::working && item.silentAfter &&
        double(reference.msecsTo(at)) / 1000 > *item.silentAfter) {
        item.state = NowItem::State::silent();
    }
    const QString detail = item.detail.value_or(QString());
    const qsizetype feed = detail.indexOf(u'\n');
    const QString firstLine = feed < 0 ? detail : detail.left(feed);
    const QString lastLine = u" · last: "_s + firstLine;
    const bool watched = item.id.startsWith(u"watch-"_s);

    Row row;
    switch (item.state.kind) {
    case NowItem::State::Case::waitingForYou:
        return std::nullopt;
    case NowItem::State::Case::waitingOn:
        row.kind = Row::Kind::waiting();
        row.stage = u"Waiting on "_s + item.state.text;
        break;
    case NowItem::State::Case::stopped:
        row.kind = watched ? Row::Kind::ended(false) : Row::Kind::stuck();
        row.stage = item.state.text;
        // The last line is added only when the state's text does not already contain it, so the
        // stage does not say it twice.
        if (!firstLine.isEmpty() && !item.state.text.contains(firstLine)) {
            row.stage += lastLine;
        }
        break;
    case NowItem::State::Case::working:
        // Without both counts and a total above zero, a goal is shown as plain work.
        row.kind = item.isGoal() && item.done && item.total && *item.total > 0
                       ? Row::Kind::goal(*item.done, *item.total)
                       : Row::Kind::work();
        row.stage = firstLine;
        break;
    case NowItem::State::Case::silent:
        row.kind = Row::Kind::stuck();
        row.stage = u"No update for "_s + minutesText(wholeMinutes(reference, at));
        if (!firstLine.isEmpty()) {
            row.stage += lastLine;
        }
        break;
    case NowItem::State::Case::done:
        // Finished work leaves the deck unless it was a watched job, which stays as a row that
        // ended well.
        if (!watched) {
            return std::nullopt;
        }
        row.kind = Row::Kind::ended(true);
        row.stage = firstLine;
        break;
    }
    row.id = item.id;
    row.provider = item.provider;
    row.title = item.title;
    row.who = item.isGoal() ? QString() : item.who;
    row.since = item.since;
    row.lastSign = item.lastSign;
    row.history = feed < 0 ? QString() : detail.mid(feed + 1);
    row.canStop = item.canStop;
    row.project = item.project;
    row.done = item.done;
    row.total = item.total;
    row.unit = item.unit;
    row.pct = item.pct;
    return row;
}

Row resultRow(const LiveResult& result) {
    Row row;
    row.id = result.id;
    row.kind = Row::Kind::back();
    row.provider = ProviderKind::fromRawValue(result.adapter.toLower());
    row.title = result.title;
    row.stage = ReplyDoc::firstLine(result.summary);
    row.who = result.projectName;
    row.project = result.projectName;
    row.since = result.createdAt;
    return row;
}

}  // namespace

std::optional<double> LiveDeck::Row::fraction() const {
    // Steps win over the percentage: 3 of 4 gives 0.75 and 5 of 4 gives 1, even if pct is set. A
    // missing done counts as 0.
    if (total && *total > 0) {
        return std::min(double(done.value_or(0)) / double(*total), 1.0);
    }
    if (pct && *pct > 0) {
        return std::min(*pct / 100, 1.0);
    }
    return std::nullopt;
}

QList<LiveDeck::Row> LiveDeck::rows(const QList<NowItem>& items, const QList<LiveResult>& results,
                                    const QDateTime& at) {
    QList<Row> rows;
    for (const NowItem& item : items) {
        if (std::optional<Row> row = rowOf(item, at)) {
            rows.append(std::move(*row));
        }
    }
    // The sort must be stable, or rows of equal rank could swap places between two calls.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return rankOf(a.kind) < rankOf(b.kind); });
    for (const LiveResult& result : results) {
        // The age is compared in milliseconds and the limit is exclusive: a result exactly 43,200
        // s old is left out.
        if (result.unread && result.createdAt.msecsTo(at) < resultsKeptSeconds * 1000) {
            rows.append(resultRow(result));
        }
    }
    return rows;
}

QString LiveDeck::ago(const QDateTime& start, const QDateTime& now) {
    const qint64 minutes = wholeMinutes(start, now);
    // A start later than now gives zero or negative minutes and also reads "now".
    if (minutes < 1) {
        return u"now"_s;
    }
    return minutesText(minutes);
}

QString LiveDeck::age(const Row& row, const QDateTime& now) {
    switch (row.kind.kind) {
    case Case::ended:
        // The last sign stands for the moment of ending; without one the age counts from the
        // start.
        return u"ended "_s + phrase(ago(row.lastSign.value_or(row.since), now));
    case Case::work:
        return row.lastSign ? u"moved "_s + phrase(ago(*row.lastSign, now)) : ago(row.since, now);
    case Case::back:
        return u"back "_s + ago(row.since, now);
    case Case::goal:
    case Case::waiting:
    case Case::stuck:
        return ago(row.since, now);
    }
    return ago(row.since, now);
}
