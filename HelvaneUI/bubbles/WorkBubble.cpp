#include "HelvaneUI/bubbles/WorkBubble.h"

#include "HelvaneUI/activity/DeckHiddenList.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

using Case = LiveDeck::Row::Kind::Case;

// The smallest share of the circle the progress arc covers.
constexpr double leastArc = 0.02;
constexpr double turningArc = 0.22;

QString runningText(qsizetype running) {
    return QString::number(running) + u" running"_s;
}

}  // namespace

WorkBubble::Standing WorkBubble::standingOf(const Row::Kind& kind) {
    switch (kind.kind) {
    case Case::stuck:
        return Standing::trouble;
    case Case::ended:
        return kind.ok ? Standing::settled : Standing::trouble;
    case Case::goal:
    case Case::work:
        return Standing::running;
    case Case::waiting:
    case Case::back:
        return Standing::settled;
    }
    return Standing::settled;
}

QSet<QString> WorkBubble::hidden(const QString& hiddenRaw, const QDateTime& now) {
    return DeckHiddenList::hidden(hiddenRaw, now);
}

QString WorkBubble::hiding(const QString& id, const QString& hiddenRaw, const QDateTime& now) {
    return DeckHiddenList::hiding(id, hiddenRaw, now);
}

QList<WorkBubble::Row> WorkBubble::visible(const QList<Row>& rows, const QString& hiddenRaw, const QDateTime& now) {
    const QSet<QString> gone = hidden(hiddenRaw, now);
    QList<Row> kept;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(kept),
                 [&](const Row& row) { return !gone.contains(row.id); });
    return kept;
}

QList<WorkBubble::Row> WorkBubble::running(const QList<Row>& visible) {
    QList<Row> kept;
    std::copy_if(visible.begin(), visible.end(), std::back_inserter(kept),
                 [](const Row& row) { return standingOf(row.kind) == Standing::running; });
    return kept;
}

std::optional<double> WorkBubble::overall(const QList<Row>& running) {
    double sum = 0;
    int taken = 0;
    for (const Row& row : running) {
        if (const std::optional<double> fraction = row.fraction()) {
            sum += *fraction;
            ++taken;
        }
    }
    return taken > 0 ? std::optional(sum / taken) : std::nullopt;
}

QList<WorkBubble::Group> WorkBubble::groups(const QList<Row>& visible) {
    QList<Group> found;
    for (const Row& row : visible) {
        const QString name = row.project.value_or(u"Other"_s);
        auto group = std::find_if(found.begin(), found.end(), [&](const Group& seen) { return seen.name == name; });
        if (group == found.end()) {
            found.append({name, {row}});
        } else {
            group->rows.append(row);
        }
    }
    QList<int> weights;
    for (const Group& group : found) {
        weights.append(weight(group.rows));
    }
    QList<qsizetype> order(found.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return weights[a] < weights[b]; });
    QList<Group> ordered;
    for (const qsizetype at : order) {
        ordered.append(found[at]);
    }
    return ordered;
}

int WorkBubble::weight(const QList<Row>& group) {
    const auto has = [&](Standing standing) {
        return std::any_of(group.begin(), group.end(),
                           [&](const Row& row) { return standingOf(row.kind) == standing; });
    };
    return has(Standing::trouble) ? 0 : has(Standing::running) ? 1 : 2;
}

QString WorkBubble::amount(const Row& row) {
    if (row.total && *row.total >= 1) {
        QString text = QString::number(row.done.value_or(0)) + u'/' + QString::number(*row.total);
        if (row.unit && !row.unit->isEmpty()) {
            text += u' ' + *row.unit;
        }
        return text;
    }
    if (row.pct) {
        if (std::isnan(*row.pct) || *row.pct == -INFINITY) {
            return {};
        }
        if (*row.pct == INFINITY) {
            return u"100%"_s;
        }
        return QString::number(std::trunc(*row.pct) + 0.0, 'f', 0) + u'%';
    }
    return {};
}

WorkBubble::Face WorkBubble::face(const QList<Row>& visible) {
    const QList<Row> runningRows = running(visible);
    Face face;
    face.running = runningRows.size();
    face.trouble = std::any_of(visible.begin(), visible.end(),
                               [](const Row& row) { return standingOf(row.kind) == Standing::trouble; });
    if (const std::optional<double> progress = overall(runningRows)) {
        face.arc = Arc::progress;
        face.arcEnd = std::max(*progress, leastArc);
    } else if (face.running >= 1) {
        face.arc = Arc::turning;
        face.arcEnd = turningArc;
    }
    if (face.running >= 1) {
        face.count = QString::number(face.running);
    } else {
        face.symbol = face.trouble ? symbolName("exclamationmark") : symbolName("checkmark");
        face.symbolTone = face.trouble ? u"warning"_s : u"success"_s;
    }
    face.troubleDot = face.running >= 1 && face.trouble;
    face.tooltip = face.running > 0 ? QString::number(face.running) + u" running — tap to see each"_s
                                    : u"What came back — tap to see"_s;
    face.accessibleLabel = u"Work, "_s + runningText(face.running);
    face.headerCount = face.running > 0 ? runningText(face.running) : QString();
    return face;
}

WorkBubble::Icon WorkBubble::icon(const Row& row) {
    switch (row.kind.kind) {
    case Case::goal:
        return {symbolName("flag.fill"), 10.5, u"success"_s, {}, false};
    case Case::ended:
        return row.kind.ok ? Icon{symbolName("checkmark.circle.fill"), 12, u"success"_s, {}, false}
                           : Icon{symbolName("exclamationmark.circle.fill"), 12, u"warning"_s, {}, false};
    case Case::work:
        if (row.provider) {
            return {{}, 13, {}, row.provider->rawValue(), false};
        }
        return {{}, 0, u"success"_s, {}, true};
    case Case::waiting:
        return {symbolName("hourglass"), 11, u"muted"_s, {}, false};
    case Case::stuck:
        return {symbolName("exclamationmark.circle.fill"), 12, u"warning"_s, {}, false};
    case Case::back:
        return {symbolName("checkmark.circle.fill"), 12, u"success"_s, {}, false};
    }
    return {};
}

QString WorkBubble::tone(const Row::Kind& kind) {
    if (standingOf(kind) == Standing::trouble) {
        return u"warning"_s;
    }
    return kind.kind == Case::waiting ? u"muted"_s : u"success"_s;
}

QString WorkBubble::status(const Row& row, const QDateTime& now) {
    QStringList parts{row.stage, LiveDeck::age(row, now)};
    parts.removeAll(QString());
    return parts.join(u" · "_s);
}

QString WorkBubble::statusHelp(const Row& row) {
    QStringList parts{row.stage, row.who, row.history};
    parts.removeAll(QString());
    return parts.join(u'\n');
}

bool WorkBubble::showsStop(const Row& row) {
    return row.canStop && standingOf(row.kind) == Standing::running;
}

bool WorkBubble::showsPutAway(const Row& row) {
    const bool offered = standingOf(row.kind) != Standing::running || row.id.startsWith(u"goal-"_s);
    return offered && DeckHiddenList::canHide(row.id);
}

QString WorkBubble::emptyText() {
    return u"Nothing running."_s;
}

QString WorkBubble::title() {
    return u"Work"_s;
}

QString WorkBubble::closeHelp() {
    return u"Close"_s;
}

QString WorkBubble::putAwayHelp() {
    return u"Put it away — it won't come back"_s;
}

QString WorkBubble::stopLabel() {
    return u"Stop"_s;
}
