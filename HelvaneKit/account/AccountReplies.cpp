/*
 * Reads reply bodies into the records for enrolment, joining and errors. Success bodies go through
 * replyDocument, which reports a body that is not JSON as a DecodingError, and then through a
 * field reader run by readReplyRecord. Error bodies take a separate path that cannot fail, since
 * they only add detail to a failure already known.
 */
#include "HelvaneKit/account/AccountReplies.h"

#include "HelvaneKit/contracts/WireReader.h"

platform::Result<WireValue, DecodingError> replyDocument(QByteArrayView body) {
    platform::Result<WireValue> document = WireReader::read(body);
    if (!document) {
        return DecodingError{QStringLiteral("The reply is not JSON: ") + document.error().message};
    }
    // Moves the parsed tree out of the result instead of copying it.
    return std::move(document).value();
}

// An unreadable body yields an empty record, not an error, so that the HTTP status stays the
// reported failure; exchange() fills in its own texts for what is missing.
ApiErrorBody ApiErrorBody::read(QByteArrayView body) {
    const platform::Result<WireValue> document = WireReader::read(body);
    if (!document || document->kind() != WireValue::Kind::object) {
        return {};
    }
    ReplyFields fields(*document, QStringLiteral("error"));
    ApiErrorBody error{fields.optionalString(u"code"), fields.optionalString(u"message")};
    // A failure on either key drops both, even if the other was read.
    return fields.failure() ? ApiErrorBody{} : error;
}

platform::Result<EmptyReply, DecodingError> ReplyReading<EmptyReply>::read(QByteArrayView body) {
    // Has to come before the parse, which would refuse an empty body.
    if (body.isEmpty()) {
        return EmptyReply{};
    }
    const platform::Result<WireValue, DecodingError> document = replyDocument(body);
    if (!document) {
        return document.error();
    }
    return EmptyReply{};
}

platform::Result<EnrollmentResult, DecodingError> ReplyReading<EnrollmentResult>::read(QByteArrayView body) {
    return readReplyRecord<EnrollmentResult>(body, QStringLiteral("enrolment result"), [](ReplyFields& fields) {
        return EnrollmentResult{fields.string(u"device_id"), fields.string(u"state"),
                                fields.optionalString(u"verification_code")};
    });
}

// The nonce stays Base64 text here. It is decoded by AccountSession::complete, so a malformed one
// shows up there.
platform::Result<EnrollmentChallenge, DecodingError> ReplyReading<EnrollmentChallenge>::read(QByteArrayView body) {
    return readReplyRecord<EnrollmentChallenge>(body, QStringLiteral("enrolment challenge"), [](ReplyFields& fields) {
        EnrollmentChallenge challenge;
        challenge.challengeId = fields.string(u"challenge_id");
        challenge.nonce = fields.string(u"nonce");
        challenge.mode = fields.string(u"mode");
        challenge.expiresAt = fields.date(u"expires_at");
        return challenge;
    });
}

platform::Result<JoinResult, DecodingError> ReplyReading<JoinResult>::read(QByteArrayView body) {
    return readReplyRecord<JoinResult>(body, QStringLiteral("join result"), [](ReplyFields& fields) {
        JoinResult result;
        result.userId = fields.string(u"user_id");
        result.deviceId = fields.string(u"device_id");
        result.projectId = fields.optionalString(u"project_id");
        result.projectAlias = fields.optionalString(u"project_alias");
        return result;
    });
}
