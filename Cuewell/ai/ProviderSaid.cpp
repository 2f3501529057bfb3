/*
 * Cuts a provider's message down to one short clause to quote.
 */
#include "Cuewell/ai/ProviderSaid.h"

#include "Cuewell/ai/KeyScrub.h"

#include <QTextBoundaryFinder>

QString ProviderSaid::shown(const QString& detail) {
    // Scrubbing comes before the cut, so a key is matched in the whole text.
    const QString scrubbed = KeyScrub::apply(detail).simplified();
    QTextBoundaryFinder sentences(QTextBoundaryFinder::Sentence, scrubbed);
    const qsizetype end = sentences.toNextBoundary();
    QString first = end > 0 ? scrubbed.left(end).trimmed() : scrubbed;
    // Repeats for runs of marks: "Try again?!" becomes "Try again".
    while (!first.isEmpty() && (first.back() == u'.' || first.back() == u'!' || first.back() == u'?' ||
                                first.back() == u'\u2026' || first.back().isSpace())) {
        first.chop(1);
    }
    return first;
}
