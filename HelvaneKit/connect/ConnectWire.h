#pragma once

#include "HelvaneKit/contracts/WireFields.h"
#include "HelvaneKit/contracts/WireValue.h"
#include "HelvaneKit/link/DecodingError.h"
#include "Platform/result/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Reading and writing the parts of the connect service's records that the
// wire fields leave to each record: flags, lists of records, and optional
// members that are written only when present.
namespace connectwire {

inline QString reasonOf(const platform::Failure& failure) {
    return failure.message;
}
inline QString reasonOf(const DecodingError& error) {
    return error.description;
}

// A required JSON true or false.
bool flag(WireFields& fields, QStringView key);

// A required list of records, read whole: one item that fails to read fails
// the record that holds the list.
template <typename Record>
QList<Record> records(WireFields& fields, QStringView key) {
    const WireValue* list = fields.value(key);
    if (list == nullptr) {
        return {};
    }
    if (list->kind() != WireValue::Kind::array) {
        fields.refuse(key, QStringLiteral("is not a list"));
        return {};
    }
    QList<Record> read;
    read.reserve(qsizetype(list->items().size()));
    for (const WireValue& item : list->items()) {
        auto record = Record::fromWire(item);
        if (!record) {
            fields.refuse(key,
                          QStringLiteral("item %1 is not sound (%2)").arg(read.size()).arg(reasonOf(record.error())));
            return {};
        }
        read.append(std::move(record).value());
    }
    return read;
}

template <typename Record>
WireValue list(const QList<Record>& records) {
    std::vector<WireValue> items;
    items.reserve(size_t(records.size()));
    for (const Record& record : records) {
        items.push_back(record.toWire());
    }
    return WireValue::array(std::move(items));
}

// Adds the member only when the value is present: an absent field has no key.
void putOptional(WireValue& object, const QString& key, const std::optional<QString>& value);
void putOptional(WireValue& object, const QString& key, const std::optional<qint64>& value);

}  // namespace connectwire
