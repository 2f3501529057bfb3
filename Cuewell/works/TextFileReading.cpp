#include "Cuewell/works/TextFileReading.h"

#include "Cuewell/works/FileStart.h"
#include "Cuewell/works/WorksLogging.h"

#include <QFileInfo>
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

QByteArray TextFileReading::wholeCharacters(const QByteArray& bytes) {
    for (const Marked& marked : marks()) {
        if (bytes.startsWith(marked.mark) && marked.unit > 1) {
            QByteArray whole = bytes.left(bytes.size() - (bytes.size() - marked.mark.size()) % marked.unit);
            // A UTF-16 high surrogate whose low half was cut off.
            if (marked.unit == 2 && whole.size() >= marked.mark.size() + 2) {
                const auto first = static_cast<unsigned char>(whole.at(whole.size() - 2));
                const auto second = static_cast<unsigned char>(whole.at(whole.size() - 1));
                const unsigned char high = marked.encoding == QStringConverter::Utf16LE ? second : first;
                if (high >= 0xD8 && high <= 0xDB) {
                    whole.chop(2);
                }
            }
            return whole;
        }
    }
    // The last lead byte of UTF-8 and the length its bits announce; a
    // sequence shorter than that lost its end.
    qsizetype lead = bytes.size() - 1;
    while (lead >= 0 && bytes.size() - lead < 4 && (static_cast<unsigned char>(bytes.at(lead)) & 0xC0) == 0x80) {
        --lead;
    }
    if (lead < 0) {
        return bytes;
    }
    const auto first = static_cast<unsigned char>(bytes.at(lead));
    const qsizetype length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    return bytes.size() - lead < length ? bytes.left(lead) : bytes;
}

std::optional<FileStart> TextFileReading::opening(const QString& path) {
    std::optional<FileStart> start = FileStart::read(path, readLimit);
    if (start && start->cut) {
        qCInfo(lcWorks).noquote() << QStringLiteral("files: %1 is longer than %2 bytes; its first %2 are read")
                                         .arg(QFileInfo(path).fileName())
                                         .arg(readLimit);
    }
    return start;
}

std::optional<QString> TextFileReading::read(const QString& path) {
    const std::optional<FileStart> start = opening(path);
    if (!start) {
        return std::nullopt;
    }
    return decode(start->cut ? wholeCharacters(start->bytes) : start->bytes);
}
