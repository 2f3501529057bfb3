#pragma once

#include "HelvaneKit/contracts/WidgetKind.h"
#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>

#include <optional>
#include <vector>

// One node of a widget tree: its kind, id, optional title and text, optional
// references to a data payload and an action, and optional children in
// display order. The kind stays text, so a tree holding a kind that the
// platform cannot draw still decodes whole; knownKind() recognises it.
//
// How deep a tree decodes is the wire reader's nesting limit: 256 JSON
// levels by default, and each node takes two (its object and its children
// list), so about 127 node levels. Decoding, encoding, comparing, hashing and
// destroying a tree walk it with an explicit stack, never by recursion, so a
// tree of any depth is safe to hold and release. Copying does recurse, one
// level per node level: the trees copied are those the reader or the safety
// check has already bounded.
struct WidgetNode {
    WidgetNode() = default;
    WidgetNode(QString kind, QString id, std::optional<QString> title = std::nullopt,
               std::optional<QString> text = std::nullopt, std::optional<QString> dataRef = std::nullopt,
               std::optional<QString> actionRef = std::nullopt,
               std::optional<std::vector<WidgetNode>> children = std::nullopt);
    WidgetNode(const WidgetNode&) = default;
    WidgetNode(WidgetNode&&) noexcept = default;
    WidgetNode& operator=(const WidgetNode&) = default;
    WidgetNode& operator=(WidgetNode&&) noexcept = default;
    ~WidgetNode();

    // A kind's wire name, exactly as received.
    QString kind;
    QString id;
    std::optional<QString> title;
    std::optional<QString> text;
    std::optional<QString> dataRef;
    std::optional<QString> actionRef;
    // None and an empty list are different values.
    std::optional<std::vector<WidgetNode>> children;

    // The kind whose wire name equals the text exactly; none otherwise.
    std::optional<WidgetKind> knownKind() const;

    // Fails whole at the first bad key of any node, depth first; the message
    // names the node's place in the tree.
    static platform::Result<WidgetNode> fromWire(const WireValue& wire);
    WireValue toWire() const;

    // Whole subtrees are compared, children in order.
    bool operator==(const WidgetNode& other) const;

private:
    bool hasNestedChildren() const;
    void moveNestedChildrenTo(std::vector<WidgetNode>& pending);
};

size_t qHash(const WidgetNode& node, size_t seed = 0);
