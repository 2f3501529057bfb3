/*
 * Passes the message bubbles' control actions on to a stored record of host hooks, which following
 * a scope or a direct set replaces whole. Each action tests its hook before the call, since
 * calling an empty std::function would throw.
 */
#include "HelvaneUI/results/BubbleActions.h"

#include "HelvaneUI/conversation/ConversationHooksScope.h"
#include "HelvaneUI/results/TerminalOffer.h"

BubbleActions::BubbleActions(QObject* parent) : QObject(parent) {}

void BubbleActions::followHooksOf(QQuickItem* item) {
    // Following again first cuts the connections from the earlier scope, so that scope can no
    // longer replace the hooks. The QPointer is null once a scope is destroyed, which skips this
    // step.
    if (scope_) {
        disconnect(scope_, nullptr, this, nullptr);
    }
    scope_ = ConversationHooksScope::follow(item, this, [this](const ConversationHooks& hooks) { setHooks(hooks); });
}

void BubbleActions::setHooks(ConversationHooks hooks) {
    hooks_ = std::move(hooks);
    emit hooksChanged();
}

void BubbleActions::editQueued(const QString& clientRequestId) const {
    if (hooks_.editQueued) {
        hooks_.editQueued(clientRequestId);
    }
}

void BubbleActions::openTerminal(const QString& adapter, const QString& session) const {
    if (hooks_.openTerminal && terminaloffer::allows(adapter, session)) {
        hooks_.openTerminal(adapter, session);
    }
}

void BubbleActions::quickLook(const QString& path) const {
    if (hooks_.quickLook) {
        hooks_.quickLook(path);
    }
}
