#pragma once

#include <QByteArray>
#include <QByteArrayView>

// SHA-256 (FIPS 180-4) through OpenSSL's EVP digest interface.
class Sha256 {
public:
    static constexpr qsizetype size = 32;
    static QByteArray digest(QByteArrayView data);
};
