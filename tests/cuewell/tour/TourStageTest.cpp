// The stage's shared rules, as pure functions of the scene's narration and
// clock: lines, word lookups, fades, the word colouring, the voice wave,
// the scenes' names and the explain keys.

#include "Cuewell/tour/TourStage.h"
#include "Cuewell/tour/ExplainKeys.h"
#include "HandMadeParts.h"

#include <gtest/gtest.h>

namespace {

// Keeps the colours and drops text and alpha, so the tables below can state a line as a row of
// inks.
QList<StageInk> inks(const StageWords& words) {
    QList<StageInk> result;
    for (const StageWord& word : words) {
        result.append(word.ink);
    }
    return result;
}

// Line 0: three words starting at 0.0, 0.5 and 1.0, each 0.4 s long.
NarrationPart threeWords() {
    return handMadePart({evenLine("N", {"It's", "just", "$49,"}, 0)});
}

constexpr StageInk G = StageInk::green;
constexpr StageInk Y = StageInk::yellow;
constexpr StageInk W = StageInk::white;

}  // namespace

// With no narration the stage has to answer for indexes that name no line as well, here -1 to 7.
// It gives neutral values, full visibility, an empty piece and time 0, so a scene can be drawn
// without asking first whether it has narration.
TEST(TourStage, WithoutNarrationEverythingIsShownAtOnceAndNothingIsSaid) {
    const TourStage stage(TourScene::answers, std::nullopt, 0);
    for (int k = -1; k < 8; ++k) {
        for (const double lead : {0.3, 0.55, 0.65, 1.0}) {
            EXPECT_DOUBLE_EQ(stage.shown(k, lead), 1) << k << " " << lead;
        }
        EXPECT_FALSE(stage.saying(k));
        EXPECT_EQ(stage.piece(k).who, "N");
        EXPECT_TRUE(stage.piece(k).words.isEmpty());
        EXPECT_EQ(stage.start(k), 0);
        EXPECT_EQ(stage.at(k, "$49"), 0);
        EXPECT_TRUE(stage.read(stage.piece(k)).isEmpty());
    }
}

// Lines need the speaker list: with who reset, the three words are still in the part but piece(0)
// is empty. An index past the last line gives the same empty piece, as piece(1) shows on a part of
// one line.
TEST(TourStage, APartWithoutSpeakersHasNoLines) {
    NarrationPart part = threeWords();
    part.who.reset();
    const TourStage stage(TourScene::answers, part, 0.7);
    EXPECT_TRUE(stage.piece(0).words.isEmpty());
    EXPECT_EQ(stage.said(0), 0);
    EXPECT_TRUE(TourStage(TourScene::answers, threeWords(), 0.7).piece(1).words.isEmpty());
}

