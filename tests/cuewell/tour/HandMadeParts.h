#pragma once

#include "Cuewell/onboarding/NarrationPart.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

// Narration parts made by hand for the pictures' tests: each line is a
// speaker and its words as (text, from, to).
struct HandMadeLine {
    QString who;
    QList<NarrationWord> words;
};

inline NarrationPart handMadePart(std::initializer_list<HandMadeLine> lines) {
    NarrationPart part;
    QStringList who;
    for (const HandMadeLine& line : lines) {
        who.append(line.who);
        part.rows.append(int(line.words.size()));
        part.words.append(line.words);
        if (!line.words.isEmpty()) {
            part.length = std::max(part.length, line.words.last().to);
        }
    }
    part.who = who;
    return part;
}

// A line of `texts` spoken one word every `step` seconds from `from`, each
// word lasting `length`.
inline HandMadeLine evenLine(const QString& who, const QStringList& texts, double from, double step = 0.5,
                             double length = 0.4) {
    HandMadeLine line{who, {}};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const double start = from + double(i) * step;
        line.words.append(NarrationWord{texts.at(i), start, start + length});
    }
    return line;
}
