#include "Cuewell/hearing/AudioTap.h"

#include "Cuewell/hearing/HearingLogging.h"

platform::Outcome<> AudioTap::start(std::shared_ptr<platform::PulseConnection> connection) {
    stop();
    if (!connection) {
        return platform::fail(QStringLiteral("The sound system is not connected."));
    }
    connection_ = connection;
    {
        std::lock_guard guard(mutex_);
        stopping_ = false;
        recheck_ = false;
        failureTold_ = false;
        serverGone_ = false;
    }
    // Watching starts first, so a change while the recording opens is seen.
    auto watch = platform::PulseOutputWatch::start([this] { recheck(); });
    if (!watch) {
        return watch.error();
    }
    const auto monitor = connection->defaultSinkMonitor();
    if (!monitor) {
        return monitor.error();
    }
    auto opened = record(monitor.value());
    if (!opened) {
        return opened.error();
    }
    {
        std::lock_guard guard(mutex_);
        installed_ = opened->generation;
        record_ = std::move(opened.value().stream);
        source_ = monitor.value();
        alive_ = true;
    }
    watch_ = std::move(watch).value();
    follower_ = std::thread([this] { follow(); });
    return {};
}

platform::Result<AudioTap::Recording> AudioTap::record(const QString& monitor) {
    int generation = 0;
    {
        std::lock_guard guard(mutex_);
        generation = ++generation_;
    }
    auto opened = platform::PulseRecordStream::open(connection_, monitor, QStringLiteral("Call audio"),
                                                    {sampleRate, 1, std::chrono::milliseconds(20)},
                                                    [this](const platform::AudioBuffer& buffer) { deliver(buffer); });
    if (!opened) {
        return opened.error();
    }
    // The output went away (or the server): whether another one takes its
    // place is looked at on the follower's thread.
    opened.value()->setOnFailure([this, generation](const QString&) {
        std::lock_guard guard(mutex_);
        if (generation == installed_) {
            alive_ = false;
            recheck_ = true;
            wake_.notify_all();
        }
    });
    return Recording{std::move(opened).value(), generation};
}

void AudioTap::recheck() {
    std::lock_guard guard(mutex_);
    recheck_ = true;
    wake_.notify_all();
}

void AudioTap::follow() {
    for (;;) {
        {
            std::unique_lock guard(mutex_);
            wake_.wait(guard, [this] { return recheck_ || stopping_; });
            if (stopping_) {
                return;
            }
            recheck_ = false;
        }
        followDefault();
    }
}

bool AudioTap::giveUp(const QString& reason) {
    std::unique_ptr<platform::PulseRecordStream> old;
    bool tell = false;
    // Asked before the lock is taken: the sound server's event thread takes
    // that lock while it holds its own.
    const bool gone = connection_ && !connection_->isConnected();
    {
        std::lock_guard guard(mutex_);
        if (stopping_ || alive_) {
            // A recording that still runs goes on; the outputs are probably
            // changing right now, and the next change is seen.
            return false;
        }
        serverGone_ = gone;
        old = std::move(record_);
        tell = !failureTold_;
        failureTold_ = true;
    }
    if (old) {
        old->stop();
    }
    if (tell && onFailure_) {
        onFailure_(reason);
    }
    return true;
}

void AudioTap::followDefault() {
    const auto monitor = connection_->defaultSinkMonitor();
    if (!monitor) {
        if (giveUp(monitor.error().message)) {
            qCInfo(lcHearing).noquote() << QStringLiteral("prompter: the call can no longer be heard: ") +
                                               monitor.error().message;
        }
        return;
    }
    {
        std::lock_guard guard(mutex_);
        if (stopping_ || (alive_ && source_ == monitor.value())) {
            return;
        }
    }
    auto opened = record(monitor.value());
    if (!opened) {
        qCInfo(lcHearing).noquote() << QStringLiteral("prompter: the call's new output can't be heard: ") +
                                           opened.error().message;
        giveUp(opened.error().message);
        return;
    }
    std::unique_ptr<platform::PulseRecordStream> old;
    {
        std::lock_guard guard(mutex_);
        if (stopping_) {
            old = std::move(opened.value().stream);
        } else {
            old = std::move(record_);
            record_ = std::move(opened.value().stream);
            installed_ = opened->generation;
            source_ = monitor.value();
            alive_ = true;
            failureTold_ = false;
        }
    }
    if (old) {
        old->stop();
    }
    qCInfo(lcHearing).noquote()
        << QStringLiteral("prompter: the call is heard from %1 now (the default output changed)").arg(monitor.value());
}

void AudioTap::stop() {
    std::unique_ptr<platform::PulseRecordStream> record;
    {
        std::lock_guard guard(mutex_);
        stopping_ = true;
        alive_ = false;
        record = std::move(record_);
        source_.clear();
        wake_.notify_all();
    }
    if (follower_.joinable()) {
        follower_.join();
    }
    watch_.reset();
    if (record) {
        record->stop();
    }
    connection_.reset();
}

bool AudioTap::serverGone() const {
    std::lock_guard guard(mutex_);
    return serverGone_;
}

bool AudioTap::isRunning() const {
    std::lock_guard guard(mutex_);
    return record_ && alive_;
}

QString AudioTap::source() const {
    std::lock_guard guard(mutex_);
    return source_;
}

void AudioTap::deliver(const platform::AudioBuffer& buffer) const {
    if (buffer.isEmpty() || !onBuffer_) {
        return;
    }
    onBuffer_(buffer);
}
