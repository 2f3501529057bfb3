/*
 * Derives keys with HKDF by handing OpenSSL a parameter list. Extract and expand are the same call
 * to run in different modes, and derive chains them, feeding the extracted key into expand. Any
 * library failure gives an empty optional.
 */
#include "HelvaneKit/crypto/Hkdf.h"

#include "HelvaneKit/crypto/OpenSslHandles.h"

#include <openssl/core_names.h>

#include <vector>

namespace {

// OpenSSL refuses a missing key; a zero-length one is legal in HKDF, so an
// empty input is passed as a pointer to a harmless byte with length zero.
const unsigned char emptyByte = 0;

// The const is cast away because the OSSL_PARAM constructors take a plain void pointer; the
// derivation only reads these inputs.
void* octets(QByteArrayView bytes) {
    const void* start = bytes.isEmpty() ? static_cast<const void*>(&emptyByte) : static_cast<const void*>(bytes.data());
    return const_cast<void*>(start);
}

std::optional<SecretBytes> run(int mode, QByteArrayView key, QByteArrayView salt, QByteArrayView info,
                               qsizetype length) {
    if (length <= 0) {
        return std::nullopt;
    }
    OpenSslHandle<EVP_KDF> kdf(EVP_KDF_fetch(nullptr, OSSL_KDF_NAME_HKDF, nullptr));
    if (!kdf) {
        return std::nullopt;
    }
    OpenSslHandle<EVP_KDF_CTX> context(EVP_KDF_CTX_new(kdf.get()));
    if (!context) {
        return std::nullopt;
    }
    char digest[] = "SHA256";
    // The entries store pointers, not copies, so `mode`, `digest` and the bytes behind the views
    // must stay alive until EVP_KDF_derive returns.
    std::vector<OSSL_PARAM> params;
    params.push_back(OSSL_PARAM_construct_int(OSSL_KDF_PARAM_MODE, &mode));
    params.push_back(OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0));
    params.push_back(
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, octets(key), static_cast<size_t>(key.size())));
    // An empty salt is left out, and OpenSSL then uses its default of zero bytes. Info is likewise
    // added only when there is some.
    if (!salt.isEmpty()) {
        params.push_back(
            OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, octets(salt), static_cast<size_t>(salt.size())));
    }
    if (!info.isEmpty()) {
        params.push_back(
            OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, octets(info), static_cast<size_t>(info.size())));
    }
    // OpenSSL finds the end of the list by this entry, so it has to be pushed last.
    params.push_back(OSSL_PARAM_construct_end());
    SecretBytes out(length);
    if (EVP_KDF_derive(context.get(), out.data(), static_cast<size_t>(length), params.data()) != 1) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::optional<SecretBytes> Hkdf::extract(QByteArrayView salt, QByteArrayView inputKey) {
    // Extract-only mode yields exactly one hash, so the requested length must be 32.
    return run(EVP_KDF_HKDF_MODE_EXTRACT_ONLY, inputKey, salt, {}, hashSize);
}

std::optional<SecretBytes> Hkdf::expand(QByteArrayView pseudorandomKey, QByteArrayView info, qsizetype length) {
    // HKDF counts its 32-byte blocks in one byte, hence 255 * 32 = 8160 at most. Zero and negative
    // lengths are refused in run.
    if (length > maxOutput || pseudorandomKey.size() < hashSize) {
        return std::nullopt;
    }
    return run(EVP_KDF_HKDF_MODE_EXPAND_ONLY, pseudorandomKey, {}, info, length);
}

std::optional<SecretBytes> Hkdf::derive(QByteArrayView inputKey, QByteArrayView salt, QByteArrayView info,
                                        qsizetype length) {
    // Refuses an oversized request before the extract step is spent on it; expand would refuse it
    // anyway.
    if (length > maxOutput) {
        return std::nullopt;
    }
    const std::optional<SecretBytes> key = extract(salt, inputKey);
    if (!key) {
        return std::nullopt;
    }
    return expand(key->view(), info, length);
}
