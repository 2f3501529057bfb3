/*
 * Keeps the outcome of a post as plain values: fromWire gives it or a failure, toWire writes it
 * back, and equality compares every field.
 */
#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>

#include <optional>

// The connect service's answer to a message post.
struct PostMessageResponse {
    QString messageId;
    std::optional<QString> turnId;
    QString state;
    std::optional<qint64> eventSeq;

    static platform::Result<PostMessageResponse> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const PostMessageResponse&) const = default;
};
