/*
 * Reads the text out of whichever variant alternative is held; api and unauthenticated failures
 * fall through to an empty string.
 */
#include "HelvaneKit/connect/ConnectClientError.h"

QString ConnectClientError::text() const {
    if (const auto* transport = std::get_if<Transport>(&payload_)) {
        return transport->text;
    }
    if (const auto* decoding = std::get_if<Decoding>(&payload_)) {
        return decoding->typeName;
    }
    return {};
}
