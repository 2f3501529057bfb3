/*
 * Streams audio over a web socket to a speech service and turns its JSON replies into partial
 * texts, segments and language changes. `append` converts and cuts the audio on the capture
 * thread, then posts each chunk to the main thread, where `send` writes it or lets it wait for the
 * handshake. `closed` schedules the next `connectNow` after a loss, until a refusal or the fifth
 * loss in a row ends the work through `giveUp`. `lock_` guards the state both threads use, and
 * `generation_` changes with every new or lost connection, so chunks cut for an old one are
 * dropped.
 */
#include "Cuewell/hearing/ScribeTranscriber.h"

#include "Cuewell/hearing/ElevenLabsHost.h"
#include "Cuewell/hearing/HearingLogging.h"
#include "Cuewell/hearing/MainThread.h"
#include "Cuewell/hearing/PrompterLanguage.h"
#include "HelvaneKit/following/ReadAlong.h"
#include "Platform/audio/Resampler.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QThread>
#include <QUrlQuery>
#include <QWebSocket>

#include <algorithm>
#include <array>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr auto keepAliveEvery = 4000ms;
constexpr auto openingTimeout = 60000ms;

// The error types the service documents. Only these names are written
// down; any other name is the server's own text and is written as unknown.
constexpr std::array knownErrorTypes = {
    QLatin1String("error"),
    QLatin1String("auth_error"),
    QLatin1String("quota_exceeded"),
    QLatin1String("commit_throttled"),
    QLatin1String("transcriber_error"),
    QLatin1String("unaccepted_terms_error"),
    QLatin1String("rate_limited"),
    QLatin1String("input_error"),
    QLatin1String("queue_overflow"),
    QLatin1String("resource_exhausted"),
    QLatin1String("session_time_limit_exceeded"),
    QLatin1String("chunk_size_exceeded"),
    QLatin1String("insufficient_audio_activity"),
};

// Keeps a phrase of nothing but punctuation, such as "...", from becoming a segment.
bool hasLetterOrNumber(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

}  // namespace

// `segment` and `partial` must be set, as they are called unchecked; `language` and `failed` may
// be empty. The connection is opened here rather than in the constructor because its callbacks
// need `weak_from_this`, which works only once a shared pointer owns the engine.
std::shared_ptr<ScribeTranscriber> ScribeTranscriber::make(const QString& key, const QStringList& languages,
                                                           platform::Seconds quiet, TextHandler segment,
                                                           TextHandler partial, TextHandler language,
                                                           TextHandler failed) {
    std::shared_ptr<ScribeTranscriber> engine(new ScribeTranscriber(
        key, languages, quiet, std::move(segment), std::move(partial), std::move(language), std::move(failed)));
    engine->connectNow();
    std::weak_ptr<ScribeTranscriber> weak = engine;
    engine->keepAlive_ = platform::Clock::shared().every(keepAliveEvery, &engine->context_, [weak] {
        if (auto self = weak.lock()) {
            self->keepGoing();
        }
    });
    return engine;
}

ScribeTranscriber::ScribeTranscriber(const QString& key, const QStringList& languages, platform::Seconds quiet,
                                     TextHandler segment, TextHandler partial, TextHandler language, TextHandler failed)
    : key_(key),
      languages_(languages),
      quiet_(quiet),
      segment_(std::move(segment)),
      partial_(std::move(partial)),
      language_(std::move(language)),
      failed_(std::move(failed)),
      sentAt_(platform::Clock::shared().uptime()) {
    // With one language there is nothing to detect: it counts as heard even if no reply names a
    // language.
    if (languages_.size() == 1) {
        lastLanguage_ = code(languages_.first());
    }
}

ScribeTranscriber::~ScribeTranscriber() {
    keepAlive_.cancel();
    opening_.cancel();
    // Signals raised by the abort find the weak pointers already expired, so no reconnection
    // starts from here.
    if (task_) {
        task_->abort();
    }
}

// `url` sends these codes and `handle` compares the service's detected code with them, so both
// must use the same mapping; otherwise Norwegian would be asked for as "no" and not be recognised
// in the reply.
QString ScribeTranscriber::code(const QString& identifier) {
    const QString language = PrompterLanguage::code(identifier);
    return language == QLatin1String("nb") ? QStringLiteral("no") : language;
}

