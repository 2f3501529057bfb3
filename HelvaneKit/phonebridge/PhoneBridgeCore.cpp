/*
 * Takes the session's messages one at a time and hands each to the code for its kind, and sends
 * approval requests out to the phones. A signed answer comes back through `verify`, which finds
 * the phone's pinned key and asks the nonce ledger, before it reaches the approval folder. The
 * listening coroutine owns the message stream while the bridge keeps a bare pointer to it, and a
 * flag made anew for each start tells the two apart after a stop. Coroutines here can outlive the
 * bridge, so they watch it through a weak pointer.
 */
#include "HelvaneKit/phonebridge/PhoneBridgeCore.h"

#include "HelvaneKit/account/DirectMessageStream.h"
#include "HelvaneKit/crypto/Base64.h"
#include "HelvaneKit/link/ActionCanonical.h"
#include "HelvaneKit/link/PinnedPeer.h"
#include "HelvaneKit/phonebridge/PhoneBridgeState.h"

#include <algorithm>
#include <cmath>

// Members are initialised in the order the class declares them, so `hooks_` must stay declared
// ahead of `nonces_`, which reads the ledger's file from it. The parameter `hooks` has been moved
// from by then.
PhoneBridgeCore::PhoneBridgeCore(AccountSession& session, Hooks hooks, platform::Clock& clock)
    : session_(session),
      hooks_(std::move(hooks)),
      clock_(clock),
      nonces_(hooks_.noncesURL, clock.now()),
      mirrorSent_(DeviceLinkState::distantPast()),
      lastSnapshot_(DeviceLinkState::distantPast()),
      answers_(std::make_shared<AnswerSlots>()) {
    if (hooks_.log) {
        // Ids logged within the last minute count as seen again, so a command repeated right after
        // a restart is dropped: an entry 59 s old is taken over, one of exactly 60 s is not. If an
        // id has several entries, the last one read sets its time.
        const QDateTime recent = clock_.now().addSecs(-60);
        for (const PhoneCommandLogEntry& entry : hooks_.log->entries(500)) {
            if (entry.at > recent) {
                seenCommands_[entry.id] = entry.at;
            }
        }
    }
}

platform::Result<std::unique_ptr<PhoneBridgeCore>> PhoneBridgeCore::create(AccountSession& session, Hooks hooks,
                                                                           platform::Clock& clock) {
    const double timeout = hooks.commandTimeout.count();
    // The finite check is needed besides the comparison: NaN <= 0 is false, and infinity is above
    // zero, yet `execute` has to convert the limit to whole milliseconds.
    if (!std::isfinite(timeout) || timeout <= 0) {
        return platform::fail(
            QStringLiteral("The time limit of phone commands must be a finite number of seconds above zero."));
    }
    if (hooks.maxOutputBytes < 0) {
        return platform::fail(QStringLiteral("The output limit of phone commands can't be negative."));
    }
    // The constructor is private, so `std::make_unique` can't reach it.
    return std::unique_ptr<PhoneBridgeCore>(new PhoneBridgeCore(session, std::move(hooks), clock));
}

// Doesn't wait for commands still ending; their tasks hold the bridge weakly and what else they
// need as copies.
PhoneBridgeCore::~PhoneBridgeCore() {
    stop();
}

QString PhoneBridgeCore::commandsOffText() {
    return QStringLiteral("Commands from iPhone are off on this computer. Turn them on in Helvane Settings → iPhone.");
}

QString PhoneBridgeCore::sandboxMissingText() {
    return QStringLiteral("The sandbox isn't available on this computer, so commands from the iPhone can't run.");
}

QString PhoneBridgeCore::busyText() {
    return QStringLiteral("The computer is already running ") + QString::number(maxConcurrentCommands) +
           QStringLiteral(" commands from the iPhone. Wait for one to finish.");
}

QString PhoneBridgeCore::prompterMissingText() {
    return QStringLiteral("The prompter isn't available on this computer.");
}

QString PhoneBridgeCore::questionRefusedText() {
    return QStringLiteral("The question is empty or too long.");
}

QString PhoneBridgeCore::stoppedText() {
    return QStringLiteral("Stopped before it finished.");
}

QString PhoneBridgeCore::timedOutText(std::chrono::duration<double> limit) {
    // Whole minutes, rounded down: 600 s gives 10, and so does 630 s.
    const auto minutes = static_cast<qint64>(std::trunc(limit.count() / 60));
    return QStringLiteral("Stopped after ") + QString::number(minutes) + QStringLiteral(" minutes.");
}

