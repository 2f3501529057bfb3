#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <optional>

// The one JSON form of direct-message bodies and the link's small local
// files: field names become snake_case keys, keys are written in sorted
// order without spaces, dates are ISO 8601 UTC text with milliseconds and
// are read with or without a fraction. Bodies build their objects through
// DirectWriter and read them through DirectReader, which apply the key
// conversions; this class holds the conversions and the byte form.
class DirectCoding {
public:
    // "sentAt" -> "sent_at", "macHPKEKey" -> "mac_hpke_key".
    static QString snakeCase(QStringView name);
    // "sent_at" -> "sentAt"; a key without "_" is returned unchanged.
    static QString camelCase(QStringView key);

    // 2026-01-31T09:05:07.250Z
    static QString formatDate(const QDateTime& date);
    // An internet date-time with or without a fraction, zone "Z" or a
    // numeric offset; nothing for any other text. A fraction finer than the
    // millisecond goes to the nearest one, as a peer that holds the finer
    // time counts its milliseconds when it signs.
    static std::optional<QDateTime> parseDate(QStringView text);

    // Compact JSON with sorted keys.
    static QByteArray encode(const QJsonObject& object);
    // The top-level object of a body.
    static platform::Result<QJsonObject, DecodingError> parseObject(const QByteArray& json);
    // The same forms for a file whose top level is an array.
    static QByteArray encodeArray(const QJsonArray& array);
    static platform::Result<QJsonArray, DecodingError> parseArray(const QByteArray& json);

    template <typename Body>
    static QByteArray encodeBody(const Body& body) {
        return encode(body.toJson());
    }
    template <typename Body>
    static platform::Result<Body, DecodingError> decodeBody(const QByteArray& json) {
        const platform::Result<QJsonObject, DecodingError> object = parseObject(json);
        if (!object) {
            return object.error();
        }
        return Body::fromJson(*object);
    }

private:
    static platform::Result<QJsonDocument, DecodingError> parseDocument(const QByteArray& json);
};
