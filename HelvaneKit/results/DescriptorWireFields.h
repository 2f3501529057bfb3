/*
 * Reads and writes JSON lists of presentation blocks and actions by leaving each item to the
 * record type's own fromWire and toWire. One template serves both, and the two specialisations at
 * the end make it the wire form of those vectors, so a key table can name them as fields.
 */
#pragma once

#include "HelvaneKit/contracts/WireKeyTable.h"
#include "HelvaneKit/results/DescriptorAction.h"
#include "HelvaneKit/results/DescriptorBlock.h"
#include "HelvaneKit/results/FieldwiseValue.h"

#include <vector>

// A JSON array of records of one type: it reads whole or fails at its first
// unsound item, naming the item's place.
template <typename Record>
struct RecordListField {
    static platform::Result<std::vector<Record>> parse(const WireValue& value) {
        if (value.kind() != WireValue::Kind::array) {
            return platform::fail(QStringLiteral("is not a list"));
        }
        std::vector<Record> records;
        records.reserve(value.items().size());
        for (const WireValue& item : value.items()) {
            auto record = Record::fromWire(item);
            if (!record) {
                // The number of records stored so far is the zero-based place of the failing item:
                // if the third is unsound, two are stored and the message says item 2.
                return platform::fail(
                    QStringLiteral("item %1 is not sound (%2)").arg(records.size()).arg(record.error().message));
            }
            records.push_back(std::move(record).value());
        }
        return records;
    }
    static WireValue write(const std::vector<Record>& records) {
        std::vector<WireValue> items;
        items.reserve(records.size());
        for (const Record& record : records) {
            items.push_back(record.toWire());
        }
        return WireValue::array(std::move(items));
    }
    static bool equal(const std::vector<Record>& a, const std::vector<Record>& b) { return a == b; }
    static size_t hash(const std::vector<Record>& records, size_t seed) {
        // Mixes in the length first and then each record in turn, so order counts here as it does
        // in equal().
        return fieldwise::Field<std::vector<Record>>::hash(records, seed);
    }
};

template <>
struct WireField<std::vector<DescriptorBlock>> : RecordListField<DescriptorBlock> {};

template <>
struct WireField<std::vector<DescriptorAction>> : RecordListField<DescriptorAction> {};
