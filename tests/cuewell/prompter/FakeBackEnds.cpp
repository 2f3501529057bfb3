/*
 * Plays the AI back-ends on the shared clock. PrompterHost::makeAI builds a FakeBackEnd while a
 * FakeBackEnds lives, and both record each message. A start suspends until its timer or stop()
 * wakes it.
 */
#include "FakeBackEnds.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Platform/clock/Clock.h"

namespace promptertests {

FakeBackEnds::FakeBackEnds() {
    PrompterHost::makeAI = [this](PrompterModel model) -> std::unique_ptr<PrompterAI> {
        made.append(model);
        // The behaviour is copied here, so a test must set it before the back-end is made; a model
        // without an entry gets the defaults.
        auto backEnd = std::make_unique<FakeBackEnd>(*this, model, behaviour[model]);
        all.append(backEnd.get());
        return backEnd;
    };
}

FakeBackEnds::~FakeBackEnds() {
    PrompterHost::makeAI = nullptr;
}

int FakeBackEnds::stopped() const {
    int count = 0;
    for (const auto& backEnd : all) {
        // A destroyed back-end leaves a null pointer and counts as neither stopped nor alive.
        count += backEnd && backEnd->stopped ? 1 : 0;
    }
    return count;
}

int FakeBackEnds::alive() const {
    int count = 0;
    for (const auto& backEnd : all) {
        count += backEnd && !backEnd->stopped ? 1 : 0;
    }
    return count;
}

FakeBackEnd::FakeBackEnd(FakeBackEnds& owner, PrompterModel model, FakeBehaviour behaviour)
    : model(model), owner_(owner), behaviour_(std::move(behaviour)) {}

QCoro::Task<platform::Outcome<AIFailure>> FakeBackEnd::start(QString, QString folder) {
    home = folder;
    starting = true;
    timer_ = platform::Clock::shared().after(behaviour_.startTakes, this, [this] { wake(); });
    co_await Wait{&waiting_};
    starting = false;
    if (stopped) {
        co_return AIFailure(Cancelled{});
    }
    if (behaviour_.failure) {
        co_return *behaviour_.failure;
    }
    co_return platform::Outcome<AIFailure>();
}

void FakeBackEnd::send(int turn, const QString& text, const QStringList&) {
    owner_.sent.append({turn, text});
    received.append({turn, text});
    if (turn == -1 && behaviour_.checkAnswer) {
        platform::Clock::shared().after(*behaviour_.checkAnswer, this, [this] {
            if (onText) {
                // The first three letters arrive as a partial reply, "rea" for "ready", before the
                // whole one.
                onText(-1, behaviour_.checkReply.left(3));
            }
            if (onDone) {
                onDone(-1, behaviour_.checkReply);
            }
        });
    }
}

void FakeBackEnd::stop() {
    // Set before waking: wake() resumes start() at once, which reads this flag to end as
    // cancelled.
    stopped = true;
    timer_.cancel();
    if (starting) {
        wake();
    }
}

}  // namespace promptertests
