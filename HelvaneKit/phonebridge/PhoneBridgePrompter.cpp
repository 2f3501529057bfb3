#include "HelvaneKit/link/PrompterAnswerChunk.h"
#include "HelvaneKit/phonebridge/PhoneBridgeCore.h"
#include "HelvaneKit/phonebridge/PhoneBridgeState.h"
#include "HelvaneKit/phonebridge/PhoneReply.h"
#include "HelvaneKit/text/Graphemes.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr qsizetype longestQuestion = 8000;
constexpr qsizetype longestAnswer = 16000;
constexpr auto answerGap = 150ms;
constexpr double answerLifetime = 120;
constexpr double frameLifetime = 30;
constexpr double snapshotLifetime = 120;
constexpr auto leastSnapshotWait = 200ms;

std::chrono::milliseconds between(const QDateTime& from, const QDateTime& to) {
    return std::chrono::milliseconds(from.msecsTo(to));
}

PrompterAnswerChunk chunkOf(const QString& askId, qint64 seq, QString text, bool done,
                            std::optional<QString> error = std::nullopt) {
    PrompterAnswerChunk chunk;
    chunk.askId = askId;
    chunk.seq = seq;
    chunk.text = std::move(text);
    chunk.done = done;
    chunk.error = std::move(error);
    return chunk;
}

}  // namespace

void PhoneBridgeCore::answerQuestion(PrompterAsk ask, LinkedDevice phone) {
    int& streaming = answers_->streaming[phone.id];
    if (streaming >= answersPerPhone) {
        answers_->waiting[phone.id].push_back({std::move(ask), std::move(phone)});
        return;
    }
    ++streaming;
    startAnswer(std::move(ask), std::move(phone));
}

void PhoneBridgeCore::startAnswer(PrompterAsk ask, LinkedDevice phone) {
    auto cancelled = std::make_shared<bool>(false);
    answers_->cancels.push_back(cancelled);
    std::erase_if(answers_->cancels, [](const std::weak_ptr<bool>& cancel) { return cancel.expired(); });
    streamAnswer(QPointer<AccountSession>(&session_), hooks_, &clock_, std::move(ask), std::move(phone), answers_,
                 std::move(cancelled), tasks_);
}

QCoro::Task<> PhoneBridgeCore::streamAnswer(QPointer<AccountSession> session, Hooks hooks, platform::Clock* clock,
                                            PrompterAsk ask, LinkedDevice phone,
                                            std::shared_ptr<AnswerSlots> answerSlots, std::shared_ptr<bool> cancelled,
                                            std::shared_ptr<int> tasks) {
    const TaskCount counted(tasks);
    const auto send = [&](PrompterAnswerChunk chunk) -> QCoro::Task<> {
        if (session) {
            co_await replyToPhone(*session, std::move(chunk), phone.id, answerLifetime);
        }
    };
    const QString question = ask.question.trimmed();
    if (question.isEmpty() || Graphemes::count(question) > longestQuestion) {
        co_await send(chunkOf(ask.id, 0, {}, true, questionRefusedText()));
    } else if (!hooks.prompter) {
        co_await send(chunkOf(ask.id, 0, {}, true, prompterMissingText()));
    } else {
        std::optional<QDateTime> lastSent;
        qint64 seq = 0;
        QString lastText;
        QString latest;
        std::unique_ptr<PrompterAnswerStream> stream = co_await hooks.prompter(ask);
        std::optional<QString> failure;
        while (stream && !*cancelled) {
            platform::Result<std::optional<QString>> element = co_await stream->next();
            if (*cancelled) {
                break;
            }
            if (!element) {
                failure = element.error().message;
                break;
            }
            if (!element.value()) {
                break;
            }
            const QString text = Graphemes::left(*element.value(), longestAnswer);
            latest = text;
            if ((lastSent && between(*lastSent, clock->now()) < answerGap) || text == lastText) {
                continue;
            }
            co_await send(chunkOf(ask.id, seq, text, false));
            ++seq;
            lastSent = clock->now();
            lastText = text;
        }
        if (!*cancelled) {
            co_await send(chunkOf(ask.id, seq, latest, true, failure));
        }
    }
    if (*cancelled) {
        co_return;
    }
    // Its place goes to the phone's next waiting question.
    std::deque<AnswerSlots::Waiting>& waiting = answerSlots->waiting[phone.id];
    if (waiting.empty()) {
        --answerSlots->streaming[phone.id];
        co_return;
    }
    AnswerSlots::Waiting next = std::move(waiting.front());
    waiting.pop_front();
    auto nextCancelled = std::make_shared<bool>(false);
    answerSlots->cancels.push_back(nextCancelled);
    streamAnswer(session, std::move(hooks), clock, std::move(next.ask), std::move(next.phone), answerSlots,
                 std::move(nextCancelled), std::move(tasks));
}

