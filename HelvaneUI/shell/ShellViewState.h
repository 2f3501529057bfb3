#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the shell view remembers of the home while it lives: the one reply
// and the one question shown whole instead of folded, the one earlier
// exchange opened in place (each by its message id, empty for none), and
// the count of taps on the orb, whose every change bounces it. Each field
// notifies only when it changed.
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

public:
    using QObject::QObject;

    const QString& wholeReply() const { return wholeReply_; }
    const QString& wholeAsk() const { return wholeAsk_; }
    const QString& openEarlier() const { return openEarlier_; }
    int orbPoke() const { return orbPoke_; }

    void setWholeReply(const QString& id);
    void setWholeAsk(const QString& id);
    void setOpenEarlier(const QString& id);
    void pokeOrb();

signals:
    void wholeReplyChanged();
    void wholeAskChanged();
    void openEarlierChanged();
    void orbPokeChanged();

private:
    QString wholeReply_;
    QString wholeAsk_;
    QString openEarlier_;
    int orbPoke_ = 0;
};
