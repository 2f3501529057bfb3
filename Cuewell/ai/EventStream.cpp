#include "Cuewell/ai/EventStream.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>

namespace {

QString trimmedHorizontally(QStringView text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && (text[first] == u' ' || text[first] == u'\t')) {
        ++first;
    }
    while (last > first && (text[last - 1] == u' ' || text[last - 1] == u'\t')) {
        --last;
    }
    return text.sliced(first, last - first).toString();
}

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
    // Our own cancellations never reach here, so a cancelled transfer is
    // one whose transfer time-out ran out.
    const QString description =
        error == QNetworkReply::OperationCanceledError ? QStringLiteral("The request timed out.") : reply.errorString();
    return NetworkFailure{description, offline(error)};
}

}  // namespace

QPointer<EventStream> EventStream::open(QNetworkAccessManager& session, const QNetworkRequest& request,
                                        const QByteArray& body, Handlers handlers) {
    auto* stream = new EventStream(std::move(handlers));
    stream->reply_ = session.post(request, body);
    stream->reply_->setParent(stream);
    connect(stream->reply_, &QNetworkReply::readyRead, stream, &EventStream::readAvailable);
    connect(stream->reply_, &QNetworkReply::finished, stream, &EventStream::finished);
    return stream;
}

EventStream::EventStream(Handlers handlers) : handlers_(std::move(handlers)) {}

EventStream::~EventStream() = default;

void EventStream::cancel() {
    if (ended_) {
        return;
    }
    finish(platform::Outcome<AIFailure>(AIFailure(Cancelled{})));
}

void EventStream::readAvailable() {
    if (ended_ || !startBody()) {
        return;
    }
    unsplit_.append(reply_->readAll());
    // A line ends at a line feed, a carriage return, or both together; a
    // carriage return at the very end may be the first half of a pair.
    const char* bytes = unsplit_.constData();
    const qsizetype size = unsplit_.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r') {
            continue;
        }
        if (bytes[i] == '\r' && i + 1 == size) {
            break;
        }
        const QByteArray line = unsplit_.sliced(start, i - start);
        if (bytes[i] == '\r' && bytes[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
        takeLine(line);
        if (ended_) {
            return;
        }
    }
    unsplit_.remove(0, start);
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
    if (!unsplit_.isEmpty()) {
        QByteArray last = unsplit_;
        unsplit_.clear();
        if (last.endsWith('\r')) {
            last.chop(1);
        }
        takeLine(last);
        if (ended_) {
            return;
        }
    }
    if (phase_ == Phase::errorBody) {
        finish(platform::Outcome<AIFailure>(AIFailure(APIError::http(status_, APIError::message(errorText_)))));
    } else if (reply_->error() != QNetworkReply::NoError) {
        finish(platform::Outcome<AIFailure>(AIFailure(transportFailure(*reply_))));
    } else {
        finish(platform::Outcome<AIFailure>());
    }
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
    phase_ = status_ == 200 ? Phase::events : Phase::errorBody;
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
        event_ = trimmedHorizontally(QStringView(line).sliced(6));
        return;
    }
    if (!line.startsWith(QLatin1String("data:"))) {
        return;
    }
    const QString payload = trimmedHorizontally(QStringView(line).sliced(5));
    if (payload == QLatin1String("[DONE]")) {
        finish(platform::Outcome<AIFailure>());
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(payload.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        return;
    }
    const auto text = handlers_.read(event_, document.object());
    event_.reset();
    if (!text.ok()) {
        finish(platform::Outcome<AIFailure>(AIFailure(text.error())));
        return;
    }
    if (text.value() && !text.value()->isEmpty() && handlers_.piece) {
        // The handler may cancel this stream; cancel() marks it ended.
        handlers_.piece(*text.value());
    }
}

void EventStream::finish(platform::Outcome<AIFailure> outcome) {
    ended_ = true;
    reply_->disconnect(this);
    if (reply_->isRunning()) {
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