bool PhoneBridgeCore::mirroring() const {
    const QDateTime now = clock_.now();
    return std::any_of(mirrorSubscribers_.begin(), mirrorSubscribers_.end(),
                       [&](const auto& subscriber) { return subscriber.second.until > now; });
}

QCoro::Task<> PhoneBridgeCore::mirrorStart(PrompterMirrorStart start, LinkedDevice phone) {
    const QDateTime now = clock_.now();
    const QDateTime cap = now.addMSecs(mirrorMaxLife.count());
    const QDateTime until = std::min(start.until.value_or(cap), cap);
    if (until <= now) {
        co_return;
    }
    const bool wasMirroring = mirroring();
    mirrorSubscribers_[phone.id] = MirrorSubscriber{phone, until};
    if (!wasMirroring && hooks_.onMirror) {
        hooks_.onMirror(true);
    }
    PrompterMirrorState frame = mirrorLast_.value_or(PrompterMirrorState{});
    frame.seq = ++mirrorSeq_;
    frame.sentAt = clock_.now();
    co_await replyToPhone(session_, frame, phone.id, frameLifetime);
}

void PhoneBridgeCore::mirrorStop(const LinkedDevice& phone) {
    mirrorSubscribers_.erase(phone.id);
    if (!mirroring() && hooks_.onMirror) {
        hooks_.onMirror(false);
    }
}

void PhoneBridgeCore::mirror(PrompterMirrorState frame) {
    if (mirrorLast_ && frame.sameStrip(*mirrorLast_)) {
        return;
    }
    mirrorLast_ = std::move(frame);
    if (!mirroring() || mirrorPending_) {
        return;
    }
    mirrorPending_ = true;
    const std::chrono::milliseconds delay = std::max(mirrorInterval - between(mirrorSent_, clock_.now()), 0ms);
    [](QPointer<PhoneBridgeCore> self, platform::Clock* clock, std::chrono::milliseconds delay,
       std::shared_ptr<int> tasks) -> QCoro::Task<> {
        const TaskCount counted(std::move(tasks));
        if (delay > 0ms) {
            co_await clock->sleep(delay);
        }
        if (self) {
            co_await self->flushMirror();
        }
    }(this, &clock_, delay, tasks_);
}

QCoro::Task<> PhoneBridgeCore::flushMirror() {
    mirrorPending_ = false;
    const QDateTime now = clock_.now();
    const std::size_t before = mirrorSubscribers_.size();
    std::erase_if(mirrorSubscribers_, [&](const auto& subscriber) { return subscriber.second.until <= now; });
    if (before > 0 && mirrorSubscribers_.empty() && hooks_.onMirror) {
        hooks_.onMirror(false);
    }
    if (!mirrorLast_ || mirrorSubscribers_.empty()) {
        co_return;
    }
    PrompterMirrorState frame = *mirrorLast_;
    frame.seq = ++mirrorSeq_;
    frame.sentAt = now;
    mirrorSent_ = now;
    std::vector<LinkedDevice> phones;
    for (const auto& [id, subscriber] : mirrorSubscribers_) {
        phones.push_back(subscriber.phone);
    }
    co_await session_.sendDirect(frame, std::move(phones), frameLifetime);
}

void PhoneBridgeCore::snapshotChanged() {
    if (snapshotPending_) {
        return;
    }
    snapshotPending_ = true;
    const std::chrono::milliseconds delay =
        std::max(snapshotDebounce - between(lastSnapshot_, clock_.now()), leastSnapshotWait);
    [](QPointer<PhoneBridgeCore> self, platform::Clock* clock, std::chrono::milliseconds delay,
       std::shared_ptr<int> tasks) -> QCoro::Task<> {
        const TaskCount counted(std::move(tasks));
        co_await clock->sleep(delay);
        if (self) {
            co_await self->flushSnapshot();
        }
    }(this, &clock_, delay, tasks_);
}

QCoro::Task<> PhoneBridgeCore::flushSnapshot() {
    snapshotPending_ = false;
    QPointer<PhoneBridgeCore> self(this);
    const AccountResult<std::vector<LinkedDevice>> phones = co_await session_.phones(false);
    if (!self || !phones || phones->empty()) {
        co_return;
    }
    co_await sendSnapshot(phones.value());
}

QCoro::Task<> PhoneBridgeCore::sendSnapshot(std::vector<LinkedDevice> phones) {
    QPointer<PhoneBridgeCore> self(this);
    lastSnapshot_ = clock_.now();
    if (!hooks_.snapshot) {
        co_return;
    }
    const MacSnapshot snapshot = co_await hooks_.snapshot();
    if (!self) {
        co_return;
    }
    co_await session_.sendDirect(snapshot, std::move(phones), snapshotLifetime);
}
