/*
 * Pulls typed fields out of one JSON object while keeping at most one error. Lookups go through
 * present, which answers nothing once an error is set, so later reads find no member and cannot
 * replace the first reason. A failed read returns an empty or zero value, so a caller must check
 * ok() before using what it has read.
 */
#include "HelvaneKit/contracts/WireFields.h"

#include <cmath>

// Only a reference to the object is kept, so the object must outlive this reader.
WireFields::WireFields(const WireValue& object, QString record) : object_(object), record_(std::move(record)) {
    if (object.kind() != WireValue::Kind::object) {
        error_ = QStringLiteral("%1: expected a JSON object").arg(record_);
    }
}

void WireFields::refuse(QStringView key, const QString& reason) {
    if (error_.isEmpty()) {
        // The three-argument arg fills its places in one pass, so a %1 inside a key or a reason is
        // left as it is.
        error_ = QStringLiteral("%1: key \"%2\" %3").arg(record_, key.toString(), reason);
    }
}

const WireValue* WireFields::present(QStringView key) {
    if (!ok()) {
        return nullptr;
    }
    const WireValue* member = object_.find(key);
    return member == nullptr || member->isNull() ? nullptr : member;
}

const WireValue* WireFields::value(QStringView key) {
    const WireValue* member = present(key);
    if (member == nullptr) {
        refuse(key, QStringLiteral("is missing"));
    }
    return member;
}

QString WireFields::string(QStringView key) {
    // value records a missing or null key and optionalString a wrong kind, so the two failures
    // keep separate reasons.
    if (value(key) == nullptr) {
        return {};
    }
    return optionalString(key).value_or(QString());
}

std::optional<QString> WireFields::optionalString(QStringView key) {
    const WireValue* member = present(key);
    if (member == nullptr) {
        return std::nullopt;
    }
    if (member->kind() != WireValue::Kind::string) {
        refuse(key, QStringLiteral("is not a text"));
        return std::nullopt;
    }
    return member->toString();
}

std::optional<qint64> WireFields::toInteger(const WireValue& value) {
    if (value.kind() == WireValue::Kind::integer) {
        return value.toInteger();
    }
    if (value.kind() != WireValue::Kind::floating) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    // 2^63 is exactly representable; every double below it and at or above
    // -2^63 converts without overflow.
    constexpr double limit = 9223372036854775808.0;
    // 3.0 becomes 3, while 3.5 fails the trunc test and 1e19 fails the limit test.
    if (!std::isfinite(number) || std::trunc(number) != number || number >= limit || number < -limit) {
        return std::nullopt;
    }
    return static_cast<qint64>(number);
}

qint64 WireFields::integer(QStringView key) {
    if (const WireValue* member = value(key)) {
        if (const auto number = toInteger(*member)) {
            return *number;
        }
        refuse(key, QStringLiteral("is not a 64-bit integer"));
    }
    // Zero is also a legal field value, so only ok() tells a failed read from a real 0.
    return 0;
}

std::optional<qint64> WireFields::optionalInteger(QStringView key) {
    const WireValue* member = present(key);
    if (member == nullptr) {
        return std::nullopt;
    }
    const auto number = toInteger(*member);
    if (!number) {
        refuse(key, QStringLiteral("is not a 64-bit integer"));
    }
    return number;
}

QStringList WireFields::strings(QStringView key) {
    if (value(key) == nullptr) {
        return {};
    }
    return optionalStrings(key).value_or(QStringList());
}

std::optional<QStringList> WireFields::optionalStrings(QStringView key) {
    const WireValue* member = present(key);
    if (member == nullptr) {
        return std::nullopt;
    }
    if (member->kind() != WireValue::Kind::array) {
        refuse(key, QStringLiteral("is not a list"));
        return std::nullopt;
    }
    QStringList texts;
    texts.reserve(qsizetype(member->items().size()));
    for (const WireValue& item : member->items()) {
        // One item that is not text, null included, fails the whole list; the texts gathered so
        // far are dropped.
        if (item.kind() != WireValue::Kind::string) {
            refuse(key, QStringLiteral("holds something other than text"));
            return std::nullopt;
        }
        texts.append(item.toString());
    }
    return texts;
}
