#pragma once

#include "Platform/result/Result.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

struct Deck;

// One line of a talk's spoken flow.
struct Beat {
    // How a line's pieces come in.
    enum class How {
        // Text.
        rise,
        // A single strong figure or a picture.
        grow,
        // A line or a timeline, left to right.
        wipe,
        // The bars of a chart.
        up,
    };
    // How a slide itself comes in.
    enum class Enter {
        // The next step of the same thought.
        push,
        // A new chapter.
        zoom,
        // Every other slide.
        fade,
    };

    // Index of the beat's slide in the deck, from 0.
    int slide = 0;
    // Indices of the slide's pieces that come in as this line is said.
    QList<int> show;
    // Absent leaves the choice to the stage.
    std::optional<How> how;
    // True on a line the whole talk turns on; absent on an ordinary line.
    std::optional<bool> big;
    // What the speaker says.
    QString say;
    // Used on the first line of a slide.
    std::optional<Enter> enter;

    bool operator==(const Beat&) const = default;
};

// The spoken form of a talk over a slide deck: its lines in spoken order.
struct Flow {
    QList<Beat> beats;

    // The prompter parts of the script, each with the index of its beat.
    struct Parts {
        QStringList parts;
        QList<int> beat;
        bool operator==(const Parts&) const = default;
    };

    // The says in order: a space between beats of one slide, a blank line
    // where the slide changes.
    QString script() const;
    // Every beat's say cut into prompter parts; no part spans two beats.
    Parts parts() const;
    // The pieces of a slide hidden when it comes in, waiting for a later
    // line of that slide.
    QSet<int> waiting(int slide) const;
    // Whether line `line` may be taken out: another line shows its slide,
    // as every slide keeps at least one line.
    bool removable(int line) const;
    // For each part of a script (maybe edited, so not cut from this flow)
    // the beat it belongs to, moving only forward and at most seven beats a
    // part.
    QList<int> place(const QStringList& parts) const;
    // A flow from the deck's speaker notes alone: one beat for each slide
    // with notes.
    static Flow notes(const Deck& deck);

    // The JSON form: {"beats": [...]}, absent fields left out.
    QJsonObject toJson() const;
    // Strict: a missing or mistyped field, or a word outside its set, fails
    // the whole flow with a sentence naming it.
    static platform::Result<Flow> fromJson(const QJsonObject& object);

    // Qt holds JSON numbers as doubles: only a whole one within int's range
    // is an integer.
    static std::optional<int> wholeNumber(const QJsonValue& value);

    static QString word(Beat::How how);
    static QString word(Beat::Enter enter);

    bool operator==(const Flow&) const = default;
};
