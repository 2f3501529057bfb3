/*
 * Feeds one virtual microphone from two sources: the live microphone by way of a ring, and
 * synthetic speech by way of a queue, each with its own playback stream. start() opens the
 * streams, and say() speaks only while they exist. A spoken text lives in job_: reply bytes gather
 * there, takeBytes() cuts them into chunks, consume() turns those into queued samples, and
 * checkPlayed() polls until the queue has played them. Network and clock callbacks carry the job's
 * id and drop out once another job, or none, is current. ended() and hush() finish a job, emptying
 * job_ and finish_ before they tell the caller.
 */
#include "Cuewell/hearing/VoiceOut.h"

#include "Cuewell/hearing/ElevenLabsHost.h"
#include "Cuewell/hearing/HearingLogging.h"
#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneKit/text/SpacesAndTabs.h"
#include "Platform/audio/PulseConnection.h"
#include "Platform/audio/PulsePlaybackStream.h"
#include "Platform/audio/PulseRecordStream.h"
#include "Platform/audio/VirtualMicrophone.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <algorithm>
#include <cstring>

using namespace std::chrono_literals;

namespace {

constexpr int chunkBytes = 4800;  // 100 ms of 16-bit audio at 24 kHz
constexpr int requestTimeoutMs = 60000;

}  // namespace

VoiceOut& VoiceOut::shared() {
    // Owned by the application object, so it goes before Qt does.
    static QPointer<VoiceOut> instance;
    // The QPointer turns null when the application object deletes the instance, so a later call
    // never follows a dangling pointer.
    if (!instance) {
        instance = new VoiceOut;
        instance->setParent(QCoreApplication::instance());
    }
    return *instance;
}

VoiceOut::VoiceOut() = default;

VoiceOut::~VoiceOut() {
    // Speech cut short by the end of the program did not play.
    hush();
    // The streams read the ring and the queue on the sound thread: end them
    // before either goes.
    input_.reset();
    output_.reset();
    player_.reset();
}

std::optional<VoiceOut::Device> VoiceOut::virtualDevice() {
    auto connection = platform::PulseConnection::open(QStringLiteral("Tavro voice"));
    if (!connection.ok()) {
        return std::nullopt;
    }
    auto device = platform::VirtualMicrophone::ensure(*connection.value());
    if (!device.ok()) {
        return std::nullopt;
    }
    return Device{device.value().id, device.value().name};
}

std::optional<QString> VoiceOut::start() {
    // output_ doubles as the mark for being on, so a second start() leaves the running streams
    // alone.
    if (output_) {
        return std::nullopt;
    }

    auto opened = platform::PulseConnection::open(QStringLiteral("Tavro voice"));
    if (!opened.ok()) {
        return QStringLiteral("the sound system is not running");
    }
    std::shared_ptr<platform::PulseConnection> connection = opened.value();
    auto made = platform::VirtualMicrophone::ensure(*connection);
    if (!made.ok()) {
        return QStringLiteral("needs the Tavro Voice microphone, which the sound system would not make");
    }
    const QString name = made.value().name;
    if (platform::VirtualMicrophone::isDefaultInput(*connection)) {
        return QStringLiteral("set the computer's input back to your microphone");
    }

    // The ring must be ready before either stream opens, because their callbacks may use it at
    // once.
    ring_.reset(microphoneRate);
    auto input = platform::PulseRecordStream::open(
        connection, QString(), QStringLiteral("Tavro voice: microphone"), {microphoneRate, 1, 10ms},
        [this](const platform::AudioBuffer& buffer) {
            ring_.write(buffer.samples().constData(), static_cast<int>(buffer.samples().size()));
        });
    if (!input.ok()) {
        return QStringLiteral("no microphone");
    }

    auto output = platform::PulsePlaybackStream::open(
        connection, platform::VirtualMicrophone::sinkName(), QStringLiteral("Tavro voice: microphone through"),
        {microphoneRate, 1, 40ms},
        [this](float* samples, size_t frames) { ring_.read(samples, static_cast<int>(frames)); });
    if (!output.ok()) {
        return QStringLiteral("can't open ") + name;
    }
    // The callback holds the queue by shared pointer, not through `this`, so the queue lasts as
    // long as the callback does. The ring has no such hold, so its streams must end before it
    // does.
    std::shared_ptr<SpeechQueue> speech = speech_;
    auto player = platform::PulsePlaybackStream::open(
        connection, platform::VirtualMicrophone::sinkName(), QStringLiteral("Tavro voice: speech"),
        {speechRate, 1, 40ms},
        [speech](float* samples, size_t frames) { speech->read(samples, static_cast<int>(frames)); });
    if (!player.ok()) {
        return QStringLiteral("can't open ") + name;
    }

    // Members are filled only after all three streams have opened. An earlier return drops the
    // local streams and leaves the object off.
    connection_ = connection;
    input_ = std::move(input.value());
    output_ = std::move(output.value());
    player_ = std::move(player.value());
    device_ = name;
    qCInfo(lcHearing).noquote() << QStringLiteral(
                                       "prompter: my voice on \u2014 the microphone goes through to %1 (%2 Hz)")
                                       .arg(name)
                                       .arg(microphoneRate);
    return std::nullopt;
}