void PhoneBridgeCore::note(const QString& line) const {
    if (hooks_.note) {
        hooks_.note(line);
    }
}

void PhoneBridgeCore::start() {
    if (listener_) {
        return;
    }
    std::unique_ptr<DirectMessageStream> stream = session_.directMessages();
    // The pointer is taken before the stream moves into the coroutine, which owns it from then on.
    // The new flag leaves an earlier `listen` that is still winding down with its own flag, which
    // stays true.
    listener_ = stream.get();
    listenerEnded_ = std::make_shared<bool>(false);
    listen(std::move(stream), listenerEnded_);
}

void PhoneBridgeCore::stop() {
    if (listener_) {
        *listenerEnded_ = true;
        listener_->finish();
        listener_ = nullptr;
    }
    // Only flags are set here. Each command's task shares its state, so it still sees the flag
    // after the map is cleared, stops its process and sends its closing message.
    for (auto& [id, command] : running_) {
        command->cancelled = true;
    }
    running_.clear();
    answers_->cancelAll();
}

// The flag is shared and passed by value, so it can be read even when the bridge is gone.
QCoro::Task<> PhoneBridgeCore::listen(std::unique_ptr<DirectMessageStream> stream, std::shared_ptr<bool> ended) {
    const TaskCount counted(tasks_);
    QPointer<PhoneBridgeCore> self(this);
    while (true) {
        std::optional<DirectMessage> message = co_await stream->next();
        // A message that arrives together with a stop is dropped unhandled.
        if (!message || !self || *ended) {
            break;
        }
        // Awaited, so the next message is taken only when this one has been dealt with, and
        // messages keep their order.
        co_await handle(std::move(*message));
        if (!self || *ended) {
            break;
        }
    }
    // The stream dies with this coroutine, so the pointer to it has to go, which also lets
    // `start()` work again. After a stop the pointer may already belong to a newer stream and
    // isn't touched.
    if (self && !*ended) {
        // The session ended the stream.
        listener_ = nullptr;
    }
}

QCoro::Task<> PhoneBridgeCore::handle(DirectMessage message) {
    // Refers into the by-value parameter, which lives as long as the coroutine. A body that
    // doesn't decode is dropped below without a reply.
    const LinkedDevice& sender = message.sender;
    switch (message.kind) {
    case DirectKind::prompterAsk:
        if (auto ask = message.decode<PrompterAsk>()) {
            answerQuestion(std::move(ask).value(), sender);
        }
        break;
    case DirectKind::approvalAnswer:
        if (auto answered = message.decode<ApprovalAnswer>()) {
            co_await answer(std::move(answered).value(), sender);
        }
        break;
    case DirectKind::commandRun:
        if (auto run = message.decode<CommandRun>()) {
            co_await command(std::move(run).value(), sender);
        }
        break;
    case DirectKind::macSnapshotRequest: {
        std::vector<LinkedDevice> requester{sender};
        co_await sendSnapshot(std::move(requester));
        break;
    }
    case DirectKind::commandStop:
        if (auto stopping = message.decode<CommandStop>()) {
            stopCommand(stopping.value(), sender);
        }
        break;
    case DirectKind::prompterMirrorStart:
        if (auto starting = message.decode<PrompterMirrorStart>()) {
            co_await mirrorStart(std::move(starting).value(), sender);
        }
        break;
    case DirectKind::prompterMirrorStop:
        mirrorStop(sender);
        break;
    case DirectKind::prompterAnswer:
    case DirectKind::approvalRequest:
    case DirectKind::commandOutput:
    case DirectKind::macSnapshot:
    case DirectKind::prompterMirror:
        // These travel from this computer to the phones.
        break;
    }
}

QCoro::Task<std::optional<ActionVerifier::Failure>>
PhoneBridgeCore::verify(std::optional<ActionProof> proof, DirectKind kind, QString id, QStringList fields,
                        std::chrono::milliseconds ttl, LinkedDevice phone, QDateTime now) {
    // The key comes from the session's pins, never from the message. The first pin with this id
    // and the platform "ios" decides; if its key is absent or doesn't decode, the search still
    // ends and the ledger is called without a key.
    const std::vector<PinnedPeer> pins = co_await session_.pinnedPeers();
    std::optional<P256PublicKey> key;
    for (const PinnedPeer& pin : pins) {
        if (pin.id == phone.id && pin.platform == QLatin1String("ios")) {
            if (pin.actionPublicKey) {
                if (const std::optional<QByteArray> raw = Base64::decode(*pin.actionPublicKey)) {
                    key = P256PublicKey::fromRaw(*raw);
                }
            }
            break;
        }
    }
    co_return nonces_.verify(proof, kind, id, fields, key, ttl, now);
}

