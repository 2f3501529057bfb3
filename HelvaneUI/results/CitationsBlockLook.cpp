/*
 * Cuts the sources to the limit and hands them to the shared source rows in their citations
 * variant.
 */
#include "CitationsBlockLook.h"

#include <QCoreApplication>

CitationsBlockLook CitationsBlockLook::of(const QList<ResearchData::Source>& sources, std::optional<qint64> limit) {
    // QList::first needs a count within the list, hence the clamp: with two sources, a limit of 5
    // shows two and -1 shows none.
    const QList<ResearchData::Source> shown =
        limit ? sources.first(qsizetype(std::clamp<qint64>(*limit, 0, sources.size()))) : sources;
    return {QCoreApplication::translate("ResultBlocks", "Sources"),
            SourceRowLook::rowsOf(shown, SourceRowLook::Variant::citations)};
}
