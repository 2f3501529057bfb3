/*
 * Chooses the symbol and sentence that stand in for a block without data. The overload for a
 * BlockKind goes through the wire name, so both give the same notice.
 */
#include "MissingDataBlockLook.h"

#include "HelvaneUI/foundation/SymbolName.h"

#include <QCoreApplication>

MissingDataBlockLook MissingDataBlockLook::of(BlockKind kind) {
    return of(kind.rawValue());
}

MissingDataBlockLook MissingDataBlockLook::of(const QString& rawValue) {
    if (rawValue == BlockKind(BlockKind::chart).rawValue()) {
        return {symbolName("chart.bar.xaxis"),
                QCoreApplication::translate("ResultBlocks", "Chart not shown · no numeric data in this result")};
    }
    // An unknown wire name still gets a readable notice: "metric_group" gives "Metric Group · data
    // unavailable".
    return {symbolName("tray"),
            QCoreApplication::translate("ResultBlocks", "%1 · data unavailable").arg(titleWords(rawValue))};
}

QString MissingDataBlockLook::titleWords(const QString& rawValue) {
    QString words = rawValue;
    words.replace(u'_', u' ');
    QString titled;
    titled.reserve(words.size());
    bool wordStart = true;
    for (const QChar c : words) {
        // Each space is kept, so two underscores in a row stay two spaces.
        if (c == u' ') {
            titled += c;
            wordStart = true;
        } else {
            titled += wordStart ? c.toUpper() : c.toLower();
            wordStart = false;
        }
    }
    return titled;
}
