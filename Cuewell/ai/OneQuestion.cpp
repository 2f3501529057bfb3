#include "Cuewell/ai/OneQuestion.h"

#include "Cuewell/ai/Completion.h"
#include "Cuewell/ai/PrompterAI.h"
#include "Platform/clock/Clock.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>
#include <optional>

namespace {

using Outcome = platform::Result<QString, AIFailure>;

// The answer of one question: the first of an answer, a failure, the time
// limit or a cancellation settles it and whatever comes later is ignored.
// The asker resumes from the event loop, never inside the client's own
// callback, so it may stop the client at once.
struct AnswerChannel {
    std::optional<Outcome> outcome;
    Completion<bool> settled;

    static void settle(const std::shared_ptr<AnswerChannel>& channel, Outcome value) {
        if (channel->outcome) {
            return;
        }
        channel->outcome = std::move(value);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [channel] { channel->settled.complete(true); }, Qt::QueuedConnection);
    }
};

}  // namespace

QCoro::Task<platform::Result<QString, AIFailure>> OneQuestion::ask(PrompterAI& ai, int turn, QString text,
                                                                   QStringList images, const QObject* until) {
    auto channel = std::make_shared<AnswerChannel>();
    const std::weak_ptr<AnswerChannel> weak = channel;
    const auto settle = [weak](Outcome value) {
        if (const auto open = weak.lock()) {
            AnswerChannel::settle(open, std::move(value));
        }
    };
    ai.onDone = [settle, turn](int done, const QString& full) {
        if (done == turn) {
            settle(full);
        }
    };
    ai.onFail = [settle](const QString& message) { settle(AIFailure(PrompterAIError::failed(message))); };
    // A guard that lives while the question waits, for the connections below.
    QObject waiting;
    QObject::connect(&ai, &QObject::destroyed, &waiting, [settle] { settle(AIFailure(Cancelled{})); });
    if (until != nullptr) {
        QObject::connect(until, &QObject::destroyed, &waiting, [settle] { settle(AIFailure(Cancelled{})); });
    }
    platform::ScheduledWork limit = platform::Clock::shared().after(
        std::chrono::duration_cast<platform::Milliseconds>(answerLimit), &waiting,
        [settle] { settle(AIFailure(PrompterAIError::failed(QStringLiteral("the AI didn't answer in time")))); });
    ai.send(turn, text, images);
    const Completion<bool> settled = channel->settled;
    co_await settled.wait();
    limit.cancel();
    co_return *channel->outcome;
}