QUrl ScribeTranscriber::url() const {
    QUrl url = ElevenLabsHost::address(QStringLiteral("/v1/speech-to-text/realtime"), true);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("model_id"), QStringLiteral("scribe_v3_live"));
    query.addQueryItem(QStringLiteral("audio_format"), QStringLiteral("pcm_16000"));
    query.addQueryItem(QStringLiteral("commit_strategy"), QStringLiteral("vad"));
    // One decimal is sent, so 0.62 s goes out as "0.6". With the "vad" strategy this silence
    // decides where the service ends a phrase.
    query.addQueryItem(QStringLiteral("vad_silence_threshold_secs"), QString::asprintf("%.1f", quiet_.count()));
    query.addQueryItem(QStringLiteral("include_language_detection"), QStringLiteral("true"));
    if (!languages_.isEmpty()) {
        query.addQueryItem(QStringLiteral("language_code"), code(languages_.first()));
    }
    // At most two languages are named to the service, the first as the main one; `handle` still
    // compares a detected code with the whole list.
    if (languages_.size() >= 2) {
        query.addQueryItem(QStringLiteral("secondary_languages"), code(languages_.at(1)));
    }
    url.setQuery(query);
    return url;
}

// Base64 has no character that JSON needs to escape, so the chunk can be put between the quotes as
// it is. "commit" stays false because the service ends the phrases itself, by silence.
QByteArray ScribeTranscriber::chunkMessage(const QByteArray& chunk) {
    // Written by hand: the service's documented member order, no spaces.
    return QByteArrayLiteral(R"({"message_type":"input_audio_chunk","audio_base_64":")") + chunk.toBase64() +
           QByteArrayLiteral(R"(","commit":false,"sample_rate":16000})");
}

void ScribeTranscriber::setOnError(ErrorHandler handler) {
    onError_.set(std::move(handler));
}

// Runs work on the main thread with the engine as its argument. The work should not capture an
// owning pointer: the weak one here lets the engine go while work is queued, and the work is then
// skipped.
template <typename Work>
void ScribeTranscriber::onMain(Work work) {
    std::weak_ptr<ScribeTranscriber> weak = weak_from_this();
    onMainThread([weak, work = std::move(work)] {
        if (auto self = weak.lock()) {
            work(*self);
        }
    });
}

void ScribeTranscriber::connectNow() {
    QNetworkRequest request(url());
    // The key travels only in this header, never in the address.
    request.setRawHeader("xi-api-key", key_.toUtf8());

    QWebSocket* connection = nullptr;
    {
        // Checking `stopped_` and storing the new socket under one lock means that a `stop` from
        // another thread either prevents the connection or finds it in `task_` and can close it.
        std::lock_guard guard(lock_);
        if (stopped_) {
            return;
        }
        connection = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, &context_);
        if (task_) {
            task_->deleteLater();
        }
        task_ = connection;
        ++generation_;
        // A piece of a chunk left from the old connection must not be joined to audio for the new
        // one.
        pending_.clear();
    }
    waiting_.clear();

    std::weak_ptr<ScribeTranscriber> weak = weak_from_this();
    QObject::connect(connection, &QWebSocket::textMessageReceived, &context_, [weak](const QString& text) {
        if (auto self = weak.lock()) {
            self->handle(text);
        }
    });
    QObject::connect(connection, &QWebSocket::binaryMessageReceived, &context_, [weak](const QByteArray& bytes) {
        if (auto self = weak.lock()) {
            // Measured in bytes before decoding, so that an oversized message is not first turned
            // into a string; `handle` measures the text again.
            if (bytes.size() > largestMessage) {
                dropped(bytes.size());
                return;
            }
            self->handle(QString::fromUtf8(bytes));
        }
    });
    // Beyond what is worth reading and dropping, the connection is given up
    // (and opened again) rather than the memory.
    connection->setMaxAllowedIncomingMessageSize(quint64(refusedMessage));
    // One loss can raise both this signal and `disconnected`. `closed` clears `task_` on the
    // first, so the second no longer matches and is not counted as another loss.
    QObject::connect(connection, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &context_,
                     [weak, connection](QAbstractSocket::SocketError error) {
                         if (auto self = weak.lock()) {
                             self->closed(connection, static_cast<int>(error));
                         }
                     });
    QObject::connect(connection, &QWebSocket::disconnected, &context_, [weak, connection] {
        if (auto self = weak.lock()) {
            self->closed(connection, static_cast<int>(connection->closeCode()));
        }
    });
    // A handshake that hangs counts as a lost connection.
    QPointer<QWebSocket> watched = connection;
    // The timer of an earlier attempt must not outlive it. The guarded pointer turns null when the
    // socket is deleted, so a late timer touches nothing.
    opening_.cancel();
    opening_ = platform::Clock::shared().after(openingTimeout, &context_, [watched] {
        if (watched && watched->state() != QAbstractSocket::ConnectedState) {
            watched->abort();
        }
    });
    QObject::connect(connection, &QWebSocket::connected, &context_, [weak, connection] {
        if (auto self = weak.lock()) {
            self->opening_.cancel();
            self->flushWaiting(connection);
        }
    });
    connection->open(request);
}

