/*
 * Reads typed members of one JSON object and remembers whether any read failed. The public readers
 * go through present() and then a type check that clears ok_; nothing sets it back to true. A
 * caller can therefore read all its fields in a row and test ok() once, but must not use the
 * results before that test.
 */
#include "HelvaneKit/canvas/CanvasRecordFields.h"

#include "HelvaneKit/contracts/WireFields.h"

namespace {

bool isNumber(const WireValue& value) {
    return value.kind() == WireValue::Kind::integer || value.kind() == WireValue::Kind::floating;
}

}  // namespace

// Only a reference is kept, so the value must outlive this reader.
CanvasRecordFields::CanvasRecordFields(const WireValue& value)
    : value_(value), ok_(value.kind() == WireValue::Kind::object) {}

// Folds a null member into a missing one, so the checks built on it treat the two alike: a failure
// for a required key, no value for an optional one.
const WireValue* CanvasRecordFields::present(QStringView key) const {
    const WireValue* member = value_.find(key);
    return member == nullptr || member->isNull() ? nullptr : member;
}

const WireValue* CanvasRecordFields::required(QStringView key, WireValue::Kind kind) {
    const WireValue* member = present(key);
    if (member == nullptr || member->kind() != kind) {
        ok_ = false;
        return nullptr;
    }
    return member;
}

// A null result has two meanings: the key is absent, which is fine, or its type is wrong, which
// also clears ok_.
const WireValue* CanvasRecordFields::optional(QStringView key, WireValue::Kind kind) {
    const WireValue* member = present(key);
    if (member != nullptr && member->kind() != kind) {
        ok_ = false;
        return nullptr;
    }
    return member;
}

// Numbers come in two kinds, so required() with its single kind cannot serve here.
const WireValue* CanvasRecordFields::requiredNumber(QStringView key) {
    const WireValue* member = present(key);
    if (member == nullptr || !isNumber(*member)) {
        ok_ = false;
        return nullptr;
    }
    return member;
}

const WireValue* CanvasRecordFields::optionalNumberValue(QStringView key) {
    const WireValue* member = present(key);
    if (member != nullptr && !isNumber(*member)) {
        ok_ = false;
        return nullptr;
    }
    return member;
}

// A failed read gives an empty text, the same as a member that really is empty; ok() is what
// separates them.
QString CanvasRecordFields::text(QStringView key) {
    const WireValue* member = required(key, WireValue::Kind::string);
    return member == nullptr ? QString() : member->toString();
}

std::optional<QString> CanvasRecordFields::optionalText(QStringView key) {
    const WireValue* member = optional(key, WireValue::Kind::string);
    return member == nullptr ? std::nullopt : std::optional<QString>(member->toString());
}

std::optional<bool> CanvasRecordFields::optionalBoolean(QStringView key) {
    const WireValue* member = optional(key, WireValue::Kind::boolean);
    return member == nullptr ? std::nullopt : std::optional<bool>(member->toBool());
}

std::optional<qint64> CanvasRecordFields::optionalInteger(QStringView key) {
    const WireValue* member = optionalNumberValue(key);
    if (member == nullptr) {
        return std::nullopt;
    }
    std::optional<qint64> whole = WireFields::toInteger(*member);
    // The member is a number but toInteger() gave no whole value for it. That fails the record,
    // whereas an absent key has already returned without touching ok_.
    if (!whole) {
        ok_ = false;
    }
    return whole;
}

double CanvasRecordFields::number(QStringView key) {
    const WireValue* member = requiredNumber(key);
    return member == nullptr ? 0.0 : member->toDouble();
}

// Accepts whole numbers too, as double: 1500 reads as 1500.0.
std::optional<double> CanvasRecordFields::optionalNumber(QStringView key) {
    const WireValue* member = optionalNumberValue(key);
    return member == nullptr ? std::nullopt : std::optional<double>(member->toDouble());
}
