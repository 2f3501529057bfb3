/*
 * Hashes a whole file through one mapping, so a large one needs no buffer of its size.
 */
#include "Cuewell/updater/FileDigest.h"

#include "HelvaneKit/crypto/Sha256.h"

#include <QFile>

platform::Result<QByteArray> FileDigest::sha256(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return platform::fail(file.errorString());
    }
    const qint64 size = file.size();
    // Zero bytes cannot be mapped, so an empty file gets the digest of no data.
    if (size == 0) {
        return Sha256::digest({});
    }
    uchar* bytes = file.map(0, size);
    if (bytes == nullptr) {
        return platform::fail(file.errorString());
    }
    const QByteArray digest = Sha256::digest(QByteArrayView(bytes, size));
    file.unmap(bytes);
    return digest;
}
