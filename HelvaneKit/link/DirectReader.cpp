#include "HelvaneKit/link/DirectReader.h"

#include "HelvaneKit/link/DirectCoding.h"

#include <QCborValue>

#include <cmath>

DirectReader::DirectReader(const QJsonObject& object) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        values_.insert(DirectCoding::camelCase(it.key()), it.value());
    }
}

std::optional<QJsonValue> DirectReader::present(QStringView field) {
    const auto it = values_.constFind(field.toString());
    if (it == values_.constEnd() || it->isNull() || it->isUndefined()) {
        return std::nullopt;
    }
    return *it;
}

std::optional<QJsonValue> DirectReader::required(QStringView field) {
    std::optional<QJsonValue> value = present(field);
    if (!value) {
        fail({QStringLiteral("No value for the key ") + DirectCoding::snakeCase(field) + u'.'});
    }
    return value;
}

void DirectReader::fail(DecodingError error) {
    if (!error_) {
        error_ = std::move(error);
    }
}

void DirectReader::failType(QStringView field, const QString& expected) {
    fail({QStringLiteral("Expected ") + expected + QStringLiteral(" for the key ") + DirectCoding::snakeCase(field) +
          u'.'});
}

std::optional<qint64> DirectReader::toInteger(QStringView field, const QJsonValue& value, qint64 minimum,
                                              qint64 maximum) {
    if (!value.isDouble()) {
        failType(field, QStringLiteral("a number"));
        return std::nullopt;
    }
    const QCborValue number = QCborValue::fromJsonValue(value);
    qint64 whole = 0;
    if (number.isInteger()) {
        whole = number.toInteger();
    } else {
        const double real = value.toDouble();
        // 2^63 itself does not fit; every double below it that is whole does.
        if (real != std::floor(real) || real < -9223372036854775808.0 || real >= 9223372036854775808.0) {
            failType(field, QStringLiteral("a whole number"));
            return std::nullopt;
        }
        whole = static_cast<qint64>(real);
    }
    if (whole < minimum || whole > maximum) {
        fail({QStringLiteral("The number for the key ") + DirectCoding::snakeCase(field) +
              QStringLiteral(" is out of range.")});
        return std::nullopt;
    }
    return whole;
}

std::optional<QDateTime> DirectReader::toDate(QStringView field, const QJsonValue& value) {
    if (!value.isString()) {
        failType(field, QStringLiteral("a date string"));
        return std::nullopt;
    }
    std::optional<QDateTime> date = DirectCoding::parseDate(value.toString());
    if (!date) {
        fail({QStringLiteral("date ") + value.toString()});
    }
    return date;
}

QString DirectReader::string(QStringView field) {
    if (!required(field)) {
        return {};
    }
    return optionalString(field).value_or(QString());
}

bool DirectReader::boolean(QStringView field) {
    if (!required(field)) {
        return false;
    }
    return optionalBoolean(field).value_or(false);
}

qint64 DirectReader::integer(QStringView field, qint64 minimum, qint64 maximum) {
    if (!required(field)) {
        return 0;
    }
    return optionalInteger(field, minimum, maximum).value_or(0);
}

QDateTime DirectReader::date(QStringView field) {
    if (!required(field)) {
        return {};
    }
    return optionalDate(field).value_or(QDateTime());
}

QStringList DirectReader::strings(QStringView field) {
    QStringList out;
    for (const QJsonValue& element : array(field)) {
        if (!element.isString()) {
            failType(field, QStringLiteral("strings in the array"));
            return {};
        }
        out.append(element.toString());
    }
    return out;
}

QJsonArray DirectReader::array(QStringView field) {
    const std::optional<QJsonValue> value = required(field);
    if (!value) {
        return {};
    }
    if (!value->isArray()) {
        failType(field, QStringLiteral("an array"));
        return {};
    }
    return value->toArray();
}

std::optional<QString> DirectReader::optionalString(QStringView field) {
    const std::optional<QJsonValue> value = present(field);
    if (!value) {
        return std::nullopt;
    }
    if (!value->isString()) {
        failType(field, QStringLiteral("a string"));
        return std::nullopt;
    }
    return value->toString();
}

std::optional<bool> DirectReader::optionalBoolean(QStringView field) {
    const std::optional<QJsonValue> value = present(field);
    if (!value) {
        return std::nullopt;
    }
    if (!value->isBool()) {
        failType(field, QStringLiteral("true or false"));
        return std::nullopt;
    }
    return value->toBool();
}

std::optional<qint64> DirectReader::optionalInteger(QStringView field, qint64 minimum, qint64 maximum) {
    const std::optional<QJsonValue> value = present(field);
    if (!value) {
        return std::nullopt;
    }
    return toInteger(field, *value, minimum, maximum);
}

std::optional<QDateTime> DirectReader::optionalDate(QStringView field) {
    const std::optional<QJsonValue> value = present(field);
    if (!value) {
        return std::nullopt;
    }
    return toDate(field, *value);
}

std::optional<QJsonObject> DirectReader::optionalObject(QStringView field) {
    const std::optional<QJsonValue> value = present(field);
    if (!value) {
        return std::nullopt;
    }
    if (!value->isObject()) {
        failType(field, QStringLiteral("an object"));
        return std::nullopt;
    }
    return value->toObject();
}
