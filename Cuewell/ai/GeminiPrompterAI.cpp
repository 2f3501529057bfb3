/*
 * Turns the conversation into a streamed Gemini request and reads the events of its answer.
 * request() joins endpoint(), the key header and body(), and body() takes its turns from
 * history(). text() and isLast() look at the same event separately, one for its words or error,
 * the other for the end of the answer. Both ignore the event name and keep nothing between events,
 * so each chunk is judged by its JSON alone.
 */
#include "Cuewell/ai/GeminiPrompterAI.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Pictures come before the text, and the text part is added even when it is empty. Every role but
// user is sent as "model", Gemini's name for the answering side.
QJsonObject geminiMessage(const APIPrompterAI::Message& message) {
    QJsonArray parts;
    for (const QByteArray& image : message.images) {
        // The bytes are labelled JPEG whatever they hold, so the images must already be
        // JPEG-encoded.
        parts.append(QJsonObject{{QStringLiteral("inline_data"),
                                  QJsonObject{{QStringLiteral("mime_type"), QStringLiteral("image/jpeg")},
                                              {QStringLiteral("data"), QString::fromLatin1(image.toBase64())}}}});
    }
    parts.append(QJsonObject{{QStringLiteral("text"), message.text}});
    return QJsonObject{{QStringLiteral("role"), message.role == APIPrompterAI::Message::Role::user
                                                    ? QStringLiteral("user")
                                                    : QStringLiteral("model")},
                       {QStringLiteral("parts"), parts}};
}

}  // namespace

QUrl GeminiPrompterAI::defaultHost() {
    return QUrl(QStringLiteral("https://generativelanguage.googleapis.com"));
}

GeminiPrompterAI::GeminiPrompterAI(QString key, QString model, QNetworkAccessManager& session, QUrl host,
                                   QObject* parent)
    : APIPrompterAI(std::move(key), std::move(model), session, parent), host_(std::move(host)) {}

QString GeminiPrompterAI::name() const {
    return QStringLiteral("Gemini");
}

QUrl GeminiPrompterAI::endpoint() const {
    // The characters a URL path allows stay as they are; everything else
    // (a blank, "?", "#") is percent-encoded, so the address is always well
    // formed and the model cannot change its path or query.
    const QByteArray encodedModel = QUrl::toPercentEncoding(model(), "!$&'()*+,;=:@");
    // A path in host_ is kept in front of /v1beta. fromEncoded() takes the escapes as they are: a
    // model "a/b?c" stays one path segment, "a%2Fb%3Fc". alt=sse makes the API answer with
    // server-sent events.
    return QUrl::fromEncoded(host_.toEncoded(QUrl::StripTrailingSlash) + "/v1beta/models/" + encodedModel +
                             ":streamGenerateContent?alt=sse");
}

QJsonObject GeminiPrompterAI::body() const {
    QJsonArray contents;
    for (const Message& entry : history()) {
        contents.append(geminiMessage(entry));
    }
    QJsonObject generation{{QStringLiteral("maxOutputTokens"), maxTokens}};
    // When either flag is set the field is left out, and the model's own default thinking level
    // applies.
    if (!plain() && !careful) {
        generation.insert(QStringLiteral("thinkingConfig"),
                          QJsonObject{{QStringLiteral("thinkingLevel"), QStringLiteral("low")}});
    }
    return QJsonObject{
        {QStringLiteral("system_instruction"),
         QJsonObject{{QStringLiteral("parts"), QJsonArray{QJsonObject{{QStringLiteral("text"), rules()}}}}}},
        {QStringLiteral("contents"), contents},
        {QStringLiteral("generationConfig"), generation},
    };
}

APIPrompterAI::HTTPRequest GeminiPrompterAI::request() const {
    QNetworkRequest request(endpoint());
    request.setRawHeader("content-type", "application/json");
    // The key travels in a header, so the address from endpoint() does not contain it.
    request.setRawHeader("x-goog-api-key", key().toUtf8());
    return HTTPRequest{request, QJsonDocument(body()).toJson(QJsonDocument::Compact)};
}

// Gives an error, nothing for an event without a candidate, or the candidate's text, which may be
// empty.
platform::Result<std::optional<QString>, APIError> GeminiPrompterAI::text(const std::optional<QString>&,
                                                                          const QJsonObject& data) const {
    const QJsonValue error = data.value(QLatin1String("error"));
    if (error.isObject()) {
        const QJsonObject object = error.toObject();
        const QJsonValue code = object.value(QLatin1String("code"));
        const QJsonValue message = object.value(QLatin1String("message"));
        // A code of 429 is passed on as 429; a missing code, the string "429" or 429.5 becomes
        // 500.
        const bool wholeNumber = code.isDouble() && code.toDouble() == double(code.toInteger());
        return APIError::http(wholeNumber ? int(code.toInteger()) : 500,
                              message.isString() ? std::optional<QString>(message.toString()) : std::nullopt);
    }
    const QJsonValue candidates = data.value(QLatin1String("candidates"));
    if (!candidates.isArray() || candidates.toArray().isEmpty() || !candidates.toArray().first().isObject()) {
        return std::optional<QString>();
    }
    const QJsonObject first = candidates.toArray().first().toObject();
    // Checked before the parts, so text in the same chunk as a safety stop is dropped. Other
    // finish reasons still let their text through.
    if (first.value(QLatin1String("finishReason")).toString() == QLatin1String("SAFETY")) {
        return APIError::refused();
    }
    const QJsonArray parts = first.value(QLatin1String("content")).toObject().value(QLatin1String("parts")).toArray();
    QString text;
    for (const QJsonValue& part : parts) {
        const QJsonObject object = part.toObject();
        // Parts marked as thoughts carry the model's reasoning, not its answer. Only a JSON true
        // counts as the mark.
        if (object.value(QLatin1String("thought")) == QJsonValue(true)) {
            continue;
        }
        if (object.value(QLatin1String("text")).isString()) {
            text += object.value(QLatin1String("text")).toString();
        }
    }
    return std::optional<QString>(text);
}

// The last chunk of an answer names why its candidate finished.
bool GeminiPrompterAI::isLast(const std::optional<QString>&, const QJsonObject& data) const {
    const QJsonArray candidates = data.value(QLatin1String("candidates")).toArray();
    if (candidates.isEmpty()) {
        return false;
    }
    const QJsonValue reason = candidates.first().toObject().value(QLatin1String("finishReason"));
    // Any reason that is not empty ends the answer, including MAX_TOKENS, so one stopped by the
    // token limit counts as finished too.
    return reason.isString() && !reason.toString().isEmpty();
}
