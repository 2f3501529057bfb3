// The answers and reading pictures at chosen moments of small hand-made
// narrations: when each part appears, how the words are coloured, when the
// cues light and how the script's rows advance.

#include "Cuewell/tour/views/ReadingPicture.h"
#include "Cuewell/tour/views/StageColours.h"
#include "HandMadeParts.h"
#include "StagePictures.h"

namespace {

// Two builders make six-line narrations in which a word starts every 0.5 s and lasts 0.4 s, so the
// moment of a change can be worked out from a line's start and a word's position. The tests draw a
// scene at one such second, pick items by name and compare their colour, opacity or frame, often
// just before and just after the change. Narration lines are counted from 0, in the order they are
// handed to handMadePart. Moving a line's start or adding a word to a builder shifts the times
// written into the tests. No state is shared between tests.
NarrationPart answersPart(const QStringList& cueLine = {"Right,", "$49", "a", "seat,", "$245", "a", "month,", "14",
                                                        "days."}) {
    return handMadePart({evenLine("N", {"Someone", "asks."}, 0), evenLine("T", {"How", "much", "for", "five?"}, 1),
                         evenLine("N", {"Tavro", "writes", "it."}, 3.5),
                         evenLine("U", {"It's", "$49", "a", "seat."}, 5), evenLine("N", {"In", "Assist"}, 7.5),
                         evenLine("U", cueLine, 9)});
}

NarrationPart readingPart(const QStringList& second = {"Let", "me", "start."},
                          const QStringList& script = {"Last", "year", "we", "tried", "something", "new,", "once."}) {
    return handMadePart({evenLine("N", {"When", "you", "speak."}, 0),
                         evenLine("U", {"Thanks", "for", "having", "me."}, 1), evenLine("N", {"Each", "word."}, 3.5),
                         evenLine("U", second, 5), evenLine("N", {"With", "a", "script."}, 7),
                         evenLine("U", script, 9)});
}

// Keeps the items' order, so comparing the result with a list checks the number of words as well
// as their colours.
QList<QColor> colours(const StageItems& items) {
    QList<QColor> found;
    for (const StageItem& item : items) {
        found.append(item.color);
    }
    return found;
}

}  // namespace

TEST(AnswersPicture, NothingShowsBeforeTheQuestionAndThePillWaitsForLineTwo) {
    const StageItems before = drawn(TourScene::answers, answersPart(), 0.69);
    EXPECT_FALSE(std::any_of(before.begin(), before.end(), visible));
    const StageItems row = drawn(TourScene::answers, answersPart(), 0.8);
    EXPECT_TRUE(visible(entry(row, "theirWave0")));
    EXPECT_EQ(entry(row, "pill").opacity, 0);
    EXPECT_EQ(entry(drawn(TourScene::answers, answersPart(), 3.49), "pillPearl").opacity, 0);
    const StageItems pill = drawn(TourScene::answers, answersPart(), 4);
    EXPECT_DOUBLE_EQ(entry(pill, "pill").opacity, 1);
    // "Instant" is selected until line 4, then the highlight slides to
    // "Assist".
    EXPECT_EQ(entry(pill, "pill-Instant").color, stagecolours::black());
    const StageItems assist = drawn(TourScene::answers, answersPart(), 8);
    EXPECT_EQ(entry(assist, "pill-Assist").color, stagecolours::black());
    // A smaller left edge means the highlight has moved leftwards, from "Instant" to "Assist".
    EXPECT_LT(entry(assist, "pillPearl").frame.left(), entry(pill, "pillPearl").frame.left());
}

