#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

// Bytes of a secret (a private key, a shared secret, a derived key). The
// buffer is wiped when the value is dropped or overwritten, and it never
// turns into a QByteArray by itself, whose implicitly shared copies could
// outlive the wipe.
class SecretBytes {
public:
    SecretBytes() = default;
    explicit SecretBytes(QByteArrayView bytes);
    explicit SecretBytes(qsizetype size);
    SecretBytes(const SecretBytes& other);
    SecretBytes(SecretBytes&& other) noexcept;
    SecretBytes& operator=(const SecretBytes& other);
    SecretBytes& operator=(SecretBytes&& other) noexcept;
    ~SecretBytes();

    qsizetype size() const { return static_cast<qsizetype>(bytes_.size()); }
    bool isEmpty() const { return bytes_.empty(); }
    unsigned char* data() { return bytes_.data(); }
    const unsigned char* data() const { return bytes_.data(); }
    QByteArrayView view() const { return QByteArrayView(bytes_.data(), size()); }
    // True when every byte is zero (an all-zero key or shared secret).
    bool isAllZero() const;
    // A copy outside the wiped buffer; only for values that are published
    // anyway (test vectors) or handed to a caller that owns their fate.
    QByteArray exposed() const { return view().toByteArray(); }

    // Wipes a byte array this code owns (data() detaches it first, so only
    // this copy is overwritten) and empties it.
    static void wipe(QByteArray& bytes);

    // Constant-time comparison.
    bool operator==(const SecretBytes& other) const;

private:
    void wipe();

    std::vector<unsigned char> bytes_;
};
