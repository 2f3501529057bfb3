/*
 * Builds the texts, fonts and colour of source rows, one at a time or for a whole list. The
 * variant picks the wording, the type sizes and whether a row is grouped; number, title and
 * verification are the same for both.
 */
#include "SourceRowLook.h"

#include "HelvaneUI/foundation/Fonts.h"

#include <QCoreApplication>

SourceRowLook SourceRowLook::of(const ResearchData::Source& source, qsizetype position, Variant variant) {
    const bool citations = variant == Variant::citations;
    SourceRowLook look;
    // Positions count from 0 and badges from 1, so position 0 shows 1.
    look.number = QCoreApplication::translate("ResultBlocks", "%1").arg(position + 1);
    look.title = source.title;
    // Both texts are filled in by one call, so a "%2" inside a publisher's name is not taken for a
    // placeholder.
    look.sourceLine =
        citations
            ? QCoreApplication::translate("ResultBlocks", "%1 · accessed %2").arg(source.publisher, source.retrievedAt)
            : QCoreApplication::translate("ResultBlocks", "%1 · retrieved %2")
                  .arg(source.publisher, source.retrievedAt);
    look.verification = source.verified ? QCoreApplication::translate("ResultBlocks", "Verified")
                                        : QCoreApplication::translate("ResultBlocks", "Unverified");
    look.verificationColour = source.verified ? ResultColour::success : ResultColour::muted;
    look.titleFont = Fonts::font(citations ? 12.5 : 12);
    look.lineFont = Fonts::font(citations ? 10.5 : 10);
    look.grouped = citations;
    // Joined last, as it reuses the fields set above, one to a line.
    look.accessibleName = QStringList{look.number, look.title, look.sourceLine, look.verification}.join(u'\n');
    return look;
}

QList<SourceRowLook> SourceRowLook::rowsOf(const QList<ResearchData::Source>& sources, Variant variant) {
    QList<SourceRowLook> rows;
    for (qsizetype i = 0; i < sources.size(); ++i) {
        rows.append(of(sources[i], i, variant));
    }
    return rows;
}