void ScribeTranscriber::dropped(qsizetype size) {
    qCInfo(lcHearing).noquote()
        << QStringLiteral("prompter: ElevenLabs sent an oversized message (%1 long); dropped").arg(size);
}

void ScribeTranscriber::handle(const QString& message) {
    // The service's messages are small; a huge one is no transcript to show.
    if (message.size() > largestMessage) {
        dropped(message.size());
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8());
    if (!document.isObject()) {
        return;
    }
    const QJsonObject object = document.object();
    const QJsonValue typeValue = object.value(QStringLiteral("message_type"));
    if (!typeValue.isString()) {
        return;
    }
    const QString type = typeValue.toString();
    const QString text = object.value(QStringLiteral("text")).toString().trimmed();

    if (type == QLatin1String("session_started")) {
        {
            std::lock_guard guard(lock_);
            // Reset only when a session has started, not when the socket connects: a server that
            // accepts connections and ends each before its session starts still reaches the limit
            // in `closed`.
            retries_ = 0;
        }
        qCInfo(lcHearing).noquote()
            << QStringLiteral("prompter: ElevenLabs Scribe listening (%1)").arg(languages_.join(QStringLiteral(", ")));
        return;
    }
    if (type == QLatin1String("partial_transcript")) {
        if (!text.isEmpty()) {
            onMain([text](ScribeTranscriber& self) { self.partial_(text); });
        }
        return;
    }
    // Both kinds of message can bring the same phrase. The second equals `lastPhrase_` and is
    // dropped, which also means that a phrase said twice in a row gives one segment.
    if (type == QLatin1String("committed_transcript") ||
        type == QLatin1String("committed_transcript_with_timestamps")) {
        std::optional<QString> switchTo;
        {
            std::lock_guard guard(lock_);
            // Noted before the checks for empty and repeated text, so a code that comes only with
            // the repeat still counts for the next phrase.
            const QJsonValue detected = object.value(QStringLiteral("language_code"));
            if (detected.isString()) {
                lastLanguage_ = detected.toString();
            }
            if (text.isEmpty() || text == lastPhrase_) {
                return;
            }
            lastPhrase_ = text;
            if (lastLanguage_) {
                const bool configured = std::any_of(languages_.begin(), languages_.end(),
                                                    [&](const QString& id) { return code(id) == *lastLanguage_; });
                // A switch needs a language the caller listed, a change from the current one and
                // at least three words, as one or two are weak evidence of a language.
                if (configured && current_ != lastLanguage_ && ReadAlong::plainWords(text).size() > 2) {
                    current_ = lastLanguage_;
                    switchTo = lastLanguage_;
                }
            }
        }
        if (!hasLetterOrNumber(text)) {
            return;
        }
        // The language is reported before the text, so the receiver has switched by the time the
        // segment arrives. The service's code is turned back into the caller's own identifier; if
        // two share a code, the first listed is used.
        onMain([text, switchTo](ScribeTranscriber& self) {
            if (switchTo && self.language_) {
                for (const QString& id : self.languages_) {
                    if (code(id) == *switchTo) {
                        self.language_(id);
                        break;
                    }
                }
            }
            self.segment_(text);
        });
        return;
    }

    // Every other message type is handled as an error. "error" is preferred to "message" for the
    // wording, which is cut to 200 characters and used only with a known type.
    QString said;
    if (object.value(QStringLiteral("error")).isString()) {
        said = object.value(QStringLiteral("error")).toString();
    } else if (object.value(QStringLiteral("message")).isString()) {
        said = object.value(QStringLiteral("message")).toString();
    }
    said = said.left(200);
    const bool known = std::find(knownErrorTypes.begin(), knownErrorTypes.end(), type) != knownErrorTypes.end();
    const QString description = known ? type + QLatin1Char(' ') + said : unknownType;
    qCInfo(lcHearing).noquote() << QStringLiteral("prompter: ElevenLabs ") + description;
    onError_.report({QStringLiteral("elevenlabs"), 1, description});
    // These refusals would meet every new connection too, so they end the work: "quota_exceeded"
    // gives the sentence about hours, "auth_error" and "unaccepted_terms_error" the one about the
    // key. Others, such as "rate_limited", are only reported, and the connection stays until it
    // closes.
    if (type.contains(QLatin1String("auth")) || type.contains(QLatin1String("quota")) ||
        type.contains(QLatin1String("terms")) || type.contains(QLatin1String("unauthorized"))) {
        giveUp(type.contains(QLatin1String("quota"))
                   ? QStringLiteral("ElevenLabs: the account is out of transcription hours")
                   : QStringLiteral("ElevenLabs refused the key"));
    }
}

