#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the shell view remembers of the home while it lives: the one reply
// and the one question shown whole instead of folded, the one earlier
// exchange opened in place (each by its message id, empty for none), and
// the count of taps on the orb, whose every change bounces it; and of the
// Chat page, how many of the newest messages it lists (30, growing by 30 a
// request and never lowered), whether it is scrolled to its end and how
// many messages arrived while it was not. Each field notifies only when it
// changed.
//
// GUI thread only.
class ShellViewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell view's model holds its view state.")
    Q_PROPERTY(QString wholeReply READ wholeReply WRITE setWholeReply NOTIFY wholeReplyChanged)
    Q_PROPERTY(QString wholeAsk READ wholeAsk WRITE setWholeAsk NOTIFY wholeAskChanged)
    Q_PROPERTY(QString openEarlier READ openEarlier WRITE setOpenEarlier NOTIFY openEarlierChanged)
    Q_PROPERTY(int orbPoke READ orbPoke NOTIFY orbPokeChanged)
    Q_PROPERTY(int chatLimit READ chatLimit NOTIFY chatLimitChanged)
    Q_PROPERTY(bool chatAtBottom READ chatAtBottom NOTIFY chatAtBottomChanged)
    Q_PROPERTY(int chatUnseen READ chatUnseen NOTIFY chatUnseenChanged)

public:
    static constexpr int chatPage = 30;

    using QObject::QObject;

    const QString& wholeReply() const { return wholeReply_; }
    const QString& wholeAsk() const { return wholeAsk_; }
    const QString& openEarlier() const { return openEarlier_; }
    int orbPoke() const { return orbPoke_; }
    int chatLimit() const { return chatLimit_; }
    bool chatAtBottom() const { return chatAtBottom_; }
    int chatUnseen() const { return chatUnseen_; }

    void setWholeReply(const QString& id);
    void setWholeAsk(const QString& id);
    void setOpenEarlier(const QString& id);
    void pokeOrb();
    // Lists 30 more of the chat's earlier messages.
    void showEarlierChat();
    void setChatAtBottom(bool atBottom);
    void setChatUnseen(int unseen);

signals:
    void wholeReplyChanged();
    void wholeAskChanged();
    void openEarlierChanged();
    void orbPokeChanged();
    void chatLimitChanged();
    void chatAtBottomChanged();
    void chatUnseenChanged();

private:
    QString wholeReply_;
    QString wholeAsk_;
    QString openEarlier_;
    int orbPoke_ = 0;
    int chatLimit_ = chatPage;
    bool chatAtBottom_ = true;
    int chatUnseen_ = 0;
};
