/*
 * Holds a scope name in the item tree and finds the nearest one by walking up the parents.
 */
#include "HelvaneUI/canvas/WidgetScope.h"

WidgetScope::WidgetScope(QQuickItem* parent) : QQuickItem(parent) {}

void WidgetScope::setWidgetScope(const QString& scope) {
    // Setting the same scope again emits nothing, so bindings are not re-evaluated.
    if (scope_ == scope) {
        return;
    }
    scope_ = scope;
    emit widgetScopeChanged();
}

QString WidgetScope::scopeOf(const QQuickItem* item) {
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (const auto* scope = qobject_cast<const WidgetScope*>(at)) {
            return scope->widgetScope();
        }
    }
    return {};
}
