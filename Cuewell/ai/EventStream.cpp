#include "Cuewell/ai/EventStream.h"

#include "Cuewell/ai/NetworkTrouble.h"
#include "HelvaneKit/text/SpacesAndTabs.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>

namespace {

// Whether a failed transfer means the machine has no network at all. The
// network state is consulted only for errors that could mean that.
bool offline(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return true;
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::UnknownNetworkError:
        if (QNetworkInformation::instance() ||
            QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
            return QNetworkInformation::instance()->reachability() == QNetworkInformation::Reachability::Disconnected;
        }
        return false;
    default:
        return false;
    }
}

NetworkFailure transportFailure(const QNetworkReply& reply) {
    const QNetworkReply::NetworkError error = reply.error();
    const bool none = offline(error);
    return NetworkFailure{NetworkTrouble::sentence(error, reply.url().host(), none, reply.errorString()), none};
}

NetworkFailure timedOut() {
    return NetworkFailure{NetworkTrouble::timedOut(), false};
}

// The media type of a Content-Type value, without its parameters, in lower case.
QString mediaType(const QVariant& header) {
    return header.toString().section(u';', 0, 0).trimmed().toLower();
}

}  // namespace

QPointer<EventStream> EventStream::open(QNetworkAccessManager& session, const QNetworkRequest& request,
                                        const QByteArray& body, Handlers handlers) {
    auto* stream = new EventStream(std::move(handlers));
    // The request carries the key: a redirect is never followed (the key
    // would go to whatever origin it names); the 3xx is answered as an error.
    QNetworkRequest keyed(request);
    keyed.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    stream->reply_ = session.post(keyed, body);
    stream->reply_->setParent(stream);
    connect(stream->reply_, &QNetworkReply::readyRead, stream, &EventStream::readAvailable);
    connect(stream->reply_, &QNetworkReply::finished, stream, &EventStream::finished);
    // Sending a large request (pictures) and receiving the head count as
    // signs of life, like every piece of the body.
    connect(stream->reply_, &QNetworkReply::uploadProgress, stream, &EventStream::stillAlive);
    connect(stream->reply_, &QNetworkReply::metaDataChanged, stream, &EventStream::stillAlive);
    stream->stillAlive();
    stream->watchIdle(stream->handlers_.idleLimit);
    return stream;
}

EventStream::EventStream(Handlers handlers) : handlers_(std::move(handlers)), lines_(handlers_.lineLimit) {}

EventStream::~EventStream() = default;

void EventStream::cancel() {
    if (ended_) {
        return;
    }
    finish(platform::Outcome<AIFailure>(AIFailure(Cancelled{})));
}

void EventStream::stillAlive() {
    lastAlive_ = platform::Clock::shared().uptime();
}

// One timer at a time, re-armed for what is left of the limit when it finds
// the transfer alive, so a piece of the body costs no timer of its own.
void EventStream::watchIdle(std::chrono::milliseconds after) {
    idle_ = platform::Clock::shared().after(after, this, [this] {
        if (ended_) {
            return;
        }
        const auto quiet =
            std::chrono::duration_cast<std::chrono::milliseconds>(platform::Clock::shared().uptime() - lastAlive_);
        if (quiet >= handlers_.idleLimit) {
            finish(platform::Outcome<AIFailure>(AIFailure(timedOut())));
        } else {
            watchIdle(handlers_.idleLimit - quiet);
        }
    });
}

void EventStream::readAvailable() {
    // A reply that Qt has closed (aborted) has nothing more to read.
    if (ended_ || !startBody() || !reply_->isOpen()) {
        return;
    }
    stillAlive();
    const QByteArray bytes = reply_->readAll();
    received_ += bytes.size();
    lines_.append(bytes);
    takeLines();
}

void EventStream::takeLines() {
    while (const std::optional<QByteArray> line = lines_.next()) {
        // A line that came whole in one read is held to the limit as well.
        if (line->size() > lines_.limit() && phase_ != Phase::errorBody) {
            lineTooLong();
            return;
        }
        takeLine(*line);
        if (ended_) {
            return;
        }
    }
    if (phase_ == Phase::errorBody && lines_.pending() > errorBodyLimit) {
        // An error body without line breaks still gives its start as detail.
        takeLine(lines_.rest());
    } else if (lines_.overlong()) {
        lineTooLong();
    }
}

void EventStream::lineTooLong() {
    finish(platform::Outcome<AIFailure>(AIFailure(
        APIError::cutOff(QStringLiteral("a line of it was longer than %1 MB").arg(lines_.limit() / (1024 * 1024))))));
}

