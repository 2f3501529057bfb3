/*
 * Keeps the put-away ids as text under one defaults key. The static functions parse and rewrite
 * that text, sharing `countingId` as the test of a line, while `hiddenAt` and `hide` apply them to
 * the stored value. Lines that ran out stay stored until the next `hide` rewrites the list.
 */
#include "HelvaneUI/activity/DeckHiddenList.h"

#include "Platform/defaults/Defaults.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

double secondsOf(const QDateTime& moment) {
    return double(moment.toMSecsSinceEpoch()) / 1000;
}

// The id a stored line hides at `now`, or none when the line does not count.
std::optional<QString> countingId(QStringView line, double now) {
    // Empty pieces are skipped before counting, so "a||5" still has two, while "a|" has one and is
    // ignored.
    const QList<QStringView> pieces = line.split(u'|', Qt::SkipEmptyParts);
    if (pieces.size() != 2) {
        return std::nullopt;
    }
    bool parsed = false;
    const double at = pieces[1].toDouble(&parsed);
    // An entry written at 1000 counts until just before 173800. The negated test also turns away a
    // time that is not a number.
    if (!parsed || !(now - at < DeckHiddenList::keptSeconds)) {
        return std::nullopt;
    }
    return pieces[0].toString();
}

}  // namespace

DeckHiddenList::DeckHiddenList(platform::Defaults& defaults, QObject* parent) : QObject(parent), defaults_(defaults) {
    connect(&defaults_, &platform::Defaults::changed, this, [this](const QString& changedKey) {
        if (changedKey == QLatin1String(key)) {
            emit changed();
        }
    });
}

QSet<QString> DeckHiddenList::hidden(const QString& text, const QDateTime& now) {
    QSet<QString> ids;
    const double seconds = secondsOf(now);
    for (const QStringView line : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
        if (const std::optional<QString> id = countingId(line, seconds)) {
            ids.insert(*id);
        }
    }
    return ids;
}

QString DeckHiddenList::hiding(const QString& id, const QString& text, const QDateTime& now) {
    const double seconds = secondsOf(now);
    QStringList kept;
    for (const QStringView line : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
        const std::optional<QString> counted = countingId(line, seconds);
        if (counted && *counted != id) {
            kept.append(line.toString());
        }
    }
    // The id's earlier line was left out above, so hiding it again restarts its 48 hours.
    kept.append(id + u'|' + QString::number(now.toSecsSinceEpoch()));
    return kept.join(u'\n');
}

bool DeckHiddenList::canHide(const QString& id) {
    // An empty id would be written as "|1000", which splits into one piece and never counts.
    return !id.isEmpty() && !id.contains(u'|') && !id.contains(u'\n');
}

// An entry running out changes nothing stored and so brings no `changed`; callers have to ask
// again with a later `now`.
QSet<QString> DeckHiddenList::hiddenAt(const QDateTime& now) const {
    return hidden(defaults_.string(QLatin1String(key)), now);
}

void DeckHiddenList::hide(const QString& id, const QDateTime& now) {
    defaults_.set(QLatin1String(key), hiding(id, defaults_.string(QLatin1String(key)), now));
}
