/*
 * Maps record types to JSON and back, and compares and hashes them, from a list of keys bound to
 * member pointers. WireField knows how a bare value travels, WireSlot adds the rule for a required
 * or an optional key, and WireKeyTable runs the slots in key order. While decoding, the slots
 * share one WireFields, which keeps the first failure and hands out no further members after it. A
 * new field type needs either a WireField specialisation or its own fromWire, toWire, == and
 * qHash.
 */
#pragma once

#include "HelvaneKit/contracts/WireEnum.h"
#include "HelvaneKit/contracts/WireFields.h"
#include "HelvaneKit/contracts/WireText.h"
#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <vector>

// How one field type travels: read from a JSON value (with the reason when
// the value has the wrong kind), written back, compared and hashed. A nested
// record type reads and writes through its own fromWire and toWire.
template <typename T>
struct WireField {
    // The nested record's own message is wrapped in brackets, and the outer slot then puts its key
    // in front. A bad root in a widget view therefore reads as: widget view: key "root" is not
    // sound (inner message).
    static platform::Result<T> parse(const WireValue& value) {
        auto record = T::fromWire(value);
        if (!record) {
            return platform::fail(QStringLiteral("is not sound (%1)").arg(record.error().message));
        }
        return std::move(record).value();
    }
    static WireValue write(const T& value) { return value.toWire(); }
    // This uses the type's own == and the hash below its own qHash, so the two must agree: values
    // that compare equal have to hash alike.
    static bool equal(const T& a, const T& b) { return a == b; }
    static size_t hash(const T& value, size_t seed) { return qHash(value, seed); }
};

template <>
struct WireField<QString> {
    static platform::Result<QString> parse(const WireValue& value) {
        if (value.kind() != WireValue::Kind::string) {
            return platform::fail(QStringLiteral("is not a text"));
        }
        return value.toString();
    }
    static WireValue write(const QString& value) { return WireValue::string(value); }
    // Comparison and hashing both go through WireText. Changing only one of them could make equal
    // records hash differently and break lookups in hashed containers.
    static bool equal(const QString& a, const QString& b) { return WireText::equal(a, b); }
    static size_t hash(const QString& value, size_t seed) { return WireText::hash(value, seed); }
};

template <>
struct WireField<qint64> {
    static platform::Result<qint64> parse(const WireValue& value) {
        // Shares the range and whole-number test with WireFields, so 3.0 is read as 3 and later
        // written back as an integer.
        const std::optional<qint64> number = WireFields::toInteger(value);
        if (!number) {
            return platform::fail(QStringLiteral("is not a 64-bit integer"));
        }
        return *number;
    }
    static WireValue write(qint64 value) { return WireValue::integer(value); }
    static bool equal(qint64 a, qint64 b) { return a == b; }
    static size_t hash(qint64 value, size_t seed) { return qHash(value, seed); }
};

// Only JSON true and false: never a number or a text.
template <>
struct WireField<bool> {
    static platform::Result<bool> parse(const WireValue& value) {
        if (value.kind() != WireValue::Kind::boolean) {
            return platform::fail(QStringLiteral("is not true or false"));
        }
        return value.toBool();
    }
    static WireValue write(bool value) { return WireValue::boolean(value); }
    static bool equal(bool a, bool b) { return a == b; }
    static size_t hash(bool value, size_t seed) { return qHash(value, seed); }
};

// Any JSON number, integers included. Zero of either sign hashes alike, as
// the two compare equal.
template <>
struct WireField<double> {
    static platform::Result<double> parse(const WireValue& value) {
        if (value.kind() != WireValue::Kind::integer && value.kind() != WireValue::Kind::floating) {
            return platform::fail(QStringLiteral("is not a number"));
        }
        return value.toDouble();
    }
    static WireValue write(double value) { return WireValue::floating(value); }
    static bool equal(double a, double b) { return a == b; }
    static size_t hash(double value, size_t seed) { return qHash(value == 0 ? 0.0 : value, seed); }
};

template <>
struct WireField<QStringList> {
    static platform::Result<QStringList> parse(const WireValue& value) {
        if (value.kind() != WireValue::Kind::array) {
            return platform::fail(QStringLiteral("is not a list"));
        }
        QStringList texts;
        texts.reserve(qsizetype(value.items().size()));
        for (const WireValue& item : value.items()) {
            // A null item is not text either, so it fails the whole list instead of becoming an
            // empty entry. An empty array is fine and gives an empty list.
            if (item.kind() != WireValue::Kind::string) {
                return platform::fail(QStringLiteral("holds something other than text"));
            }
            texts.append(item.toString());
        }
        return texts;
    }
    static WireValue write(const QStringList& texts) {
        std::vector<WireValue> items;
        items.reserve(size_t(texts.size()));
        for (const QString& text : texts) {
            items.push_back(WireValue::string(text));
        }
        return WireValue::array(std::move(items));
    }
    static bool equal(const QStringList& a, const QStringList& b) { return WireText::equal(a, b); }
    static size_t hash(const QStringList& texts, size_t seed) { return WireText::hash(texts, seed); }
};

