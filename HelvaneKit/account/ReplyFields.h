#pragma once

#include "HelvaneKit/contracts/WireFields.h"
#include "HelvaneKit/link/DecodingError.h"

#include <QDateTime>

#include <optional>
#include <vector>

// Reads the fields of one reply record of the platform server from its JSON
// object by the keys exactly as the record names them (the wire records'
// field reader), with the platform's date rule added: a date is RFC 3339
// text with or without a fraction of a second, and any other text fails the
// record with the description "date " and the text. A list is read whole
// or not at all: one element that cannot be read fails the record. The
// first failure is kept. Read every field, then ask for failure().
class ReplyFields {
public:
    ReplyFields(const WireValue& object, QString record) : fields_(object, std::move(record)) {}

    QString string(QStringView key) { return failed() ? QString() : fields_.string(key); }
    std::optional<QString> optionalString(QStringView key) {
        return failed() ? std::nullopt : fields_.optionalString(key);
    }
    QDateTime date(QStringView key);
    std::optional<QDateTime> optionalDate(QStringView key);

    // The JSON array under `key`, each element an object that `read` makes a
    // Record of from its own fields (named `element` in a failure).
    template <typename Record, typename Read>
    std::vector<Record> list(QStringView key, const QString& element, Read read) {
        const WireValue* member = failed() ? nullptr : fields_.value(key);
        if (member == nullptr) {
            return {};
        }
        if (member->kind() != WireValue::Kind::array) {
            fields_.refuse(key, QStringLiteral("is not a list"));
            return {};
        }
        std::vector<Record> records;
        records.reserve(member->items().size());
        for (const WireValue& item : member->items()) {
            ReplyFields itemFields(item, element);
            Record record = read(itemFields);
            if (std::optional<DecodingError> failure = itemFields.failure()) {
                ownFailure_ = std::move(failure);
                return {};
            }
            records.push_back(std::move(record));
        }
        return records;
    }

    std::optional<DecodingError> failure() const;

private:
    bool failed() const { return ownFailure_ || !fields_.ok(); }
    QDateTime instant(const QString& text);

    WireFields fields_;
    // A date or list element that could not be read.
    std::optional<DecodingError> ownFailure_;
};
