/*
 * Converts widget trees from and to wire values, and compares, hashes and destroys them. One key
 * table drives the plain fields in all of these except destruction, so a new text field needs a
 * member and a table row. The children are handled separately in each walk, because they lead to
 * further nodes. The walks keep pointers into the tree or the wire value, so neither may be
 * changed while one runs.
 */
#include "HelvaneKit/contracts/WidgetNode.h"

#include "HelvaneKit/contracts/WireKeyTable.h"

#include <QHashFunctions>

namespace {

const WireKeyTable<WidgetNode>& widgetNodeKeys() {
    using Key = WireKeyTable<WidgetNode>::Key;
    // Built on first use and then shared. The mark on children is how fromWire() knows to descend
    // there instead of calling read().
    static const WireKeyTable<WidgetNode> table(QStringLiteral("widget node"),
                                                {
                                                    {u"kind", &WidgetNode::kind},
                                                    {u"id", &WidgetNode::id},
                                                    {u"title", &WidgetNode::title},
                                                    {u"text", &WidgetNode::text},
                                                    Key::walkedByRecord(u"children"),
                                                    {u"data_ref", &WidgetNode::dataRef},
                                                    {u"action_ref", &WidgetNode::actionRef},
                                                });
    return table;
}

// Must be spelled like the children row of the table above; fromWire() reads and toWire() writes
// the list under this key.
const QString childrenKey = QStringLiteral("children");

// One node being decoded: its reader, its place in its parent's children
// and where it stands in the key table and in its own children.
struct DecodeFrame {
    DecodeFrame(const WireValue& source, WidgetNode* node, size_t index)
        : fields(source, QStringLiteral("widget node")), node(node), index(index) {}

    WireFields fields;
    // Points into the tree being built; the frame does not own it.
    WidgetNode* node;
    size_t index;
    // Kept in the frame so that a node resumes at the same key after a child has been decoded.
    size_t key = 0;
    // The children key is visited again after each child; this flag keeps the list from being
    // looked up and allocated anew.
    bool childrenRead = false;
    const WireValue* childList = nullptr;
    size_t child = 0;
};

// The failure of the innermost node, told with the node's place in the tree
// ("widget node at root.children[2].children[0]: ..."). The place is spelled
// out only here, so decoding a deep tree builds no text per node.
platform::Failure failureAt(const std::vector<DecodeFrame>& stack) {
    QString path = QStringLiteral("root");
    // Starts at 1 because the root has no place in a parent; frames with indexes 0, 2, 0 give
    // root.children[2].children[0].
    for (size_t i = 1; i < stack.size(); ++i) {
        path += QStringLiteral(".children[%1]").arg(stack[i].index);
    }
    const QString message = stack.back().fields.failure().message;
    const QString record = QStringLiteral("widget node");
    // Drops the first 11 characters of the message, the length of "widget node", so that the
    // record name is not said twice.
    return platform::fail(QStringLiteral("%1 at %2%3").arg(record, path, message.mid(record.size())));
}

}  // namespace

WidgetNode::WidgetNode(QString kind, QString id, std::optional<QString> title, std::optional<QString> text,
                       std::optional<QString> dataRef, std::optional<QString> actionRef,
                       std::optional<std::vector<WidgetNode>> children)
    : kind(std::move(kind)),
      id(std::move(id)),
      title(std::move(title)),
      text(std::move(text)),
      dataRef(std::move(dataRef)),
      actionRef(std::move(actionRef)),
      children(std::move(children)) {}

// Without this, each level of the tree would add a nested destructor call. For a chain root, A, B,
// C, the root moves A to the stack, A then gives up B and is destroyed, and B is destroyed with
// its leaf C in place.
WidgetNode::~WidgetNode() {
    if (!hasNestedChildren()) {
        return;
    }
    // Children that hold children of their own move to an explicit stack;
    // leaves are released in place, one level down.
    std::vector<WidgetNode> pending;
    moveNestedChildrenTo(pending);
    while (!pending.empty()) {
        // Moved out first, since pop_back() destroys the element. By the end of the turn it holds
        // only leaves and emptied nodes, so its own destructor returns at once.
        WidgetNode last = std::move(pending.back());
        pending.pop_back();
        last.moveNestedChildrenTo(pending);
    }
}

bool WidgetNode::hasNestedChildren() const {
    if (!children) {
        return false;
    }
    for (const WidgetNode& child : *children) {
        if (child.children && !child.children->empty()) {
            return true;
        }
    }
    return false;
}

void WidgetNode::moveNestedChildrenTo(std::vector<WidgetNode>& pending) {
    if (!children) {
        return;
    }
    for (WidgetNode& child : *children) {
        if (child.children && !child.children->empty()) {
            // The child stays in the list with an empty vector, so hasNestedChildren() no longer
            // counts it. The noexcept move constructor matters here: it lets the stack grow by
            // moving nodes instead of copying whole subtrees.
            pending.push_back(std::move(child));
        }
    }
}