template <typename E>
requires std::is_enum_v<E>
struct WireField<E> {
    static platform::Result<E> parse(const WireValue& value) {
        // Stays empty both for a value that is not text and for a text that names no case, so the
        // two share one message. With the names a and b it ends in: is not one of "a", "b".
        std::optional<E> known;
        if (value.kind() == WireValue::Kind::string) {
            known = WireEnum<E>::fromRawValue(value.toString());
        }
        if (!known) {
            return platform::fail(QStringLiteral("is not one of %1").arg(WireEnum<E>::listed()));
        }
        return *known;
    }
    // The case must have an entry in the enumeration's WireNames table, since rawValue gives an
    // empty text for one without.
    static WireValue write(E value) { return WireValue::string(WireEnum<E>::rawValue(value)); }
    static bool equal(E a, E b) { return a == b; }
    static size_t hash(E value, size_t seed) { return WireEnum<E>::hash(value, seed); }
};

// The constraint limits this to lists of enumerations. A list of texts uses the QStringList
// specialisation above, and a list of records matches neither, so it falls to the general
// template, which does not compile for it because QList has no fromWire.
template <typename E>
requires std::is_enum_v<E>
struct WireField<QList<E>> {
    static platform::Result<QList<E>> parse(const WireValue& value) {
        if (value.kind() != WireValue::Kind::array) {
            return platform::fail(QStringLiteral("is not a list"));
        }
        QList<E> list;
        list.reserve(qsizetype(value.items().size()));
        for (const WireValue& item : value.items()) {
            const std::optional<E> known =
                item.kind() == WireValue::Kind::string ? WireEnum<E>::fromRawValue(item.toString()) : std::nullopt;
            if (!known) {
                return platform::fail(QStringLiteral("holds a value other than %1").arg(WireEnum<E>::listed()));
            }
            list.append(*known);
        }
        return list;
    }
    static WireValue write(const QList<E>& list) {
        std::vector<WireValue> items;
        items.reserve(size_t(list.size()));
        for (E value : list) {
            items.push_back(WireField<E>::write(value));
        }
        return WireValue::array(std::move(items));
    }
    static bool equal(const QList<E>& a, const QList<E>& b) { return a == b; }
    static size_t hash(const QList<E>& list, size_t seed) {
        // The running seed passes through the items in turn, so their order counts, and the length
        // is mixed in last. An empty list skips the loop and hashes just its length of 0.
        for (E value : list) {
            seed = WireEnum<E>::hash(value, seed);
        }
        return qHash(list.size(), seed);
    }
};

// A field under its key: a required one must be present and not null; an
// optional one is absent when its key is missing or null, and is then left
// out of the JSON, never written as null.
template <typename T>
struct WireSlot {
    static void read(WireFields& fields, QStringView key, T& field) {
        // value has already recorded a missing or null key when it returns nullptr, so that case
        // needs no branch here. When parsing fails, the field keeps the value it had.
        if (const WireValue* value = fields.value(key)) {
            auto parsed = WireField<T>::parse(*value);
            if (parsed) {
                field = std::move(parsed).value();
            } else {
                fields.refuse(key, parsed.error().message);
            }
        }
    }
    static void write(const T& field, QStringView key, WireValue& object) {
        object.insert(key.toString(), WireField<T>::write(field));
    }
    static bool equal(const T& a, const T& b) { return WireField<T>::equal(a, b); }
    static size_t hash(const T& field, size_t seed) { return WireField<T>::hash(field, seed); }
};

