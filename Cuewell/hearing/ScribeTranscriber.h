#pragma once

#include "Cuewell/hearing/ErrorReporter.h"
#include "Cuewell/hearing/Hearing.h"
#include "Platform/clock/Clock.h"

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QWebSocket;
namespace platform {
class Resampler;
}

// Speech to text through the ElevenLabs realtime service, with the user's own
// key. Audio of any format becomes 16 kHz mono 16-bit PCM, sent in 100 ms
// chunks over a web socket; silence keeps an idle connection alive; a lost
// connection is reopened after 1 to 4 s, and the fifth loss in a row ends the
// engine. The service decides where a segment ends (after `quiet` seconds of
// silence) and which of the configured languages is spoken.
//
// Made and released on the main thread; append() and stop() may be called
// from any thread. Every callback runs on the main thread.
class ScribeTranscriber final : public Hearing, public std::enable_shared_from_this<ScribeTranscriber> {
public:
    using TextHandler = std::function<void(const QString&)>;

    // `languages` holds one or two identifiers in the user's order (en-US).
    // `language` is told the configured identifier when the spoken language
    // changes; `failed` is told once, with a sentence for the user, when the
    // engine gives up.
    static std::shared_ptr<ScribeTranscriber> make(const QString& key, const QStringList& languages,
                                                   platform::Seconds quiet, TextHandler segment, TextHandler partial,
                                                   TextHandler language = {}, TextHandler failed = {});
    ~ScribeTranscriber() override;
    ScribeTranscriber(const ScribeTranscriber&) = delete;
    ScribeTranscriber& operator=(const ScribeTranscriber&) = delete;

    void setOnError(ErrorHandler handler) override;
    void append(const platform::AudioBuffer& buffer) override;
    void stop() override;

    // The service's endpoint for this engine's languages and quiet time.
    QUrl url() const;
    // Handles the text of one message from the service (one over
    // `largestMessage` is dropped).
    void handle(const QString& message);

    // The service's code for a language identifier: the lower-case language
    // part, with Norwegian Bokmål as "no".
    static QString code(const QString& identifier);
    // The text message that carries one chunk of wire audio.
    static QByteArray chunkMessage(const QByteArray& chunk);

    static constexpr int wireRate = 16000;
    static constexpr int chunkBytes = 3200;
    // A message from the service larger than this is dropped with a line
    // in the log, and the session goes on.
    static constexpr qsizetype largestMessage = 1'000'000;
    // One larger than this ends the connection before it is read whole.
    static constexpr qsizetype refusedMessage = 64'000'000;
    // What an error of a type the service does not document is logged and
    // reported as; its name and text stay out of both.
    static inline const QString unknownType = QStringLiteral("unknown message type");

private:
    ScribeTranscriber(const QString& key, const QStringList& languages, platform::Seconds quiet, TextHandler segment,
                      TextHandler partial, TextHandler language, TextHandler failed);

    void connectNow();
    void closed(QWebSocket* connection, int code);
    void keepGoing();
    void send(const QByteArray& chunk);
    void flushWaiting(QWebSocket* connection);
    void giveUp(const QString& sentence);
    static void dropped(qsizetype size);
    template <typename Work>
    void onMain(Work work);

    const QString key_;
    const QStringList languages_;
    const platform::Seconds quiet_;
    const TextHandler segment_;
    const TextHandler partial_;
    const TextHandler language_;
    const TextHandler failed_;
    ErrorReporter onError_;

    // The web sockets, timers and callbacks live on the main thread.
    QObject context_;

    mutable std::mutex lock_;
    QPointer<QWebSocket> task_;
    std::uint64_t generation_ = 0;
    std::unique_ptr<platform::Resampler> converter_;
    QByteArray pending_;
    // Chunks handed to the current connection while its handshake is still
    // under way, sent in order once it opens (main thread only).
    QList<QByteArray> waiting_;
    bool stopped_ = false;
    bool gaveUp_ = false;
    std::chrono::nanoseconds sentAt_{0};
    platform::ScheduledWork keepAlive_;
    platform::ScheduledWork opening_;
    std::optional<QString> lastLanguage_;
    std::optional<QString> current_;
    QString lastPhrase_;
    int retries_ = 0;
};