void VoiceOut::stop() {
    // Comes first so that a speech still playing is reported as not played before its stream goes.
    hush();
    input_.reset();
    output_.reset();
    player_.reset();
    connection_.reset();
    device_.reset();
    qCInfo(lcHearing).noquote() << QStringLiteral("prompter: my voice off");
}

void VoiceOut::say(const QString& text, const QString& key, const QString& voice,
                   const std::optional<QString>& language, Progress progress, Done done) {
    // Must run before finish_ is replaced: it tells the previous speech's `done` false, and would
    // otherwise tell the new one.
    hush();
    // While off, `done` is called from inside say() itself, before it returns.
    if (!player_) {
        if (done) {
            done(false);
        }
        return;
    }
    finish_ = std::move(done);

    // The voice id is one path segment, whatever it holds.
    QUrl url = ElevenLabsHost::address(QStringLiteral("/v1/text-to-speech/") +
                                       QString::fromLatin1(QUrl::toPercentEncoding(voice)) + QStringLiteral("/stream"));
    // Raw samples at the rate of speechRate. consume() neither resamples nor reads a header, so
    // this format and that constant must change together.
    url.setQuery(QStringLiteral("output_format=pcm_24000"));
    QNetworkRequest request(url);
    // Stops a transfer that has gone quiet for this long. The reply then finishes with an error,
    // which still leads to streamEnded().
    request.setTransferTimeout(requestTimeoutMs);
    request.setRawHeader("xi-api-key", key.toUtf8());
    // The key never follows a redirect to another origin.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QJsonObject body{{QStringLiteral("text"), text}, {QStringLiteral("model_id"), QStringLiteral("eleven_flash_v2_5")}};
    if (language) {
        body.insert(QStringLiteral("language_code"), *language);
    }

    auto job = std::make_unique<Job>();
    // Ids count up and are not reused, so a late signal from an old reply cannot match a newer
    // job.
    job->id = ++nextJob_;
    // The queue's counter runs on across speeches, so played() subtracts this starting value.
    job->start = speech_->played();
    // Guesses the length in seconds at 15 graphemes a second: 150 graphemes give 10 s. It serves
    // only the progress share while audio is still arriving.
    job->estimate = Graphemes::count(text) / 15.0;
    job->progress = std::move(progress);
    QNetworkReply* reply = network_.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    reply->setParent(this);
    job->reply = reply;
    const std::uint64_t id = job->id;
    job_ = std::move(job);

    auto current = [this, id] { return job_ && job_->id == id; };
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, current] {
        if (!current()) {
            return;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200) {
            qCInfo(lcHearing).noquote() << QStringLiteral("prompter: my voice: ElevenLabs answered %1").arg(status);
            // The body of any other answer is not audio, and reading it as samples would play
            // noise. This also covers redirects, which are not followed.
            job_->refused = true;
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, current] {
        if (!current() || job_->refused) {
            return;
        }
        job_->collected.append(reply->readAll());
        // Holds back a remainder shorter than a chunk. Of 10000 bytes, two chunks of 4800 go on
        // and 400 wait, so a network piece ending in the middle of a sample does no harm.
        takeBytes(false);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, current] {
        // Stands before the check so that the reply of a silenced or replaced speech is freed too.
        reply->deleteLater();
        if (!current()) {
            return;
        }
        if (!job_->refused && reply->error() == QNetworkReply::NoError) {
            job_->collected.append(reply->readAll());
            takeBytes(true);
        }
        // A progress report may have silenced the speech meanwhile.
        if (current()) {
            streamEnded();
        }
    });
}

void VoiceOut::takeBytes(bool all) {
    // job_ is tested on each turn because consume() reports progress, and that callback may call
    // hush() or say().
    while (job_ && (job_->collected.size() >= chunkBytes || (all && !job_->collected.isEmpty()))) {
        const QByteArray chunk = job_->collected.left(chunkBytes);
        // Taken out before consume() runs, since job_ may be gone or replaced when it returns.
        job_->collected.remove(0, chunk.size());
        consume(chunk);
    }
}