// Unspoken words are laid out but fully transparent, so the row doesn't shift as they appear. The
// four words start at 1, 1.5, 2 and 2.5 s; at exactly 1.0 s the first is already opaque, so a
// word's start belongs to its shown time.
TEST(AnswersPicture, TheQuoteKeepsItsFullWidthAndItsWordsAppearInPlace) {
    const StageItems empty = entries(drawn(TourScene::answers, answersPart(), 0.8), "quote");
    const StageItems first = entries(drawn(TourScene::answers, answersPart(), 1.0), "quote");
    const StageItems full = entries(drawn(TourScene::answers, answersPart(), 2.9), "quote");
    ASSERT_EQ(empty.size(), 4);
    for (qsizetype i = 0; i < 4; ++i) {
        EXPECT_EQ(empty.at(i).frame, full.at(i).frame) << i;
        EXPECT_EQ(empty.at(i).color.alphaF(), 0) << i;
        EXPECT_EQ(full.at(i).color.alphaF(), 1) << i;
    }
    // The quotation marks are not in the narration's words; the picture joins them to the first
    // and the last word.
    EXPECT_EQ(first.at(0).text, QString::fromUtf8("\u201CHow"));
    EXPECT_EQ(first.at(0).color.alphaF(), 1);
    EXPECT_EQ(first.at(1).color.alphaF(), 0);
    EXPECT_EQ(full.at(3).text, QString::fromUtf8("five?\u201D"));
    // The quote dims to 0.45 once line 2 begins.
    EXPECT_NEAR(entry(drawn(TourScene::answers, answersPart(), 4), "quote0").opacity, 0.45, 1e-9);
}

TEST(AnswersPicture, TheExactAnswerIsReadAlongThenLeaves) {
    EXPECT_EQ(entry(drawn(TourScene::answers, answersPart(), 4.4), "answer0").opacity, 0);
    const StageItems reading = entries(drawn(TourScene::answers, answersPart(), 5.7), "answer");
    EXPECT_EQ(colours(reading), (QList<QColor>{stagecolours::green(), stagecolours::yellow(), stagecolours::white(),
                                               stagecolours::white()}));
    const StageItems done = entries(drawn(TourScene::answers, answersPart(), 6.9), "answer");
    EXPECT_EQ(colours(done), QList<QColor>(4, stagecolours::green()));
    EXPECT_EQ(entry(drawn(TourScene::answers, answersPart(), 7.55), "answer0").opacity, 0);
}

TEST(AnswersPicture, ACueLightsATenthOfASecondAfterItsWord) {
    const struct {
        QString cue;
        double word;
    } cues[] = {{"$49 a seat", 9.5}, {"$245 a month", 11}, {"14 days free", 12.5}};
    for (const auto& cue : cues) {
        const StageItem dark = entry(drawn(TourScene::answers, answersPart(), cue.word + 0.09), "cueText-" + cue.cue);
        const StageItem lit = entry(drawn(TourScene::answers, answersPart(), cue.word + 0.11), "cueText-" + cue.cue);
        EXPECT_EQ(dark.color, stagecolours::white()) << cue.cue.toStdString();
        EXPECT_EQ(lit.color, stagecolours::green()) << cue.cue.toStdString();
        EXPECT_EQ(entry(drawn(TourScene::answers, answersPart(), cue.word + 0.11), "cue-" + cue.cue).color,
                  stagecolours::withAlpha(stagecolours::green(), 0.16));
    }
    // Without its word a cue lights from the line's first word.
    const NarrationPart missing = answersPart({"Right,", "$49", "a", "seat,", "$245", "a", "month."});
    // This line has no "14", so the cue falls back to "Right," at 9 s and lights at 9.1 s.
    EXPECT_EQ(entry(drawn(TourScene::answers, missing, 9.09), "cueText-14 days free").color, stagecolours::white());
    EXPECT_EQ(entry(drawn(TourScene::answers, missing, 9.11), "cueText-14 days free").color, stagecolours::green());
}

// With no words to take a time from, the line counts as begun at 0 s. The cues are therefore
// opaque in the first frame and light after the usual tenth of a second, long before the other
// lines are spoken.
TEST(AnswersPicture, AnEmptyLineFiveShowsItsCuesFromTheStart) {
    const NarrationPart part = answersPart({});
    const StageItems items = drawn(TourScene::answers, part, 0);
    EXPECT_DOUBLE_EQ(entry(items, "cue-$49 a seat").opacity, 1);
    EXPECT_EQ(entry(items, "cueText-$49 a seat").color, stagecolours::white());
    EXPECT_EQ(entry(drawn(TourScene::answers, part, 0.11), "cueText-$49 a seat").color, stagecolours::green());
}

