/*
 * Builds slides and decks by hand and compares what they derive with literal values; no deck file
 * is opened. Most of it pins down how steps() turns builds into lists of piece indices: a target
 * with text is matched by its opening characters, one without text by the area it covers. The
 * remaining tests cover joined text, notes, the fixed kinds and messages, and equality of blocks.
 */
#include "Cuewell/talks/Deck.h"

#include <gtest/gtest.h>

namespace {

// The default rectangle puts the pieces of a text test in one place, so only their words can tell
// them apart.
DeckBlock piece(const QString& text, QRectF rect = {0, 0, 0.1, 0.1}) {
    return DeckBlock{text, rect, std::nullopt};
}

}  // namespace

TEST(DeckSlide, StepsMatchTextOnItsFirstFortyCharacters) {
    const QString sixty = QStringLiteral("Revenue grew in every region we serve, and most in the north.");
    ASSERT_GE(sixty.size(), 60);
    DeckSlide slide;
    slide.pieces = {
        piece(QStringLiteral("Title")),
        // Holds the first 40 characters but not the rest.
        piece(QStringLiteral("Chart: ") + sixty.left(40) + QStringLiteral(" (2025)")),
        piece(sixty.left(39)),
    };
    // The first target runs on past the 40 characters and still finds piece 1, while piece 2, one
    // character short, stays out. "Title" is under 40 characters and is matched whole.
    slide.builds = {{piece(sixty + QStringLiteral("\nSecond paragraph"))}, {}, {piece(QStringLiteral("Title"))}};
    EXPECT_EQ(slide.steps(), (QList<QList<int>>{{1}, {}, {0}}));
}

TEST(DeckSlide, StepsMatchAnEmptyTargetByMoreThanHalfThePieceArea) {
    DeckSlide slide;
    slide.pieces = {
        piece({}, {0, 0, 0.5, 0.5}),
        piece({}, {0.5, 0, 0.5, 0.5}),
        piece({}, {0.75, 0.75, 0.25, 0.25}),
        piece(QStringLiteral("words"), {0.75, 0, 0.25, 0.25}),
    };
    // Three quarters of the first piece, exactly half of the second, an
    // edge of the fourth.
    slide.builds = {{DeckBlock{QString(), QRectF(0.125, 0, 0.625, 0.5), std::nullopt}}};
    // The sides are sums of powers of two, so the shares are exact: 0.375 / 0.5 is 3/4 of the
    // first piece, and 0.25 / 0.5 is 1/2 of the second, which is not more than half.
    EXPECT_EQ(slide.steps(), (QList<QList<int>>{{0}}));
    // The whole of the second and the fourth: a piece's own text does not matter.
    slide.builds = {{DeckBlock{QString(), QRectF(0.5, 0, 0.5, 0.5), std::nullopt}}};
    EXPECT_EQ(slide.steps(), (QList<QList<int>>{{1, 3}}));
}

TEST(DeckSlide, StepsHaveOneEntryForEveryBuild) {
    DeckSlide slide;
    // A build that matches nothing keeps its empty entry, so entry n still belongs to build n.
    slide.builds = {{}, {piece(QStringLiteral("nothing on the slide"))}};
    EXPECT_EQ(slide.steps(), (QList<QList<int>>{{}, {}}));
    EXPECT_TRUE(DeckSlide().steps().isEmpty());
}

TEST(DeckSlide, TextJoinsTheBlocksByLines) {
    DeckSlide slide;
    slide.blocks = {piece(QStringLiteral("One")), piece(QStringLiteral("Two"))};
    EXPECT_EQ(slide.text(), QStringLiteral("One\nTwo"));
    EXPECT_EQ(DeckSlide().text(), QString());
}

TEST(Deck, HasNotesWhenAnySlideHasThem) {
    const struct {
        // Only an empty string counts as no notes; a single space is not trimmed away.
        QStringList notes;
        bool hasNotes;
    } cases[] = {{{}, false}, {{"", ""}, false}, {{"", "Say hello"}, true}, {{" "}, true}};
    for (const auto& each : cases) {
        Deck deck;
        for (const QString& notes : each.notes) {
            deck.slides.append(DeckSlide{{}, notes, {}, {}});
        }
        EXPECT_EQ(deck.hasNotes(), each.hasNotes) << each.notes.join(u'|').toStdString();
    }
}

TEST(Deck, KindsAndTroubles) {
    EXPECT_EQ(Deck::kinds(), (QStringList{"pptx", "pdf", "key"}));
    EXPECT_EQ(Deck::Trouble::unreadable(QStringLiteral("Q3.pptx")).description(),
              QStringLiteral("Q3.pptx couldn't be read."));
    EXPECT_EQ(Deck::Trouble::keynote().description(),
              QStringLiteral(
                  "Keynote files can't be read. Ask whoever made it for a PowerPoint or PDF export, then drop that."));
}

TEST(DeckBlock, AnAbsentBoxEqualsOnlyAnAbsentOne) {
    const DeckBlock absent{QStringLiteral("a"), {0, 0, 1, 1}, std::nullopt};
    DeckBlock boxed = absent;
    // The box has the same numbers as the block's own rectangle, and still an absent box does not
    // stand for it.
    boxed.box = QRectF(0, 0, 1, 1);
    EXPECT_EQ(absent, absent);
    EXPECT_NE(absent, boxed);
    EXPECT_EQ(boxed, boxed);
}
