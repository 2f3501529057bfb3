/*
 * Checks the account error as a plain value, without a server or a keyring: the sentence it shows,
 * what makes two errors equal, and the number that a keyring failure turns into. The numbers tie
 * the tests together, since keyring errors are shown and compared by them.
 */
#include "HelvaneKit/account/AccountError.h"
#include "Platform/keychain/SecretServiceKeyStore.h"

#include <gtest/gtest.h>

TEST(AccountError, DescribesEveryCaseInItsOwnWords) {
    // A keyring error shows only its number, also when made from a named constant, which pins
    // keyringLocked to -1. A server error shows its message and then the code in brackets, without
    // the status: 404 does not appear in "No such project (no_project)". Transport text passes
    // through unchanged.
    const std::pair<AccountError, const char*> cases[] = {
        {AccountError::keychain(-50), "Keyring error -50"},
        {AccountError::keychain(AccountError::keyringLocked), "Keyring error -1"},
        {AccountError::keychain(7), "Keyring error 7"},
        {AccountError::server(404, "no_project", "No such project"), "No such project (no_project)"},
        {AccountError::server(500, "http_500", "Request failed"), "Request failed (http_500)"},
        {AccountError::transport("Can't reach the server (relay.example.com)."),
         "Can't reach the server (relay.example.com)."},
        {AccountError::notEnrolled(), "This device is not enrolled yet."},
        {AccountError::needsPairing(), "Your account already has a trusted device. Pair this one from it."},
    };
    for (const auto& [error, text] : cases) {
        EXPECT_EQ(error.errorDescription(), QString::fromUtf8(text));
    }
}

TEST(AccountError, IsEqualOnlyForTheSameCaseAndPayload) {
    EXPECT_EQ(AccountError::server(404, "c", "m"), AccountError::server(404, "c", "m"));
    // This line and the next two each change one field of (404, "c", "m"), so a comparison that
    // skipped status, code or message would fail one of them.
    EXPECT_NE(AccountError::server(404, "c", "m"), AccountError::server(401, "c", "m"));
    EXPECT_NE(AccountError::server(404, "c", "m"), AccountError::server(404, "d", "m"));
    EXPECT_NE(AccountError::server(404, "c", "m"), AccountError::server(404, "c", "n"));
    EXPECT_EQ(AccountError::keychain(-2), AccountError::keychain(AccountError::keyringUnavailable));
    EXPECT_NE(AccountError::keychain(-2), AccountError::keychain(-3));
    // Both carry the text "x", so only the case tells them apart.
    EXPECT_NE(AccountError::transport("x"), AccountError::server(0, "", "x"));
    EXPECT_EQ(AccountError::notEnrolled(), AccountError::notEnrolled());
    EXPECT_NE(AccountError::notEnrolled(), AccountError::needsPairing());
    const AccountError server = AccountError::server(409, "taken", "Alias taken");
    EXPECT_EQ(server.kind(), AccountError::Kind::server);
    EXPECT_EQ(server.status(), 409);
    EXPECT_EQ(server.code(), "taken");
    EXPECT_EQ(server.message(), "Alias taken");
    EXPECT_EQ(AccountError::keychain(-4).keychainStatus(), AccountError::keyringRefused);
    EXPECT_EQ(AccountError::transport("gone").transportText(), "gone");
}

TEST(AccountError, EachKindOfKeyringFailureHasItsFixedNumberWhateverItsWords) {
    using Kind = platform::KeyringFailure::Kind;
    // Six kinds with three texts each make eighteen comparisons. Two kinds that swapped numbers
    // would fail here.
    const std::pair<Kind, qint64> cases[] = {
        {Kind::locked, AccountError::keyringLocked},     {Kind::unavailable, AccountError::keyringUnavailable},
        {Kind::timedOut, AccountError::keyringTimedOut}, {Kind::denied, AccountError::keyringDenied},
        {Kind::missing, AccountError::keyringMissing},   {Kind::refused, AccountError::keyringRefused},
    };
    for (const auto& [kind, status] : cases) {
        // The same sentence under every kind: the kind alone decides.
        for (const QString& text :
             {platform::SecretServiceKeyStore::lockedText(), QStringLiteral("The keyring didn't answer."), QString()}) {
            EXPECT_EQ(AccountError::fromKeyring(platform::keyringFailure(kind, text)), AccountError::keychain(status))
                << status << " " << text.toStdString();
        }
    }
}
