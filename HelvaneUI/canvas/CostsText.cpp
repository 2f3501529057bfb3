/*
 * Formats money and token counts with ICU and puts the costs block's sentences together. Money
 * falls back to a plain number followed by the currency's text when that text is no usable code,
 * whereas the token functions return nothing on failure, so that a caller can leave the line out.
 */
#include "CostsText.h"

#include <QLocale>
#include <QStringList>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>

namespace {

icu::Locale costsLocale(const QString& name) {
    return icu::Locale((name.isEmpty() ? QLocale().name() : name).toUtf8().constData());
}

QString costsFromIcu(const icu::UnicodeString& text) {
    // Both sides hold UTF-16, so the units are copied as they are; the length is passed because
    // ICU's buffer need not end in a zero.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

}  // namespace

namespace coststext {

QString money(double amount, const QString& currency, const QString& locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString code(reinterpret_cast<const char16_t*>(currency.utf16()), int32_t(currency.size()));
    // ICU would take the first three letters of a longer word as a code.
    const bool isCode = currency.size() == 3 && std::all_of(currency.begin(), currency.end(),
                                                            [](QChar c) { return c.isLetter() && c.unicode() < 0x80; });
    // The constructor needs a terminated code even when the currency is not one. "XXX" fills that
    // place and is not shown, because the next test then takes the fallback.
    const icu::CurrencyUnit unit(isCode ? code.getTerminatedBuffer() : u"XXX", status);
    if (!isCode || U_FAILURE(status)) {
        // Not a currency code ICU takes: the amount with the code after it.
        status = U_ZERO_ERROR;
        // The status had to be cleared first, as ICU calls do nothing when handed a failed one. In
        // en_US, 12.5 of "credits" becomes "12.50 credits".
        const icu::UnicodeString plain = icu::number::NumberFormatter::withLocale(costsLocale(locale))
                                             .precision(icu::number::Precision::fixedFraction(2))
                                             .formatDouble(amount, status)
                                             .toString(status);
        return costsFromIcu(plain) + u' ' + currency;
    }
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(costsLocale(locale))
                                        .unit(unit)
                                        .precision(icu::number::Precision::fixedFraction(2))
                                        .formatDouble(amount, status)
                                        .toString(status);
    return U_SUCCESS(status) ? costsFromIcu(text) : QString();
}

std::optional<QString> tokenCount(double tokens, const QString& locale) {
    if (!std::isfinite(tokens)) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    // The truncation turns 1999.9 into 1999 before formatting, and rounding down agrees with it
    // where ICU's default mode would round to the nearest number.
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(costsLocale(locale))
                                        .precision(icu::number::Precision::integer())
                                        .roundingMode(UNUM_ROUND_DOWN)
                                        .formatDouble(std::trunc(tokens), status)
                                        .toString(status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return costsFromIcu(text);
}

std::optional<QString> tokenLine(double tokens, const QString& locale) {
    // Written as a negation so that NaN is refused too, since comparing it gives false. Infinity
    // passes here and is stopped by tokenCount().
    if (!(tokens > 0)) {
        return std::nullopt;
    }
    const std::optional<QString> count = tokenCount(tokens, locale);
    if (!count) {
        return std::nullopt;
    }
    return QStringLiteral("AI usage: %1 tokens on your subscriptions").arg(*count);
}

QString capitalised(const QString& text) {
    // Splitting keeps empty pieces, so a double space survives the join; the empty pieces are
    // skipped below.
    QStringList words = text.split(u' ');
    for (QString& word : words) {
        if (!word.isEmpty()) {
            word = word.left(1).toUpper() + word.mid(1).toLower();
        }
    }
    return words.join(u' ');
}

QString subtitle(const QString& source, const QString& note) {
    QStringList parts;
    const QString named = capitalised(source);
    if (!named.isEmpty()) {
        parts << named;
    }
    if (!note.isEmpty()) {
        parts << note;
    }
    return parts.join(QStringLiteral(" · "));
}

QString emptyText(const QString& project, const QString& monthLabel) {
    // Passing both values to one arg() call fills the places in a single pass, so a project named
    // "%2" stays as it is.
    return QStringLiteral("No costs recorded for %1 in %2.")
        .arg(project.isEmpty() ? QStringLiteral("your projects") : project, monthLabel);
}

}  // namespace coststext
