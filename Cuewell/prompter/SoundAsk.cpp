/*
 * Keeps at most one run of the sound hook out at a time. An ask during a run replaces the callback
 * and sets `again_`, so three quick asks cost two runs and only the last callback is called.
 */
#include "Cuewell/prompter/SoundAsk.h"

#include <QtConcurrent/QtConcurrentRun>

SoundAsk::SoundAsk(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFutureWatcher<PrompterPreflight::Sound>::finished, this, [this] {
        if (std::exchange(again_, false)) {
            send();
            return;
        }
        if (const Answered answered = answered_) {
            answered(watcher_.result());
        }
    });
}

SoundAsk::~SoundAsk() {
    // Disconnected first, so the run being waited for neither calls back nor starts another.
    watcher_.disconnect();
    watcher_.waitForFinished();
}

void SoundAsk::ask(Answered answered) {
    answered_ = std::move(answered);
    if (watcher_.isRunning()) {
        again_ = true;
        return;
    }
    send();
}

void SoundAsk::send() {
    // The hook as it is now: a test may set another while this ask is out.
    const std::function<PrompterPreflight::Sound()> sound = PrompterPreflight::sound;
    watcher_.setFuture(QtConcurrent::run([sound] { return sound(); }));
}
