// What the picture modes draw, fixed before anything is drawn: the icon
// set's files, the moments at which the tour is pictured and the names of
// the screen pictures in their order.

#include "Cuewell/tour/SnapshotPlan.h"

#include <gtest/gtest.h>

using Snapshots::IconPicture;

namespace {

NarrationWord word(double from, double to) {
    return {QStringLiteral("word"), from, to};
}

// A part of `lines` lines of one word each, the nth spoken from n to n + 0.5
// seconds, with the speakers given.
NarrationPart partOf(int lines, std::optional<QStringList> who) {
    NarrationPart part;
    // Each pass adds one entry to rows and one word, so lines and words stay matched. Four fifths
    // of a word lasting half a second is 0.4, which is why the tests below expect line n at n +
    // 0.4.
    for (int line = 0; line < lines; ++line) {
        part.rows.append(1);
        part.words.append(word(line, line + 0.5));
    }
    part.who = std::move(who);
    return part;
}

// The moments as given, each to within a rounding of its last digit.
void expectMoments(const QList<double>& moments, const QList<double>& expected) {
    // Leaves on a length mismatch, since at(i) could run past the shorter list. The ASSERT returns
    // from this helper only, so the calling test goes on to its next check.
    ASSERT_EQ(moments.size(), expected.size());
    for (qsizetype i = 0; i < moments.size(); ++i) {
        EXPECT_DOUBLE_EQ(moments.at(i), expected.at(i)) << "moment " << i;
    }
}

TEST(SnapshotPlan, TheIconSetHasTenFilesFromTheSmallestSizeUp) {
    const QList<IconPicture> expected{{16, 1},  {16, 2},  {32, 1},  {32, 2},  {128, 1},
                                      {128, 2}, {256, 1}, {256, 2}, {512, 1}, {512, 2}};
    EXPECT_EQ(Snapshots::iconTable(), expected);
    QStringList names;
    QList<int> pixels;
    for (const IconPicture& icon : Snapshots::iconTable()) {
        names.append(icon.fileName());
        pixels.append(icon.pixels());
    }
    EXPECT_EQ(names, (QStringList{"icon_16x16.png", "icon_16x16@2x.png", "icon_32x32.png", "icon_32x32@2x.png",
                                  "icon_128x128.png", "icon_128x128@2x.png", "icon_256x256.png", "icon_256x256@2x.png",
                                  "icon_512x512.png", "icon_512x512@2x.png"}));
    // Size times scale: 16 at 2x and 32 at 1x both come to 32 pixels yet remain two files, so
    // pixel counts repeat while names do not.
    EXPECT_EQ(pixels, (QList<int>{16, 32, 32, 64, 128, 256, 256, 512, 512, 1024}));
}

TEST(SnapshotPlan, ALineIsPicturedOnceFourFifthsOfItsSpanAreSpoken) {
    // The span runs from the first word's start to the last word's end, pauses included: 2.0 + 0.8
    // × 2.5 = 4.0, and for the single word 1.0 + 0.8 × 1.0 = 1.8.
    const struct {
        const char* what;
        QList<NarrationWord> words;
        double still;
    } cases[] = {
        {"words from 2.0 to 4.5 s", {word(2.0, 2.6), word(2.7, 3.9), word(4.0, 4.5)}, 4.0},
        {"one word", {word(1.0, 2.0)}, 1.8},
        {"a line without words", {}, 0.0},
    };
    for (const auto& [what, words, still] : cases) {
        EXPECT_DOUBLE_EQ(Snapshots::stillTime(NarrationPiece{QStringLiteral("N"), words}), still) << what;
    }
}

TEST(SnapshotPlan, AScenePicturesOneMomentPerLineThatHasASpeaker) {
    // Five lines but three speakers, so the last two lines get no moment.
    const NarrationPart threeSpeakers = partOf(5, QStringList{"N", "A", "N"});
    expectMoments(Snapshots::stillTimes(&threeSpeakers), {0.4, 1.4, 2.4});
    const NarrationPart noSpeakers = partOf(5, std::nullopt);
    EXPECT_TRUE(Snapshots::stillTimes(&noSpeakers).isEmpty());
    EXPECT_TRUE(Snapshots::stillTimes(nullptr).isEmpty());
    // A line the words ran out before is pictured at the clip's start.
    NarrationPart shortOfWords = partOf(2, QStringList{"N", "N"});
    // The third line gets a row and a speaker but no word; its moment is expected as 0.0 rather
    // than left out, so the list keeps one entry per speaker.
    shortOfWords.rows.append(1);
    shortOfWords.who->append(QStringLiteral("N"));
    expectMoments(Snapshots::stillTimes(&shortOfWords), {0.4, 1.4, 0.0});
}

TEST(SnapshotPlan, TheTourIsPicturedFromTheScenesOwnPartsInTheTourOrder) {
    const QMap<QString, NarrationPart> parts{
        {QStringLiteral("explain"), partOf(2, QStringList{"N", "A"})},
        {QStringLiteral("answers"), partOf(1, QStringList{"N"})},
        {QStringLiteral("screen"), partOf(3, std::nullopt)},
        {QStringLiteral("intro"), partOf(4, QStringList{"N", "N", "N", "N"})},
    };
    const QList<QList<double>> stills = Snapshots::tourStills(parts);
    ASSERT_EQ(stills.size(), 6);
    // The answers part lands at index 0 and explain at index 2, whatever order the map holds them
    // in. The intro part would give four moments but belongs to no tour scene, and the screen part
    // has words without speakers, so neither adds a moment.
    const QList<QList<double>> expected{{0.4}, {}, {0.4, 1.4}, {}, {}, {}};
    for (qsizetype scene = 0; scene < stills.size(); ++scene) {
        SCOPED_TRACE(scene);
        expectMoments(stills.at(scene), expected.at(scene));
    }
    // Without parts there are still six lists, because a scene is known by its index in the outer
    // list.
    EXPECT_EQ(Snapshots::tourStills({}), (QList<QList<double>>{{}, {}, {}, {}, {}, {}}));
}

TEST(SnapshotPlan, EveryScreenPictureHasItsNameInTheOrderTheyAreWritten) {
    // Tour names carry the scene's index and the moment's index, not its time: the three moments
    // at index 2 become tour-2-explain-0 to tour-2-explain-2, and the empty scenes 1, 3 and 4
    // leave gaps in the numbering.
    const QList<QList<double>> stills{{0.4}, {}, {0.4, 1.4, 2.0}, {}, {}, {3.0, 3.5}};
    // Five setup names come first, then seven for the notch; mid(0, 5) below relies on that split,
    // so another setup screen changes its count too.
    const QStringList setupAndStyle{"setup-0-welcome",     "setup-1-connect",       "setup-2-permissions",
                                    "setup-3-languages",   "setup-4-ready",         "talk-notch-say",
                                    "talk-notch-say-done", "talk-notch-ask",        "talk-notch-ask-done",
                                    "talk-notch-write",    "talk-notch-write-done", "talk-notch-place"};
    const QStringList rest{
        "language-list",           "intro-question",     "intro-reading",           "tour-0-answers-0",
        "tour-2-explain-0",        "tour-2-explain-1",   "tour-2-explain-2",        "tour-5-yours-0",
        "tour-5-yours-1",          "settings-ai",        "settings-permissions",    "settings-general",
        "settings-privacy",        "settings-you-say",   "settings-you-say-done",   "settings-you-ask",
        "settings-you-ask-done",   "settings-you-write", "settings-you-write-done", "prompter-notch",
        "prompter-notch-closed",   "prompter-island",    "prompter-island-closed",  "prompter-explain",
        "prompter-explain-answer", "prompter-talk"};
    // ScreenPicturesProgramTest takes its expected names from pictureNames itself, so these
    // literal lists are what pin the names. Its size and content checks also go by their
    // beginnings and the ending "-closed".
    EXPECT_EQ(Snapshots::pictureNames(stills, true), setupAndStyle + rest);
    // Without a main screen the speaking-style notch is not pictured.
    EXPECT_EQ(Snapshots::pictureNames(stills, false), setupAndStyle.mid(0, 5) + rest);
}

}  // namespace
