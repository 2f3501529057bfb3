#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "HelvaneKit/link/RelayEnvelope.h"
#include "Platform/result/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The body of a message posted to a conversation: its sealed envelopes,
// carried unopened.
struct PostMessageRequest {
    QString clientMessageId;
    QStringList projectScopeIds;
    std::optional<qint64> expectedRevision;
    QList<RelayEnvelope> envelopes;

    static platform::Result<PostMessageRequest> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const PostMessageRequest&) const = default;
};
