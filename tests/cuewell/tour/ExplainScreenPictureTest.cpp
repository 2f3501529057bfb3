// The explain and screen pictures at chosen moments of small hand-made
// narrations: the keys of the explain shortcut and their one press, the
// explanation's two texts, and the slide's bars, scan and highlight.

#include "Cuewell/settings/Shortcuts.h"
#include "Cuewell/tour/views/ExplainPicture.h"
#include "Cuewell/tour/views/ScreenPicture.h"
#include "Cuewell/tour/views/StageColours.h"
#include "Cuewell/tour/views/TourStageModel.h"
#include "HandMadeParts.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/input/FakeKeyGrabs.h"
#include "StagePictures.h"

#include <QTemporaryDir>

namespace {

// Hand-made narrations with a word every 0.5 s, each lasting 0.4 s, fix the second at which a key,
// a text or a highlight should change, and the tests draw the scene around that second. Some ask
// the picture classes for a bare progress value, others look up drawn items by name, and one
// drives the stage model with a live shortcut. The screen scene is also drawn with no narration at
// all, where its timings count from the scene's start. Lines are counted from 0, and the times in
// the tests depend on the line starts given here.
NarrationPart explainPart(const QStringList& explanation = {"They", "ship", "it", "off.", "Then", "on."}) {
    return handMadePart({evenLine("N", {"Lost", "the", "thread?"}, 0),
                         evenLine("T", {"We", "ship", "behind", "a", "flag."}, 1),
                         evenLine("N", {"Press", "Explain."}, 4), evenLine("N", explanation, 5.5),
                         evenLine("N", {"And", "a", "line."}, 9), evenLine("U", {"Makes", "sense."}, 10)});
}

NarrationPart screenPart() {
    return handMadePart({evenLine("N", {"When", "they", "share,", "I", "read", "it."}, 0),
                         evenLine("N", {"I", "catch", "the", "small", "print."}, 3.5),
                         evenLine("N", {"The", "growth", "counts", "trials."}, 6.5)});
}

}  // namespace

TEST(ExplainPicture, TheKeysAreTheShortcutsKeysOrTheExplainButton) {
    // The title is split at its plus signs into one key per part. The time 4.2 s lies after the
    // keys appear at 4 s and before their press starts at 4.45 s, so they are seen at rest.
    const QStringList keys = explainKeys(QStringLiteral("Ctrl+Alt+E"));
    const StageItems items = drawn(TourScene::explain, explainPart(), 4.2, keys);
    EXPECT_EQ(entry(items, "keyText0").text, "Ctrl");
    EXPECT_EQ(entry(items, "keyText1").text, "Alt");
    EXPECT_EQ(entry(items, "keyText2").text, "E");
    EXPECT_FALSE(has(items, "keyText3"));
    // The keys end at the stage's trailing edge, 4 pt apart, at least 28 pt
    // square.
    EXPECT_DOUBLE_EQ(entry(items, "key2").frame.right(), stageSize().width());
    EXPECT_DOUBLE_EQ(entry(items, "key1").frame.right() + 4, entry(items, "key2").frame.left());
    EXPECT_GE(entry(items, "key2").frame.width(), 28);
    // Without a list of keys the picture shows a single key with the word "Explain".
    const StageItems button = drawn(TourScene::explain, explainPart(), 4.2);
    EXPECT_EQ(entry(button, "keyText0").text, "Explain");
    EXPECT_FALSE(has(button, "keyText1"));
    // The keys appear as line 2 begins.
    EXPECT_EQ(entry(drawn(TourScene::explain, explainPart(), 3.99, keys), "key0").opacity, 0);
}

// The settings file lives in a temporary folder and the key grabs are fake, so the user's own
// shortcuts stay out of the test. The model is given a pointer to the shortcuts, so it is declared
// after them and destroyed first.
TEST(ExplainPicture, TheKeysFollowTheExplainShortcutAtItsNextFrame) {
    QTemporaryDir folder;
    platform::Defaults defaults(folder.filePath("Tavro.conf"));
    platform::FakeKeyGrabs grabs;
    Shortcuts shortcuts(defaults, grabs);
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    TourStageModel stage;
    stage.setSize(stageSize());
    stage.show(TourScene::explain, explainPart());
    stage.setT(4.2);
    EXPECT_EQ(entry(stage.entries(), "keyText0").text, "Explain");
    stage.setShortcuts(&shortcuts);
    const QString title = shortcuts.title(Shortcuts::Action::explain).value_or(QString());
    ASSERT_FALSE(title.isEmpty());
    // The expected keys come from the shortcut's own title, so the test holds whatever the default
    // is: a title such as "Ctrl+Alt+E" has two plus signs and gives three keys.
    EXPECT_EQ(entries(stage.entries(), "keyText").size(), title.count(u'+') + 1);
    EXPECT_EQ(entry(stage.entries(), "keyText0").text, title.section(u'+', 0, 0));
    // Switched off in the settings, the shortcut gives way to the button.
    shortcuts.setOn(Shortcuts::Action::explain, false);
    // Neither the time nor the shortcuts are set again on the model here; asking for its entries
    // is enough to see the change.
    EXPECT_EQ(entry(stage.entries(), "keyText0").text, "Explain");
    EXPECT_FALSE(has(stage.entries(), "keyText1"));
}

