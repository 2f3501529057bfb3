/*
 * Converts between bytes and Base64 text. Encoding is left to Qt, while both decoders share
 * decodeWith, which differs between them only in the alphabet and in whether "=" padding is
 * required. It strips the padding first, then gathers six bits per character and emits a byte
 * whenever eight are ready.
 */
#include "HelvaneKit/crypto/Base64.h"

namespace {

// Gives 0 to 63, or -1 for a character outside the chosen alphabet. "=" also gives -1, so padding
// anywhere but the stripped end fails the decode.
int sextet(char16_t c, bool urlAlphabet) {
    if (c >= u'A' && c <= u'Z') {
        return c - u'A';
    }
    if (c >= u'a' && c <= u'z') {
        return c - u'a' + 26;
    }
    if (c >= u'0' && c <= u'9') {
        return c - u'0' + 52;
    }
    if (c == (urlAlphabet ? u'-' : u'+')) {
        return 62;
    }
    if (c == (urlAlphabet ? u'_' : u'/')) {
        return 63;
    }
    return -1;
}

}  // namespace

QString Base64::encode(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

std::optional<QByteArray> Base64::decode(QStringView text) {
    return decodeWith(text, false, true);
}

QString Base64::encodeUrl(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

std::optional<QByteArray> Base64::decodeUrl(QStringView text) {
    return decodeWith(text, true, false);
}

std::optional<QByteArray> Base64::decodeWith(QStringView text, bool urlAlphabet, bool padded) {
    qsizetype length = text.size();
    if (padded) {
        if (length % 4 != 0) {
            return std::nullopt;
        }
        qsizetype padding = 0;
        // At most two pads come off; a third stays in the text and is refused by sextet.
        while (padding < 2 && length > 0 && text[length - 1] == u'=') {
            --length;
            ++padding;
        }
    }
    // A single character left over carries fewer than eight bits.
    if (length % 4 == 1) {
        return std::nullopt;
    }
    QByteArray out;
    out.reserve(length * 3 / 4);
    quint32 buffer = 0;
    int bits = 0;
    for (qsizetype i = 0; i < length; ++i) {
        const int value = sextet(text[i].unicode(), urlAlphabet);
        if (value < 0) {
            return std::nullopt;
        }
        // Old bits shifted out at the top do no harm, since only the lowest bits are read. For
        // "TQ", 19 and 16 make 1232 with 12 bits; shifting by 4 gives 77, the byte "M".
        buffer = (buffer << 6) | static_cast<quint32>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.append(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    // The bits that pad the last character out must be zero, so each byte
    // string has exactly one spelling.
    if (bits > 0 && (buffer & ((1u << bits) - 1)) != 0) {
        return std::nullopt;
    }
    return out;
}
