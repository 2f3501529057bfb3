#pragma once

#include "HelvaneKit/conversation/ConversationMessage.h"
#include "HelvaneKit/conversation/Surface.h"
#include "HelvaneUI/conversation/ConversationHooks.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class ConversationHooksScope;
class PresentationStore;
class QQuickItem;

// The message field every conversation surface uses, over the conversation
// store: the field shows the draft (and the live transcript while dictation
// listens), edits write the draft, and `send()` is the one way a message
// leaves: finishing a dictation through the host, a typed repository-status
// request or a slash command handed to the host, or the draft submitted as
// a user turn (`submitted`). It says why sending is held back, and which of
// the host's controls exist.
class ComposerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fieldText READ fieldText NOTIFY lookChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY lookChanged)
    Q_PROPERTY(bool blocked READ blocked NOTIFY lookChanged)
    Q_PROPERTY(QString blockedText READ blockedText NOTIFY lookChanged)
    Q_PROPERTY(QString sendHereTitle READ sendHereTitle NOTIFY lookChanged)
    Q_PROPERTY(QString sendHereHelp READ sendHereHelp CONSTANT)
    Q_PROPERTY(QString reconnectTitle READ reconnectTitle NOTIFY lookChanged)
    Q_PROPERTY(bool hasMic READ hasMic NOTIFY lookChanged)
    Q_PROPERTY(bool hasTalk READ hasTalk NOTIFY lookChanged)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString fieldLabel READ fieldLabel CONSTANT)
    Q_PROPERTY(QString sendLabel READ sendLabel CONSTANT)

public:
    // What recognises a typed repository-status request in a draft.
    using StatusMatcher = std::function<std::optional<RepositoryStatusQuery>(QStringView)>;

    explicit ComposerModel(QObject* parent = nullptr);

    void setStore(PresentationStore* store);
    void setSurface(Surface surface);
    void setHooks(ConversationHooks hooks);
    // Takes the hooks of the nearest scope above the view's item, and each
    // record that scope is given later; none without a scope.
    Q_INVOKABLE void followHooksOf(QQuickItem* item);
    void setStatusMatcher(StatusMatcher matcher);
    // Whether the user's AI can be reached now, and the host's words and
    // ways out when it cannot.
    void setSendAvailable(bool available);
    void setBlockedReason(std::optional<QString> reason);
    void setCanReconnect(bool can);
    void setCanSendHere(bool can);

    // The field's text as the user typed it; ignored while dictation listens.
    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void send();

    QString fieldText() const;
    // Nothing but spaces and tabs in the draft (a line break is content).
    bool empty() const;
    bool blocked() const { return !sendAvailable_; }
    QString blockedText() const;
    QString sendHereTitle() const;
    static QString sendHereHelp();
    QString reconnectTitle() const;
    bool hasMic() const { return bool(hooks_.toggleVoice); }
    bool hasTalk() const { return bool(hooks_.toggleTalk); }
    static QString placeholder();
    static QString fieldLabel();
    static QString sendLabel();

signals:
    void lookChanged();
    // A user turn the composer has just submitted.
    void submitted(const ConversationMessage& turn);

private:
    std::optional<RepositoryStatusQuery> repositoryQuery() const;
    bool waitingToSend() const;

    QPointer<PresentationStore> store_;
    QPointer<ConversationHooksScope> scope_;
    Surface surface_ = Surface::workspace;
    ConversationHooks hooks_;
    StatusMatcher matcher_;
    bool sendAvailable_ = true;
    std::optional<QString> blockedReason_;
    bool canReconnect_ = false;
    bool canSendHere_ = false;
};
