/*
 * Turns short JSON texts into decoded values and canvas blocks for tests, and builds JSON strings
 * and arrays to put in them.
 */
#pragma once

#include "HelvaneKit/canvas/CanvasBlock.h"
#include "HelvaneKit/contracts/WireReader.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

// Parses JSON written in a test; the test fails on a typo in its own JSON.
inline WireValue json(const QByteArray& text) {
    const platform::Result<WireValue> value = WireReader::read(text);
    EXPECT_TRUE(value.ok()) << text.toStdString();
    // EXPECT_TRUE does not stop the test, so a default value stands in for the failed parse.
    return value.ok() ? value.value() : WireValue();
}

inline CanvasBlock block(const QByteArray& text) {
    const std::optional<CanvasBlock> decoded = CanvasBlock::decode(json(text));
    EXPECT_TRUE(decoded.has_value()) << text.toStdString();
    return decoded.value_or(CanvasBlock::unsupported(QStringLiteral("test"), QString()));
}

// Nothing is escaped, so the text must already be valid inside a JSON string.
inline QByteArray quoted(const QString& text) {
    return "\"" + text.toUtf8() + "\"";
}

// A count of 2 gives ["t0","t1"], and 0 gives [].
inline QByteArray textArray(int count, const QByteArray& prefix = "t") {
    QByteArray out = "[";
    for (int i = 0; i < count; ++i) {
        out += (i ? ",\"" : "\"") + prefix + QByteArray::number(i) + "\"";
    }
    return out + "]";
}

inline QByteArray repeated(const QByteArray& element, int count) {
    QByteArray out = "[";
    for (int i = 0; i < count; ++i) {
        out += (i ? "," : "") + element;
    }
    return out + "]";
}
