#pragma once

#include "HelvaneUI/shell/NowItem.h"
#include "HelvaneUI/shell/ShellProject.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>

// The task map's graph, read left to right: one node per lane (a project,
// or "General" for work of no project), the lane's tasks and active
// workers beside it, and up to two of its finished tasks last, with an
// edge from each lane node to each of its other nodes. At most 3 lanes, 8
// work nodes in all, 4 in a lane and 2 finished in a lane. Pure values and
// functions of the shell's projects and live items; any thread.
class MindMapGraph {
public:
    MindMapGraph() = delete;

    // What moves along an edge and how a node's work is marked.
    enum class Flow {
        none,
        active,
        waiting
    };

    struct Node {
        // "p-<project id or lane name>", "i-<item id>", the worker's id,
        // or "r-<item id>".
        QString id;
        QString title;
        QString subtitle;
        // The column: 0 lane, 1 task or worker, 2 finished.
        int lane = 0;
        std::optional<ProviderKind> provider;
        bool active = false;
        Flow flow = Flow::none;
        // The item behind a task node.
        std::optional<NowItem> item;
        bool operator==(const Node&) const = default;
    };

    struct Edge {
        QString from;
        QString to;
        bool dashed = false;
        Flow flow = Flow::none;
        // "from>to".
        QString id() const { return from + u'>' + to; }
        bool operator==(const Edge&) const = default;
    };

    struct Graph {
        QList<Node> nodes;
        QList<Edge> edges;
        bool operator==(const Graph&) const = default;
    };

    static constexpr int lanesAtMost = 3;
    static constexpr int workBudget = 8;
    static constexpr int workInALaneAtMost = 4;
    static constexpr int finishedInALaneAtMost = 2;
    static constexpr double columnInset = 80;

    static Graph graph(const QList<ShellProject>& projects, const QList<NowItem>& now);
    // A task node's second line: its steps, who and its state in a word.
    static QString subtitle(const NowItem& item);
    // The centre of every node of column 0, 1 or 2 in a rectangle of that
    // size: the columns at 80, the middle and 80 from the right, each
    // spreading its nodes evenly over the height.
    static QHash<QString, QPointF> layout(const QList<Node>& nodes, QSizeF size);
};
