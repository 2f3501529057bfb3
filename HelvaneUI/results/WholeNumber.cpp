#include "WholeNumber.h"

#include <cmath>

QString wholeNumber(double value) {
    if (std::isnan(value)) {
        return QStringLiteral("nan");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    }
    // 2^63 is exact as a double; every double below it and at or over -2^63
    // truncates to a 64-bit integer.
    constexpr double limit = 9223372036854775808.0;
    if (value >= -limit && value < limit) {
        return QString::number(qint64(std::trunc(value)));
    }
    return QString::asprintf("%g", value);
}
