#pragma once

#include "HelvaneKit/contracts/WireFields.h"
#include "HelvaneKit/link/DecodingError.h"

#include <QDateTime>

#include <optional>

// Reads the fields of one reply record of the platform server from its JSON
// object by the keys exactly as the record names them (the wire records'
// field reader), with the platform's date rule added: a date is RFC 3339
// text with or without a fraction of a second, and any other text fails the
// record with the description "date " and the text. The first failure is
// kept. Read every field, then call finish().
class ReplyFields {
public:
    ReplyFields(const WireValue& object, QString record) : fields_(object, std::move(record)) {}

    QString string(QStringView key) { return failed() ? QString() : fields_.string(key); }
    std::optional<QString> optionalString(QStringView key) {
        return failed() ? std::nullopt : fields_.optionalString(key);
    }
    QDateTime date(QStringView key);

    std::optional<DecodingError> failure() const;

private:
    bool failed() const { return dateError_ || !fields_.ok(); }

    WireFields fields_;
    std::optional<DecodingError> dateError_;
};
