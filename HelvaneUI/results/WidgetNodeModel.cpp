/*
 * Builds one model per drawn node and keeps what each shows in step with the resolver. resolve()
 * fetches the payload, lets widgetnode::rule choose the view and reports whether anything changed;
 * refresh() repeats that down the tree.
 */
#include "WidgetNodeModel.h"

WidgetNodeModel::WidgetNodeModel(const WidgetNode& node, std::shared_ptr<const ResultDataResolver> resolver,
                                 QObject* parent)
    : QObject(parent),
      node_(node.kind, node.id, node.title, node.text, node.dataRef, node.actionRef),
      resolver_(std::move(resolver)) {
    // Must run before the test below, since it sets shows_. The rule picks stack and row by kind
    // alone, so a later refresh cannot change whether children are needed.
    resolve();
    // Only stacks and rows draw their children; the others' are never built.
    if ((shows_ == widgetnode::Shows::stack || shows_ == widgetnode::Shows::row) && node.children) {
        for (const WidgetNode& child : *node.children) {
            children_ << new WidgetNodeModel(child, resolver_, this);
        }
    }
}

bool WidgetNodeModel::resolve() {
    std::optional<ResultData> answer;
    if (node_.dataRef) {
        answer = resolver_->data(*node_.dataRef);
    }
    const widgetnode::Shows shows =
        widgetnode::rule(node_.kind, answer ? std::optional(answer->kind()) : std::nullopt, node_.dataRef.has_value());
    const ResultPayloadValue payload = answer ? ResultPayloadValue(*answer) : ResultPayloadValue();
    // Both parts count: a metric with a new number keeps its view but must still signal its
    // payload.
    if (shows == shows_ && payload.data() == payload_.data()) {
        return false;
    }
    shows_ = shows;
    payload_ = payload;
    return true;
}

QString WidgetNodeModel::note() const {
    return widgetnode::note(shows_, widgetnode::label(node_));
}

void WidgetNodeModel::refresh() {
    if (resolve()) {
        emit changed();
    }
    // Children are asked even when this node did not change, as each has its own reference. The
    // cast holds because the constructor adds nothing but WidgetNodeModel objects.
    for (QObject* child : std::as_const(children_)) {
        static_cast<WidgetNodeModel*>(child)->refresh();
    }
}
