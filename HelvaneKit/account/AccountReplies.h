#pragma once

#include "HelvaneKit/account/ReplyFields.h"
#include "HelvaneKit/contracts/WireValue.h"
#include "HelvaneKit/link/DecodingError.h"
#include "HelvaneKit/link/EnrollmentChallenge.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The records the account session reads from the platform server's
// replies, and the one reading rule: ReplyReading<Record>::read turns the
// reply's body into the record or says why it cannot. Each record type the
// request sender is asked for has a specialisation.
template <typename Record>
struct ReplyReading;

// The body of a reply to a request whose answer carries nothing: any JSON
// document, or no body at all.
struct EmptyReply {
    bool operator==(const EmptyReply&) const = default;
};

// What the server says with a failed request; either key may be missing.
struct ApiErrorBody {
    std::optional<QString> code;
    std::optional<QString> message;
    // The body's keys, or neither when it is not such a JSON object.
    static ApiErrorBody read(QByteArrayView body);
};

// The outcome of completing an enrolment: the new device's id, its standing
// at the server ("trusted", "pending" …) and, for a device that enrolled
// from a pairing offer, the code both screens show.
struct EnrollmentResult {
    QString deviceId;
    QString state;
    std::optional<QString> verificationCode;
    bool operator==(const EnrollmentResult&) const = default;
};

// The server's answer to joining with a code.
struct JoinResult {
    QString userId;
    QString deviceId;
    std::optional<QString> projectId;
    std::optional<QString> projectAlias;
    bool operator==(const JoinResult&) const = default;
};

// The body as a JSON document, or why it is not one.
platform::Result<WireValue, DecodingError> replyDocument(QByteArrayView body);

// The record that `read` makes from the fields of the body's JSON object,
// or the first reason it could not.
template <typename Record, typename Read>
platform::Result<Record, DecodingError> readReplyRecord(QByteArrayView body, const QString& name, Read read) {
    const platform::Result<WireValue, DecodingError> document = replyDocument(body);
    if (!document) {
        return document.error();
    }
    ReplyFields fields(*document, name);
    Record record = read(fields);
    if (std::optional<DecodingError> failure = fields.failure()) {
        return *failure;
    }
    return record;
}

template <>
struct ReplyReading<EmptyReply> {
    static platform::Result<EmptyReply, DecodingError> read(QByteArrayView body);
};

template <>
struct ReplyReading<EnrollmentResult> {
    static platform::Result<EnrollmentResult, DecodingError> read(QByteArrayView body);
};

template <>
struct ReplyReading<EnrollmentChallenge> {
    static platform::Result<EnrollmentChallenge, DecodingError> read(QByteArrayView body);
};

template <>
struct ReplyReading<JoinResult> {
    static platform::Result<JoinResult, DecodingError> read(QByteArrayView body);
};
