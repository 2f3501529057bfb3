/*
 * Holds the rows of a thread tree and reveals them by raising the shown count one step at a time.
 * Nothing is revealed before start; after it, a change in the row ids restarts the reveal. Each
 * timed step schedules the next until the target is reached. The depths are rebuilt with the rows
 * and feed the connector lines.
 */
#include "HelvaneUI/foundation/ThreadTreeReveal.h"

#include "HelvaneUI/foundation/SvgPathText.h"
#include "HelvaneUI/foundation/ThreadTreeGeometry.h"

#include <QSet>
#include <QVariantMap>

#include <algorithm>

ThreadTreeReveal::ThreadTreeReveal(QObject* parent) : QObject(parent) {}

QVariantList ThreadTreeReveal::withoutRepeatedIds(const QVariantList& rows) {
    QVariantList unique;
    QSet<QString> seen;
    for (const QVariant& row : rows) {
        // Rows without an id all read as the same text, so only the first of them stays.
        const QString id = row.toMap().value(QStringLiteral("id")).toString();
        if (seen.contains(id)) {
            continue;
        }
        seen.insert(id);
        unique << row;
    }
    return unique;
}

void ThreadTreeReveal::setRows(const QVariantList& rows) {
    const QVariantList unique = withoutRepeatedIds(rows);
    // Compared after repeats are dropped, so a list that differs only in repeats signals nothing.
    if (unique == rows_) {
        return;
    }
    // Taken before the rows are replaced. New content under the same ids in the same order updates
    // the rows without touching the reveal.
    const QStringList before = ids();
    rows_ = unique;
    depths_.clear();
    for (const QVariant& row : rows_) {
        depths_ << row.toMap().value(QStringLiteral("depth")).toInt();
    }
    emit rowsChanged();
    if (started_ && ids() != before) {
        restart();
    }
}

void ThreadTreeReveal::setStaticRender(bool staticRender) {
    if (staticRender_ == staticRender) {
        return;
    }
    staticRender_ = staticRender;
    emit staticRenderChanged();
}

Motion ThreadTreeReveal::rowMotion() {
    return Motion::spring(0.36, 0.82);
}

void ThreadTreeReveal::start() {
    started_ = true;
    restart();
}

QString ThreadTreeReveal::linesPath(int index, double avatar, double indent, double height) const {
    if (index < 0 || index >= depths_.size()) {
        return {};
    }
    const ThreadTreeGeometry geometry = ThreadTreeGeometry::of(depths_, index);
    return svgPathText(ThreadTreeGeometry::lines(depths_[index], geometry, avatar, indent, height));
}

void ThreadTreeReveal::restart() {
    // A reveal cut short by new ids shows the rest of its rows at once.
    if (pending_.isPending()) {
        pending_.cancel();
        // With 2 of 5 rows shown and 7 new ones set, the count jumps to 5, and the last two then
        // come in step by step.
        setShown(std::max(shown_, revealTarget_));
    }
    if (staticRender_) {
        return;
    }
    revealTarget_ = int(rows_.size());
    // Keeps the count within a shorter list; rows already shown do not enter again.
    setShown(std::min(shown_, revealTarget_));
    revealNext();
}

void ThreadTreeReveal::revealNext() {
    if (shown_ >= revealTarget_) {
        return;
    }
    // The first row waits a step too, so five rows take 275 ms.
    pending_ = platform::Clock::shared().after(step, this, [this] {
        setShown(shown_ + 1);
        revealNext();
    });
}

void ThreadTreeReveal::setShown(int shown) {
    if (shown_ == shown) {
        return;
    }
    shown_ = shown;
    emit shownChanged();
}

QStringList ThreadTreeReveal::ids() const {
    QStringList list;
    for (const QVariant& row : rows_) {
        list << row.toMap().value(QStringLiteral("id")).toString();
    }
    return list;
}
