#pragma once

#include "HelvaneUI/welcome/MacWelcomeModel.h"
#include "HelvaneUI/welcome/WelcomeCard.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the account step shows for a model, worked out afresh on every
// change: the join fields with the name and server rows, the code help,
// the status card, and the retry and developer sign-in buttons.
struct AccountStepContent {
    Q_GADGET
    QML_VALUE_TYPE(accountstepcontent)
    Q_PROPERTY(bool joinFieldsShown MEMBER joinFieldsShown)
    Q_PROPERTY(QString joinCode MEMBER joinCode)
    Q_PROPERTY(QString joinName MEMBER joinName)
    Q_PROPERTY(QString customServer MEMBER customServer)
    Q_PROPERTY(bool nameShown MEMBER nameShown)
    Q_PROPERTY(bool serverFieldShown MEMBER serverFieldShown)
    Q_PROPERTY(bool serverChoiceShown MEMBER serverChoiceShown)
    Q_PROPERTY(QString serverChoice MEMBER serverChoice)
    Q_PROPERTY(QString invitationServer MEMBER invitationServer)
    Q_PROPERTY(bool serverRowEnabled MEMBER serverRowEnabled)
    Q_PROPERTY(bool codeHelpButtonShown MEMBER codeHelpButtonShown)
    Q_PROPERTY(QString codeHelpButton MEMBER codeHelpButton)
    Q_PROPERTY(bool codeHelpShown MEMBER codeHelpShown)
    Q_PROPERTY(bool working READ working)
    Q_PROPERTY(bool cardShown READ cardShown)
    Q_PROPERTY(QString workingMessage MEMBER workingMessage)
    Q_PROPERTY(WelcomeCard card MEMBER card)
    Q_PROPERTY(bool retryShown MEMBER retryShown)
    Q_PROPERTY(bool devSignInShown MEMBER devSignInShown)

public:
    // What stands in the status card's place.
    enum class Status {
        Nothing,
        Working,
        Card
    };

    bool joinFieldsShown = true;
    QString joinCode;
    QString joinName;
    QString customServer;
    bool nameShown = true;
    bool serverFieldShown = false;
    bool serverChoiceShown = true;
    QString serverChoice;
    // "Invitation server · " and where a pasted invitation leads; empty
    // when it names no server.
    QString invitationServer;
    bool serverRowEnabled = true;
    bool codeHelpButtonShown = true;
    QString codeHelpButton;
    bool codeHelpShown = false;
    Status status = Status::Nothing;
    QString workingMessage;
    WelcomeCard card;
    bool retryShown = false;
    bool devSignInShown = false;

    static AccountStepContent of(const MacWelcomeModel& model, bool showCodeHelp);
    // How the label names an invitation's server: its host alone when it
    // speaks https on the default port, else its whole origin, so a plain
    // http scheme or an unusual port is never hidden. Empty with no host.
    static QString serverPlace(const QUrl& server);

    bool working() const { return status == Status::Working; }
    bool cardShown() const { return status == Status::Card; }
    bool operator==(const AccountStepContent&) const = default;
};
