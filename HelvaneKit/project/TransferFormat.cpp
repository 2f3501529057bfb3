/*
 * Words sizes, percentages and time spans for display, and recognises files by name or path:
 * unfinished browser downloads, cloud folders and housekeeping files. The functions share no
 * changing state. Sizes are computed in integers, so their rounding is exact, while percentages
 * and spans first force odd doubles, NaN included, into a range that can be cast.
 */
#include "HelvaneKit/project/TransferFormat.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace {

// The largest whole second a span is counted in: below 2^53, where every
// whole number is still a double.
constexpr double longestSpan = 9007199254740991.0;

struct ByteUnit {
    const char16_t* name;
    unsigned __int128 divisor;
    int decimals;
};

// Sorted from small to large because the search takes the first unit that fits; the last one takes
// whatever remains.
constexpr std::array<ByteUnit, 4> byteUnits{{
    {u"KB", 1'000, 0},
    {u"MB", 1'000'000, 1},
    {u"GB", 1'000'000'000, 2},
    {u"TB", 1'000'000'000'000, 2},
}};

unsigned __int128 powerOfTen(int exponent) {
    unsigned __int128 value = 1;
    for (int i = 0; i < exponent; ++i) {
        value *= 10;
    }
    return value;
}

// The value counts steps of the last decimal place: 1205 with two decimals is 12.05, and 1250
// becomes 12.5. Padding keeps the zero in "05", and the loop then drops trailing zeros, which also
// empties the lone "0" of a unit without decimals.
QString decimalText(unsigned __int128 scaled, int decimals) {
    const unsigned __int128 unit = powerOfTen(decimals);
    QString text = QString::number(static_cast<quint64>(scaled / unit));
    QString fraction = QString::number(static_cast<quint64>(scaled % unit)).rightJustified(decimals, u'0');
    while (fraction.endsWith(u'0')) {
        fraction.chop(1);
    }
    if (!fraction.isEmpty()) {
        text += u'.' + fraction;
    }
    return text;
}

}  // namespace

QString TransferFormat::bytes(qint64 count) {
    const bool negative = count < 0;
    // Adding one before negating avoids overflow for the smallest 64-bit value, whose positive
    // counterpart does not fit. The 128-bit type leaves room for the doubling and scaling below.
    const unsigned __int128 magnitude =
        negative ? static_cast<unsigned __int128>(-(count + 1)) + 1 : static_cast<unsigned __int128>(count);
    QString text;
    for (size_t i = 0; i < byteUnits.size(); ++i) {
        const ByteUnit& unit = byteUnits[i];
        const unsigned __int128 scale = powerOfTen(unit.decimals);
        // Halves up: (2 · n · 10^p + d) / 2d.
        const unsigned __int128 scaled = (2 * magnitude * scale + unit.divisor) / (2 * unit.divisor);
        // Tests the rounded value, so 999,499 bytes is "999 KB" while 999,500 rounds to 1000 KB
        // and moves on to "1 MB". At 1,250,000 bytes the MB step gives 13 tenths, or "1.3 MB".
        if (i + 1 == byteUnits.size() || scaled < 1000 * scale) {
            text = decimalText(scaled, unit.decimals) + u' ' + QString::fromUtf16(unit.name);
            break;
        }
    }
    // A small negative count that rounds to zero shows "0 KB" without a minus sign.
    return negative && !text.startsWith(u"0 ") ? u'-' + text : text;
}

QString TransferFormat::percent(double fraction) {
    // Cutting down keeps 0.999 at 99%, so 100% appears only for a full fraction. NaN fails the
    // comparison and gives 0.
    const double whole = fraction >= 0 ? std::floor(std::min(fraction, 1.0) * 100) : 0;
    return QString::number(static_cast<int>(whole)) + u'%';
}

QString TransferFormat::duration(double seconds) {
    // Rounding comes before the choice of unit: 59.6 s becomes 60 and reads "1 min". Minutes below
    // an hour round to the nearest, so 90 s is "2 min"; from an hour on they are cut, so 3725 s is
    // "1 h 2 min".
    const double rounded = std::isnan(seconds) ? 0 : std::round(std::clamp(seconds, 0.0, longestSpan));
    const qint64 whole = static_cast<qint64>(rounded);
    if (whole < 60) {
        return QString::number(whole) + QStringLiteral(" s");
    }
    if (whole < 3600) {
        return QString::number((whole + 30) / 60) + QStringLiteral(" min");
    }
    return QString::number(whole / 3600) + QStringLiteral(" h ") + QString::number(whole % 3600 / 60) +
           QStringLiteral(" min");
}

std::optional<TransferFormat::Partial> TransferFormat::partial(QStringView name) {
    struct Suffix {
        QStringView suffix;
        QStringView browser;
    };
    static constexpr std::array<Suffix, 3> suffixes{{
        {u".crdownload", u"Chrome"},
        {u".part", u"Firefox"},
        {u".download", u"Safari"},
    }};
    for (const Suffix& entry : suffixes) {
        if (name.endsWith(entry.suffix)) {
            const QStringView finalName = name.chopped(entry.suffix.size());
            // A name that is nothing but the suffix, such as ".part", has no final name to report.
            if (finalName.isEmpty()) {
                return std::nullopt;
            }
            return Partial{finalName.toString(), entry.browser.toString()};
        }
    }
    return std::nullopt;
}

std::optional<TransferFormat::Cloud> TransferFormat::cloud(QStringView path) {
    const QStringList pieces = path.toString().split(u'/');
    // The root returned runs through the provider's folder, so a path that ends at CloudStorage
    // itself does not match. Testing for an index above 0 covers both "not found" and a first
    // piece with no parent to check.
    if (const qsizetype storage = pieces.indexOf(QStringLiteral("CloudStorage"));
        storage > 0 && pieces[storage - 1] == u"Library" && storage + 1 < pieces.size()) {
        const QString& provider = pieces[storage + 1];
        QString name;
        if (provider.startsWith(u"GoogleDrive-")) {
            name = QStringLiteral("Google Drive");
        } else if (provider.startsWith(u"OneDrive")) {
            name = QStringLiteral("OneDrive");
        } else if (provider.startsWith(u"Dropbox")) {
            name = QStringLiteral("Dropbox");
        } else if (provider.startsWith(u"iCloudDrive")) {
            name = QStringLiteral("iCloud Drive");
        } else {
            // An unlisted provider is named by its folder up to the first hyphen, or by the whole
            // folder name if it has none.
            name = provider.section(u'-', 0, 0);
        }
        return Cloud{name, pieces.mid(0, storage + 2).join(u'/')};
    }
    if (const qsizetype documents = pieces.indexOf(QStringLiteral("Mobile Documents"));
        documents > 0 && pieces[documents - 1] == u"Library") {
        return Cloud{QStringLiteral("iCloud Drive"), pieces.mid(0, documents + 1).join(u'/')};
    }
    return std::nullopt;
}

bool TransferFormat::isHousekeeping(QStringView name) {
    // Besides hidden and temporary files, this covers the "~$" owner files of Office and the macOS
    // folder icon file, whose name ends in a carriage return.
    return name.startsWith(u'.') || name.startsWith(u"~$") || name.endsWith(u".tmp") || name == u"Icon\r";
}
