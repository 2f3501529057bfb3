#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

// Any JSON value of a record's free-form part (an event's payload, an error's
// details). Every number is a 64-bit float; true and false stay Booleans.
// Values compare by content: numbers as floats (0 equals -0), objects as maps,
// arrays element by element, texts by canonical equivalence. Destroying a
// deep value does not recurse.
class JSONValue {
public:
    enum class Kind {
        string,
        number,
        boolean,
        object,
        array,
        null
    };

    // Keys in code-point order, the order in which they are written.
    struct KeyOrder {
        bool operator()(const QString& a, const QString& b) const { return WireValue::keyLess(a, b); }
    };
    using Object = std::map<QString, JSONValue, KeyOrder>;
    using Array = std::vector<JSONValue>;

    JSONValue() = default;
    JSONValue(const JSONValue&) = default;
    JSONValue(JSONValue&&) noexcept = default;
    JSONValue& operator=(const JSONValue&) = default;
    JSONValue& operator=(JSONValue&&) noexcept = default;
    ~JSONValue();

    static JSONValue string(QString value);
    static JSONValue number(double value);
    static JSONValue boolean(bool value);
    static JSONValue object(Object members);
    static JSONValue array(Array items);
    static JSONValue null() { return {}; }

    Kind kind() const { return kind_; }
    // The text of a string value; nothing for every other kind.
    std::optional<QString> stringValue() const;
    double toDouble() const { return number_; }
    bool toBool() const { return boolean_; }
    const Object& members() const { return members_; }
    const Array& items() const { return items_; }

    bool operator==(const JSONValue& other) const;

    // Reads any JSON value; integers become numbers.
    static platform::Result<JSONValue> fromWire(const WireValue& wire);
    // A number without a fractional part and of magnitude below 9e15 is
    // written as an integer (3.0 as 3, -0.0 as 0); every other number as a
    // float, so 9e15 itself stays a float.
    WireValue toWire() const;

    static platform::Result<Object> objectFromWire(const WireValue& wire);
    static WireValue objectToWire(const Object& members);

private:
    bool hasChildren() const;
    bool hasNestedChildren() const;
    void moveNestedChildrenTo(std::vector<JSONValue>& pending);

    Kind kind_ = Kind::null;
    bool boolean_ = false;
    double number_ = 0;
    QString string_;
    Object members_;
    Array items_;
};

size_t qHash(const JSONValue& value, size_t seed = 0);
size_t qHash(const JSONValue::Object& members, size_t seed = 0);
