#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// One case of a wire enumeration and the exact text it travels as.
template <typename E>
struct WireName {
    E value;
    QStringView name;
};

// Each wire enumeration specialises this with its table, in declaration
// order: `static constexpr std::array<WireName<E>, N> table`.
template <typename E>
struct WireNames;

// The raw values of a wire enumeration: its cases travel as their exact wire
// names and are read back by exact, case-sensitive match, with no trimming.
template <typename E>
class WireEnum {
public:
    WireEnum() = delete;

    static QString rawValue(E value) {
        for (const WireName<E>& entry : WireNames<E>::table) {
            if (entry.value == value) {
                return entry.name.toString();
            }
        }
        return {};
    }

    // The case whose wire name equals the text exactly; none for any other.
    static std::optional<E> fromRawValue(QStringView raw) {
        for (const WireName<E>& entry : WireNames<E>::table) {
            if (entry.name == raw) {
                return entry.value;
            }
        }
        return std::nullopt;
    }

    static constexpr auto allCases() {
        std::array<E, WireNames<E>::table.size()> cases{};
        for (size_t i = 0; i < cases.size(); ++i) {
            cases[i] = WireNames<E>::table[i].value;
        }
        return cases;
    }

    // The wire names quoted and listed, for a reader's error message.
    static QString listed() {
        QString text;
        for (const WireName<E>& entry : WireNames<E>::table) {
            if (!text.isEmpty()) {
                text += QStringLiteral(", ");
            }
            text += u'"';
            text += entry.name;
            text += u'"';
        }
        return text;
    }

    static size_t hash(E value, size_t seed) { return qHash(static_cast<int>(value), seed); }
};
