/*
 * Turns the bytes of a feed record into an UpdateRelease, or into none at the first part that does
 * not fit. Required keys are checked before the optional ones, and a half-read record is never
 * given out.
 */
#include "Cuewell/updater/UpdateRelease.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace {

// A JSON number that is a whole number a 64-bit integer holds.
std::optional<qint64> wholeNumber(const QJsonValue& value) {
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    // 2^63 is the first double past the largest qint64.
    constexpr double past = 9223372036854775808.0;
    // The range is tested before the cast because casting a double that does not fit is undefined.
    // 1e3 gives 1000, 12.5 is refused, and -2^63 is still accepted.
    if (std::trunc(number) != number || number < -past || number >= past) {
        return std::nullopt;
    }
    return static_cast<qint64>(number);
}

}  // namespace

std::optional<UpdateRelease> UpdateRelease::decode(const QByteArray& body) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject record = document.object();
    const QJsonValue version = record.value(QStringLiteral("version"));
    const QJsonValue digest = record.value(QStringLiteral("zip_sha256"));
    if (!version.isString() || !digest.isString()) {
        return std::nullopt;
    }
    UpdateRelease release{version.toString(), digest.toString(), std::nullopt, std::nullopt, std::nullopt};
    // Undefined means the key is absent. A key that is present with null is not undefined, so it
    // refuses the whole record.
    if (const QJsonValue size = record.value(QStringLiteral("zip_size")); !size.isUndefined()) {
        release.zipSize = wholeNumber(size);
        if (!release.zipSize) {
            return std::nullopt;
        }
    }
    if (const QJsonValue notes = record.value(QStringLiteral("notes")); !notes.isUndefined()) {
        if (!notes.isArray()) {
            return std::nullopt;
        }
        QStringList lines;
        for (const QJsonValue& line : notes.toArray()) {
            if (!line.isString()) {
                return std::nullopt;
            }
            lines.append(line.toString());
        }
        // An empty array gives an empty list, which stays distinct from no notes at all.
        release.notes = lines;
    }
    if (const QJsonValue url = record.value(QStringLiteral("zip_url")); !url.isUndefined()) {
        if (!url.isString()) {
            return std::nullopt;
        }
        release.zipUrl = url.toString();
    }
    return release;
}
