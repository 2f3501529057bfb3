#include "HelvaneKit/results/ApprovalCardData.h"

#include <unicode/ucurr.h>
#include <unicode/unum.h>

#include <memory>

namespace {

struct FormatCloser {
    void operator()(UNumberFormat* format) const { unum_close(format); }
};

// The amount of minor units as an exact decimal text with `digits` fraction
// digits ("-0.05" for -5 and 2), by integer arithmetic only.
QByteArray decimalAmount(qint64 minor, int digits) {
    // The magnitude as unsigned, so that the lowest whole number has one too.
    const quint64 magnitude = minor < 0 ? 0 - quint64(minor) : quint64(minor);
    QByteArray text = QByteArray::number(magnitude);
    if (digits > 0) {
        if (text.size() <= digits) {
            text.prepend(QByteArray(digits - text.size() + 1, '0'));
        }
        text.insert(text.size() - digits, '.');
    }
    return minor < 0 ? '-' + text : text;
}

}  // namespace

std::optional<QString> ApprovalCardData::formattedAmount() const {
    if (!amountMinor || !currency) {
        return std::nullopt;
    }
    const std::u16string code = currency->toStdU16String();
    UErrorCode status = U_ZERO_ERROR;
    const int digits = std::max(0, int(ucurr_getDefaultFractionDigits(code.c_str(), &status)));
    const QByteArray amount = decimalAmount(*amountMinor, U_SUCCESS(status) ? digits : 0);

    status = U_ZERO_ERROR;
    // A fresh formatter each time: an ICU formatter serves one thread.
    const std::unique_ptr<UNumberFormat, FormatCloser> format(
        unum_open(UNUM_CURRENCY, nullptr, 0, "en_US", nullptr, &status));
    if (U_FAILURE(status)) {
        return QString::fromLatin1(amount);
    }
    // An unknown or empty code leaves the formatter as ICU has it.
    UErrorCode codeStatus = U_ZERO_ERROR;
    unum_setTextAttribute(format.get(), UNUM_CURRENCY_CODE, code.c_str(), int32_t(code.size()), &codeStatus);
    std::u16string formatted(64, u'\0');
    int32_t length = unum_formatDecimal(format.get(), amount.constData(), int32_t(amount.size()), formatted.data(),
                                        int32_t(formatted.size()), nullptr, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
        formatted.assign(size_t(length) + 1, u'\0');
        length = unum_formatDecimal(format.get(), amount.constData(), int32_t(amount.size()), formatted.data(),
                                    int32_t(formatted.size()), nullptr, &status);
    }
    if (U_FAILURE(status)) {
        return QString::fromLatin1(amount);
    }
    return QString::fromUtf16(formatted.data(), length);
}
