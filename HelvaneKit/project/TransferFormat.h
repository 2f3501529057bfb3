#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The texts and name tests of file transfers. Every function is pure and
// none fails.
class TransferFormat {
public:
    TransferFormat() = delete;

    // A byte count in decimal units (1 KB is 1,000 bytes), KB to TB only:
    // the smallest unit in which the rounded count stays below 1,000 (TB
    // for anything larger), KB as a whole number, MB with one decimal, GB
    // and TB with two, trailing zeros dropped and halves rounded up.
    //
    //   0 -> "0 KB"            499 -> "0 KB"          500 -> "1 KB"
    //   1,500 -> "2 KB"        999,499 -> "999 KB"    999,500 -> "1 MB"
    //   1,250,000 -> "1.3 MB"  2,000,000 -> "2 MB"    1,005,000,000 -> "1.01 GB"
    //   3,000,000,000,000 -> "3 TB"                   -2,000 -> "-2 KB"
    static QString bytes(qint64 count);

    // A fraction as a whole percentage, floored and held to 0-100; a
    // negative or non-number fraction is 0%.
    static QString percent(double fraction);

    // Seconds as "N s", "N min" or "N h M min"; a negative or non-number
    // span is 0 s, and spans are held below 2^53 seconds before they are
    // counted, so no value fails.
    static QString duration(double seconds);

    struct Partial {
        QString finalName;
        QString browser;
        bool operator==(const Partial&) const = default;
    };
    // A browser's partial-download file: the name it will have and the
    // browser writing it.
    static std::optional<Partial> partial(QStringView name);

    struct Cloud {
        QString name;
        QString root;
        bool operator==(const Cloud&) const = default;
    };
    // A path inside a cloud drive's folder, by the folder names of the
    // desktop those drives sync on ("…/Library/CloudStorage/GoogleDrive-…",
    // "…/Library/Mobile Documents"). No folder of a Linux desktop is named
    // so, so on Linux this answers none unless a host mirrors that layout.
    static std::optional<Cloud> cloud(QStringView path);

    // Files that are no transfer: hidden files, office lock files ("~$"),
    // ".tmp" files and a folder's custom-icon file ("Icon\r").
    static bool isHousekeeping(QStringView name);
};
