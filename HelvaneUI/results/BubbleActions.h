#pragma once

#include "HelvaneUI/conversation/ConversationHooks.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ConversationHooksScope;

// What the message bubbles' controls do, through the host's conversation
// hooks: "Edit" takes a waiting turn back, "Open in Terminal" opens the
// answering agent's session (only for a known provider and a plain session
// id, whatever the view asks), and a file of a reply is previewed. A hook
// the host left empty makes its control do nothing.
class BubbleActions : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BubbleActions(QObject* parent = nullptr);

    // Takes the hooks of the nearest scope above the view's item, and each
    // record that scope is given later.
    Q_INVOKABLE void followHooksOf(QQuickItem* item);
    void setHooks(ConversationHooks hooks);
    const ConversationHooks& hooks() const { return hooks_; }

    Q_INVOKABLE void editQueued(const QString& clientRequestId) const;
    Q_INVOKABLE void openTerminal(const QString& adapter, const QString& session) const;
    Q_INVOKABLE void quickLook(const QString& path) const;

signals:
    void hooksChanged();

private:
    ConversationHooks hooks_;
    QPointer<ConversationHooksScope> scope_;
};
