#pragma once

#include "HelvaneKit/account/AccountError.h"
#include "HelvaneKit/link/DecodingError.h"
#include "HelvaneKit/link/DirectLinkError.h"
#include "HelvaneKit/link/EnvelopeCrypto.h"
#include "HelvaneKit/link/PairingError.h"
#include "Platform/result/Result.h"

#include <variant>

// Why one request of the account session failed: the account error (the
// server refused, no reply came, the keyring failed, the device is not
// enrolled), the reply that could not be read as the record asked for, the
// body that could not be written, the message that could not be sealed, or
// the direct message the device link would not send.
// The last four reach the caller as the reader, writer or envelope cipher
// gave them, not dressed up as an account error.
class AccountFailure {
public:
    AccountFailure(AccountError error) : failure_(std::move(error)) {}
    AccountFailure(DecodingError error) : failure_(std::move(error)) {}
    // A body without a JSON form (text holding an unpaired surrogate).
    AccountFailure(platform::Failure encoding) : failure_(std::move(encoding)) {}
    // A message the envelope cipher refused to seal (too large, a header
    // field it cannot carry, an expiry out of range).
    AccountFailure(EnvelopeCrypto::Failure sealing) : failure_(std::move(sealing)) {}
    // A direct message with no trusted recipient, or for the other platform.
    AccountFailure(DirectLinkError link) : failure_(std::move(link)) {}
    // A pairing link that cannot be used, or a pairing not confirmed.
    AccountFailure(PairingError pairing) : failure_(pairing) {}

    const AccountError* accountError() const { return std::get_if<AccountError>(&failure_); }
    const DecodingError* decodingError() const { return std::get_if<DecodingError>(&failure_); }
    const platform::Failure* encodingError() const { return std::get_if<platform::Failure>(&failure_); }
    const EnvelopeCrypto::Failure* sealingError() const { return std::get_if<EnvelopeCrypto::Failure>(&failure_); }
    const DirectLinkError* linkError() const { return std::get_if<DirectLinkError>(&failure_); }
    const PairingError* pairingError() const { return std::get_if<PairingError>(&failure_); }

    // The sentence of whichever failure it is.
    QString description() const;

    bool operator==(const AccountFailure&) const = default;

private:
    std::variant<AccountError, DecodingError, platform::Failure, EnvelopeCrypto::Failure, DirectLinkError, PairingError>
        failure_;
};

// What an operation of the account session gives: its value or the failure.
template <typename T>
using AccountResult = platform::Result<T, AccountFailure>;
