/*
 * Builds the texts of a transfer's row from its current fields, without changing them or reading a
 * clock. The status line works down a fixed order of cases: an outcome comes before a stall, a
 * stall before live figures, and live figures before the waiting and starting texts. Numbers are
 * worded by the format helpers, and a speed or time left is checked for being finite before it
 * reaches them.
 */
#include "HelvaneKit/project/Transfer.h"

#include "HelvaneKit/project/TransferFormat.h"

#include <QStringList>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString transferSeparator = u" · "_s;
// Indexed by the numeric value of the direction, so the order must match the enumerators; both
// name lookups depend on it.
constexpr std::array<QStringView, 3> directionNames{u"download", u"driveDownload", u"driveUpload"};

std::optional<double> finite(const std::optional<double>& value) {
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// A whole number of bytes from a speed, cut toward zero and held inside
// the 64-bit range.
qint64 wholeBytes(double speed) {
    // As a double this limit rounds up to 2^63, one past the largest 64-bit value. Testing with >=
    // therefore catches every speed too large for the cast, whose result would be undefined.
    constexpr double limit = 9223372036854775807.0;
    return speed >= limit ? std::numeric_limits<qint64>::max() : static_cast<qint64>(speed);
}

}  // namespace

QString Transfer::directionName(TransferDirection direction) {
    return directionNames[size_t(direction)].toString();
}

std::optional<TransferDirection> Transfer::directionNamed(QStringView name) {
    for (size_t i = 0; i < directionNames.size(); ++i) {
        if (directionNames[i] == name) {
            return TransferDirection(i);
        }
    }
    return std::nullopt;
}

QString Transfer::heading() const {
    switch (direction) {
    case TransferDirection::download: {
        QString text = state.kind == State::Kind::done ? u"Downloaded"_s : u"Downloading"_s;
        if (via) {
            text += transferSeparator + *via;
        }
        return text;
    }
    case TransferDirection::driveDownload:
        return u"From "_s + via.value_or(u"the cloud"_s);
    case TransferDirection::driveUpload:
        return u"To "_s + via.value_or(u"the cloud"_s);
    }
    return {};
}

QString Transfer::line(const QDateTime& now) const {
    if (state.kind == State::Kind::failed) {
        return u"Failed: "_s + state.reason;
    }
    if (state.kind == State::Kind::done) {
        QString text = direction == TransferDirection::driveUpload ? u"Uploaded"_s : u"Done"_s;
        // The known total is preferred over the running count. With neither a total nor at least
        // one byte, the text stays a plain "Done" or "Uploaded".
        if (bytesTotal) {
            text += transferSeparator + TransferFormat::bytes(*bytesTotal);
        } else if (bytesDone >= 1) {
            text += transferSeparator + TransferFormat::bytes(bytesDone);
        }
        return text;
    }
    const double idle = double(lastChange.msecsTo(now)) / 1000.0;
    // A stall needs some earlier sign of progress. A transfer that has reported neither bytes nor
    // a fraction falls through to the waiting or starting text, however long it has been idle.
    if (idle >= double(stalledAfter.count()) && (bytesDone > 0 || fraction)) {
        QString text = fraction ? TransferFormat::percent(*fraction) + transferSeparator : QString();
        return text + u"No progress for "_s + TransferFormat::duration(idle);
    }
    QStringList parts;
    // A percentage replaces the byte counts; these appear only when no fraction is known, as in "3
    // MB of 10 MB".
    if (fraction) {
        parts << TransferFormat::percent(*fraction);
    } else if (bytesDone >= 1) {
        QString progress = TransferFormat::bytes(bytesDone);
        if (bytesTotal) {
            progress += u" of "_s + TransferFormat::bytes(*bytesTotal);
        }
        parts << progress;
    }
    if (const std::optional<double> rate = finite(speed); rate && *rate > 0) {
        parts << TransferFormat::bytes(wholeBytes(*rate)) + u"/s"_s;
    }
    if (const std::optional<double> left = finite(eta)) {
        parts << TransferFormat::duration(*left) + u" left"_s;
    }
    if (!parts.isEmpty()) {
        return parts.join(transferSeparator);
    }
    // Reached only when there is no figure to show, so a queued transfer that already has progress
    // keeps showing that instead.
    if (queued) {
        return u"Waiting for "_s + via.value_or(u"the drive"_s);
    }
    switch (direction) {
    case TransferDirection::download:
        return u"Starting…"_s;
    case TransferDirection::driveDownload:
        return u"Downloading…"_s;
    case TransferDirection::driveUpload:
        return u"Uploading…"_s;
    }
    return {};
}

QString Transfer::hint() const {
    const QChar arrow = direction == TransferDirection::driveUpload ? u'↑' : u'↓';
    return fraction ? arrow + TransferFormat::percent(*fraction) : QString(arrow);
}
