/*
 * Opens a recording of the sound server's default input and wraps it in an object that stops the
 * stream when destroyed. One connection serves the whole opening: it is first asked for the
 * default source and its description, then moved into the record stream. A failed connection,
 * server query or stream ends the opening early with a Problem.
 */
#include "Cuewell/style/TalkInput.h"

#include "Platform/audio/EvenBuffers.h"
#include "Platform/audio/PulseConnection.h"
#include "Platform/audio/PulseRecordStream.h"

using namespace Qt::StringLiterals;

namespace {

// The default input, recorded until it goes away.
class PulseTalkInput final : public TalkInput {
public:
    PulseTalkInput(std::unique_ptr<platform::PulseRecordStream> stream, QString name)
        : stream_(std::move(stream)), name_(std::move(name)) {}
    ~PulseTalkInput() override { stream_->stop(); }
    QString name() const override { return name_; }

private:
    std::unique_ptr<platform::PulseRecordStream> stream_;
    QString name_;
};

}  // namespace

TalkInput::~TalkInput() = default;

platform::Result<std::unique_ptr<TalkInput>, TalkInput::Problem> TalkInput::openDefault(Sink sink) {
    using Kind = Problem::Kind;
    auto connection = platform::PulseConnection::open(u"Tavro speaking style"_s);
    if (!connection) {
        return Problem{Kind::unavailable, connection.error().message};
    }
    const auto info = connection.value()->serverInfo();
    if (!info) {
        return Problem{Kind::unavailable, info.error().message};
    }
    if (info->defaultSource.isEmpty()) {
        return Problem{Kind::noMicrophone, u"the sound system has no input"_s};
    }
    // A query that fails still lets the recording go on under a general name; one that succeeds
    // without a description is treated as a source that has gone.
    const auto described = connection.value()->sourceDescription(info->defaultSource);
    if (described && !described->has_value()) {
        return Problem{Kind::noMicrophone, u"the default input is gone"_s};
    }
    const QString name = described ? **described : u"the microphone"_s;
    // The server hands over what it has; the sample takes even buffers.
    auto even = platform::evenBuffers(sampleRate, framesPerBuffer, std::move(sink));
    // Integer division drops the fraction: 1024 * 1000 / 48000 gives 21 ms.
    const platform::PulseRecordStream::Format format{
        sampleRate, 1, std::chrono::milliseconds(framesPerBuffer * 1000 / sampleRate), true, false};
    // The connection is given away here, so every question to the server has to come before this
    // line.
    auto stream = platform::PulseRecordStream::open(std::move(connection).value(), QString(), u"Tavro speaking style"_s,
                                                    format, std::move(even));
    if (!stream) {
        return Problem{Kind::unavailable, stream.error().message};
    }
    return std::unique_ptr<TalkInput>(new PulseTalkInput(std::move(stream).value(), name));
}
