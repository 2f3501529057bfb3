#include "HelvaneKit/account/ReplyFields.h"

#include "HelvaneKit/text/InternetDate.h"

QDateTime ReplyFields::date(QStringView key) {
    const QString text = string(key);
    if (failed()) {
        return {};
    }
    const std::optional<QDateTime> instant = InternetDate::parse(text);
    if (!instant) {
        dateError_ = DecodingError{QStringLiteral("date ") + text};
        return {};
    }
    return *instant;
}

std::optional<DecodingError> ReplyFields::failure() const {
    if (dateError_) {
        return dateError_;
    }
    if (!fields_.ok()) {
        return DecodingError{fields_.failure().message};
    }
    return std::nullopt;
}