void EventStream::finished() {
    if (ended_) {
        return;
    }
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        if (reply_->error() != QNetworkReply::NoError) {
            finish(platform::Outcome<AIFailure>(AIFailure(transportFailure(*reply_))));
        } else {
            finish(platform::Outcome<AIFailure>(AIFailure(APIError::unreachable())));
        }
        return;
    }
    readAvailable();
    if (ended_) {
        return;
    }
    // The body ended: what is left is its last line.
    if (lines_.pending() > 0) {
        takeLine(lines_.rest());
        if (ended_) {
            return;
        }
    }
    finishBody();
}

void EventStream::finishBody() {
    if (phase_ == Phase::errorBody) {
        finish(platform::Outcome<AIFailure>(AIFailure(APIError::http(status_, APIError::message(errorText_)))));
        return;
    }
    // Qt does not always report a broken transfer as an error, so the size
    // the server announced and the provider's own last event are checked too.
    if (reply_->error() != QNetworkReply::NoError) {
        finish(platform::Outcome<AIFailure>(AIFailure(APIError::cutOff(reply_->errorString()))));
        return;
    }
    const QVariant announced = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && received_ < announced.toLongLong()) {
        finish(platform::Outcome<AIFailure>(
            AIFailure(APIError::cutOff(QStringLiteral("the connection closed before the answer ended")))));
        return;
    }
    if (!whole_) {
        finish(platform::Outcome<AIFailure>(
            AIFailure(APIError::cutOff(QStringLiteral("the connection closed before the answer ended")))));
        return;
    }
    finish(platform::Outcome<AIFailure>());
}

bool EventStream::startBody() {
    if (phase_ != Phase::head) {
        return true;
    }
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        return false;
    }
    status_ = status.toInt();
    if (status_ != 200) {
        phase_ = Phase::errorBody;
        return true;
    }
    const QString type = mediaType(reply_->header(QNetworkRequest::ContentTypeHeader));
    if (type != QLatin1String("text/event-stream")) {
        finish(platform::Outcome<AIFailure>(AIFailure(APIError::notAnAnswer(type))));
        return false;
    }
    phase_ = Phase::events;
    return true;
}

void EventStream::takeLine(const QByteArray& bytes) {
    const QString line = QString::fromUtf8(bytes);
    if (phase_ == Phase::errorBody) {
        errorText_ += line;
        if (errorText_.size() > errorBodyLimit) {
            finish(platform::Outcome<AIFailure>(AIFailure(APIError::http(status_, APIError::message(errorText_)))));
        }
        return;
    }
    eventLine(line);
}

void EventStream::eventLine(const QString& line) {
    if (line.startsWith(QLatin1String("event:"))) {
        event_ = trimmedSpacesAndTabs(QStringView(line).sliced(6));
        return;
    }
    if (!line.startsWith(QLatin1String("data:"))) {
        return;
    }
    const QString payload = trimmedSpacesAndTabs(QStringView(line).sliced(5));
    if (payload == QLatin1String("[DONE]")) {
        whole_ = true;
        finish(platform::Outcome<AIFailure>());
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(payload.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        return;
    }
    const QJsonObject data = document.object();
    const auto text = handlers_.read(event_, data);
    const bool last = handlers_.isLast && handlers_.isLast(event_, data);
    event_.reset();
    if (!text.ok()) {
        finish(platform::Outcome<AIFailure>(AIFailure(text.error())));
        return;
    }
    if (text.value() && !text.value()->isEmpty() && handlers_.piece) {
        // The handler may cancel this stream; cancel() marks it ended.
        handlers_.piece(*text.value());
        if (ended_) {
            return;
        }
    }
    if (last) {
        whole_ = true;
        finish(platform::Outcome<AIFailure>());
    }
}

void EventStream::finish(platform::Outcome<AIFailure> outcome) {
    ended_ = true;
    idle_.cancel();
    reply_->disconnect(this);
    // A reply with a failing status is not aborted: Qt reports that status
    // as the reply's error once its transfer winds down, and an abort would
    // be a second error of one reply. It ends with this stream, whose child
    // it is, which closes its connection.
    if (reply_->isRunning() && phase_ != Phase::errorBody) {
        reply_->abort();
    }
    // The handlers stay in place (a handler may be running further up the
    // stack); ended_ keeps them from being called again.
    deleteLater();
    const bool cancelled = !outcome.ok() && std::holds_alternative<Cancelled>(outcome.error());
    if (!cancelled && handlers_.end) {
        handlers_.end(outcome);
    }
    emit ended();
}
