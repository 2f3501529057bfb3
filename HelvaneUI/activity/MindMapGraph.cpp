#include "HelvaneUI/activity/MindMapGraph.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using StateCase = NowItem::State::Case;
using MapFlow = MindMapGraph::Flow;

const QString generalLane = u"General"_s;

QString laneOf(const NowItem& item) {
    return item.project.value_or(generalLane);
}

MapFlow flowOf(const NowItem& item) {
    switch (item.state.kind) {
    case StateCase::working:
        return MapFlow::active;
    case StateCase::waitingForYou:
    case StateCase::waitingOn:
    case StateCase::silent:
        return MapFlow::waiting;
    case StateCase::stopped:
    case StateCase::done:
        return MapFlow::none;
    }
    return MapFlow::none;
}

QString stateWord(StateCase state) {
    switch (state) {
    case StateCase::waitingForYou:
        return u"needs you"_s;
    case StateCase::waitingOn:
        return u"waiting"_s;
    case StateCase::stopped:
        return u"stopped"_s;
    case StateCase::working:
        return u"working"_s;
    case StateCase::silent:
        return u"no sign of life"_s;
    case StateCase::done:
        return u"done"_s;
    }
    return {};
}

const ShellProject* projectNamed(const QList<ShellProject>& projects, const QString& name) {
    const auto found = std::find_if(projects.begin(), projects.end(),
                                    [&](const ShellProject& project) { return project.name == name; });
    return found == projects.end() ? nullptr : &*found;
}

}  // namespace

MindMapGraph::Graph MindMapGraph::graph(const QList<ShellProject>& projects, const QList<NowItem>& now) {
    QList<NowItem> live;
    QList<NowItem> finished;
    for (const NowItem& item : now) {
        (item.state.kind == StateCase::done ? finished : live).append(item);
    }
    std::stable_sort(live.begin(), live.end(), [](const NowItem& a, const NowItem& b) { return a.rank() < b.rank(); });

    QStringList lanes;
    for (const NowItem& item : live) {
        if (!lanes.contains(laneOf(item))) {
            lanes.append(laneOf(item));
        }
    }
    for (const ShellProject& project : projects) {
        if (project.activeCount() > 0 && !lanes.contains(project.name)) {
            lanes.append(project.name);
        }
    }

    Graph result;
    int budget = workBudget;
    for (const QString& lane : lanes.mid(0, lanesAtMost)) {
        if (budget <= 0) {
            continue;
        }
        const ShellProject* project = projectNamed(projects, lane);
        QList<NowItem> laneItems;
        for (const NowItem& item : live) {
            if (laneOf(item) == lane) {
                laneItems.append(item);
            }
        }
        QList<ShellWorker> workers;
        if (project) {
            for (const ShellWorker& worker : project->workers) {
                const bool reported = std::any_of(laneItems.begin(), laneItems.end(),
                                                  [&](const NowItem& item) { return item.title == worker.title; });
                if (worker.active && !reported) {
                    workers.append(worker);
                }
            }
        }

        Node laneNode;
        laneNode.id = u"p-"_s + (project ? project->id : lane);
        laneNode.title = lane;
        const qsizetype count = laneItems.size() + workers.size();
        laneNode.subtitle = QString::number(count) + (count == 1 ? u" task"_s : u" tasks"_s);
        laneNode.lane = 0;
        laneNode.active = !workers.isEmpty() ||
                          std::any_of(laneItems.begin(), laneItems.end(),
                                      [](const NowItem& item) { return item.state.kind == StateCase::working; });
        result.nodes.append(laneNode);
        auto link = [&](const Node& node, bool dashed) {
            result.nodes.append(node);
            result.edges.append({laneNode.id, node.id, dashed, node.flow});
        };

        const int cap = std::min(budget, workInALaneAtMost);
        const int tasks = int(std::min<qsizetype>(cap, laneItems.size()));
        for (int index = 0; index < tasks; ++index) {
            const NowItem& item = laneItems[index];
            Node node;
            node.id = u"i-"_s + item.id;
            node.title = item.title;
            node.subtitle = subtitle(item);
            node.lane = 1;
            node.provider = item.provider;
            node.active = item.state.kind == StateCase::working;
            node.flow = flowOf(item);
            node.item = item;
            link(node, false);
        }
        const int extra = int(std::min<qsizetype>(std::max(cap - tasks, 0), workers.size()));
        for (int index = 0; index < extra; ++index) {
            const ShellWorker& worker = workers[index];
            Node node;
            node.id = worker.id;
            node.title = worker.title;
            node.subtitle = worker.owner + u" · "_s + worker.phase;
            node.lane = 1;
            node.provider = worker.provider;
            node.active = true;
            node.flow = MapFlow::active;
            link(node, false);
        }
        int shownFinished = 0;
        for (const NowItem& item : finished) {
            if (shownFinished == finishedInALaneAtMost) {
                break;
            }
            if (laneOf(item) != lane) {
                continue;
            }
            Node node;
            node.id = u"r-"_s + item.id;
            node.title = item.title;
            node.subtitle = u"Finished · "_s + item.who;
            node.lane = 2;
            node.provider = item.provider;
            link(node, true);
            ++shownFinished;
        }
        budget -= tasks + extra;
    }
    return result;
}

QString MindMapGraph::subtitle(const NowItem& item) {
    QStringList parts;
    for (const QString& part : {item.stepsLine().value_or(QString()), item.who, stateWord(item.state.kind)}) {
        if (!part.isEmpty()) {
            parts.append(part);
        }
    }
    return parts.join(u" · "_s);
}

QHash<QString, QPointF> MindMapGraph::layout(const QList<Node>& nodes, QSizeF size) {
    QHash<QString, QPointF> points;
    for (int column = 0; column < 3; ++column) {
        QList<const Node*> inColumn;
        for (const Node& node : nodes) {
            if (node.lane == column) {
                inColumn.append(&node);
            }
        }
        const double x = (size.width() - 2 * columnInset) * column * 0.5 + columnInset;
        for (int index = 0; index < inColumn.size(); ++index) {
            points.insert(inColumn[index]->id, {x, size.height() / double(inColumn.size() + 1) * (index + 1)});
        }
    }
    return points;
}
