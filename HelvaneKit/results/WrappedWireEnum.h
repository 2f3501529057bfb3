#pragma once

#include "HelvaneKit/contracts/WireEnum.h"

#include <array>
#include <optional>
#include <utility>

// The raw values of an enumeration wrapped in a class of its own (a class
// with an inner `enum Value` and members such as a label), read through the
// wire table of its inner values.
template <typename Wrapper>
class WrappedWireEnum {
public:
    using Value = typename Wrapper::Value;
    static constexpr auto& table = WireNames<Value>::table;

    static std::optional<Wrapper> fromRawValue(QStringView raw) {
        const std::optional<Value> known = WireEnum<Value>::fromRawValue(raw);
        return known ? std::optional<Wrapper>(Wrapper(*known)) : std::nullopt;
    }

    static QString rawValue(Value value) { return WireEnum<Value>::rawValue(value); }

    // Every case in table order.
    static constexpr std::array<Wrapper, table.size()> allCases() {
        return []<size_t... i>(std::index_sequence<i...>) {
            return std::array<Wrapper, sizeof...(i)>{Wrapper(table[i].value)...};
        }
        (std::make_index_sequence<table.size()>{});
    }
};
