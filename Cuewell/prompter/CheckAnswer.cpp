#include "Cuewell/prompter/CheckAnswer.h"

#include <QStringList>

bool CheckAnswer::readsReady(const QString& answer, bool whole) {
    QString letters;
    letters.reserve(answer.size());
    for (const QChar c : answer) {
        letters += c.isLetter() ? c.toLower() : QChar(u' ');
    }
    const QStringList words = letters.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty() || words.size() > mostWords) {
        return false;
    }
    const QString ready = QStringLiteral("ready");
    if (words.contains(ready)) {
        return true;
    }
    return !whole && ready.startsWith(words.last());
}
