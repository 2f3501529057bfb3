#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>

#include <optional>

// How far a turn of the conversation has got, with the label the notch shows.
// States are ordered by rank; `completed` and `failed` share the last rank,
// so neither is less than the other.
class MessageDelivery {
public:
    enum Value {
        draftOutbox,
        accepted,
        delivered,
        acknowledged,
        working,
        completed,
        failed
    };

    constexpr MessageDelivery(Value value) : value_(value) {}
    constexpr Value value() const { return value_; }

    QString rawValue() const;
    // The state whose raw value equals the text exactly; none otherwise.
    static std::optional<MessageDelivery> fromRawValue(QStringView raw);
    QString label() const;
    int rank() const;

    WireValue toWire() const;
    static platform::Result<MessageDelivery> fromWire(const WireValue& wire);

    friend bool operator==(MessageDelivery a, MessageDelivery b) { return a.value_ == b.value_; }
    friend bool operator<(MessageDelivery a, MessageDelivery b) { return a.rank() < b.rank(); }
    friend bool operator>(MessageDelivery a, MessageDelivery b) { return b < a; }
    friend bool operator<=(MessageDelivery a, MessageDelivery b) { return !(b < a); }
    friend bool operator>=(MessageDelivery a, MessageDelivery b) { return !(a < b); }

private:
    Value value_;
};

size_t qHash(MessageDelivery delivery, size_t seed = 0);
