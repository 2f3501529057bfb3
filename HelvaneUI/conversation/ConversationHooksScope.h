#pragma once

#include "HelvaneUI/conversation/ConversationHooks.h"

#include <QQuickItem>

#include <QtQml/qqmlregistration.h>
#include <functional>

// Carries the host's conversation hooks to the views under it. A view finds
// the nearest scope up its chain of parents, so an inner scope overrides an
// outer one; a view under none gets the empty record, and shows none of the
// host's controls. Setting a record anew tells the views at once, so a
// control appears or goes on the next frame.
class ConversationHooksScope : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ConversationHooksScope(QQuickItem* parent = nullptr);

    const ConversationHooks& hooks() const { return hooks_; }
    void setHooks(ConversationHooks hooks);

    // The nearest scope above the item (itself included), or none.
    static ConversationHooksScope* nearest(QQuickItem* item);
    // The record that applies to the item: the nearest scope's, else the
    // empty one.
    static const ConversationHooks& hooksFor(QQuickItem* item);
    // Hands `apply` the record that applies to the item now, and each
    // record its nearest scope is given later while `receiver` lives; gives
    // that scope, or none. A receiver that follows another item first
    // disconnects from the scope it had.
    static ConversationHooksScope* follow(QQuickItem* item, QObject* receiver,
                                          const std::function<void(const ConversationHooks&)>& apply);

signals:
    void hooksChanged();

private:
    ConversationHooks hooks_;
};
