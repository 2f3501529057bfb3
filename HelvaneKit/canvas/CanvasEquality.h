#pragma once

#include "HelvaneKit/text/Canonical.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

// Value equality of the canvas records: texts by canonical equivalence (a
// precomposed é equals an e with its combining accent), optional values
// equal when both are absent or both present and equal, lists element by
// element, numbers numerically, nested records by their own equality.
class CanvasEquality {
public:
    CanvasEquality() = delete;

    static bool same(const QString& a, const QString& b) { return Canonical::equal(a, b); }
    static bool same(const QStringList& a, const QStringList& b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [](const QString& x, const QString& y) { return Canonical::equal(x, y); });
    }
    template <typename T>
    static bool same(const std::optional<T>& a, const std::optional<T>& b) {
        if (a.has_value() != b.has_value()) {
            return false;
        }
        return !a.has_value() || same(*a, *b);
    }
    template <typename T>
    static bool same(const std::vector<T>& a, const std::vector<T>& b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            if (!same(a[i], b[i])) {
                return false;
            }
        }
        return true;
    }
    template <typename T>
    static bool same(const std::shared_ptr<const T>& a, const std::shared_ptr<const T>& b) {
        if (a == b) {
            return true;
        }
        return a && b && *a == *b;
    }
    template <typename T>
    static bool same(const T& a, const T& b) {
        return a == b;
    }

    // Field by field, for records that list their fields with std::tie.
    template <typename... Fields>
    static bool fields(const std::tuple<const Fields&...>& a, const std::tuple<const Fields&...>& b) {
        return [&]<size_t... I>(std::index_sequence<I...>) {
            return (same(std::get<I>(a), std::get<I>(b)) && ...);
        }
        (std::index_sequence_for<Fields...>{});
    }
};