TEST(ExplainPicture, TheKeysArePressedOnceAsLineTwoBegins) {
    const struct {
        double after;
        double pressed;
    } cases[] = {{0.3, 0}, {0.45, 0}, {0.51, 0.5}, {0.57, 1}, {0.85, 1}, {0.925, 0.5}, {1.0, 0}, {2, 0}};
    for (const auto& c : cases) {
        const TourStage stage(TourScene::explain, explainPart(), 4 + c.after);
        EXPECT_NEAR(ExplainPicture::pressed(stage), c.pressed, 1e-9) << c.after;
    }
    const StageItems down = drawn(TourScene::explain, explainPart(), 4.6);
    EXPECT_EQ(entry(down, "keyText0").color, stagecolours::black());
    EXPECT_DOUBLE_EQ(entry(down, "key0").scale, 0.9);
    EXPECT_NEAR(entry(down, "key0").color.alphaF(), 1, 1e-6);
    const StageItems up = drawn(TourScene::explain, explainPart(), 4.2);
    EXPECT_EQ(entry(up, "keyText0").color, stagecolours::white());
    // QColor stores alpha as an integer, so 0.13 can't be read back exactly and needs a tolerance.
    EXPECT_NEAR(entry(up, "key0").color.alphaF(), 0.13, 1e-3);
}

TEST(ExplainPicture, TheFirstSentenceIsLargeAndTheRestFollowsSmaller) {
    const StageItems items = drawn(TourScene::explain, explainPart(), 6.1);
    const StageItems sentence = entries(items, "sentence");
    const StageItems rest = entries(items, "rest");
    ASSERT_EQ(sentence.size(), 4);
    ASSERT_EQ(rest.size(), 2);
    EXPECT_EQ(sentence.at(3).text, "off.");
    EXPECT_EQ(sentence.at(1).color, stagecolours::white());
    EXPECT_EQ(sentence.at(2).color, stagecolours::white(0.3));
    EXPECT_EQ(rest.at(0).color, stagecolours::white(0.3));
    EXPECT_GT(sentence.at(0).font.pixelSize(), rest.at(0).font.pixelSize());
    // The rest fades in 0.35 s before its first word.
    EXPECT_EQ(ExplainPicture::restShown(TourStage(TourScene::explain, explainPart(), 7.5 - 0.35)), 0);
    EXPECT_EQ(ExplainPicture::restShown(TourStage(TourScene::explain, explainPart(), 7.5)), 1);
    // "Then" started at 7.5 s. A spoken word of the rest stops at 0.75 white, below the full white
    // of the first sentence.
    EXPECT_EQ(entries(drawn(TourScene::explain, explainPart(), 7.6), "rest").at(0).color, stagecolours::white(0.75));
}

// Without a full stop the count of the first sentence is the whole line, six words, so no word is
// left for the rest. Its fade then has no first word to aim at and uses the line's end instead: it
// runs from 8.05 to 8.4 s and is half done at 8.225 s.
TEST(ExplainPicture, ALineThreeWithoutAFullStopIsAllFirstSentence) {
    const NarrationPart part = explainPart({"They", "ship", "it", "off", "then", "on"});
    EXPECT_EQ(ExplainPicture::firstSentence(TourStage(TourScene::explain, part, 0)), 6);
    const StageItems items = drawn(TourScene::explain, part, 6);
    EXPECT_EQ(entries(items, "sentence").size(), 6);
    EXPECT_TRUE(entries(items, "rest").isEmpty());
    // The empty rest fades in 0.35 s before line 3 ends (8.4 s).
    EXPECT_EQ(ExplainPicture::restShown(TourStage(TourScene::explain, part, 8.05)), 0);
    EXPECT_NEAR(ExplainPicture::restShown(TourStage(TourScene::explain, part, 8.225)), 0.5, 1e-9);
}

