#pragma once

#include "HelvaneKit/connect/ConnectClient.h"
#include "HelvaneKit/link/RelayEnvelope.h"

#include <gtest/gtest.h>

// The client's own error of a failed call; a failed test when the call
// succeeded or failed otherwise.
template <typename T>
ConnectClientError clientErrorOf(const ConnectClient::Result<T>& result) {
    if (result.ok() || result.error().clientError() == nullptr) {
        ADD_FAILURE() << "not a client error";
        return ConnectClientError::transport(QString());
    }
    return *result.error().clientError();
}

// A sealed envelope as the relay carries it; the client never opens one.
inline RelayEnvelope sampleEnvelope(const QString& id = QStringLiteral("env-1")) {
    RelayEnvelope sealed;
    sealed.envelopeId = id;
    sealed.messageId = QStringLiteral("msg-1");
    sealed.projectId = QStringLiteral("p1");
    sealed.senderDeviceId = QStringLiteral("d1");
    sealed.recipientDeviceId = QStringLiteral("d2");
    sealed.kind = QStringLiteral("conversation.message");
    sealed.expiresAt = QStringLiteral("2026-12-19T12:00:00Z");
    sealed.suite = QStringLiteral("X25519-SHA256-ChaCha20Poly1305");
    sealed.enc = QStringLiteral("ZW5j");
    sealed.ciphertext = QStringLiteral("Y3Q=");
    sealed.sig = QStringLiteral("c2ln");
    return sealed;
}
