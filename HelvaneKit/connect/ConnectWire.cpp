/*
 * Helpers shared by the records' fromWire and toWire, which report a bad value through the fields.
 */
#include "HelvaneKit/connect/ConnectWire.h"

namespace connectwire {

bool flag(WireFields& fields, QStringView key) {
    const WireValue* value = fields.value(key);
    if (value == nullptr) {
        return false;
    }
    if (value->kind() != WireValue::Kind::boolean) {
        // The false returned after a refusal is no reading; callers check fields.ok() before using
        // the record.
        fields.refuse(key, QStringLiteral("is not true or false"));
        return false;
    }
    return value->toBool();
}

// A present but empty string is still written.
void putOptional(WireValue& object, const QString& key, const std::optional<QString>& value) {
    if (value) {
        object.insert(key, WireValue::string(*value));
    }
}

void putOptional(WireValue& object, const QString& key, const std::optional<qint64>& value) {
    if (value) {
        object.insert(key, WireValue::integer(*value));
    }
}

}  // namespace connectwire
