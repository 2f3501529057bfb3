#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>
#include <QStringList>

#include <optional>

// Reads the fields of one wire record from its JSON object by the record's
// own key table. A required key that is missing, null or of the wrong JSON
// kind, and an optional key of the wrong kind, make decoding fail; a missing
// or null optional key leaves the field absent. Keys the record does not name
// are never looked at. The first failure is kept, with the key in it.
class WireFields {
public:
    WireFields(const WireValue& object, QString record);

    QString string(QStringView key);
    std::optional<QString> optionalString(QStringView key);
    qint64 integer(QStringView key);
    std::optional<qint64> optionalInteger(QStringView key);
    QStringList strings(QStringView key);
    std::optional<QStringList> optionalStrings(QStringView key);
    // The member itself, which must be present and not null.
    const WireValue* value(QStringView key);
    // The member of an optional key: nullptr when it is missing or null (or
    // reading has already failed).
    const WireValue* optionalValue(QStringView key) { return present(key); }

    // Records a failure of the caller's own reading (an unknown enumeration
    // value, say) against the key.
    void refuse(QStringView key, const QString& reason);

    bool ok() const { return error_.isEmpty(); }
    platform::Failure failure() const { return platform::Failure{error_}; }

    // A whole number from an integer, or from a float with no fractional part
    // inside the 64-bit range; a float outside it is never cast.
    static std::optional<qint64> toInteger(const WireValue& value);

private:
    const WireValue* present(QStringView key);

    const WireValue& object_;
    QString record_;
    QString error_;
};
