/*
 * Turns block payloads into QVariant records and back, with each writer and its reader sharing the
 * same keys. Optional fields are left out when unset, and the readers put a missing, invalid or
 * null value back to unset. Reading reports no errors: a required field that is absent or does not
 * convert becomes an empty text or zero.
 */
#include "BlockRecords.h"

namespace {

// A key missing from the map gives an invalid variant, while a null from QML gives a valid one
// that holds null, so both tests are needed.
bool recordHolds(const QVariant& value) {
    return value.isValid() && !value.isNull();
}

std::optional<QString> recordText(const QVariantMap& record, const QString& key) {
    const QVariant value = record.value(key);
    return recordHolds(value) ? std::optional<QString>(value.toString()) : std::nullopt;
}

void putRecordText(QVariantMap& record, const QString& key, const std::optional<QString>& text) {
    if (text) {
        record.insert(key, *text);
    }
}

}  // namespace

namespace blockrecords {

QVariantMap card(const CanvasCard& card) {
    QVariantMap record{{QStringLiteral("title"), card.title}};
    putRecordText(record, QStringLiteral("subtitle"), card.subtitle);
    putRecordText(record, QStringLiteral("badge"), card.badge);
    putRecordText(record, QStringLiteral("state"), card.state);
    return record;
}

CanvasCard cardFrom(const QVariantMap& record) {
    return {record.value(QStringLiteral("title")).toString(), recordText(record, QStringLiteral("subtitle")),
            recordText(record, QStringLiteral("badge")), recordText(record, QStringLiteral("state"))};
}

QVariantList items(const std::vector<CanvasItem>& items) {
    QVariantList records;
    for (const CanvasItem& item : items) {
        QVariantMap record{{QStringLiteral("text"), item.text}};
        // Tests whether the flag is set, not whether it is true: an item marked false is written
        // as false and stays distinct from one without the flag.
        if (item.done) {
            record.insert(QStringLiteral("done"), *item.done);
        }
        putRecordText(record, QStringLiteral("state"), item.state);
        records << record;
    }
    return records;
}

std::vector<CanvasItem> itemsFrom(const QVariantList& records) {
    std::vector<CanvasItem> items;
    for (const QVariant& entry : records) {
        const QVariantMap record = entry.toMap();
        const QVariant done = record.value(QStringLiteral("done"));
        items.push_back({record.value(QStringLiteral("text")).toString(),
                         recordHolds(done) ? std::optional<bool>(done.toBool()) : std::nullopt,
                         recordText(record, QStringLiteral("state"))});
    }
    return items;
}

QVariantList points(const std::vector<CanvasPoint>& points) {
    QVariantList records;
    for (const CanvasPoint& point : points) {
        // The value stays a number in the record, so no text formatting comes between this and
        // pointsFrom.
        records << QVariantMap{{QStringLiteral("label"), point.label}, {QStringLiteral("value"), point.value}};
    }
    return records;
}

std::vector<CanvasPoint> pointsFrom(const QVariantList& records) {
    std::vector<CanvasPoint> points;
    for (const QVariant& entry : records) {
        const QVariantMap record = entry.toMap();
        points.push_back(
            {record.value(QStringLiteral("label")).toString(), record.value(QStringLiteral("value")).toDouble()});
    }
    return points;
}

QVariantList rows(const std::vector<QStringList>& rows) {
    QVariantList records;
    for (const QStringList& row : rows) {
        // A row goes in as one entry: two rows of three texts give a list of two, not of six.
        records << QVariant(row);
    }
    return records;
}

std::vector<QStringList> rowsFrom(const QVariantList& records) {
    std::vector<QStringList> rows;
    for (const QVariant& row : records) {
        // An entry that is no list of texts still adds a row, though an empty one, so later rows
        // keep their places.
        rows.push_back(row.toStringList());
    }
    return rows;
}

}  // namespace blockrecords
