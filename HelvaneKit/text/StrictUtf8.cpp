/*
 * Decodes the whole input in one stateless call, then lets the decoder's error flag decide whether
 * any text is returned.
 */
#include "HelvaneKit/text/StrictUtf8.h"

#include <QStringDecoder>

std::optional<QString> strictUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}
