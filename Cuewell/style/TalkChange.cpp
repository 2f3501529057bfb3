/*
 * Switches standing instructions on and off inside a plain text. The text itself holds the state:
 * a change is on when its line() is found there, so rewording a line leaves texts that hold the
 * old wording reading as off.
 */
#include "Cuewell/style/TalkChange.h"

#include <QStringList>

using namespace Qt::StringLiterals;

const QList<TalkChange>& TalkChange::allCases() {
    static const QList<TalkChange> all{formal, casual, shorter, warmer, local, clean};
    return all;
}

QString TalkChange::title() const {
    switch (value_) {
    case formal:
        return u"More formal"_s;
    case casual:
        return u"More relaxed"_s;
    case shorter:
        return u"Shorter sentences"_s;
    case warmer:
        return u"Warmer"_s;
    case local:
        return u"Keep my local words"_s;
    case clean:
        return u"No filler words"_s;
    }
    return {};
}

QString TalkChange::line() const {
    switch (value_) {
    case formal:
        return u"From now on: more formal than this."_s;
    case casual:
        return u"From now on: more relaxed than this, like with a friend."_s;
    case shorter:
        return u"From now on: shorter sentences than this."_s;
    case warmer:
        return u"From now on: warmer, and ask back more often."_s;
    case local:
        return u"From now on: keep my dialect and the local words I use."_s;
    case clean:
        return u"From now on: leave out my filler words."_s;
    }
    return {};
}

bool TalkChange::isIn(const QString& text) const {
    return text.contains(line());
}

QString TalkChange::toggled(const QString& text) const {
    // Read before the lines are removed, as it decides whether the line is added again.
    const bool was = isIn(text);
    QStringList removed{line()};
    // Formal and casual exclude each other: turning formal on in a text with the casual line swaps
    // one for the other.
    if (value_ == formal) {
        removed.append(TalkChange(casual).line());
    } else if (value_ == casual) {
        removed.append(TalkChange(formal).line());
    }
    QStringList lines = text.split(u'\n');
    lines.removeIf([&](const QString& l) { return removed.contains(l); });
    if (!was) {
        lines.append(line());
    }
    // Splitting an empty text gives one empty line, and trimming drops the line break this would
    // leave in front.
    return lines.join(u'\n').trimmed();
}
