#pragma once

#include "HelvaneKit/contracts/HelvaneJSON.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// One row of a record's JSON table: the input and either the JSON it must
// encode back to (in any key order and spacing; compared in Qt's compact,
// sorted form) or "error: " and the decoding error it must give.
struct RoundTripRow {
    const char* what;
    QByteArray input;
    QByteArray output;
};

// The JSON object with the keys of `changes` set (a null included) and the
// keys of `removed` taken out.
inline QByteArray withKeys(const QByteArray& base, const QByteArray& changes, const QStringList& removed = {}) {
    QJsonObject object = QJsonDocument::fromJson(base).object();
    const QJsonObject set = QJsonDocument::fromJson(changes).object();
    for (auto it = set.begin(); it != set.end(); ++it) {
        object.insert(it.key(), it.value());
    }
    for (const QString& key : removed) {
        object.remove(key);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

inline QByteArray without(const QByteArray& base, const QStringList& removed) {
    return withKeys(base, "{}", removed);
}

// Decodes the JSON as a record and encodes it again; a failure comes back as
// "error: " and the reader's message.
template <typename Record>
QByteArray roundTrip(const QByteArray& json) {
    const auto record = HelvaneJSON::decoder().decode<Record>(json);
    if (!record) {
        return "error: " + record.error().message.toUtf8();
    }
    const auto written = HelvaneJSON::encoder().encode(*record);
    if (!written) {
        return "error writing: " + written.error().message.toUtf8();
    }
    // What is written reads back to an equal record with an equal hash.
    const auto again = HelvaneJSON::decoder().decode<Record>(*written);
    EXPECT_TRUE(again && *again == *record && qHash(*again) == qHash(*record)) << json.toStdString();
    return *written;
}

template <typename Record, size_t N>
void expectRoundTrips(const RoundTripRow (&rows)[N]) {
    for (const RoundTripRow& row : rows) {
        const QByteArray expected = row.output.startsWith("error")
                                        ? row.output
                                        : QJsonDocument::fromJson(row.output).toJson(QJsonDocument::Compact);
        EXPECT_FALSE(expected.isEmpty()) << row.what;
        EXPECT_EQ(roundTrip<Record>(row.input).toStdString(), expected.toStdString()) << row.what;
    }
}

// The record of a JSON text that must decode.
template <typename Record>
Record decoded(const QByteArray& json) {
    const auto record = HelvaneJSON::decoder().decode<Record>(json);
    EXPECT_TRUE(record) << json.toStdString() << ": " << (record ? "" : record.error().message.toStdString());
    return record ? *record : Record{};
}
