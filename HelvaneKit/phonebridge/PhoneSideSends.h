#pragma once

#include "HelvaneKit/account/AccountSession.h"
#include "HelvaneKit/link/ActionSigner.h"
#include "HelvaneKit/link/PhoneApproval.h"

#include <QCoro/QCoroTask>
#include <QString>

// What a phone asks of the account's computer: answer an agent's approval
// request, run a shell command in a folder there, and stop a command. Each
// finds the account's computer among the linked peers, signs the action
// where it changes something there, and sends the body sealed for that
// computer alone; each returns once the relay took it. With no computer
// linked nothing is signed and nothing is sent.
//
// The signer signs on the calling thread: on Linux the action key is a
// software key with no biometric check, and the prompt texts are only
// handed to it.
class PhoneSideSends {
public:
    PhoneSideSends() = delete;

    // How long each message waits for the computer at the relay.
    static constexpr double lifetimeSeconds = 60;
    // The most characters of a command the signing prompt shows.
    static constexpr qsizetype promptCommandLength = 80;

    // An "always" on a denial, or on a request that does not offer it, is
    // sent and signed as false.
    static QCoro::Task<AccountResult<EmptyReply>> answerApproval(AccountSession& session, PhoneApproval request,
                                                                 bool allow, bool always, const ActionSigner& signer);
    // The new command's id (a lower-case UUID), under which the computer
    // reports its output.
    static QCoro::Task<AccountResult<QString>> runCommand(AccountSession& session, QString command, QString folder,
                                                          const ActionSigner& signer);
    // Needs no proof: only the phone that started a command can stop it.
    static QCoro::Task<AccountResult<EmptyReply>> stopCommand(AccountSession& session, QString commandId);

    // The texts the signing prompt is given.
    static QString answerReason(bool allow, const QString& summary);
    static QString runReason(const QString& command);
};
