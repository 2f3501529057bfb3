/*
 * Holds free-form JSON as a tree and converts it to and from wire values, with equality and
 * hashing that agree with each other. Conversion, comparison and hashing walk the tree by
 * recursion, while destruction uses an explicit stack. Conversion from the wire stops at the first
 * value that fails and passes its error up. Numbers are kept as floats, and the integer form is
 * restored only on the way out.
 */
#include "HelvaneKit/contracts/JSONValue.h"

#include "HelvaneKit/text/Canonical.h"

#include <QHashFunctions>

#include <cmath>

JSONValue::~JSONValue() {
    if (!hasNestedChildren()) {
        return;
    }
    // Children that hold children of their own move to an explicit stack;
    // leaves are released in place, one level down.
    std::vector<JSONValue> pending;
    // Once its nested children are moved out, this value holds only values without children, so
    // the member destructors that run afterwards go no deeper than one level.
    moveNestedChildrenTo(pending);
    while (!pending.empty()) {
        // The value must leave the stack before its children are pushed, since a push may
        // reallocate the storage. Emptied of nested children, it then takes the early return in
        // its own destructor.
        JSONValue last = std::move(pending.back());
        pending.pop_back();
        last.moveNestedChildrenTo(pending);
    }
}

bool JSONValue::hasChildren() const {
    return !members_.empty() || !items_.empty();
}

bool JSONValue::hasNestedChildren() const {
    for (const auto& member : members_) {
        if (member.second.hasChildren()) {
            return true;
        }
    }
    for (const JSONValue& item : items_) {
        if (item.hasChildren()) {
            return true;
        }
    }
    return false;
}

// A moved child leaves an empty shell in its container, to be released with it. Leaves are not
// moved, which keeps the stack small for wide, flat values.
void JSONValue::moveNestedChildrenTo(std::vector<JSONValue>& pending) {
    for (auto& member : members_) {
        if (member.second.hasChildren()) {
            pending.push_back(std::move(member.second));
        }
    }
    for (JSONValue& item : items_) {
        if (item.hasChildren()) {
            pending.push_back(std::move(item));
        }
    }
}

JSONValue JSONValue::string(QString value) {
    JSONValue result;
    result.kind_ = Kind::string;
    result.string_ = std::move(value);
    return result;
}

JSONValue JSONValue::number(double value) {
    JSONValue result;
    result.kind_ = Kind::number;
    result.number_ = value;
    return result;
}

JSONValue JSONValue::boolean(bool value) {
    JSONValue result;
    result.kind_ = Kind::boolean;
    result.boolean_ = value;
    return result;
}

JSONValue JSONValue::object(Object members) {
    JSONValue result;
    result.kind_ = Kind::object;
    result.members_ = std::move(members);
    return result;
}

JSONValue JSONValue::array(Array items) {
    JSONValue result;
    result.kind_ = Kind::array;
    result.items_ = std::move(items);
    return result;
}

std::optional<QString> JSONValue::stringValue() const {
    if (kind_ != Kind::string) {
        return std::nullopt;
    }
    return string_;
}

bool JSONValue::operator==(const JSONValue& other) const {
    if (kind_ != other.kind_) {
        return false;
    }
    switch (kind_) {
    case Kind::string:
        // Canonically equivalent texts are equal here, so the hash must use the composed form.
        return Canonical::equal(string_, other.string_);
    case Kind::number:
        return number_ == other.number_;
    case Kind::boolean:
        return boolean_ == other.boolean_;
    case Kind::object:
        // The map compares its keys with QString's own equality, so the canonical rule for texts
        // applies to the values but not to the keys.
        return members_ == other.members_;
    case Kind::array:
        return items_ == other.items_;
    case Kind::null:
        return true;
    }
    return false;
}

