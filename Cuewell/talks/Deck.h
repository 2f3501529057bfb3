#pragma once

#include "Platform/pdf/PdfPage.h"
#include "Platform/result/Result.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

class QImage;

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
            // Named as a PDF, but empty or holding something else.
            notPdf,
        };
        Kind kind = Kind::unreadable;
        // The file's name, for an unreadable one or one that is not a PDF.
        QString name;

        static Trouble unreadable(const QString& name) { return {Kind::unreadable, name}; }
        static Trouble keynote() { return {Kind::keynote, {}}; }
        static Trouble notPdf(const QString& name) { return {Kind::notPdf, name}; }

        // The sentence the user reads.
        QString description() const;

        bool operator==(const Trouble&) const = default;
    };
    // Why a drop was not read: a refused or unreadable file, or a temporary
    // folder that could not be made (said in its failure's sentence).
    using ReadTrouble = std::variant<Trouble, platform::Failure>;
    static QString description(const ReadTrouble& trouble);

    // What deck reading takes from a PDF page (DeckPages.cpp). Rectangles
    // are in slide units of the page's shown space (its crop box with its
    // rotation applied), the same space its picture is drawn in.

    // Characters a line or a block of a page keeps, and blocks a page gives.
    static constexpr qsizetype pageTextCharacters = 400;
    static constexpr qsizetype pageBlocks = 40;

    // The page's text lines in its line order: each line the words of one
    // line joined by single spaces.
    static QList<DeckBlock> lines(const platform::PdfPage& page);
    // The page's lines grouped into at most 40 text blocks: runs of lines
    // of one size set close together under one another; a bullet starts a
    // block of its own.
    static QList<DeckBlock> blocks(const platform::PdfPage& page);
    // The same grouping of a page's lines.
    static QList<DeckBlock> blocks(const QList<DeckBlock>& lines);
    // The blocks of a slide read from a PowerPoint file, each moved onto the
    // lines of its PDF page where its text is drawn; a block whose text is
    // not found keeps its rect.
    static QList<DeckBlock> place(const QList<DeckBlock>& blocks, const QList<DeckBlock>& lines);

    // Pictures of PDF pages, and deck reading, which draws every page to
    // find its pieces, belong to the GUI library (talks/views): they make
    // QImages. Both are slow and thread-safe: call them on a worker thread.

    // The page drawn on white, `width` pixels wide and as high as its shown
    // shape asks; a null image when its crop box is empty or the picture
    // would be too large (DeckPictures.cpp).
    static QImage picture(const platform::PdfPage& page, double width);
    // A copy of the picture `width` pixels wide, drawn with the nearest
    // pixel; a null image when it cannot be made.
    static QImage smaller(const QImage& image, int width);

    // The deck of a drop of files: a PowerPoint file with its PDF (given,
    // found beside it, or made by LibreOffice) or a PDF alone; a Keynote
    // file refuses the whole drop (DeckReading.cpp). A PDF is told by what
    // it holds, whatever its name (PdfSignature).
    static platform::Result<Deck, ReadTrouble> read(const QStringList& files);
    // A copy with its pictures, text places and pieces taken from the PDF,
    // or the deck unchanged when the PDF does not open or has another
    // number of pages than the deck has slides.
    Deck adding(const QString& pdf) const;

    bool operator==(const Deck&) const = default;
};
