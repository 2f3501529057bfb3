#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

// Rectangles of a slide are in slide units: x and width are fractions of the
// slide's width, y and height fractions of its height, measured from the
// slide's top-left corner with y growing downward.

// One text block or one piece of a slide.
struct DeckBlock {
    QString text;
    // Where the text is on the slide.
    QRectF rect;
    // The frame of the PowerPoint shape that holds the text; absent for
    // blocks of a PDF page, build targets and pieces.
    std::optional<QRectF> box;

    bool operator==(const DeckBlock&) const = default;
};

// One slide of a deck.
struct DeckSlide {
    // The slide's text in reading order.
    QList<DeckBlock> blocks;
    // The speaker notes; empty when there are none.
    QString notes;
    // The areas of text, pictures or shapes found on the slide's picture
    // that can come in one by one; none while the deck has no PDF.
    QList<DeckBlock> pieces;
    // What enters at each click of the slide's main animation sequence, in
    // click order; an entry may be empty.
    QList<QList<DeckBlock>> builds;

    // The texts of the blocks, one a line.
    QString text() const;
    // For each build, the positions (ascending) of the pieces it brings in.
    QList<QList<int>> steps() const;

    bool operator==(const DeckSlide&) const = default;
};

// A read slide deck.
struct Deck {
    // The main file's name without its extension.
    QString name;
    // Absolute paths of the files the deck was read from: the main file,
    // then each PDF added, each once.
    QStringList files;
    // In presentation order, hidden slides left out.
    QList<DeckSlide> slides;
    // The PDF whose page i is the picture of slide i; present only when it
    // has exactly as many pages as the deck has slides.
    std::optional<QString> pdf;

    // Whether any slide has speaker notes.
    bool hasNotes() const;

    // The lower-cased extensions of deck files.
    static const QStringList& kinds();

    // Why a deck could not be read.
    struct Trouble {
        enum class Kind {
            unreadable,
            keynote,
        };
        Kind kind = Kind::unreadable;
        // The file's name, for an unreadable one.
        QString name;

        static Trouble unreadable(const QString& name) { return {Kind::unreadable, name}; }
        static Trouble keynote() { return {Kind::keynote, {}}; }

        // The sentence the user reads.
        QString description() const;

        bool operator==(const Trouble&) const = default;
    };

    bool operator==(const Deck&) const = default;
};