TEST(ReadingPicture, TheFreeWordsGoYellowThenGreenAcrossBothLines) {
    const struct {
        double t;
        int green;
        int yellow;
    } cases[] = {{0.4, 0, 0}, {1.6, 1, 1}, {2.95, 4, 0}, {5.1, 4, 1}, {6.45, 7, 0}};
    for (const auto& c : cases) {
        const StageItems words = entries(drawn(TourScene::reading, readingPart(), c.t), "free");
        ASSERT_EQ(words.size(), 7);
        const QList<QColor> inks = colours(words);
        EXPECT_EQ(inks.count(stagecolours::green()), c.green) << c.t;
        EXPECT_EQ(inks.count(stagecolours::yellow()), c.yellow) << c.t;
    }
    // The free words leave as line 4 begins.
    EXPECT_EQ(entry(drawn(TourScene::reading, readingPart(), 7.35), "free0").opacity, 0);
}

// "me." lasts from 2.5 to 2.9 s, so it is yellow at 2.85 s and green at its end. The list of four
// also shows that the empty line adds no items.
TEST(ReadingPicture, WithAnEmptyLineThreeTheFreeWordsTurnGreenAsLineOneEnds) {
    const NarrationPart part = readingPart({});
    EXPECT_EQ(colours(entries(drawn(TourScene::reading, part, 2.85), "free")).count(stagecolours::yellow()), 1);
    EXPECT_EQ(colours(entries(drawn(TourScene::reading, part, 2.9), "free")), QList<QColor>(4, stagecolours::green()));
}

// Words 0 to 2 make row 0, words 3 to 5 row 1 and word 6 row 2. Row 1 becomes current at 10.5 s,
// when its first word "tried" starts, not when row 0's last word ends at 10.4 s.
TEST(ReadingPicture, TheScriptIsCutIntoRowsOfThreeAndAdvancesRowByRow) {
    const struct {
        double t;
        int row;
        QList<double> fades;
    } cases[] = {
        {8.5, 0, {1, 1, 1, 0.4, 0.4, 0.4, 0.4}},
        {10.4, 0, {1, 1, 1, 0.4, 0.4, 0.4, 0.4}},
        {10.5, 1, {0, 0, 0, 1, 1, 1, 0.4}},
        // After the seventh word starts, row 2 is current.
        {12.0, 2, {0, 0, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadingPicture::currentRow(TourStage(TourScene::reading, readingPart(), c.t)), c.row) << c.t;
        const StageItems script = entries(drawn(TourScene::reading, readingPart(), c.t), "script");
        ASSERT_EQ(script.size(), 7);
        for (qsizetype i = 0; i < 7; ++i) {
            EXPECT_DOUBLE_EQ(script.at(i).fade, c.fades.at(i)) << c.t << " word " << i;
            EXPECT_TRUE(script.at(i).springs);
            // Upcoming words, the ones at fade 0.4, are drawn at three quarters of full size.
            // Finished words have fade 0 but keep scale 1, so they leave without shrinking.
            EXPECT_DOUBLE_EQ(script.at(i).scale, c.fades.at(i) == 0.4 ? 27.0 / 36 : 1) << c.t << " word " << i;
        }
    }
    // The current row sits on top; a finished row has gone 18 pt above it.
    const StageItems rowTwo = entries(drawn(TourScene::reading, readingPart(), 12.0), "script");
    // Word 6 is row 2, the current one, and word 3 belongs to row 1, just finished: 10 - 18 = -8.
    EXPECT_DOUBLE_EQ(rowTwo.at(6).frame.top(), 10);
    EXPECT_DOUBLE_EQ(rowTwo.at(3).frame.top(), -8);
}

// A script without words gives no rows to draw, while its line still counts as fully shown at 0 s,
// as an empty line does in the answers picture.
TEST(ReadingPicture, AnEmptyScriptShowsNoRows) {
    const StageItems items = drawn(TourScene::reading, readingPart({"Let", "me", "start."}, {}), 0);
    EXPECT_TRUE(entries(items, "script").isEmpty());
    EXPECT_DOUBLE_EQ(TourStage(TourScene::reading, readingPart({"Let"}, {}), 0).shown(5, 0.65), 1);
}
