#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <limits>
#include <optional>
#include <vector>

// Reads the fields of a direct-message body from its JSON object: keys are
// turned back from snake_case into field names, keys no field asks for are
// ignored, and the first missing key, wrong type, out-of-range number or
// unreadable date fails the whole record. A missing or null optional is
// absent. Read every field, then check error().
class DirectReader {
public:
    explicit DirectReader(const QJsonObject& object);

    QString string(QStringView field);
    bool boolean(QStringView field);
    qint64 integer(QStringView field, qint64 minimum = std::numeric_limits<qint64>::min(),
                   qint64 maximum = std::numeric_limits<qint64>::max());
    QDateTime date(QStringView field);
    QStringList strings(QStringView field);
    QJsonArray array(QStringView field);

    std::optional<QString> optionalString(QStringView field);
    std::optional<bool> optionalBoolean(QStringView field);
    std::optional<qint64> optionalInteger(QStringView field, qint64 minimum = std::numeric_limits<qint64>::min(),
                                          qint64 maximum = std::numeric_limits<qint64>::max());
    std::optional<QDateTime> optionalDate(QStringView field);
    std::optional<QJsonObject> optionalObject(QStringView field);

    // Each element of a required array, read by Record::fromJson.
    template <typename Record>
    std::vector<Record> objects(QStringView field) {
        std::vector<Record> records;
        for (const QJsonValue& element : array(field)) {
            if (!element.isObject()) {
                failType(field, QStringLiteral("an object in the array"));
                return {};
            }
            const platform::Result<Record, DecodingError> record = Record::fromJson(element.toObject());
            if (!record) {
                fail(record.error());
                return {};
            }
            records.push_back(record.value());
        }
        return records;
    }

    // A nested record, read by Record::fromJson; absent when missing or null.
    template <typename Record>
    std::optional<Record> optionalRecord(QStringView field) {
        const std::optional<QJsonObject> object = optionalObject(field);
        if (!object) {
            return std::nullopt;
        }
        const platform::Result<Record, DecodingError> record = Record::fromJson(*object);
        if (!record) {
            fail(record.error());
            return std::nullopt;
        }
        return record.value();
    }

    bool ok() const { return !error_; }
    const DecodingError& error() const { return *error_; }

    // The record when every field was read, else the first failure.
    template <typename Record>
    platform::Result<Record, DecodingError> finish(Record record) const {
        if (error_) {
            return *error_;
        }
        return record;
    }

private:
    // The value of a required field; nothing (and a failure) when it is
    // missing or null.
    std::optional<QJsonValue> required(QStringView field);
    std::optional<QJsonValue> present(QStringView field);
    void fail(DecodingError error);
    void failType(QStringView field, const QString& expected);
    std::optional<qint64> toInteger(QStringView field, const QJsonValue& value, qint64 minimum, qint64 maximum);
    std::optional<QDateTime> toDate(QStringView field, const QJsonValue& value);

    QHash<QString, QJsonValue> values_;
    std::optional<DecodingError> error_;
};
