/*
 * Reads what each step did from the first word of its text. The symbol of a single line and the
 * summary of a whole run both rest on kindOf, so a new wording or kind has to be taught there
 * first.
 */
#include "HelvaneUI/conversation/StepRunLook.h"

#include "HelvaneUI/foundation/SymbolName.h"

#include <QStringList>

namespace steprunlook {

StepKind kindOf(const QString& text) {
    // The blank belongs to the match, so "Ready" is not a read; case counts too, so "read a.txt"
    // falls to other.
    if (text.startsWith(QLatin1String("Read "))) {
        return StepKind::read;
    }
    if (text.startsWith(QLatin1String("Edited ")) || text.startsWith(QLatin1String("Wrote "))) {
        return StepKind::changed;
    }
    if (text.startsWith(QLatin1String("Ran "))) {
        return StepKind::ran;
    }
    return StepKind::other;
}

QString symbol(const QString& text) {
    switch (kindOf(text)) {
    case StepKind::read:
        return symbolName("doc.text");
    case StepKind::changed:
        return symbolName("pencil");
    case StepKind::ran:
        return symbolName("terminal");
    case StepKind::other:
        break;
    }
    return symbolName("gearshape");
}

QString summary(const QList<HistoryEntry>& steps) {
    int reads = 0;
    int changes = 0;
    int runs = 0;
    int others = 0;
    for (const HistoryEntry& step : steps) {
        switch (kindOf(step.text)) {
        case StepKind::read:
            ++reads;
            break;
        case StepKind::changed:
            ++changes;
            break;
        case StepKind::ran:
            ++runs;
            break;
        case StepKind::other:
            ++others;
            break;
        }
    }
    QStringList parts;
    // Leaves out a count of 0 and adds the plural "s" to anything but 1, so the nouns are passed
    // in the singular and have to end where the "s" belongs.
    const auto add = [&parts](int count, const QString& before, const QString& after) {
        if (count > 0) {
            parts.append(before + QString::number(count) + after + (count == 1 ? QString() : QStringLiteral("s")));
        }
    };
    add(reads, QStringLiteral("read "), QStringLiteral(" file"));
    add(changes, QStringLiteral("changed "), QStringLiteral(" file"));
    add(runs, QStringLiteral("ran "), QStringLiteral(" command"));
    add(others, QString(), QStringLiteral(" other step"));
    QString line = parts.join(QStringLiteral(", "));
    // An empty run gives an empty line, which has no first letter to raise. Two reads and one run
    // give "read 2 files, ran 1 command", then "Read 2 files, ran 1 command"; a line that begins
    // with a digit stays as it is.
    if (!line.isEmpty()) {
        line[0] = line.at(0).toUpper();
    }
    return line;
}

}  // namespace steprunlook
