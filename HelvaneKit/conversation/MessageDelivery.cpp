/*
 * Turns a delivery state into its raw text, label and rank, and reads it back from text or JSON,
 * all from one constant table. The getters index the table by enum value, while reading searches
 * it by raw text; toWire and fromWire put a JSON string around these two paths.
 */
#include "HelvaneKit/conversation/MessageDelivery.h"

#include <QHashFunctions>

#include <array>

namespace {

struct DeliveryEntry {
    MessageDelivery::Value value;
    QStringView raw;
    QStringView label;
    int rank;
};

// Entries must stand in the order of the enum, since entry() uses the value as index: working is 4
// and finds the fifth entry.
constexpr std::array<DeliveryEntry, 7> deliveries{{
    {MessageDelivery::draftOutbox, u"draftOutbox", u"Waiting to send", 0},
    {MessageDelivery::accepted, u"accepted", u"Sent", 1},
    {MessageDelivery::delivered, u"delivered", u"Delivered to your AI", 2},
    {MessageDelivery::acknowledged, u"acknowledged", u"Your AI has it", 3},
    {MessageDelivery::working, u"working", u"Working on it", 4},
    {MessageDelivery::completed, u"completed", u"Answered", 5},
    {MessageDelivery::failed, u"failed", u"Not delivered", 5},
}};

const DeliveryEntry& entry(MessageDelivery::Value value) {
    return deliveries[static_cast<size_t>(value)];
}

}  // namespace

QString MessageDelivery::rawValue() const {
    return entry(value_).raw.toString();
}

std::optional<MessageDelivery> MessageDelivery::fromRawValue(QStringView raw) {
    for (const DeliveryEntry& candidate : deliveries) {
        if (candidate.raw == raw) {
            return MessageDelivery(candidate.value);
        }
    }
    return std::nullopt;
}

QString MessageDelivery::label() const {
    return entry(value_).label.toString();
}

int MessageDelivery::rank() const {
    return entry(value_).rank;
}

WireValue MessageDelivery::toWire() const {
    return WireValue::string(rawValue());
}

platform::Result<MessageDelivery> MessageDelivery::fromWire(const WireValue& wire) {
    if (wire.kind() != WireValue::Kind::string) {
        return platform::fail(QStringLiteral("A delivery state must be a JSON string."));
    }
    if (const auto delivery = fromRawValue(wire.toString())) {
        return *delivery;
    }
    return platform::fail(
        QStringLiteral("Cannot initialize MessageDelivery from invalid String value %1").arg(wire.toString()));
}

// Raw texts differ between states, so equal states hash alike, and completed and failed hash from
// different text despite their shared rank.
size_t qHash(MessageDelivery delivery, size_t seed) {
    return qHash(delivery.rawValue(), seed);
}
