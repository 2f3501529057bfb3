#pragma once

#include "HelvaneUI/foundation/Connections.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QQuickItem>

#include <functional>

// What an item reads of the nearest enclosing scope item of a kind (a
// value a host puts around a part of the scene for the views inside):
// `nearest` finds it, and `follow` watches the chain of parents from the
// item up to it, calling `changed` whenever an item of the chain gets
// another parent or the scope itself says its value changed. Each call of
// `follow` replaces the watch of the last one.
class ScopeChain {
public:
    ScopeChain() = default;
    ~ScopeChain() { forget(); }
    ScopeChain(const ScopeChain&) = delete;
    ScopeChain& operator=(const ScopeChain&) = delete;

    // The nearest scope strictly above the item, or none.
    template <typename Scope>
    static const Scope* nearest(const QQuickItem* item) {
        for (const QQuickItem* above = item ? item->parentItem() : nullptr; above; above = above->parentItem()) {
            if (const auto* scope = qobject_cast<const Scope*>(above)) {
                return scope;
            }
        }
        return nullptr;
    }

    template <typename Scope, typename Signal>
    void follow(QObject* reader, QQuickItem* item, Signal scopeChanged, const std::function<void()>& changed) {
        forget();
        for (QQuickItem* above = item; above; above = above->parentItem()) {
            watched_.append(QObject::connect(above, &QQuickItem::parentChanged, reader, changed));
            if (auto* scope = qobject_cast<Scope*>(above); scope && above != item) {
                watched_.append(QObject::connect(scope, scopeChanged, reader, changed));
                break;
            }
        }
    }

private:
    void forget() { letGo(watched_); }

    QList<QMetaObject::Connection> watched_;
};
