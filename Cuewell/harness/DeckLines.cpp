/*
 * Renders decks, flows and their beats as single lines of text. Small formatters are nested in
 * larger ones: `slide` joins `block` texts, and both use `rectangle`, while `numbers` and `texts`
 * supply the bracketed lists. All of them only build strings; printing is left to the caller.
 */
#include "Cuewell/harness/DeckLines.h"

#include "HelvaneKit/text/Graphemes.h"

using namespace Qt::StringLiterals;

namespace decklines {
namespace {

constexpr qsizetype notesShown = 60;

// Position, then size, with two decimals each: "0.10,0.20 0.50×0.25".
QString rectangle(const QRectF& rect) {
    return QString::asprintf("%.2f,%.2f %.2f", rect.x(), rect.y(), rect.width()) + u"×"_s +
           QString::asprintf("%.2f", rect.height());
}

// Only an absent note becomes "-"; a note that is present but empty prints as nothing.
QString noteOr(const std::optional<QString>& note) {
    return note.value_or(u"-"_s);
}

}  // namespace

QString taken(bool ok) {
    return u"taken "_s + (ok ? u"true"_s : u"false"_s);
}

QString noDeck(const std::optional<QString>& note) {
    return u"no deck: "_s + noteOr(note);
}

QString summary(const Deck& deck, const std::optional<QString>& note) {
    return QString::number(deck.slides.size()) + u" slides, pictures "_s + (deck.pdf ? u"true"_s : u"false"_s) +
           u", note "_s + noteOr(note);
}

QString block(const DeckBlock& block) {
    return u'[' + block.text + u" @ "_s + rectangle(block.rect) + u']';
}

QString slide(int number, const DeckSlide& slide) {
    QStringList blocks;
    for (const DeckBlock& each : slide.blocks) {
        blocks.append(block(each));
    }
    return u"  "_s + QString::number(number) + u": "_s + blocks.join(u' ') + u" notes: "_s +
           Graphemes::left(slide.notes, notesShown) + u" steps "_s + numbers(slide.steps());
}

QString piece(int number, const DeckBlock& piece) {
    return u"       ["_s + QString::number(number) + u"] "_s + rectangle(piece.rect) + u' ' + piece.text;
}

QString models(const QList<FlowModel>& models) {
    QStringList shown;
    for (const FlowModel& model : models) {
        shown.append(model.id + u" = "_s + model.title);
    }
    return u"models: "_s + shown.join(u"; "_s);
}

QString writingSlide(int number) {
    return u"writing slide "_s + QString::number(number);
}

QString noFlow(const std::optional<QString>& note) {
    return u"no flow: "_s + noteOr(note);
}

QString flowNotSaved(const QString& file, const QString& why) {
    return u"flow not saved to "_s + file + u": "_s + why;
}

// Slide and block indexes are stored from 0 and shown from 1: slide 0 showing blocks 0 and 2
// prints "1", then "1,3".
QString beat(const Beat& beat) {
    QStringList shown;
    for (const int index : beat.show) {
        shown.append(QString::number(index + 1));
    }
    // Four spaces stand in for a missing enter word, so the line keeps a gap in that place.
    const QString enter = beat.enter ? Flow::word(*beat.enter) : u"    "_s;
    const QString how = beat.how ? Flow::word(*beat.how) : QString();
    const QString big = beat.big.value_or(false) ? u" BIG"_s : QString();
    return QString::number(beat.slide + 1) + u' ' + enter + u' ' + shown.join(u',') + u' ' + how + big + u": "_s +
           beat.say;
}

QString numbers(const QList<int>& list) {
    QStringList shown;
    for (const int number : list) {
        shown.append(QString::number(number));
    }
    return u'[' + shown.join(u", "_s) + u']';
}

// Inner lists are rendered by the overload above, so {{1, 2}, {}} gives "[[1, 2], []]".
QString numbers(const QList<QList<int>>& lists) {
    QStringList shown;
    for (const QList<int>& list : lists) {
        shown.append(numbers(list));
    }
    return u'[' + shown.join(u", "_s) + u']';
}

QString texts(const QStringList& list) {
    QStringList shown;
    for (QString text : list) {
        // Backslashes are doubled before quotes are escaped; the other way round, the backslash
        // added for a quote would be doubled as well.
        text.replace(u'\\', u"\\\\"_s).replace(u'"', u"\\\""_s);
        shown.append(u'"' + text + u'"');
    }
    return u'[' + shown.join(u", "_s) + u']';
}

}  // namespace decklines
