/*
 * Sends an approval answer, a shell command or a stop request from the phone to the linked
 * computer. Each request looks the computer up through computerOf first and ends with that error
 * if there is none. Answers and commands are signed before their message is built, so a failed
 * signature sends nothing; a stop goes out unsigned. The session and the signer are held by
 * reference across suspension points, so the caller must keep them alive until the task ends.
 */
#include "HelvaneKit/phonebridge/PhoneSideSends.h"

#include "HelvaneKit/link/ActionCanonical.h"
#include "HelvaneKit/link/ApprovalAnswer.h"
#include "HelvaneKit/link/CommandRun.h"
#include "HelvaneKit/link/CommandStop.h"
#include "HelvaneKit/text/Graphemes.h"

#include <QUuid>

namespace {

// The account's computer, or noMac when none is linked.
QCoro::Task<AccountResult<LinkedDevice>> computerOf(AccountSession& session) {
    AccountResult<std::optional<LinkedDevice>> found = co_await session.macDevice(false);
    if (!found) {
        co_return found.error();
    }
    // The lookup can succeed and still find no computer. Turning the empty optional into an error
    // leaves the callers a single failure to check.
    if (!found.value()) {
        co_return AccountFailure(DirectLinkError::noMac());
    }
    co_return LinkedDevice(*found.value());
}

}  // namespace

QString PhoneSideSends::answerReason(bool allow, const QString& summary) {
    return (allow ? QStringLiteral("Allow on your computer: ") : QStringLiteral("Deny on your computer: ")) + summary;
}

// The limit applies to the command alone and the leading words come on top: of a 100-character
// command the prompt gets those words and the first 80 characters.
QString PhoneSideSends::runReason(const QString& command) {
    return QStringLiteral("Run on your computer: ") + Graphemes::left(command, promptCommandLength);
}

QCoro::Task<AccountResult<EmptyReply>> PhoneSideSends::answerApproval(AccountSession& session, PhoneApproval request,
                                                                      bool allow, bool always,
                                                                      const ActionSigner& signer) {
    const AccountResult<LinkedDevice> computer = co_await computerOf(session);
    if (!computer) {
        co_return computer.error();
    }
    // Worked out once and used for both the proof and the message, which would otherwise disagree
    // about what was signed.
    const bool effectiveAlways = allow && always && request.alwaysAllowed;
    // The tool, summary, detail and folder go into the signed fields but are not repeated in the
    // answer, which refers to the request by its id.
    const platform::Result<ActionProof> proof =
        ActionCanonical::prove(signer, DirectKind::approvalAnswer, request.id,
                               ActionCanonical::approvalFields(allow, effectiveAlways, request.tool, request.summary,
                                                               request.detail, request.folder),
                               answerReason(allow, request.summary), QDateTime::currentDateTimeUtc());
    if (!proof) {
        co_return AccountFailure(proof.error());
    }
    const ApprovalAnswer answer{request.id, allow, effectiveAlways, QDateTime::currentDateTimeUtc(), proof.value()};
    const AccountResult<QString> sent = co_await session.sendDirect(answer, computer->id, lifetimeSeconds);
    if (!sent) {
        co_return sent.error();
    }
    co_return EmptyReply{};
}

QCoro::Task<AccountResult<QString>> PhoneSideSends::runCommand(AccountSession& session, QString command, QString folder,
                                                               const ActionSigner& signer) {
    const AccountResult<LinkedDevice> computer = co_await computerOf(session);
    if (!computer) {
        co_return computer.error();
    }
    // Made before signing because prove takes it. The same id then goes into the message and back
    // to the caller, who passes it to stopCommand to end this command.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    const platform::Result<ActionProof> proof =
        ActionCanonical::prove(signer, DirectKind::commandRun, id, ActionCanonical::commandFields(command, folder),
                               runReason(command), QDateTime::currentDateTimeUtc());
    if (!proof) {
        co_return AccountFailure(proof.error());
    }
    const CommandRun run{id, command, folder, QDateTime::currentDateTimeUtc(), proof.value()};
    const AccountResult<QString> sent = co_await session.sendDirect(run, computer->id, lifetimeSeconds);
    if (!sent) {
        co_return sent.error();
    }
    co_return QString(id);
}

QCoro::Task<AccountResult<EmptyReply>> PhoneSideSends::stopCommand(AccountSession& session, QString commandId) {
    const AccountResult<LinkedDevice> computer = co_await computerOf(session);
    if (!computer) {
        co_return computer.error();
    }
    const CommandStop stop{commandId, QDateTime::currentDateTimeUtc()};
    const AccountResult<QString> sent = co_await session.sendDirect(stop, computer->id, lifetimeSeconds);
    if (!sent) {
        co_return sent.error();
    }
    co_return EmptyReply{};
}
