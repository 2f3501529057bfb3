#include "Cuewell/works/TextFileReading.h"

#include <QFile>
#include <QStringDecoder>

#include <unicode/ucnv.h>

#include <array>
#include <memory>

namespace {

struct Marked {
    QByteArrayView mark;
    QStringConverter::Encoding encoding;
    // Bytes of one code unit: the text after the mark is a whole number of
    // them, or it was cut short.
    qsizetype unit;
};

// UTF-32 before UTF-16: the little-endian UTF-32 mark begins with the
// little-endian UTF-16 one.
const std::array<Marked, 5>& marks() {
    static const std::array<Marked, 5> table{{
        {QByteArrayView("\xEF\xBB\xBF", 3), QStringConverter::Utf8, 1},
        {QByteArrayView("\xFF\xFE\x00\x00", 4), QStringConverter::Utf32LE, 4},
        {QByteArrayView("\x00\x00\xFE\xFF", 4), QStringConverter::Utf32BE, 4},
        {QByteArrayView("\xFF\xFE", 2), QStringConverter::Utf16LE, 2},
        {QByteArrayView("\xFE\xFF", 2), QStringConverter::Utf16BE, 2},
    }};
    return table;
}

std::optional<QString> strictly(QStringConverter::Encoding encoding, QByteArrayView bytes) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // A surrogate left alone at the very end is not reported by the decoder.
    if (decoder.hasError() || !text.isValidUtf16()) {
        return std::nullopt;
    }
    return text;
}

struct ConverterClose {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// Windows-1254 gives a character for every byte but a handful of unassigned
// ones, which become the replacement character.
std::optional<QString> turkishCodePage(QByteArrayView bytes) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UConverter, ConverterClose> converter(ucnv_open("windows-1254", &status));
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    // A single-byte code page never gives more UTF-16 units than bytes.
    QString text(bytes.size(), Qt::Uninitialized);
    const int32_t length =
        ucnv_toUChars(converter.get(), reinterpret_cast<UChar*>(text.data()), static_cast<int32_t>(text.size()),
                      bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    text.truncate(length);
    return text;
}

}  // namespace

std::optional<QString> TextFileReading::decode(const QByteArray& bytes) {
    for (const Marked& marked : marks()) {
        if (bytes.startsWith(marked.mark)) {
            const QByteArrayView text = QByteArrayView(bytes).sliced(marked.mark.size());
            if (text.size() % marked.unit != 0) {
                return std::nullopt;
            }
            return strictly(marked.encoding, text);
        }
    }
    if (bytes.contains('\0')) {
        return std::nullopt;
    }
    if (auto text = strictly(QStringConverter::Utf8, bytes)) {
        return text;
    }
    return turkishCodePage(bytes);
}

std::optional<QString> TextFileReading::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return decode(file.readAll());
}
