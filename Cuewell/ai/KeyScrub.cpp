#include "Cuewell/ai/KeyScrub.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

QString KeyScrub::mark() {
    return u"[key]"_s;
}

QString KeyScrub::apply(const QString& text, const QStringList& known) {
    QString out = text;
    for (const QString& key : known) {
        if (!key.isEmpty()) {
            out.replace(key, mark());
        }
    }
    // A key prefix, or a run of 20 or more key characters that is more than
    // a long word: it holds a digit or a mask star. A masked key after its
    // prefix may hide its middle behind an ellipsis ("sk-proj-****…abcd").
    static const QRegularExpression prefixed(
        u"\\b(?:sk|pk|rk)-[A-Za-z0-9_*\\-\u2026]{3,}|\\bAIza[A-Za-z0-9_*\\-\u2026]{3,}"_s);
    static const QRegularExpression longRun(u"[A-Za-z0-9_*\\-]{20,}"_s);
    out.replace(prefixed, mark());
    QString kept;
    qsizetype from = 0;
    for (auto it = longRun.globalMatch(out); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString run = match.captured();
        const bool keyLike = std::any_of(run.begin(), run.end(), [](QChar c) { return c.isDigit() || c == u'*'; });
        kept += out.mid(from, match.capturedStart() - from);
        kept += keyLike ? mark() : run;
        from = match.capturedEnd();
    }
    kept += out.mid(from);
    return kept;
}