void ScribeTranscriber::giveUp(const QString& sentence) {
    {
        std::lock_guard guard(lock_);
        // From here on `append`, `send`, `closed` and `connectNow` return early, so nothing more
        // is sent and no reconnection follows. The socket and the timers are left to `stop` or the
        // destructor.
        stopped_ = true;
        // The service may repeat its refusal; the user hears of it once.
        if (gaveUp_) {
            return;
        }
        gaveUp_ = true;
    }
    onMain([sentence](ScribeTranscriber& self) {
        if (self.failed_) {
            self.failed_(sentence);
        }
    });
}

void ScribeTranscriber::append(const platform::AudioBuffer& buffer) {
    platform::Resampler* converter = nullptr;
    {
        std::lock_guard guard(lock_);
        if (stopped_ || buffer.isEmpty()) {
            return;
        }
        if (!converter_ || !converter_->accepts(buffer)) {
            auto made = platform::Resampler::make(buffer.sampleRate(), buffer.channels(), wireRate, 1);
            // A format that cannot be converted costs this buffer only; with the converter
            // cleared, the next buffer tries again.
            if (!made.ok()) {
                converter_.reset();
                return;
            }
            converter_ = std::move(made.value());
        }
        converter = converter_.get();
    }
    // Audio comes from one capture thread, the only user of the converter;
    // the lock guards which converter is current.
    const QList<std::int16_t> samples = converter->convert(buffer).toInt16();
    if (samples.isEmpty()) {
        return;
    }
    QByteArray wire;
    wire.reserve(samples.size() * 2);
    // Writes the low byte first whatever the computer's own byte order: -2 is 0xFFFE and goes out
    // as FE FF. The unsigned type keeps the sign out of the shift.
    for (std::int16_t sample : samples) {
        const auto bits = static_cast<std::uint16_t>(sample);
        wire.append(static_cast<char>(bits & 0xFF));
        wire.append(static_cast<char>(bits >> 8));
    }

    QList<QByteArray> chunks;
    std::uint64_t generation = 0;
    {
        std::lock_guard guard(lock_);
        pending_.append(wire);
        // Only whole chunks leave; the rest waits for the next buffer. Two and a half chunks give
        // two now and keep the half. The generation is read under the same lock, so it belongs to
        // the connection these chunks were cut for.
        while (pending_.size() >= chunkBytes) {
            chunks.append(pending_.left(chunkBytes));
            pending_.remove(0, chunkBytes);
        }
        generation = generation_;
    }
    for (const QByteArray& chunk : chunks) {
        onMain([chunk, generation](ScribeTranscriber& self) {
            {
                std::lock_guard guard(self.lock_);
                // Audio converted for a connection that has since been
                // replaced is dropped, as is audio while none is open.
                if (self.generation_ != generation) {
                    return;
                }
            }
            self.send(chunk);
        });
    }
}

