/*
 * Finds the hooks record for a view by walking up its parent items, and keeps a follower up to
 * date through `hooksChanged`.
 */
#include "HelvaneUI/conversation/ConversationHooksScope.h"

ConversationHooksScope::ConversationHooksScope(QQuickItem* parent) : QQuickItem(parent) {}

void ConversationHooksScope::setHooks(ConversationHooks hooks) {
    hooks_ = std::move(hooks);
    emit hooksChanged();
}

ConversationHooksScope* ConversationHooksScope::nearest(QQuickItem* item) {
    for (QQuickItem* at = item; at; at = at->parentItem()) {
        if (auto* scope = qobject_cast<ConversationHooksScope*>(at)) {
            return scope;
        }
    }
    return nullptr;
}

const ConversationHooks& ConversationHooksScope::hooksFor(QQuickItem* item) {
    // Static because a reference to it is returned, which must outlive this call.
    static const ConversationHooks none;
    const ConversationHooksScope* scope = nearest(item);
    return scope ? scope->hooks() : none;
}

ConversationHooksScope* ConversationHooksScope::follow(QQuickItem* item, QObject* receiver,
                                                       const std::function<void(const ConversationHooks&)>& apply) {
    ConversationHooksScope* scope = nearest(item);
    if (scope) {
        // With `receiver` as context, Qt drops the connection when either it or the scope is
        // destroyed, so the captured scope pointer is not used after its end.
        connect(scope, &ConversationHooksScope::hooksChanged, receiver, [scope, apply] { apply(scope->hooks()); });
    }
    apply(hooksFor(item));
    return scope;
}
