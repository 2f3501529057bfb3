#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The Ed25519 public keys whose signatures a release tree may carry, built
// into the program. A shipped build trusts the project's release key; a
// test build trusts the throwaway key its build folder made; a build
// without either trusts none, so every update is refused.
class ReleaseKeys {
public:
    // The raw 32-byte keys.
    static QList<QByteArray> trusted();
    // A key's short name: the first 16 hex digits of its SHA-256.
    static QString id(const QByteArray& publicKey);
};
