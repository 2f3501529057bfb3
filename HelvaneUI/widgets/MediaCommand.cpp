/*
 * Stateless text helpers that build the media command strings and turn a time in seconds into a
 * clock reading.
 */
#include "HelvaneUI/widgets/MediaCommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace mediacommand {

QString previous() {
    return u"previous"_s;
}

QString playPause() {
    return u"playpause"_s;
}

QString next() {
    return u"next"_s;
}

QString seek(double seconds) {
    char text[64];
    const auto [end, failed] = std::to_chars(std::begin(text), std::end(text), seconds);
    QString number = QString::fromLatin1(text, end - text);
    // Only a whole number written without point or exponent gains the decimal; nan and inf stay as
    // written.
    if (failed == std::errc() && std::isfinite(seconds) && !number.contains(u'.') && !number.contains(u'e')) {
        number += u".0"_s;
    }
    return u"seek:"_s + number;
}

}  // namespace mediacommand

QString trackClock(double seconds) {
    constexpr double largest = double(std::numeric_limits<qint64>::max());
    // The largest qint64 rounds up to 2^63 as a double, so equality must be refused too or the
    // cast below would overflow.
    if (!std::isfinite(seconds) || std::abs(seconds) >= largest) {
        return u"--:--"_s;
    }
    const qint64 whole = qint64(std::trunc(seconds));
    const qint64 minutes = whole / 60;
    const qint64 rest = std::abs(whole % 60);
    return u"%1:%2"_s.arg(minutes).arg(rest, 2, 10, QChar(u'0'));
}
