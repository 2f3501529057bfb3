/*
 * Speaks Anthropic's Messages API for an APIPrompterAI. request() wraps the JSON of body() with
 * the key and headers, and text() and isLast() read the events streamed back, one at a time. The
 * conversation, rules, key and model come from the base class. The methods are const and remember
 * nothing between events, so joining the pieces of an answer is left to their caller.
 */
#include "Cuewell/ai/AnthropicPrompterAI.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Marks a point up to which the API may cache the prompt; body() uses it twice.
QJsonObject ephemeral() {
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("ephemeral")}};
}

// Images go before the text that asks about them, and content is an array even when there are
// none. The media type is fixed, so the bytes in images have to be JPEG already.
QJsonObject anthropicMessage(const APIPrompterAI::Message& message) {
    QJsonArray content;
    for (const QByteArray& image : message.images) {
        content.append(QJsonObject{
            {QStringLiteral("type"), QStringLiteral("image")},
            {QStringLiteral("source"), QJsonObject{{QStringLiteral("type"), QStringLiteral("base64")},
                                                   {QStringLiteral("media_type"), QStringLiteral("image/jpeg")},
                                                   {QStringLiteral("data"), QString::fromLatin1(image.toBase64())}}}});
    }
    content.append(
        QJsonObject{{QStringLiteral("type"), QStringLiteral("text")}, {QStringLiteral("text"), message.text}});
    return QJsonObject{{QStringLiteral("role"), message.role == APIPrompterAI::Message::Role::user
                                                    ? QStringLiteral("user")
                                                    : QStringLiteral("assistant")},
                       {QStringLiteral("content"), content}};
}

}  // namespace

QUrl AnthropicPrompterAI::defaultHost() {
    return QUrl(QStringLiteral("https://api.anthropic.com"));
}

// The path starts with a slash, so resolving it replaces a path in `host`: a host given with
// /proxy still yields /v1/messages.
AnthropicPrompterAI::AnthropicPrompterAI(QString key, QString model, QNetworkAccessManager& session, QUrl host,
                                         QObject* parent)
    : APIPrompterAI(std::move(key), std::move(model), session, parent),
      endpoint_(host.resolved(QUrl(QStringLiteral("/v1/messages")))) {}

QString AnthropicPrompterAI::name() const {
    return QStringLiteral("Claude");
}

QJsonObject AnthropicPrompterAI::body() const {
    // The API keeps no conversation between requests, so the whole history goes out each time, in
    // the order history() gives it.
    QJsonArray messages;
    for (const Message& entry : history()) {
        messages.append(anthropicMessage(entry));
    }
    // The rules are sent as a block rather than a bare string because only a block can carry
    // cache_control. They stay the same from turn to turn, so that marker lets them be reused,
    // while the one at the top level is for the request as a whole.
    QJsonObject body{
        {QStringLiteral("model"), model()},
        {QStringLiteral("max_tokens"), maxTokens},
        {QStringLiteral("stream"), true},
        {QStringLiteral("system"), QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("text")},
                                                          {QStringLiteral("text"), rules()},
                                                          {QStringLiteral("cache_control"), ephemeral()}}}},
        {QStringLiteral("messages"), messages},
        {QStringLiteral("cache_control"), ephemeral()},
    };
    // A plain request carries neither the effort nor the thinking field.
    if (!plain()) {
        body.insert(
            QStringLiteral("output_config"),
            QJsonObject{{QStringLiteral("effort"), careful ? QStringLiteral("medium") : QStringLiteral("low")}});
        // Matched as part of the id, so longer ids of the same family count too. A model with
        // neither word, such as an opus one, gets no thinking field and keeps the API's default.
        if (model().contains(QLatin1String("haiku"))) {
            body.insert(QStringLiteral("thinking"), QJsonObject{{QStringLiteral("type"), QStringLiteral("disabled")}});
        } else if (model().contains(QLatin1String("sonnet"))) {
            body.insert(QStringLiteral("thinking"),
                        QJsonObject{{QStringLiteral("type"), QStringLiteral("between_tools")}});
        }
    }
    return body;
}

APIPrompterAI::HTTPRequest AnthropicPrompterAI::request() const {
    QNetworkRequest request(endpoint_);
    request.setRawHeader("content-type", "application/json");
    request.setRawHeader("x-api-key", key().toUtf8());
    request.setRawHeader("anthropic-version", "2026-10-21");
    return HTTPRequest{request, QJsonDocument(body()).toJson(QJsonDocument::Compact)};
}

// There are three results: a piece of text, an empty optional for an event with nothing to show,
// and an error. The event's name is ignored because the data repeats it as "type".
platform::Result<std::optional<QString>, APIError> AnthropicPrompterAI::text(const std::optional<QString>&,
                                                                             const QJsonObject& data) const {
    const QJsonValue type = data.value(QLatin1String("type"));
    if (!type.isString()) {
        return std::optional<QString>();
    }
    if (type.toString() == QLatin1String("content_block_delta")) {
        const QJsonObject delta = data.value(QLatin1String("delta")).toObject();
        // Deltas of other kinds, such as thinking, share this event type and must not end up in
        // the answer.
        if (delta.value(QLatin1String("type")).toString() == QLatin1String("text_delta") &&
            delta.value(QLatin1String("text")).isString()) {
            return std::optional<QString>(delta.value(QLatin1String("text")).toString());
        }
        return std::optional<QString>();
    }
    // A refusal comes as a stop reason inside a stream that began as a success, so the HTTP status
    // can't show it.
    if (type.toString() == QLatin1String("message_delta")) {
        if (data.value(QLatin1String("delta")).toObject().value(QLatin1String("stop_reason")).toString() ==
            QLatin1String("refusal")) {
            return APIError::refused();
        }
        return std::optional<QString>();
    }
    if (type.toString() == QLatin1String("error")) {
        const QJsonValue message = data.value(QLatin1String("error")).toObject().value(QLatin1String("message"));
        // By now the response's real status has been sent, so 500 stands in for it; an event
        // without a message still gives an error, with no text.
        return APIError::http(500, message.isString() ? std::optional<QString>(message.toString()) : std::nullopt);
    }
    return std::optional<QString>();
}

// The stream of a whole answer ends with "message_stop".
bool AnthropicPrompterAI::isLast(const std::optional<QString>&, const QJsonObject& data) const {
    // A missing or non-string type reads as an empty string and so is not the end.
    return data.value(QLatin1String("type")).toString() == QLatin1String("message_stop");
}
