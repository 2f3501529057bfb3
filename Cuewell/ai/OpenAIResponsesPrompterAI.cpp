/*
 * Speaks the streamed Responses API for the shared API client. request() wraps the JSON from
 * body(), which carries the whole history on every call. For the events coming back, text()
 * extracts an answer piece or an error and isLast() recognises the end. Both take the event's kind
 * from the "type" in its data first and from the event name second, and the two must keep agreeing
 * on that.
 */
#include "Cuewell/ai/OpenAIResponsesPrompterAI.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

QJsonObject responsesMessage(const APIPrompterAI::Message& message) {
    // Any role other than user is sent as the assistant. The text type has to follow the role,
    // because the API takes earlier answers as "output_text" and not as "input_text".
    const bool user = message.role == APIPrompterAI::Message::Role::user;
    QJsonArray content{
        QJsonObject{{QStringLiteral("type"), user ? QStringLiteral("input_text") : QStringLiteral("output_text")},
                    {QStringLiteral("text"), message.text}}};
    // The bytes go in unconverted under a JPEG label, so they must already be JPEG data.
    for (const QByteArray& image : message.images) {
        content.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("input_image")},
                                   {QStringLiteral("image_url"), QStringLiteral("data:image/jpeg;base64,") +
                                                                     QString::fromLatin1(image.toBase64())}});
    }
    return QJsonObject{{QStringLiteral("role"), user ? QStringLiteral("user") : QStringLiteral("assistant")},
                       {QStringLiteral("content"), content}};
}

// A value that isn't an object reads as an empty one, so it gives no message instead of failing.
std::optional<QString> messageOf(const QJsonValue& value) {
    const QJsonValue message = value.toObject().value(QLatin1String("message"));
    return message.isString() ? std::optional<QString>(message.toString()) : std::nullopt;
}

}  // namespace

QUrl OpenAIResponsesPrompterAI::defaultHost() {
    return QUrl(QStringLiteral("https://api.openai.com"));
}

OpenAIResponsesPrompterAI::OpenAIResponsesPrompterAI(QString key, QString model, QNetworkAccessManager& session,
                                                     QUrl host, QObject* parent)
    : APIPrompterAI(std::move(key), std::move(model), session, parent),
      endpoint_(host.resolved(QUrl(QStringLiteral("/v1/responses")))) {}

QString OpenAIResponsesPrompterAI::name() const {
    return QStringLiteral("OpenAI");
}

QJsonObject OpenAIResponsesPrompterAI::body() const {
    QJsonArray input;
    for (const Message& entry : history()) {
        input.append(responsesMessage(entry));
    }
    // With "store" false the provider is asked not to keep the response, so a follow-up can't
    // refer back to it and needs the earlier messages in "input".
    QJsonObject body{
        {QStringLiteral("model"), model()}, {QStringLiteral("instructions"), rules()},
        {QStringLiteral("input"), input},   {QStringLiteral("stream"), true},
        {QStringLiteral("store"), false},   {QStringLiteral("max_output_tokens"), maxTokens},
    };
    // Older model families take no reasoning settings at all.
    const bool reasons = !model().startsWith(QLatin1String("gpt-4")) && !model().startsWith(QLatin1String("gpt-3"));
    // plain() leaves the setting out for every model. Otherwise "gpt-4o" goes without it through
    // its "gpt-4" prefix, while "gpt-5" gets effort low, or medium when `careful` is set.
    if (!plain() && reasons) {
        body.insert(
            QStringLiteral("reasoning"),
            QJsonObject{{QStringLiteral("effort"), careful ? QStringLiteral("medium") : QStringLiteral("low")}});
    }
    return body;
}

APIPrompterAI::HTTPRequest OpenAIResponsesPrompterAI::request() const {
    QNetworkRequest request(endpoint_);
    request.setRawHeader("content-type", "application/json");
    request.setRawHeader("authorization", "Bearer " + key().toUtf8());
    return HTTPRequest{request, QJsonDocument(body()).toJson(QJsonDocument::Compact)};
}

platform::Result<std::optional<QString>, APIError> OpenAIResponsesPrompterAI::text(const std::optional<QString>& event,
                                                                                   const QJsonObject& data) const {
    // An event with neither a string "type" nor a name can't be classified and counts as carrying
    // no text.
    QString kind;
    if (data.value(QLatin1String("type")).isString()) {
        kind = data.value(QLatin1String("type")).toString();
    } else if (event) {
        kind = *event;
    } else {
        return std::optional<QString>();
    }
    if (kind == QLatin1String("response.output_text.delta")) {
        const QJsonValue delta = data.value(QLatin1String("delta"));
        return delta.isString() ? std::optional<QString>(delta.toString()) : std::optional<QString>();
    }
    if (kind == QLatin1String("response.refusal.delta")) {
        return APIError::refused();
    }
    if (kind == QLatin1String("response.failed") || kind == QLatin1String("error")) {
        // The error may sit in "response.error", in "error" or in the event itself, tried in that
        // order. {"type":"error","message":"busy"} has neither object, so "busy" is read from the
        // top level.
        const QJsonValue responseError = data.value(QLatin1String("response")).toObject().value(QLatin1String("error"));
        const QJsonValue ownError = data.value(QLatin1String("error"));
        const QJsonValue source = responseError.isObject() ? responseError
                                  : ownError.isObject()    ? ownError
                                                           : QJsonValue(data);
        // The failure arrives as an event inside the stream and no status is read from it, so 500
        // is filled in.
        return APIError::http(500, messageOf(source));
    }
    // Other kinds, the closing ones included, are no error and add no text.
    return std::optional<QString>();
}

// A response ends with "response.completed", or "response.incomplete" when
// it stopped at the token cap; both close the answer the provider gave.
bool OpenAIResponsesPrompterAI::isLast(const std::optional<QString>& event, const QJsonObject& data) const {
    const QJsonValue type = data.value(QLatin1String("type"));
    const QString kind = type.isString() ? type.toString() : event.value_or(QString());
    // "response.failed" is absent here because text() reports it as an error.
    return kind == QLatin1String("response.completed") || kind == QLatin1String("response.incomplete");
}
