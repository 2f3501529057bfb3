/*
 * Adds date reading and failure reporting to the wire field reader. A date is fetched as text
 * first, then parsed by instant(), which records its own failure and so blocks the reads that
 * follow.
 */
#include "HelvaneKit/account/ReplyFields.h"

#include "HelvaneKit/text/InternetDate.h"

QDateTime ReplyFields::date(QStringView key) {
    const QString text = string(key);
    if (failed()) {
        return {};
    }
    return instant(text);
}

std::optional<QDateTime> ReplyFields::optionalDate(QStringView key) {
    const std::optional<QString> text = optionalString(key);
    // None has two meanings here, an absent date or a failed read; only failure() tells them
    // apart.
    if (!text || failed()) {
        return std::nullopt;
    }
    QDateTime read = instant(*text);
    if (failed()) {
        return std::nullopt;
    }
    return read;
}

QDateTime ReplyFields::instant(const QString& text) {
    const std::optional<QDateTime> read = InternetDate::parse(text);
    if (!read) {
        ownFailure_ = DecodingError{QStringLiteral("date ") + text};
        return {};
    }
    return *read;
}

std::optional<DecodingError> ReplyFields::failure() const {
    if (ownFailure_) {
        return ownFailure_;
    }
    if (!fields_.ok()) {
        return DecodingError{fields_.failure().message};
    }
    return std::nullopt;
}
