#include "HelvaneKit/crypto/Sha256.h"

#include <openssl/evp.h>

QByteArray Sha256::digest(QByteArrayView data) {
    QByteArray out(size, Qt::Uninitialized);
    unsigned int written = 0;
    // EVP_Digest fails only when the library cannot allocate; an empty
    // result then tells the caller nothing was computed.
    if (EVP_Digest(data.data(), static_cast<size_t>(data.size()), reinterpret_cast<unsigned char*>(out.data()),
                   &written, EVP_sha256(), nullptr) != 1) {
        return {};
    }
    return out;
}
