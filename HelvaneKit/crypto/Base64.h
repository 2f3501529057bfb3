#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// RFC 4648 Base64 with strict readers: a byte outside the alphabet, a
// missing or misplaced "=", whitespace, a line break or non-zero bits in the
// last character's unused part make the text unreadable.
class Base64 {
public:
    // Standard alphabet, "=" padding, no line breaks.
    static QString encode(const QByteArray& bytes);
    static std::optional<QByteArray> decode(QStringView text);

    // URL-safe alphabet ("-" and "_"), without padding.
    static QString encodeUrl(const QByteArray& bytes);
    static std::optional<QByteArray> decodeUrl(QStringView text);

private:
    static std::optional<QByteArray> decodeWith(QStringView text, bool urlAlphabet, bool padded);
};
