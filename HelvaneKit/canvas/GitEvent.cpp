/*
 * Holds the shared set of git action words, built on the first call, and compares two events
 * through their tied fields.
 */
#include "HelvaneKit/canvas/GitEvent.h"

#include "HelvaneKit/canvas/CanvasEquality.h"

const QSet<QString>& GitEvent::actions() {
    static const QSet<QString> words{
        QStringLiteral("merge"),  QStringLiteral("pull"),   QStringLiteral("push"),   QStringLiteral("pr"),
        QStringLiteral("rebase"), QStringLiteral("branch"), QStringLiteral("commit"),
    };
    return words;
}

bool GitEvent::operator==(const GitEvent& other) const {
    return CanvasEquality::fields(fields(), other.fields());
}
