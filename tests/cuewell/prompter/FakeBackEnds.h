#pragma once

#include "Cuewell/ai/PrompterAI.h"
#include "Cuewell/ai/PrompterModel.h"
#include "Platform/clock/Clock.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <coroutine>
#include <map>
#include <optional>

namespace promptertests {

// How the fake back-end of one model behaves.
struct FakeBehaviour {
    std::chrono::milliseconds startTakes{0};
    std::optional<AIFailure> failure;  // the start fails with it
    // When the check message is answered after it is sent; never when none.
    std::optional<std::chrono::milliseconds> checkAnswer{std::chrono::milliseconds(400)};
    // What the check message is answered with.
    QString checkReply = QStringLiteral("ready");
};

class FakeBackEnd;

// Makes fake back-ends through the host's makeAI hook while it lives and
// records what was made, started, sent and stopped.
class FakeBackEnds {
public:
    FakeBackEnds();
    ~FakeBackEnds();
    FakeBackEnds(const FakeBackEnds&) = delete;
    FakeBackEnds& operator=(const FakeBackEnds&) = delete;

    std::map<PrompterModel::Value, FakeBehaviour> behaviour;

    // The models in the order their back-ends were made.
    QList<PrompterModel> made;
    // Every back-end made, while it exists.
    QList<QPointer<FakeBackEnd>> all;
    // (turn, text) of every message sent to any of them.
    QList<std::pair<int, QString>> sent;

    int stopped() const;
    int alive() const;
};

// A back-end whose start takes a while on the shared clock and may fail;
// stopping it during its start ends the start as cancelled.
class FakeBackEnd : public PrompterAI {
public:
    FakeBackEnd(FakeBackEnds& owner, PrompterModel model, FakeBehaviour behaviour);

    QCoro::Task<platform::Outcome<AIFailure>> start(QString rules, QString home) override;
    void send(int turn, const QString& text, const QStringList& images) override;
    void stop() override;

    PrompterModel model;
    // (turn, text) of every message sent to this one.
    QList<std::pair<int, QString>> received;
    bool stopped = false;
    bool starting = false;
    QString home;

private:
    // Resumes the start when its time is up or it is stopped. The awaiter
    // only points at the stored handle, so it may be copied or moved.
    struct Wait {
        std::coroutine_handle<>* slot;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { *slot = handle; }
        void await_resume() const noexcept {}
    };
    void wake() {
        if (waiting_) {
            std::exchange(waiting_, {}).resume();
        }
    }

    FakeBackEnds& owner_;
    FakeBehaviour behaviour_;
    std::coroutine_handle<> waiting_;
    platform::ScheduledWork timer_;
};

}  // namespace promptertests
