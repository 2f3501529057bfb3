/*
 * Answers questions about a slide deck already read into blocks, pieces and builds: its text,
 * which pieces each build brings in, whether it has notes, and what to tell the user when reading
 * failed. Nothing here changes a deck. The one real decision is in matches, which steps uses to
 * tie build targets to pieces.
 */
#include "Cuewell/talks/Deck.h"

#include "HelvaneKit/text/Graphemes.h"

#include <algorithm>

namespace {

// Characters of a build's text that a piece must hold to match it.
constexpr qsizetype matchedCharacters = 40;
// Share of a piece's area that a build target without text must cover.
constexpr double coveredShare = 0.5;

double area(const QRectF& rect) {
    return rect.width() * rect.height();
}

bool matches(const DeckBlock& target, const DeckBlock& piece) {
    if (!target.text.isEmpty()) {
        // Only the start of the target's text is compared, so a difference after 40 characters
        // does not prevent a match.
        return piece.text.contains(Graphemes::left(target.text, matchedCharacters));
    }
    const QRectF overlap = piece.rect.intersected(target.rect);
    // The share is of the piece, not of the target: a piece of 100 by 40 needs an overlap of more
    // than 2000, and exactly half is not enough.
    return !overlap.isEmpty() && area(overlap) > coveredShare * area(piece.rect);
}

}  // namespace

QString DeckSlide::text() const {
    QStringList texts;
    texts.reserve(blocks.size());
    for (const DeckBlock& block : blocks) {
        texts.append(block.text);
    }
    return texts.join(u'\n');
}

QList<QList<int>> DeckSlide::steps() const {
    QList<QList<int>> steps;
    steps.reserve(builds.size());
    for (const QList<DeckBlock>& build : builds) {
        QList<int> step;
        for (int piece = 0; piece < pieces.size(); ++piece) {
            const bool brought = std::any_of(build.cbegin(), build.cend(),
                                             [&](const DeckBlock& target) { return matches(target, pieces[piece]); });
            if (brought) {
                step.append(piece);
            }
        }
        // A build that matches no piece still adds an empty step, so step and build indexes stay
        // equal. A piece may appear in several steps.
        steps.append(step);
    }
    return steps;
}

bool Deck::hasNotes() const {
    return std::any_of(slides.cbegin(), slides.cend(), [](const DeckSlide& slide) { return !slide.notes.isEmpty(); });
}

const QStringList& Deck::kinds() {
    static const QStringList kinds{QStringLiteral("pptx"), QStringLiteral("pdf"), QStringLiteral("key")};
    return kinds;
}

QString Deck::Trouble::description() const {
    switch (kind) {
    case Kind::unreadable:
        return name + QStringLiteral(" couldn't be read.");
    case Kind::keynote:
        return QStringLiteral(
            "Keynote files can't be read. Ask whoever made it for a PowerPoint or PDF export, then drop that.");
    case Kind::notPdf:
        return name + QStringLiteral(" isn't a PDF inside, so it couldn't be read.");
    }
    return name + QStringLiteral(" couldn't be read.");
}

QString Deck::description(const ReadTrouble& trouble) {
    if (const auto* failure = std::get_if<platform::Failure>(&trouble)) {
        return failure->message;
    }
    return std::get<Trouble>(trouble).description();
}
