#pragma once

#include "Cuewell/style/TalkModel.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// Everything the speaking-style page shows for the model's state: the way
// picker, the say, ask and write cards, the road a sample takes, the
// result with its refinements, and the note. A pure function of the model.
class TalkFace {
public:
    // The AI chats the question is taken to: mark id, name and address.
    struct Assistant {
        QString id;
        QString name;
        QString url;
    };
    static const QList<Assistant>& assistants();
    // The phrases the write way offers to add.
    static const QStringList& traits();
    // "m:ss".
    static QString elapsed(int seconds);
    // The text after pressing a phrase: added on a line of its own to a
    // trimmed description, or alone when there is none.
    static QString withTrait(const QString& talk, const QString& trait);
    // The newest words of a text that fit three lines of the say card: the
    // text cut at the start, at a word, behind an ellipsis.
    static QString newestWords(const QString& text);
    static constexpr qsizetype heardShown = 150;

    static QVariantMap of(const TalkModel& model);

private:
    static QVariantMap say(const TalkModel& model);
    static QVariantList path(const TalkModel& model);
    static QVariantMap ask(const TalkModel& model);
    static QVariantMap write(const TalkModel& model);
    static QVariantMap result(const TalkModel& model);
};
