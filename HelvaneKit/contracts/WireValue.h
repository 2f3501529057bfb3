#pragma once

#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

// One JSON value exactly as it stood on the wire: integers, floats and
// Booleans are kept apart, so a 64-bit count survives unrounded and true is
// never a number. Object members are held sorted by key in Unicode code-point
// order (the byte order of their UTF-8 form), each key once.
//
// Destroying a value walks its children with an explicit stack, so a value
// nested arbitrarily deep is released without deep recursion.
class WireValue {
public:
    enum class Kind {
        null,
        boolean,
        integer,
        floating,
        string,
        array,
        object
    };
    using Member = std::pair<QString, WireValue>;

    WireValue() = default;
    WireValue(const WireValue&) = default;
    WireValue(WireValue&&) noexcept = default;
    WireValue& operator=(const WireValue&) = default;
    WireValue& operator=(WireValue&&) noexcept = default;
    ~WireValue();

    static WireValue null() { return {}; }
    static WireValue boolean(bool value);
    static WireValue integer(qint64 value);
    static WireValue floating(double value);
    static WireValue string(QString value);
    static WireValue array(std::vector<WireValue> items);
    // Members in any order; a repeated key keeps its last value.
    static WireValue object(std::vector<Member> members);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::null; }

    bool toBool() const { return boolean_; }
    qint64 toInteger() const { return integer_; }
    double toDouble() const;
    const QString& toString() const { return string_; }
    const std::vector<WireValue>& items() const { return items_; }
    // Sorted by key, each key once.
    const std::vector<Member>& members() const { return members_; }

    // The member under the key, or nullptr when the object has none (or this
    // is not an object).
    const WireValue* find(QStringView key) const;

    // Adds or replaces one member, keeping the order.
    void insert(QString key, WireValue value);

    bool operator==(const WireValue& other) const;

    // Code-point order of two keys, the order in which objects are written.
    static bool keyLess(QStringView a, QStringView b);

private:
    bool hasChildren() const;
    bool hasNestedChildren() const;
    void moveNestedChildrenTo(std::vector<WireValue>& pending);

    Kind kind_ = Kind::null;
    bool boolean_ = false;
    qint64 integer_ = 0;
    double floating_ = 0;
    QString string_;
    std::vector<WireValue> items_;
    std::vector<Member> members_;
};