platform::Result<JSONValue> JSONValue::fromWire(const WireValue& wire) {
    switch (wire.kind()) {
    case WireValue::Kind::null:
        return JSONValue::null();
    case WireValue::Kind::boolean:
        return boolean(wire.toBool());
    case WireValue::Kind::integer:
    case WireValue::Kind::floating:
        // Integers beyond 2^53 may be rounded here: 9007199254740993 has no exact 64-bit float.
        return number(wire.toDouble());
    case WireValue::Kind::string:
        return string(wire.toString());
    case WireValue::Kind::array: {
        Array items;
        items.reserve(wire.items().size());
        for (const WireValue& item : wire.items()) {
            auto value = fromWire(item);
            if (!value) {
                return value.error();
            }
            items.push_back(std::move(value).value());
        }
        return array(std::move(items));
    }
    case WireValue::Kind::object: {
        auto members = objectFromWire(wire);
        if (!members) {
            return members.error();
        }
        return object(std::move(members).value());
    }
    }
    // Reached only by a kind that has no case above.
    return platform::fail(QStringLiteral("JSON: unknown value"));
}

platform::Result<JSONValue::Object> JSONValue::objectFromWire(const WireValue& wire) {
    if (wire.kind() != WireValue::Kind::object) {
        return platform::fail(QStringLiteral("JSON: expected an object"));
    }
    Object members;
    for (const WireValue::Member& member : wire.members()) {
        auto value = fromWire(member.second);
        if (!value) {
            return value.error();
        }
        // The end hint makes insertion cheap when members arrive in key order; other orders still
        // give a correct map. If a key repeats, the first value stays.
        members.emplace_hint(members.end(), member.first, std::move(value).value());
    }
    return members;
}

WireValue JSONValue::toWire() const {
    switch (kind_) {
    case Kind::string:
        return WireValue::string(string_);
    case Kind::number:
        // The finite test comes first because infinity also equals its own truncation. Below 9e15,
        // which is under 2^53, a whole float is exact and fits a qint64, so the cast loses
        // nothing: 3.0 gives 3, while 2.5 goes on as a float.
        if (std::isfinite(number_) && std::trunc(number_) == number_ && std::fabs(number_) < 9e15) {
            return WireValue::integer(static_cast<qint64>(number_));
        }
        return WireValue::floating(number_);
    case Kind::boolean:
        return WireValue::boolean(boolean_);
    case Kind::object:
        return objectToWire(members_);
    case Kind::array: {
        std::vector<WireValue> items;
        items.reserve(items_.size());
        for (const JSONValue& item : items_) {
            items.push_back(item.toWire());
        }
        return WireValue::array(std::move(items));
    }
    case Kind::null:
        return WireValue::null();
    }
    return {};
}

// The map already iterates in key order, so the members are handed over sorted.
WireValue JSONValue::objectToWire(const Object& members) {
    std::vector<WireValue::Member> wire;
    wire.reserve(members.size());
    for (const auto& [key, value] : members) {
        wire.emplace_back(key, value.toWire());
    }
    return WireValue::object(std::move(wire));
}

size_t qHash(const JSONValue& value, size_t seed) {
    // The kind goes in first, so that null, false and an empty array do not hash alike merely for
    // adding nothing or zero.
    seed = qHash(int(value.kind()), seed);
    switch (value.kind()) {
    case JSONValue::Kind::string:
        // Composing first gives canonically equivalent texts one hash, as equality demands.
        return qHash(Canonical::composed(*value.stringValue()), seed);
    case JSONValue::Kind::number:
        // 0 and -0 are equal, so they must hash alike.
        return qHash(value.toDouble() == 0 ? 0.0 : value.toDouble(), seed);
    case JSONValue::Kind::boolean:
        return qHash(value.toBool(), seed);
    case JSONValue::Kind::object:
        return qHash(value.members(), seed);
    case JSONValue::Kind::array:
        // Each item's hash seeds the next, so the order of the items counts, as it does in
        // equality.
        for (const JSONValue& item : value.items()) {
            seed = qHash(item, seed);
        }
        return seed;
    case JSONValue::Kind::null:
        return seed;
    }
    return seed;
}

size_t qHash(const JSONValue::Object& members, size_t seed) {
    for (const auto& [key, item] : members) {
        // Keys are hashed as they are, without composing, to match the exact key comparison of the
        // map.
        seed = qHash(key, seed);
        seed = qHash(item, seed);
    }
    return seed;
}
