#pragma once

#include "Cuewell/talks/Deck.h"
#include "Cuewell/talks/Flow.h"
#include "Cuewell/talks/FlowModel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The lines the deck-to-talk scenario prints of a deck and its flow, so a
// script can compare what the deck reader found and what an AI wrote.
// Rectangles are in the deck reader's slide units, two decimals each.
namespace decklines {

// "taken true" or "taken false".
QString taken(bool ok);
// "no deck: " and the talk's note, "-" without one.
QString noDeck(const std::optional<QString>& note);
// "12 slides, pictures true, note -".
QString summary(const Deck& deck, const std::optional<QString>& note);
// "[text @ 0.10,0.20 0.30×0.40]".
QString block(const DeckBlock& block);
// "  1: [..] [..] notes: <the notes' first 60 characters> steps [[0, 1], [2]]".
QString slide(int number, const DeckSlide& slide);
// "       [1] 0.10,0.20 0.30×0.40 text".
QString piece(int number, const DeckBlock& piece);
// "models: id = title; id = title".
QString models(const QList<FlowModel>& models);
// "writing slide 3".
QString writingSlide(int number);
// "no flow: " and the talk's note, "-" without one.
QString noFlow(const std::optional<QString>& note);
// "flow not saved to /tmp/flow.json: No space left on device".
QString flowNotSaved(const QString& file, const QString& why);
// "3 zoom 1,2 rise BIG: what is said": the slide, the enter word (four
// wide), the pieces shown, the how word, BIG on a big line, and the say.
QString beat(const Beat& beat);
// Lists of numbers in the standard notation: "[[0, 1], [2]]".
QString numbers(const QList<int>& list);
QString numbers(const QList<QList<int>>& lists);
// Texts in the same notation, each quoted: "["a.zip", "b.pdf"]".
QString texts(const QStringList& list);

}  // namespace decklines
