/*
 * Decodes the built-in keys once, on the first call, and gives out the same list from then on.
 */
#include "Cuewell/updater/ReleaseKeys.h"

#include "HelvaneKit/crypto/Sha256.h"

#ifndef TAVRO_RELEASE_KEYS
#define TAVRO_RELEASE_KEYS ""
#endif

QList<QByteArray> ReleaseKeys::trusted() {
    // Keys in hexadecimal, separated by spaces.
    static const QList<QByteArray> keys = [] {
        QList<QByteArray> raw;
        for (const QByteArray& hex : QByteArray(TAVRO_RELEASE_KEYS).split(' ')) {
            const QByteArray key = QByteArray::fromHex(hex);
            // fromHex skips what is not a hex digit, so the length is the test: 64 digits make 32
            // bytes, and a piece of any other length is dropped.
            if (key.size() == 32) {
                raw.append(key);
            }
        }
        return raw;
    }();
    return keys;
}

QString ReleaseKeys::id(const QByteArray& publicKey) {
    return QString::fromLatin1(Sha256::digest(publicKey).toHex().left(16));
}
