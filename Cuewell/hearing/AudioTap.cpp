#include "Cuewell/hearing/AudioTap.h"

platform::Outcome<> AudioTap::start(std::shared_ptr<platform::PulseConnection> connection) {
    stop();
    if (!connection) {
        return platform::fail(QStringLiteral("The sound system is not connected."));
    }
    const auto monitor = connection->defaultSinkMonitor();
    if (!monitor) {
        return monitor.error();
    }
    auto record = platform::PulseRecordStream::open(connection, monitor.value(), QStringLiteral("Call audio"),
                                                    {sampleRate, 1, 20},
                                                    [this](const platform::AudioBuffer& buffer) { deliver(buffer); });
    if (!record) {
        return record.error();
    }
    record_ = std::move(record).value();
    return {};
}

void AudioTap::stop() {
    if (record_) {
        record_->stop();
        record_.reset();
    }
}

void AudioTap::deliver(const platform::AudioBuffer& buffer) const {
    if (buffer.isEmpty() || !onBuffer_) {
        return;
    }
    onBuffer_(buffer);
}
