#pragma once

#include "Platform/result/Result.h"

#include <QString>
#include <QStringList>

#include <chrono>

// Reads a spreadsheet workbook (XLSX) as text without a spreadsheet
// library: only the workbook, its relationships, the shared strings and the
// worksheets are unpacked (see PackageParts), and each is read as XML
// (no DTDs, no external entities), elements matched
// by their local names. One page per sheet that holds text: "Sheet <name>",
// then one line per row, the cells joined with " | ".
class WorkbookText {
public:
    // Rows of one sheet that are read at most.
    static constexpr int rowLimit = 5'000;
    // A part larger than this, or parts larger than partsLimit together, are
    // not extracted: the workbook is refused rather than read into memory.
    static constexpr qint64 partLimit = 100'000'000;
    static constexpr qint64 partsLimit = 400'000'000;
    static constexpr std::chrono::seconds toolTime{60};

    // The pages of the workbook's sheets, in workbook order. A workbook that
    // is not a zip archive (an encrypted one, for instance) or whose parts
    // cannot be read gives no pages; one whose parts are too large gives the
    // sentence "<file name> can't be opened."
    static platform::Result<QStringList> pages(const QString& workbook);
};