std::optional<WidgetKind> WidgetNode::knownKind() const {
    return WireEnum<WidgetKind>::fromRawValue(kind);
}

// The outer loop always works on the top frame: it reads keys until it meets an undecoded child,
// pushes a frame for that child and comes back to the parent once the child is done.
platform::Result<WidgetNode> WidgetNode::fromWire(const WireValue& wire) {
    const auto& keys = widgetNodeKeys().keys();
    WidgetNode root;
    std::vector<DecodeFrame> stack;
    stack.emplace_back(wire, &root, 0);
    while (!stack.empty()) {
        DecodeFrame& frame = stack.back();
        bool descended = false;
        while (frame.key < keys.size()) {
            const auto& key = keys[frame.key];
            if (!key.isWalkedByRecord()) {
                key.read(frame.fields, *frame.node);
                ++frame.key;
                continue;
            }
            if (!frame.childrenRead) {
                frame.childrenRead = true;
                frame.childList = frame.fields.optionalValue(childrenKey);
                if (frame.childList != nullptr && frame.childList->kind() != WireValue::Kind::array) {
                    frame.fields.refuse(childrenKey, QStringLiteral("is not a list"));
                    frame.childList = nullptr;
                }
                if (frame.childList != nullptr) {
                    // Made at full size at once, because frames hold pointers to these elements
                    // and later growth would invalidate them. An empty list still sets children,
                    // while a null childList leaves it unset.
                    frame.node->children.emplace(frame.childList->items().size());
                }
            }
            // With two children this key is visited three times: two visits descend, and the third
            // falls through to the next key.
            if (frame.childList != nullptr && frame.child < frame.childList->items().size()) {
                const size_t index = frame.child++;
                const WireValue& source = frame.childList->items()[index];
                WidgetNode* child = &(*frame.node->children)[index];
                // The frame reference is not used again once the stack grows.
                stack.emplace_back(source, child, index);
                descended = true;
                break;
            }
            ++frame.key;
        }
        if (descended) {
            continue;
        }
        // Looked at only after all keys are done, and before the frame is popped, because
        // failureAt() builds the path from the frames still on the stack.
        if (!frame.fields.ok()) {
            return failureAt(stack);
        }
        stack.pop_back();
    }
    return root;
}

// Works in post-order: a node is encoded once all its children are, and its object is then
// appended to the parent's list, which keeps the children in display order.
WireValue WidgetNode::toWire() const {
    struct Frame {
        const WidgetNode* node;
        size_t child = 0;
        std::vector<WireValue> written;
    };
    std::vector<Frame> stack;
    stack.push_back({this, 0, {}});
    while (true) {
        Frame& frame = stack.back();
        if (frame.node->children && frame.child < frame.node->children->size()) {
            const WidgetNode* child = &(*frame.node->children)[frame.child++];
            stack.push_back({child, 0, {}});
            continue;
        }
        WireValue object = widgetNodeKeys().encode(*frame.node);
        // Set but empty children write an empty list and unset children write no key, so the
        // difference survives a round trip.
        if (frame.node->children) {
            object.insert(childrenKey, WireValue::array(std::move(frame.written)));
        }
        stack.pop_back();
        if (stack.empty()) {
            return object;
        }
        stack.back().written.push_back(std::move(object));
    }
}

bool WidgetNode::operator==(const WidgetNode& other) const {
    std::vector<std::pair<const WidgetNode*, const WidgetNode*>> pending{{this, &other}};
    while (!pending.empty()) {
        const auto [a, b] = pending.back();
        pending.pop_back();
        if (!widgetNodeKeys().equal(*a, *b) || a->children.has_value() != b->children.has_value()) {
            return false;
        }
        if (!a->children) {
            continue;
        }
        // Must precede the loop, which indexes both lists by the size of the first.
        if (a->children->size() != b->children->size()) {
            return false;
        }
        for (size_t i = 0; i < a->children->size(); ++i) {
            pending.emplace_back(&(*a->children)[i], &(*b->children)[i]);
        }
    }
    return true;
}

size_t qHash(const WidgetNode& node, size_t seed) {
    std::vector<const WidgetNode*> pending{&node};
    while (!pending.empty()) {
        const WidgetNode* next = pending.back();
        pending.pop_back();
        seed = widgetNodeKeys().hash(*next, seed);
        // Presence and count are mixed in so that unset and empty children, or the same nodes
        // nested differently, feed different input to the hash.
        seed = qHash(next->children.has_value(), seed);
        if (next->children) {
            seed = qHash(next->children->size(), seed);
            // Reversed onto the stack, so the walk stays in pre-order.
            for (auto child = next->children->rbegin(); child != next->children->rend(); ++child) {
                pending.push_back(&*child);
            }
        }
    }
    return seed;
}
