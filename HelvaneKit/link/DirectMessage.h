#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "HelvaneKit/link/DirectCoding.h"
#include "HelvaneKit/link/DirectKind.h"
#include "HelvaneKit/link/DirectLinkError.h"
#include "HelvaneKit/link/LinkedDevice.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <variant>

// An opened direct message as the device link hands it to its subscribers:
// verified, opened, and from a trusted device of the account.
struct DirectMessage {
    DirectKind kind = DirectKind::prompterAsk;
    QString envelopeId;
    QString messageId;
    LinkedDevice sender;
    QDateTime expiresAt;
    // The body record's JSON text.
    QByteArray body;

    using DecodeFailure = std::variant<DirectLinkError, DecodingError>;

    // The body as the record `Body`. A message of another kind fails with
    // wrongKind before the body is looked at; a body that does not fit the
    // record fails with the decoder's own error.
    template <typename Body>
    platform::Result<Body, DecodeFailure> decode() const {
        if (Body::kind != kind) {
            return DecodeFailure(
                DirectLinkError::wrongKind(directkind::rawValue(Body::kind), directkind::rawValue(kind)));
        }
        platform::Result<Body, DecodingError> record = DirectCoding::decodeBody<Body>(body);
        if (!record) {
            return DecodeFailure(record.error());
        }
        return std::move(record).value();
    }

    bool operator==(const DirectMessage&) const = default;
};
