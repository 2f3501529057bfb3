/*
 * Acts out the failure named by `how_`: `start` fails for "offline" alone, and `send` picks the
 * behaviour of the others. Words that match no branch fall through, which is what leaves a send
 * unanswered.
 */
#include "Cuewell/harness/BrokenAI.h"

#include "Cuewell/ai/PrompterAIError.h"
#include "Platform/clock/Clock.h"

using namespace Qt::StringLiterals;

BrokenAI::BrokenAI(QString how, QObject* parent) : PrompterAI(parent), how_(std::move(how)) {}

const QStringList& BrokenAI::halfAnswers() {
    static const QStringList answers{u"Our"_s, u"Our warranty"_s, u"Our warranty is"_s};
    return answers;
}

QString BrokenAI::lateAnswer() {
    return u"The slow one came after all."_s;
}

QCoro::Task<platform::Outcome<AIFailure>> BrokenAI::start(QString, QString) {
    if (how_ == u"offline"_s) {
        co_return AIFailure(PrompterAIError::failed(u"no internet"_s));
    }
    co_return platform::Outcome<AIFailure>();
}

void BrokenAI::send(int turn, const QString&, const QStringList&) {
    if (how_ == u"half"_s) {
        streamHalf(turn, 0);
    } else if (how_ == u"die"_s) {
        if (onFail) {
            // This runs inside `send`, so the caller's failure handler is entered before its own
            // call has returned.
            onFail(u"stopped (9)"_s);
        }
    } else if (how_ == u"late"_s) {
        platform::Clock::shared().after(lateDelay, this, [this, turn] {
            if (onText) {
                onText(turn, lateAnswer());
            }
            if (onDone) {
                onDone(turn, lateAnswer());
            }
        });
    }
}

void BrokenAI::streamHalf(int turn, qsizetype index) {
    if (index >= halfAnswers().size()) {
        return;
    }
    // Each delivery schedules the next, so the texts arrive about 0.3, 0.6 and 0.9 s after the
    // send. `onDone` is not called, which leaves the turn open.
    platform::Clock::shared().after(halfSpacing, this, [this, turn, index] {
        if (onText) {
            onText(turn, halfAnswers().at(index));
        }
        streamHalf(turn, index + 1);
    });
}