// Main thread only: `waiting_` is used here without the lock, and the socket belongs to that
// thread.
void ScribeTranscriber::send(const QByteArray& chunk) {
    QPointer<QWebSocket> connection;
    {
        std::lock_guard guard(lock_);
        // Counts as activity even if the chunk then waits or is dropped, so `keepGoing` measures
        // the time since the last attempt.
        sentAt_ = platform::Clock::shared().uptime();
        if (!stopped_) {
            connection = task_;
        }
    }
    if (!connection) {
        return;
    }
    // The socket itself drops what it is given before its handshake is done,
    // and the first words spoken after the engine starts (or reconnects)
    // would be lost: they wait for the connection to open instead.
    switch (connection->state()) {
    case QAbstractSocket::ConnectedState:
        connection->sendTextMessage(QString::fromLatin1(chunkMessage(chunk)));
        break;
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState:
        waiting_.append(chunk);
        break;
    default:
        break;
    }
}

void ScribeTranscriber::flushWaiting(QWebSocket* connection) {
    {
        std::lock_guard guard(lock_);
        // A socket that was replaced or stopped may still report that it connected; the waiting
        // audio is not meant for it.
        if (task_ != connection || stopped_) {
            return;
        }
    }
    // The list is emptied as it is taken, and its chunks go out oldest first. Later chunks cannot
    // overtake them, because `send` runs on this same thread.
    for (const QByteArray& chunk : std::exchange(waiting_, {})) {
        connection->sendTextMessage(QString::fromLatin1(chunkMessage(chunk)));
    }
}

void ScribeTranscriber::keepGoing() {
    {
        std::lock_guard guard(lock_);
        // The limit equals the timer's period, so a pause can last almost two periods. If audio
        // was last sent 0.5 s after a tick, the next tick sees 3.5 s and does nothing, and the one
        // after sees 7.5 s and sends.
        if (stopped_ || platform::Clock::shared().uptime() - sentAt_ <= std::chrono::nanoseconds(keepAliveEvery)) {
            return;
        }
    }
    // Zero bytes are silence in 16-bit samples, so the connection stays busy without adding words.
    send(QByteArray(chunkBytes, '\0'));
}

void ScribeTranscriber::closed(QWebSocket* connection, int errorCode) {
    int n = 0;
    {
        std::lock_guard guard(lock_);
        if (task_ != connection || stopped_) {
            return;
        }
        task_ = nullptr;
        // Chunks already posted for the lost connection no longer match and are dropped.
        ++generation_;
        n = ++retries_;
    }
    waiting_.clear();
    // This runs inside one of the socket's own signals, so it cannot be deleted on the spot.
    connection->deleteLater();
    if (n <= 3) {
        qCInfo(lcHearing).noquote()
            << QStringLiteral("prompter: ElevenLabs connection ended (%1), again #%2").arg(errorCode).arg(n);
    }
    if (n == 5) {
        giveUp(QStringLiteral("ElevenLabs can't be reached"));
        return;
    }
    std::weak_ptr<ScribeTranscriber> weak = weak_from_this();
    // Losses one to four in a row wait 1, 2, 3 and 4 seconds before the next attempt; the fifth
    // has given up above. `stopped_` is read again when the timer fires, as `stop` may come during
    // the wait.
    platform::Clock::shared().after(std::chrono::seconds(std::min(n, 8)), &context_, [weak] {
        if (auto self = weak.lock()) {
            {
                std::lock_guard guard(self->lock_);
                if (self->stopped_) {
                    return;
                }
            }
            self->connectNow();
        }
    });
}

void ScribeTranscriber::stop() {
    QPointer<QWebSocket> connection;
    {
        std::lock_guard guard(lock_);
        stopped_ = true;
        connection = task_;
        // With `task_` cleared and `stopped_` set, the `disconnected` signal that follows the
        // close is ignored by `closed` instead of starting a new connection.
        task_ = nullptr;
        ++generation_;
    }
    auto finish = [connection](ScribeTranscriber& self) {
        self.keepAlive_.cancel();
        self.opening_.cancel();
        if (connection) {
            connection->close(QWebSocketProtocol::CloseCodeNormal);
        }
    };
    // Timers and socket may be touched only on their own thread. A caller on it has them ended
    // before `stop` returns; for any other caller that happens a little later, though no new chunk
    // is sent in between.
    if (QThread::currentThread() == context_.thread()) {
        finish(*this);
    } else {
        onMain(finish);
    }
}
