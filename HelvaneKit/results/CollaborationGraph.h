#pragma once

#include "HelvaneKit/contracts/TaskState.h"
#include "HelvaneKit/following/ProviderKind.h"
#include "HelvaneKit/results/FieldwiseValue.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

// Who works with whom on a piece of work. Construction keeps at most
// maxNodes participants, the first ones given; edges are kept as given, also
// those that name a dropped participant. Assigning nodes afterwards keeps
// any number.
struct CollaborationGraph : FieldwiseValue<CollaborationGraph> {
    static constexpr qsizetype maxNodes = 8;

    struct Node : FieldwiseValue<Node> {
        Node() = default;
        Node(QString id, QString label, QString sublabel, std::optional<ProviderKind> provider,
             std::optional<TaskState> state)
            : id(std::move(id)),
              label(std::move(label)),
              sublabel(std::move(sublabel)),
              provider(provider),
              state(state) {}

        QString id;
        QString label;
        QString sublabel;
        // The AI provider behind the participant, when it is an AI.
        std::optional<ProviderKind> provider;
        std::optional<TaskState> state;

        auto fields() const { return std::tie(id, label, sublabel, provider, state); }
    };

    struct Edge : FieldwiseValue<Edge> {
        Edge() = default;
        Edge(QString from, QString to) : from(std::move(from)), to(std::move(to)) {}

        QString from;
        QString to;

        auto fields() const { return std::tie(from, to); }
    };

    CollaborationGraph() = default;
    CollaborationGraph(QList<Node> nodes, QList<Edge> edges)
        : nodes(nodes.first(std::min(nodes.size(), maxNodes))), edges(std::move(edges)) {}

    QList<Node> nodes;
    QList<Edge> edges;

    auto fields() const { return std::tie(nodes, edges); }
};
