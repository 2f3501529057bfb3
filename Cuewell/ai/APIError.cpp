/*
 * Builds each kind of API error through its own factory, with a status only for http, and draws a
 * readable message from an error body.
 */
#include "Cuewell/ai/APIError.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBoundaryFinder>

namespace {

// The first count user-perceived characters, so a cut never splits one.
QString firstCharacters(const QString& text, int count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    // Stops early at the end of a short text; seen then stays below count and the whole text is
    // returned.
    while (seen < count && finder.toNextBoundary() >= 0) {
        ++seen;
    }
    return seen < count ? text : text.left(finder.position());
}

}  // namespace

APIError APIError::http(int status, std::optional<QString> detail) {
    return APIError(Kind::http, status, std::move(detail));
}

APIError APIError::unreachable() {
    return APIError(Kind::unreachable, 0, std::nullopt);
}

APIError APIError::refused() {
    return APIError(Kind::refused, 0, std::nullopt);
}

APIError APIError::cutOff(QString why) {
    return APIError(Kind::cutOff, 0, std::move(why));
}

APIError APIError::notAnAnswer(QString mediaType) {
    return APIError(Kind::notAnAnswer, 0, std::move(mediaType));
}

std::optional<QString> APIError::message(const QString& body) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8(), &parseError);
    if (parseError.error == QJsonParseError::NoError && document.isObject()) {
        const QJsonObject object = document.object();
        const QJsonValue error = object.value(QLatin1String("error"));
        // Tried from the most specific form to the least: {"error":{"message":"x"}}, then
        // {"error":"x"}, then {"message":"x"}.
        if (error.isObject() && error.toObject().value(QLatin1String("message")).isString()) {
            return error.toObject().value(QLatin1String("message")).toString();
        }
        if (error.isString()) {
            return error.toString();
        }
        if (object.value(QLatin1String("message")).isString()) {
            return object.value(QLatin1String("message")).toString();
        }
        // A JSON object without a known message gives nothing, rather than raw JSON for the user
        // to read.
        return std::nullopt;
    }
    if (body.isEmpty()) {
        return std::nullopt;
    }
    // Plain text, broken JSON and JSON that isn't an object end here, cut to 200 characters.
    return firstCharacters(body, 200);
}
