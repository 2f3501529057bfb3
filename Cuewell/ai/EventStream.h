#pragma once

#include "Cuewell/ai/AIFailure.h"
#include "Cuewell/ai/EventLines.h"
#include "Platform/clock/Clock.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// One streaming HTTP request whose answer comes as server-sent events. The
// body is read as it arrives: each "data:" line holding a JSON object goes,
// with the name of the latest "event:" line, to `read`, and the text it
// gives is handed on at once. The answer is whole only when the provider's
// last event (`isLast`) or "[DONE]" arrived: a body that ends before it, a
// transfer that breaks, or a line longer than `lineLimit` ends the stream
// with APIError::cutOff after the text already handed on. A status other
// than 200 ends it with APIError::http and the provider's message from a
// body read up to just past 4000 characters; a 200 whose content type is
// not the event stream's (a sign-in page, a proxy's notice) ends it with
// APIError::notAnAnswer. A transfer quiet for `idleLimit` on the shared
// clock fails as timed out.
//
// A stream lives until it has ended or been cancelled and then deletes
// itself; its handlers may cancel it or destroy its owner safely.
class EventStream : public QObject {
    Q_OBJECT
public:
    struct Handlers {
        // The answer text one event carries, nothing, or the error it reports.
        std::function<platform::Result<std::optional<QString>, APIError>(const std::optional<QString>& event,
                                                                         const QJsonObject& data)>
            read;
        // Whether the event is the provider's last one of a whole answer.
        std::function<bool(const std::optional<QString>& event, const QJsonObject& data)> isLast;
        std::function<void(const QString& piece)> piece;
        // Called once, unless the stream was cancelled first.
        std::function<void(const platform::Outcome<AIFailure>& outcome)> end;
        std::chrono::milliseconds idleLimit{60'000};
        qsizetype lineLimit = EventLines::defaultLimit;
    };

    static constexpr qsizetype errorBodyLimit = 4000;

    static QPointer<EventStream> open(QNetworkAccessManager& session, const QNetworkRequest& request,
                                      const QByteArray& body, Handlers handlers);

    // Stops reading and aborts the transfer; no handler is called after it.
    void cancel();
    bool hasEnded() const { return ended_; }

signals:
    // The stream has ended or was cancelled; emitted once.
    void ended();

private:
    EventStream(Handlers handlers);
    ~EventStream() override;

    void readAvailable();
    void takeLines();
    void lineTooLong();
    void finished();
    void finishBody();
    bool startBody();
    void stillAlive();
    void watchIdle(std::chrono::milliseconds after);
    void takeLine(const QByteArray& bytes);
    void eventLine(const QString& line);
    void finish(platform::Outcome<AIFailure> outcome);

    enum class Phase {
        head,
        errorBody,
        events
    };

    Handlers handlers_;
    QNetworkReply* reply_ = nullptr;
    Phase phase_ = Phase::head;
    int status_ = 0;
    EventLines lines_;
    qint64 received_ = 0;
    bool whole_ = false;
    std::chrono::nanoseconds lastAlive_{0};
    platform::ScheduledWork idle_;
    QString errorText_;
    std::optional<QString> event_;
    bool ended_ = false;
};
