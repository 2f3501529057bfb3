#pragma once

#include "HelvaneKit/contracts/WireValue.h"

#include <QString>
#include <QStringView>

#include <optional>

// Reads the fields of one strict canvas record (a card, an item, a point):
// a required key must be present, not null and of its JSON type; an optional
// key may be absent or null but fails the record when it holds another type.
// JSON types are never converted (a number is not a text, a text is not a
// Boolean). The first failure sticks; the caller checks ok() at the end.
class CanvasRecordFields {
public:
    // A value that is not an object fails at once.
    explicit CanvasRecordFields(const WireValue& value);

    QString text(QStringView key);
    std::optional<QString> optionalText(QStringView key);
    std::optional<bool> optionalBoolean(QStringView key);
    std::optional<qint64> optionalInteger(QStringView key);
    // Any JSON number, integer or fractional.
    double number(QStringView key);
    std::optional<double> optionalNumber(QStringView key);

    bool ok() const { return ok_; }

private:
    // The member when present and not null; nothing otherwise.
    const WireValue* present(QStringView key) const;
    const WireValue* required(QStringView key, WireValue::Kind kind);
    const WireValue* optional(QStringView key, WireValue::Kind kind);
    const WireValue* requiredNumber(QStringView key);
    const WireValue* optionalNumberValue(QStringView key);

    const WireValue& value_;
    bool ok_;
};