namespace {

QString failureName(ActionVerifier::Failure failure) {
    switch (failure) {
    case ActionVerifier::Failure::missing:
        return QStringLiteral("missing");
    case ActionVerifier::Failure::noKey:
        return QStringLiteral("noKey");
    case ActionVerifier::Failure::malformed:
        return QStringLiteral("malformed");
    case ActionVerifier::Failure::stale:
        return QStringLiteral("stale");
    case ActionVerifier::Failure::replayed:
        return QStringLiteral("replayed");
    case ActionVerifier::Failure::badSignature:
        return QStringLiteral("badSignature");
    case ActionVerifier::Failure::notRecorded:
        return QStringLiteral("notRecorded");
    }
    // Reached only by a value outside the enum. Without a default case the compiler can warn when
    // an enumerator is added.
    return {};
}

QString answerResultName(ApprovalFolder::AnswerResult result) {
    switch (result) {
    case ApprovalFolder::AnswerResult::written:
        return QStringLiteral("written");
    case ApprovalFolder::AnswerResult::alreadyAnswered:
        return QStringLiteral("alreadyAnswered");
    case ApprovalFolder::AnswerResult::notFound:
        return QStringLiteral("notFound");
    case ApprovalFolder::AnswerResult::expired:
        return QStringLiteral("expired");
    case ApprovalFolder::AnswerResult::invalidId:
        return QStringLiteral("invalidId");
    }
    return {};
}

}  // namespace

QCoro::Task<> PhoneBridgeCore::answer(ApprovalAnswer answer, LinkedDevice phone) {
    QPointer<PhoneBridgeCore> self(this);
    std::optional<ApprovalFolder> folder;
    if (hooks_.approvals) {
        folder = co_await hooks_.approvals();
    }
    if (!self || !folder || !ApprovalFolder::validId(answer.id)) {
        co_return;
    }
    // An answer to a request the folder doesn't hold ends here, without a note or a reply.
    const std::optional<PhoneApproval> request = folder->request(answer.id);
    if (!request) {
        co_return;
    }
    // The tool, summary, detail and folder are read from this computer's own copy of the request,
    // not from the answer. A proof signed over a different text, or for the other choice of allow
    // or always, therefore doesn't fit.
    const QStringList fields = ActionCanonical::approvalFields(answer.allow, answer.always, request->tool,
                                                               request->summary, request->detail, request->folder);
    const std::optional<ActionVerifier::Failure> refused = co_await verify(
        answer.proof, DirectKind::approvalAnswer, answer.id, fields, ActionCanonical::approvalTTL, phone, clock_.now());
    if (!self) {
        co_return;
    }
    // Unlike a refused command, a refused answer is only noted for the host; the phone isn't told.
    if (refused) {
        note(QStringLiteral("approval answer from iPhone refused: ") + failureName(*refused));
        co_return;
    }
    // The clock is read again because the check may have taken time, and the request can have
    // expired or been answered meanwhile. The snapshot is announced whatever the result.
    const ApprovalFolder::AnswerResult result = folder->answer(answer.id, answer.allow, answer.always, clock_.now());
    note(QStringLiteral("approval answered from iPhone allow=") +
         (answer.allow ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(" result=") +
         answerResultName(result));
    snapshotChanged();
}

// Returns 0 both when the phones can't be looked up and when there are none.
QCoro::Task<int> PhoneBridgeCore::forward(PhoneApproval approval) {
    QPointer<PhoneBridgeCore> self(this);
    const AccountResult<std::vector<LinkedDevice>> phones = co_await session_.phones(false);
    if (!self || !phones || phones->empty()) {
        co_return 0;
    }
    const double left = static_cast<double>(clock_.now().msecsTo(approval.expiresAt)) / 1000.0;
    // The message lives as long as the request has left, but within 30 to 600 s: 45 s left stays
    // 45, 5 s or an expired request becomes 30, and an hour becomes 600.
    const double lifetime = std::clamp(left, 30.0, 600.0);
    const int reached = co_await session_.sendDirect(approval, phones.value(), lifetime);
    if (self) {
        snapshotChanged();
    }
    co_return reached;
}
