#pragma once

#include "HelvaneKit/contracts/WireKeyTable.h"

#include <QHashFunctions>
#include <QList>
#include <QMap>
#include <QString>

#include <cstddef>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

// Member-wise equality and hashing of the result values, field by field in
// declaration order. Texts compare under canonical equivalence, a floating
// value compares as a number (so NaN equals nothing and -0 equals +0), an
// optional is equal when both are absent or both hold equal values, a list
// compares element by element, and a map compares its entries whatever order
// they were filled in and hashes them without regard to order.
namespace fieldwise {

template <typename T>
struct Field {
    static bool equal(const T& a, const T& b) { return WireSlot<T>::equal(a, b); }
    static size_t hash(const T& value, size_t seed) { return WireSlot<T>::hash(value, seed); }
};

template <typename T>
struct Sequence {
    template <typename List>
    static bool equal(const List& a, const List& b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (size_t i = 0; i < size_t(a.size()); ++i) {
            if (!Field<T>::equal(a[i], b[i])) {
                return false;
            }
        }
        return true;
    }
    template <typename List>
    static size_t hash(const List& list, size_t seed) {
        seed = qHash(qsizetype(list.size()), seed);
        for (const T& element : list) {
            seed = Field<T>::hash(element, seed);
        }
        return seed;
    }
};

template <typename T>
struct Field<QList<T>> {
    static bool equal(const QList<T>& a, const QList<T>& b) { return Sequence<T>::equal(a, b); }
    static size_t hash(const QList<T>& list, size_t seed) { return Sequence<T>::hash(list, seed); }
};

template <typename T>
struct Field<std::vector<T>> {
    static bool equal(const std::vector<T>& a, const std::vector<T>& b) { return Sequence<T>::equal(a, b); }
    static size_t hash(const std::vector<T>& list, size_t seed) { return Sequence<T>::hash(list, seed); }
};

template <typename T>
struct Field<std::optional<T>> {
    static bool equal(const std::optional<T>& a, const std::optional<T>& b) {
        return a.has_value() == b.has_value() && (!a || Field<T>::equal(*a, *b));
    }
    static size_t hash(const std::optional<T>& value, size_t seed) {
        seed = qHash(value.has_value(), seed);
        return value ? Field<T>::hash(*value, seed) : seed;
    }
};

// Keys are matched exactly, as a lookup finds them.
template <typename T>
struct Field<QMap<QString, T>> {
    static bool equal(const QMap<QString, T>& a, const QMap<QString, T>& b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (auto it = a.constBegin(); it != a.constEnd(); ++it) {
            const auto other = b.constFind(it.key());
            if (other == b.constEnd() || !Field<T>::equal(it.value(), other.value())) {
                return false;
            }
        }
        return true;
    }
    // Each entry hashes on its own; the sum does not depend on their order.
    static size_t hash(const QMap<QString, T>& map, size_t seed) {
        size_t entries = 0;
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            entries += Field<T>::hash(it.value(), qHash(it.key()));
        }
        return qHash(entries, qHash(map.size(), seed));
    }
};

template <typename... T>
bool equal(const std::tuple<const T&...>& a, const std::tuple<const T&...>& b) {
    return [&]<size_t... i>(std::index_sequence<i...>) {
        return (Field<T>::equal(std::get<i>(a), std::get<i>(b)) && ...);
    }
    (std::index_sequence_for<T...>{});
}

template <typename... T>
size_t hash(const std::tuple<const T&...>& fields, size_t seed) {
    [&]<size_t... i>(std::index_sequence<i...>) {
        ((seed = Field<T>::hash(std::get<i>(fields), seed)), ...);
    }
    (std::index_sequence_for<T...>{});
    return seed;
}

}  // namespace fieldwise

// A value type whose fields() names its fields in declaration order gains
// member-wise equality and a hash that agrees with it.
template <typename Derived>
struct FieldwiseValue {
    friend bool operator==(const Derived& a, const Derived& b) { return fieldwise::equal(a.fields(), b.fields()); }
    friend size_t qHash(const Derived& value, size_t seed = 0) { return fieldwise::hash(value.fields(), seed); }
};