// "Makes" lasts from 10 to 10.4 s and "sense." from 10.5 to 10.9 s, so at 10.6 s the first is
// finished and the second is being spoken.
TEST(ExplainPicture, TheLineToSayBackIsReadAlong) {
    const StageItems back = entries(drawn(TourScene::explain, explainPart(), 10.6), "sayBack");
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back.at(0).color, stagecolours::green());
    EXPECT_EQ(back.at(1).color, stagecolours::yellow());
}

// Bar 0 grows from 0.15 to 0.65 s, and each later bar starts 0.08 s after the one before. Bar 4
// thus starts at 0.15 + 4 * 0.08 = 0.47 s and reaches its 74 at 0.97 s. At the midpoint of its
// half second a bar has half its height, as bar 0 with 11 of 22 at 0.4 s.
TEST(ScreenPicture, TheBarsGrowOneAfterAnotherWhateverTheNarration) {
    const struct {
        double t;
        int bar;
        double height;
    } cases[] = {{0.15, 0, 0}, {0.4, 0, 11}, {0.65, 0, 22}, {0.23, 1, 0}, {0.48, 1, 15}, {0.97, 4, 74}, {5, 4, 74}};
    for (const auto& c : cases) {
        EXPECT_NEAR(ScreenPicture::bar(TourStage(TourScene::screen, std::nullopt, c.t), c.bar), c.height, 1e-9)
            << c.t << " bar " << c.bar;
    }
    // At these three times at least one bar is still growing, so a start that depended on the
    // narration would show as a different frame.
    for (const double t : {0.3, 0.6, 0.9}) {
        const StageItems with = drawn(TourScene::screen, screenPart(), t);
        const StageItems without = drawn(TourScene::screen, std::nullopt, t);
        for (int i = 0; i < 5; ++i) {
            const QString name = "bar" + QString::number(i);
            EXPECT_EQ(entry(with, name).frame, entry(without, name).frame) << t << " " << i;
        }
    }
    EXPECT_DOUBLE_EQ(entry(drawn(TourScene::screen, std::nullopt, 1), "bar4").frame.height(), 74);
}

// With no words to wait for, both movements start at 0 s. The badge and the highlight take 0.35 s,
// so at 0.175 s they are halfway, the highlight towards its limit of 0.85 rather than 1. The scan
// takes 1.1 s, so 0.55 s is its middle, and the band is gone at its end.
TEST(ScreenPicture, WithoutNarrationTheScanAndTheBadgeStartAtTheScenesStart) {
    const StageItems start = drawn(TourScene::screen, std::nullopt, 0);
    EXPECT_EQ(entry(start, "band").opacity, 0);
    EXPECT_EQ(entry(start, "badge").opacity, 0);
    const StageItems half = drawn(TourScene::screen, std::nullopt, 0.175);
    EXPECT_NEAR(entry(half, "badge").opacity, 0.5, 1e-9);
    EXPECT_NEAR(entry(half, "highlight").opacity, 0.85 * 0.5, 1e-9);
    EXPECT_NEAR(ScreenPicture::scan(TourStage(TourScene::screen, std::nullopt, 0.55)), 0.5, 1e-9);
    // Halfway the band lies wholly over the slide.
    const StageItem band = entry(drawn(TourScene::screen, std::nullopt, 0.55), "band");
    EXPECT_DOUBLE_EQ(band.opacity, 1);
    EXPECT_DOUBLE_EQ(band.frame.width(), 60);
    EXPECT_DOUBLE_EQ(band.frame.left(), 130 - 60);
    EXPECT_EQ(entry(drawn(TourScene::screen, std::nullopt, 1.1), "band").opacity, 0);
}

TEST(ScreenPicture, TheScanFollowsTheNarratorsWordsAndTheSmallPrintIsHighlighted) {
    EXPECT_EQ(ScreenPicture::scan(TourStage(TourScene::screen, screenPart(), 1.5)), 0);
    EXPECT_NEAR(ScreenPicture::scan(TourStage(TourScene::screen, screenPart(), 1.5 + 0.55)), 0.5, 1e-9);
    EXPECT_EQ(entry(drawn(TourScene::screen, screenPart(), 4), "highlight").opacity, 0);
    EXPECT_NEAR(entry(drawn(TourScene::screen, screenPart(), 4.35), "highlight").opacity, 0.85, 1e-9);
    // The comment's words turn white as they start.
    const StageItems comment = entries(drawn(TourScene::screen, screenPart(), 7.1), "comment");
    ASSERT_EQ(comment.size(), 4);
    // At 7.1 s "growth" (7 s) has started and "counts" (7.5 s) has not.
    EXPECT_EQ(comment.at(1).color, stagecolours::white());
    EXPECT_EQ(comment.at(2).color, stagecolours::white(0.3));
}
