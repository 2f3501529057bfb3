#pragma once

#include "HelvaneUI/activity/LiveDeck.h"
#include "HelvaneUI/activity/MindMapModel.h"
#include "HelvaneUI/shell/NowItem.h"
#include "support/ThreadTime.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

// Rows of the live deck and items of the task map as the tests build them.
namespace liveworktest {

inline LiveDeck::Row deckRow(const QString& id, LiveDeck::Row::Kind kind, const QDateTime& since) {
    LiveDeck::Row made;
    made.id = id;
    made.kind = kind;
    made.title = QStringLiteral("Task ") + id;
    made.stage = QStringLiteral("Reading the parser");
    made.who = QStringLiteral("Codex");
    made.since = since;
    return made;
}

inline NowItem mapTask(const QString& id, const std::optional<QString>& project, NowItem::State state,
                       const QDateTime& since) {
    NowItem item;
    item.id = id;
    item.who = QStringLiteral("Codex");
    item.provider = ProviderKind::codex;
    item.title = QStringLiteral("Title ") + id;
    item.state = std::move(state);
    item.project = project;
    item.since = since;
    return item;
}

// The largest map, 17 nodes and 14 edges: three lanes of four, two and
// (under the budget's cap of 2) two work nodes, with two finished tasks in
// each; every work edge flows, running or waiting in turn.
inline QList<NowItem> largestMap(const QDateTime& since) {
    QList<NowItem> items;
    for (const auto& [lane, work] : {std::pair{"Billing", 4}, std::pair{"Search", 2}, std::pair{"Docs", 4}}) {
        const QString name = QString::fromLatin1(lane);
        for (int index = 0; index < work; ++index) {
            items.append(mapTask(
                QStringLiteral("%1-%2").arg(name).arg(index), name,
                index % 2 ? NowItem::State::waitingOn(QStringLiteral("review")) : NowItem::State::working(), since));
        }
        for (int index = 0; index < 2; ++index) {
            items.append(
                mapTask(QStringLiteral("%1-done-%2").arg(name).arg(index), name, NowItem::State::done(), since));
        }
    }
    return items;
}

// The edge layer's time a frame on the GUI thread, in milliseconds of the
// thread's processor time (a busy machine that takes the core away in the
// middle of a frame does not add to it): the best of five runs of 40
// frames at 60 a second, each moving the lights and every binding that
// follows them; `between` runs after each frame, outside the time taken,
// and `afterRun` after each run.
inline double edgeFrameMilliseconds(MindMapModel& model, const std::function<void()>& between,
                                    const std::function<void()>& afterRun = {}) {
    double seconds = model.seconds();
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        qint64 spent = 0;
        for (int frame = 0; frame < 40; ++frame) {
            seconds += 1.0 / 60;
            const qint64 started = testsupport::threadTime();
            model.advanceTo(seconds);
            spent += testsupport::threadTime() - started;
            between();
        }
        best = std::min(best, double(spent) / 40 / 1e6);
        if (afterRun) {
            afterRun();
        }
    }
    return best;
}

}  // namespace liveworktest