void VoiceOut::consume(const QByteArray& chunk) {
    // A lone last byte is half a sample and is dropped; the division below does the same for a
    // longer odd chunk.
    if (chunk.size() < 2) {
        return;
    }
    const qsizetype frames = chunk.size() / 2;
    QList<float> samples(frames);
    const auto* bytes = reinterpret_cast<const unsigned char*>(chunk.constData());
    for (qsizetype i = 0; i < frames; ++i) {
        // Joins two bytes, low byte first, into a signed sample. Bytes 00 80 make -32768, which
        // becomes -1.0; FF 7F make 32767, just under 1.0.
        const auto value = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        samples[i] = static_cast<float>(value) / 32768.0f;
    }
    speech_->schedule(samples);
    job_->scheduled += static_cast<double>(frames) / speechRate;
    if (job_->progress) {
        // Divides by the longer of queued and estimated time, so an early report is not too high:
        // 1 s played with 3 s queued and 10 s estimated gives 0.1. The cap at 0.99 leaves 1.0 to
        // checkPlayed().
        job_->progress(std::min(0.99, played() / std::max(job_->scheduled, job_->estimate)));
    }
}

double VoiceOut::played() const {
    return job_ ? static_cast<double>(speech_->played() - job_->start) / speechRate : 0;
}

void VoiceOut::streamEnded() {
    // Nothing was queued: the answer was refused, failed or held no audio. Returning here also
    // keeps checkPlayed() from dividing by zero.
    if (job_->scheduled == 0) {
        ended(false);
        return;
    }
    checkPlayed();
}

void VoiceOut::checkPlayed() {
    // Copied before the progress callback, which may end this job or start another.
    const double now = played();
    const double scheduled = job_->scheduled;
    const std::uint64_t id = job_->id;
    if (job_->progress) {
        job_->progress(std::min(1.0, now / scheduled));
    }
    // The id is compared as well, because the callback may have called say() and put a new job
    // here.
    if (!job_ || job_->id != id) {
        return;
    }
    if (now >= scheduled) {
        ended(true);
        return;
    }
    // Looks again in 80 ms until the played time reaches the queued time, which no longer grows
    // once the reply has finished.
    job_->poll = platform::Clock::shared().after(80ms, this, [this, id] {
        if (job_ && job_->id == id) {
            checkPlayed();
        }
    });
}

void VoiceOut::ended(bool playedAll) {
    if (!job_) {
        return;
    }
    job_.reset();
    // Taken out and cleared before the call, so `done` may start a new speech without its own
    // callback being lost, and is not called twice.
    Done finish = std::move(finish_);
    finish_ = {};
    if (finish) {
        finish(playedAll);
    }
}

void VoiceOut::hush() {
    if (!job_) {
        return;
    }
    // job_ is emptied before abort(), which emits finished: that handler then finds no current job
    // and does not report an end of its own.
    std::unique_ptr<Job> job = std::move(job_);
    job->poll.cancel();
    if (job->reply) {
        job->reply->abort();
    }
    // Drops the queued speech. The streams stay open, so the live microphone goes on.
    speech_->clear();
    Done finish = std::move(finish_);
    finish_ = {};
    if (finish) {
        finish(false);
    }
}

// `name` is a reference read again after the wait for the reply, so the caller must keep it alive
// until the task is done.
QCoro::Task<std::optional<QString>> VoiceOut::findVoice(const QString& name, const QString& key) {
    QUrl url = ElevenLabsHost::address(QStringLiteral("/v2/voices"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("search"), name);
    query.addQueryItem(QStringLiteral("page_size"), QStringLiteral("50"));
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setTransferTimeout(requestTimeoutMs);
    request.setRawHeader("xi-api-key", key.toUtf8());
    // The key never follows a redirect to another origin.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    // Declared before the reply so that it is destroyed after it.
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    co_await reply.get();
    if (reply->error() != QNetworkReply::NoError ||
        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
        co_return std::nullopt;
    }
    const QJsonDocument answer = QJsonDocument::fromJson(reply->readAll());
    if (!answer.isObject() || !answer.object().value(QStringLiteral("voices")).isArray()) {
        co_return std::nullopt;
    }

    QList<QJsonObject> matches;
    for (const QJsonValue& entry : answer.object().value(QStringLiteral("voices")).toArray()) {
        const QJsonObject voice = entry.toObject();
        // The service's search need not be exact, so names are compared again, ignoring case. Only
        // the service's name is trimmed; `name` counts as given.
        if (trimmedSpacesAndTabs(voice.value(QStringLiteral("name")).toString()).compare(name, Qt::CaseInsensitive) ==
            0) {
            matches.append(voice);
        }
    }
    if (matches.isEmpty()) {
        co_return std::nullopt;
    }
    auto chosen = std::find_if(matches.begin(), matches.end(), [](const QJsonObject& voice) {
        const QString category = voice.value(QStringLiteral("category")).toString();
        return category == QLatin1String("cloned") || category == QLatin1String("professional");
    });
    // The first cloned or professional voice wins; otherwise the first match in the service's
    // order is taken.
    const QJsonObject pick = chosen != matches.end() ? *chosen : matches.first();
    const QJsonValue id = pick.value(QStringLiteral("voice_id"));
    if (!id.isString()) {
        co_return std::nullopt;
    }
    co_return id.toString();
}