// Chosen over the general slot whenever the field is a std::optional, so declaring the member
// optional is what makes its key optional.
template <typename T>
struct WireSlot<std::optional<T>> {
    static void read(WireFields& fields, QStringView key, std::optional<T>& field) {
        // nullptr leaves the field untouched. It ends up absent because decode starts from a
        // value-initialised record.
        if (const WireValue* value = fields.optionalValue(key)) {
            auto parsed = WireField<T>::parse(*value);
            if (parsed) {
                field = std::move(parsed).value();
            } else {
                fields.refuse(key, parsed.error().message);
            }
        }
    }
    static void write(const std::optional<T>& field, QStringView key, WireValue& object) {
        if (field) {
            object.insert(key.toString(), WireField<T>::write(*field));
        }
    }
    static bool equal(const std::optional<T>& a, const std::optional<T>& b) {
        // Two absent fields are equal, while an absent one differs from a present empty text or 0.
        // The presence test comes first, so that neither side is dereferenced unless both hold a
        // value.
        return a.has_value() == b.has_value() && (!a || WireField<T>::equal(*a, *b));
    }
    static size_t hash(const std::optional<T>& field, size_t seed) {
        // Presence goes into the seed before the value, in line with equal, which tells an absent
        // field from a present default one.
        seed = qHash(field.has_value(), seed);
        return field ? WireField<T>::hash(*field, seed) : seed;
    }
};

// The one key table of a wire record: the keys in the order they are read,
// each bound to its field. The same table decodes, encodes, compares and
// hashes the record, so no field can be read but not written, or written
// but not compared. Decoding stops at the first failing key, in table order;
// keys the table does not name are never looked at.
template <typename Record>
class WireKeyTable {
public:
    // Erases the field's type: T is deduced from the member pointer, which picks the matching
    // WireSlot at compile time, and the four closures let fields of different types sit in one
    // vector.
    struct Key {
        template <typename T>
        Key(QStringView name, T Record::*field)
            : name(name),
              read([name, field](WireFields& fields, Record& record) {
                  WireSlot<T>::read(fields, name, record.*field);
              }),
              write([name, field](const Record& record, WireValue& object) {
                  WireSlot<T>::write(record.*field, name, object);
              }),
              equal([field](const Record& a, const Record& b) { return WireSlot<T>::equal(a.*field, b.*field); }),
              hash([field](const Record& record, size_t seed) { return WireSlot<T>::hash(record.*field, seed); }) {}

        // A key the record walks itself (a list of records of its own kind,
        // read without recursion); the table only keeps its place in order.
        static Key walkedByRecord(QStringView name) { return Key(name); }
        // An empty read marks such a key. Its other three functions are empty as well, and calling
        // an empty std::function throws, so the table's loops make this test first.
        bool isWalkedByRecord() const { return !read; }

        // Only a view: the key text must outlive the table, as string literals do.
        QStringView name;
        std::function<void(WireFields&, Record&)> read;
        std::function<void(const Record&, WireValue&)> write;
        std::function<bool(const Record&, const Record&)> equal;
        std::function<size_t(const Record&, size_t)> hash;

    private:
        explicit Key(QStringView name) : name(name) {}
    };

    // The order of the keys decides which failure is reported first and the order in which fields
    // feed the hash.
    WireKeyTable(QString record, std::initializer_list<Key> keys) : record_(std::move(record)), keys_(keys) {}

    const QString& record() const { return record_; }
    const std::vector<Key>& keys() const { return keys_; }

    // The loop is not cut short on a failure: once fields holds an error it hands out no members,
    // so the remaining slots do nothing. Record{} clears plain members, so absent optionals stay
    // empty. A partly filled record is never returned. Keys walked by the record are skipped, and
    // the record has to read them itself.
    platform::Result<Record> decode(const WireValue& wire) const {
        WireFields fields(wire, record_);
        Record record{};
        for (const Key& key : keys_) {
            if (!key.isWalkedByRecord()) {
                key.read(fields, record);
            }
        }
        if (!fields.ok()) {
            return fields.failure();
        }
        return record;
    }

    WireValue encode(const Record& record) const {
        WireValue object = WireValue::object({});
        for (const Key& key : keys_) {
            // A walked key leaves no trace in the object, so the record must add that member
            // itself.
            if (!key.isWalkedByRecord()) {
                key.write(record, object);
            }
        }
        return object;
    }

    // True only says that the bound fields match; a record with walked keys has to compare those
    // on its own.
    bool equal(const Record& a, const Record& b) const {
        for (const Key& key : keys_) {
            if (!key.isWalkedByRecord() && !key.equal(a, b)) {
                return false;
            }
        }
        return true;
    }

    // Covers exactly the fields that equal compares, each result seeding the next, so equal
    // records hash alike as long as the two functions of each field agree.
    size_t hash(const Record& record, size_t seed) const {
        for (const Key& key : keys_) {
            if (!key.isWalkedByRecord()) {
                seed = key.hash(record, seed);
            }
        }
        return seed;
    }

private:
    QString record_;
    std::vector<Key> keys_;
};
