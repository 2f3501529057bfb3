#pragma once

#include "Cuewell/prompter/PrompterPreflight.h"

#include <QFutureWatcher>
#include <QObject>

#include <functional>

// Asks the sound server (PrompterPreflight::sound) off the GUI thread, so
// the panel can check again what it says of it without the interface
// waiting on a server that is slow to answer; the answer comes back on the
// GUI thread. An ask made while one is out is made again once that one has
// answered, and only its answer is handed on. When it goes it waits for an
// ask still out, so no ask outlives it.
class SoundAsk : public QObject {
    Q_OBJECT
public:
    using Answered = std::function<void(const PrompterPreflight::Sound&)>;

    explicit SoundAsk(QObject* parent = nullptr);
    ~SoundAsk() override;

    void ask(Answered answered);

private:
    void send();

    QFutureWatcher<PrompterPreflight::Sound> watcher_;
    Answered answered_;
    bool again_ = false;
};
