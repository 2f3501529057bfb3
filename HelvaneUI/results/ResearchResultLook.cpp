/*
 * Copies a research answer into display values, numbering findings by position alone and not by
 * any link between a finding and a source.
 */
#include "ResearchResultLook.h"

#include <QCoreApplication>

ResearchResultLook ResearchResultLook::of(const ResearchData& data) {
    ResearchResultLook look;
    look.deliveredVia = data.deliveredVia;
    look.question = data.question;
    look.summary = data.summary;
    for (qsizetype i = 0; i < data.findings.size(); ++i) {
        // With five findings and three sources the markers run 1, 2, 3, 3, 3.
        const qsizetype marker = std::min(i + 1, data.sources.size());
        look.findings.append(
            {QStringLiteral("•"), data.findings[i], QCoreApplication::translate("ResultBlocks", "[%1]").arg(marker)});
    }
    look.sources = SourceRowLook::rowsOf(data.sources, SourceRowLook::Variant::research);
    return look;
}
