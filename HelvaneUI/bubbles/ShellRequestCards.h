#pragma once

#include "HelvaneUI/bubbles/SecretCard.h"
#include "HelvaneUI/conversation/HandoffCardModel.h"
#include "HelvaneUI/conversation/KeyShareCardModel.h"
#include "HelvaneUI/conversation/SignInCardModel.h"
#include "HelvaneUI/shell/NotchShellModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The cards of an agent's requests on the expanded shell, each over the
// first request of its kind that the shell's host waits on: a device
// sign-in, another AI's request for a key, a hand-off of a step the AI must
// not do itself, and a secret to store. Every answer goes to the host's
// callback with the request's id; a card keeps what the user typed or
// chose only while its request is the same one.
//
// GUI thread only.
class ShellRequestCards : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotchShellModel* shell READ shell WRITE setShell NOTIFY shellChanged)
    Q_PROPERTY(SignInCardModel* signIn READ signIn CONSTANT)
    Q_PROPERTY(KeyShareCardModel* keyShare READ keyShare CONSTANT)
    Q_PROPERTY(HandoffCardModel* handoff READ handoff CONSTANT)
    // Made again for each new secret request; null while none waits.
    Q_PROPERTY(SecretCard* secret READ secret NOTIFY secretChanged)

public:
    explicit ShellRequestCards(QObject* parent = nullptr);

    NotchShellModel* shell() const { return shell_; }
    void setShell(NotchShellModel* shell);
    SignInCardModel* signIn() { return &signIn_; }
    KeyShareCardModel* keyShare() { return &keyShare_; }
    HandoffCardModel* handoff() { return &handoff_; }
    SecretCard* secret() const { return secret_.get(); }

signals:
    void shellChanged();
    void secretChanged();

private:
    void show();
    const ShellActions* actions() const;

    QPointer<NotchShellModel> shell_;
    SignInCardModel signIn_;
    KeyShareCardModel keyShare_;
    HandoffCardModel handoff_;
    std::unique_ptr<SecretCard> secret_;
    QString signInId_;
    QString keyShareId_;
    QString handoffId_;
    QString secretId_;
};
