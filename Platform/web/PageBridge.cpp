/*
 * Turns the loosely typed values a page passes in into typed signals. Each invokable method hands
 * its argument to a static parser and emits only when the parser returns a value. The parsers
 * share no state, so calls may come in any order.
 */
#include "Platform/web/PageBridge.h"

#include <QVariantMap>

#include <cmath>

namespace platform {

namespace {

bool isNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// The largest whole number a page's number holds exactly.
constexpr double mostExactWhole = 9007199254740991.0;

}  // namespace

std::optional<double> PageBridge::height(const QVariant& body) {
    if (!isNumber(body)) {
        return std::nullopt;
    }
    const double value = body.toDouble();
    // NaN and infinity are doubles too, so they pass the type test and are stopped here; zero and
    // negative numbers go through.
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<QString> PageBridge::text(const QVariant& body) {
    if (body.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    QString sent = body.toString();
    if (sent.isEmpty()) {
        return std::nullopt;
    }
    return sent;
}

std::optional<PageBridge::StoreRequest> PageBridge::storeRequest(const QVariant& body) {
    if (body.typeId() != QMetaType::QVariantMap) {
        return std::nullopt;
    }
    const QVariantMap map = body.toMap();
    if (map.isEmpty()) {
        return std::nullopt;
    }
    // A missing entry comes back as an invalid QVariant, which fails the type tests below just as
    // a wrong type does.
    const QVariant key = map.value(QStringLiteral("key"));
    const QVariant id = map.value(QStringLiteral("id"));
    if (key.typeId() != QMetaType::QString || !isNumber(id)) {
        return std::nullopt;
    }
    const double number = id.toDouble();
    // Must come before the cast, which is undefined for a double outside qint64's range. An id of
    // 7.0 becomes 7, while 7.5 is refused.
    if (!std::isfinite(number) || std::floor(number) != number || std::fabs(number) > mostExactWhole) {
        return std::nullopt;
    }
    StoreRequest request;
    request.id = static_cast<qint64>(number);
    request.key = key.toString();
    const QVariant op = map.value(QStringLiteral("op"));
    request.set = op.typeId() == QMetaType::QString && op.toString() == QLatin1String("set");
    const QVariant value = map.value(QStringLiteral("value"));
    if (value.typeId() == QMetaType::QString) {
        request.value = value.toString();
    }
    return request;
}

void PageBridge::size(const QVariant& body) {
    // Tests whether a number was read, not its value, so a height of 0 is still emitted.
    if (const auto reported = height(body)) {
        emit sized(*reported);
    }
}

void PageBridge::send(const QVariant& body) {
    if (const auto sentText = text(body)) {
        emit sent(*sentText);
    }
}

void PageBridge::store(const QVariant& body) {
    if (const auto request = storeRequest(body)) {
        emit storeAsked(*request);
    }
}

}  // namespace platform
