/*
 * Copies a narrative payload into display form, numbering the findings and marking the
 * uncertainties.
 */
#include "NarrativeBlockLook.h"

#include <QCoreApplication>

NarrativeBlockLook NarrativeBlockLook::of(const NarrativeData& data, bool compact) {
    NarrativeBlockLook look;
    look.heading = data.heading;
    look.paragraphs = data.paragraphs;
    // The compact form shortens only the findings; paragraphs and uncertainties are kept in full.
    // Numbers start at 1, so five compact findings show 1 to 3.
    const qsizetype shown = std::min(data.findings.size(), compact ? compactFindings : fullFindings);
    for (qsizetype i = 0; i < shown; ++i) {
        look.findings.append({QCoreApplication::translate("ResultBlocks", "%1").arg(i + 1), data.findings[i]});
    }
    if (!data.uncertainties.isEmpty()) {
        look.uncertainHeading = QCoreApplication::translate("ResultBlocks", "Uncertain");
    }
    for (const QString& uncertainty : data.uncertainties) {
        look.uncertainties.append(QCoreApplication::translate("ResultBlocks", "· %1").arg(uncertainty));
    }
    return look;
}