// A word counts from the very moment it starts. At 0.7 the words from 0.0 and 0.5 have started,
// which makes 2; at exactly 1.0 the third is counted too.
TEST(TourStage, SaidCountsTheLeadingWordsThatHaveStarted) {
    const struct {
        double t;
        int said;
    } cases[] = {{-0.1, 0}, {0, 1}, {0.7, 2}, {1.0, 3}, {9, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(TourStage(TourScene::answers, threeWords(), c.t).said(0), c.said) << c.t;
    }
}

// The words start at 2.0, 2.5 and 3.0. "$49" finds "$49," by its beginning and gives 3, so the
// comma does no harm. "$245" begins no word and gives the line's start, 2. A line that does not
// exist gives 0.
TEST(TourStage, AtFindsTheWordByHowItBeginsAndFallsBackToTheFirst) {
    const TourStage stage(TourScene::answers, handMadePart({evenLine("U", {"It's", "just", "$49,"}, 2)}), 0);
    EXPECT_DOUBLE_EQ(stage.at(0, "$49"), 3);
    EXPECT_DOUBLE_EQ(stage.at(0, "$245"), 2);
    EXPECT_DOUBLE_EQ(stage.at(0, "it"), 2);
    EXPECT_EQ(stage.at(1, "$49"), 0);
}

TEST(TourStage, ReadColoursTheLineByHowFarTheNarrationHasCome) {
    const struct {
        double t;
        std::optional<WordSpan> span;
        QList<StageInk> inks;
    } cases[] = {
        {-0.5, std::nullopt, {W, W, W}},
        {0.2, std::nullopt, {Y, W, W}},
        // Between the second and the third word the second stays yellow.
        {0.95, std::nullopt, {G, Y, W}},
        {1.2, std::nullopt, {G, G, Y}},
        // The moment the last word ends all are green.
        {1.4, std::nullopt, {G, G, G}},
        {0.7, WordSpan{1, 3}, {Y, W}},
        {0.2, WordSpan{2, 3}, {W}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(inks(TourStage(TourScene::answers, threeWords(), c.t)
                           .read(TourStage(TourScene::answers, threeWords(), c.t).piece(0), c.span)),
                  c.inks)
            << c.t;
    }
}

// The colours follow the whole line, not the span: at 0.6 the narration is at the second word, so
// words 5 to 7 are all white, and at 3.2 it is at the seventh, so the first three are green. A
// span that runs past the end is cut: {6, 12} of eight words gives two.
TEST(TourStage, ReadOfASpanAfterOrBeforeTheSpokenWords) {
    const NarrationPart part = handMadePart({evenLine("U", {"a", "b", "c", "d", "e", "f", "g", "h"}, 0)});
    const TourStage early(TourScene::reading, part, 0.6);
    EXPECT_EQ(inks(early.read(early.piece(0), WordSpan{5, 8})), (QList<StageInk>{W, W, W}));
    const TourStage late(TourScene::reading, part, 3.2);
    EXPECT_EQ(inks(late.read(late.piece(0), WordSpan{0, 3})), (QList<StageInk>{G, G, G}));
    EXPECT_EQ(late.read(late.piece(0), WordSpan{6, 12}).size(), 2);
}

TEST(TourStage, ShownFadesInOverAThirdOfASecondBeforeItsLead) {
    const NarrationPart part = handMadePart({evenLine("N", {"one"}, 0), evenLine("N", {"two"}, 5)});
    const struct {
        double before;
        double shown;
    } cases[] = {{0.55, 0}, {0.7, 0}, {0.4, 0.5}, {0.25, 1}, {0, 1}};
    for (const auto& c : cases) {
        EXPECT_NEAR(TourStage(TourScene::answers, part, 5 - c.before).shown(1, 0.55), c.shown, 1e-12) << c.before;
    }
}

TEST(TourStage, SayingHoldsFromTheFirstWordsStartToTheLastWordsEnd) {
    const NarrationPart part = threeWords();
    EXPECT_FALSE(TourStage(TourScene::answers, part, -0.01).saying(0));
    EXPECT_TRUE(TourStage(TourScene::answers, part, 0).saying(0));
    EXPECT_TRUE(TourStage(TourScene::answers, part, 1.39).saying(0));
    EXPECT_FALSE(TourStage(TourScene::answers, part, 1.4).saying(0));
}

// ease holds its input between 0 and 1 and follows 3x² - 2x³: for 0.25 that is 0.1875 - 0.03125 =
// 0.15625. The ramp from 1 over 1 s is half way at 1.5, where easing leaves 0.5 as it is.
TEST(TourStage, EaseAndRamp) {
    EXPECT_EQ(TourStage::ease(-1), 0);
    EXPECT_EQ(TourStage::ease(2), 1);
    EXPECT_DOUBLE_EQ(TourStage::ease(0.5), 0.5);
    EXPECT_DOUBLE_EQ(TourStage::ease(0.25), 0.15625);
    EXPECT_DOUBLE_EQ(TourStage(TourScene::answers, std::nullopt, 1.5).ramp(1, 1), 0.5);
}

// While the voice is on a bar stays between 5 and 16, since the sine's absolute value is scaled by
// 11 and raised by 5. The index shifts the phase, 1.7 for bar 1 and 3.4 for bar 2, so neighbours
// do not move as one. Off, the height is 4, below the lowest moving bar.
TEST(TourStage, TheWaveMovesWhileTheVoiceIsOnAndLiesFlatOtherwise) {
    const TourStage start(TourScene::answers, std::nullopt, 0);
    EXPECT_DOUBLE_EQ(start.waveBar(true, 0), 5);
    EXPECT_DOUBLE_EQ(start.waveBar(true, 1), std::abs(std::sin(1.7)) * 11 + 5);
    const TourStage later(TourScene::answers, std::nullopt, 0.8);
    EXPECT_DOUBLE_EQ(later.waveBar(true, 2), std::abs(std::sin(3.4 + (2.54 + 5.1) * 0.8)) * 11 + 5);
    EXPECT_EQ(later.waveBar(false, 2), 4);
    EXPECT_EQ(TourStage::waveAlpha(false), 0.35);
    EXPECT_EQ(TourStage::waveAlpha(true), 1);
}

// Both counts run from the first word, so the second is not added to the first: 1 and 3 give one
// green, then yellow up to the third word, then white.
TEST(TourStage, WordsAreColouredByTheirTwoCounts) {
    EXPECT_EQ(inks(TourStage::words({"a", "b", "c", "d"}, 1, 3)), (QList<StageInk>{G, Y, Y, W}));
    EXPECT_EQ(inks(TourStage::words({"a", "b"}, 0, 0)), (QList<StageInk>{W, W}));
}

// At 0.6 the third word has not started, yet it stays in the list with alpha 0. Leaving it out
// would move the words already shown when it appears. The quotation marks belong to the first and
// last words, so they show and hide with them.
TEST(TourStage, TheQuoteKeepsItsWordsInPlaceAndShowsThemAsTheyStart) {
    const TourStage stage(TourScene::answers, threeWords(), 0.6);
    const StageWords quote = stage.quote(0);
    ASSERT_EQ(quote.size(), 3);
    EXPECT_EQ(quote.at(0).text, QString::fromUtf8("\u201CIt's"));
    EXPECT_EQ(quote.at(2).text, QString::fromUtf8("$49,\u201D"));
    EXPECT_EQ(quote.at(0).alpha, 1);
    EXPECT_EQ(quote.at(1).alpha, 1);
    EXPECT_EQ(quote.at(2).alpha, 0);
}

TEST(TourScenes, RawValuesAreTheScenesNamesExactly) {
    QStringList names;
    for (const TourScene scene : tourscene::allCases) {
        names.append(tourscene::rawValue(scene));
        EXPECT_EQ(tourscene::fromRawValue(names.last()), scene);
    }
    EXPECT_EQ(names, (QStringList{"answers", "reading", "explain", "screen", "presentation", "yours"}));
    EXPECT_FALSE(tourscene::fromRawValue("Answers"));
    EXPECT_FALSE(tourscene::fromRawValue(""));
}

// A plain split at "+" would turn "Ctrl++" into "Ctrl" and two empty strings; the last plus has to
// survive as a key of its own. A missing title and an empty one both fall back to the single word
// "Explain".
TEST(ExplainKeys, TheShortcutsTitleIsCutIntoItsKeys) {
    const struct {
        std::optional<QString> title;
        QStringList keys;
    } cases[] = {
        {std::nullopt, {"Explain"}},
        {QString(), {"Explain"}},
        {"Ctrl+Alt+E", {"Ctrl", "Alt", "E"}},
        {"Ctrl+Shift+Super+F5", {"Ctrl", "Shift", "Super", "F5"}},
        {"Alt+Space", {"Alt", "Space"}},
        {"Ctrl++", {"Ctrl", "+"}},
        {"F8", {"F8"}},
        {"Explain", {"Explain"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(explainKeys(c.title), c.keys) << c.title.value_or("none").toStdString();
    }
}
