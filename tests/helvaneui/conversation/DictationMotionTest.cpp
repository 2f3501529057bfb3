// The dictation views in motion, on a clock the test steps: a dictated
// line's new last pair of words arrives blurred, larger and lower and
// settles, while the pair before it fades out where it stood, and a change
// in the older words alone replays nothing; the live transcript's words
// slide and fade into their new places over 0.17 s, at once under reduce
// motion. Under the hardware renderer the pair's shadow is drawn around
// its letters.

#include "OffscreenWindow.h"

#include "HelvaneUI/conversation/DictationLooks.h"
#include "support/SteppedAnimations.h"

#include <QFontMetricsF>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const QByteArray line = R"(
    Rectangle { anchors.fill: parent; color: "black" }
    DictationLine { objectName: "line"; x: 10; y: 10; width: 380; height: 40; text: "we ship it" }
)";

const QByteArray transcript = R"(
    VoiceTranscriptLine { objectName: "transcript"; x: 10; y: 10; width: 380; transcript: "one two" }
)";

QQuickItem* item(const OffscreenWindow& scene, const char* name) {
    return qobject_cast<QQuickItem*>(scene.find(name));
}

std::chrono::milliseconds tailTime() {
    return std::chrono::milliseconds(DictationLooks::tailMotion().durationMs);
}

// Lets the first text's frame be drawn and any motion end.
void settle(OffscreenWindow& scene, testsupport::SteppedAnimations& clock) {
    scene.grab();
    clock.step(tailTime() * 2);
}

std::chrono::milliseconds transcriptTime() {
    return std::chrono::milliseconds(DictationLooks::transcriptMotion().durationMs);
}

// The words shown, oldest first.
QList<QQuickItem*> words(const OffscreenWindow& scene) {
    QList<QQuickItem*> shown = drawnItemsNamed(scene.find("transcript"), QStringLiteral("transcriptWord"));
    shown.removeIf([](const QQuickItem* word) { return !word->isVisible(); });
    return shown;
}

}  // namespace

TEST(DictationMotion, ANewPairArrivesWhileTheOldOneFadesWhereItStood) {
    if (OffscreenWindow::drawsWithOpenGL()) {
        GTEST_SKIP() << "the hardware renderer's loop drives the animations itself";
    }
    testsupport::SteppedAnimations clock;
    OffscreenWindow scene(line, 400, 60, {});
    settle(scene, clock);
    const double oldX = item(scene, "dictationTail")->x();
    ASSERT_EQ(item(scene, "dictationTail")->property("text").toString(), QStringLiteral("ship it"));
    EXPECT_FALSE(item(scene, "dictationLeavingTail")->isVisible());

    scene.find("line")->setProperty("text", QStringLiteral("we ship it now"));
    scene.grab();
    clock.step(0ms);
    QQuickItem* leaving = item(scene, "dictationLeavingTail");
    QQuickItem* arriving = item(scene, "dictationTail");
    EXPECT_EQ(leaving->property("text").toString(), QStringLiteral("ship it"));
    EXPECT_EQ(leaving->x(), oldX) << "the old pair fades where it stood";
    EXPECT_GT(leaving->opacity(), 0.9);
    EXPECT_TRUE(leaving->isVisible());
    EXPECT_EQ(arriving->property("text").toString(), QStringLiteral("it now"));
    EXPECT_GT(arriving->x(), oldX) << "the new pair stands after the longer head";
    EXPECT_LT(arriving->opacity(), 0.1);
    EXPECT_GT(arriving->property("blur").toDouble(), DictationLooks().property("arriveBlur").toDouble() - 0.5);

    clock.step(tailTime() / 4);
    EXPECT_GT(arriving->opacity(), 0.1);
    EXPECT_LT(leaving->opacity(), 0.9);
    EXPECT_GT(arriving->property("blur").toDouble(), 0);

    clock.step(tailTime());
    EXPECT_EQ(arriving->opacity(), 1);
    EXPECT_EQ(arriving->property("blur").toDouble(), 0);
    EXPECT_EQ(leaving->opacity(), 0);
    EXPECT_FALSE(leaving->isVisible());
}

TEST(DictationMotion, AChangeInTheOlderWordsAloneReplaysNothing) {
    if (OffscreenWindow::drawsWithOpenGL()) {
        GTEST_SKIP() << "the hardware renderer's loop drives the animations itself";
    }
    testsupport::SteppedAnimations clock;
    OffscreenWindow scene(line, 400, 60, {});
    settle(scene, clock);
    scene.find("line")->setProperty("text", QStringLiteral("so we all ship it"));
    scene.grab();
    clock.step(0ms);
    EXPECT_EQ(item(scene, "dictationTail")->opacity(), 1);
    EXPECT_EQ(item(scene, "dictationTail")->property("blur").toDouble(), 0);
    EXPECT_FALSE(item(scene, "dictationLeavingTail")->isVisible());
}

TEST(DictationMotion, AStillLineShowsItsPairSettled) {
    OffscreenWindow scene(line, 400, 60, {true, OffscreenWindow::Look{}.scheme, true, false});
    scene.find("line")->setProperty("text", QStringLiteral("we ship it now"));
    scene.grab();
    EXPECT_EQ(item(scene, "dictationTail")->opacity(), 1);
    EXPECT_EQ(item(scene, "dictationTail")->property("blur").toDouble(), 0);
    EXPECT_FALSE(item(scene, "dictationLeavingTail")->isVisible());
}

TEST(DictationMotion, ThePairCastsItsShadowUnderTheHardwareRenderer) {
    OffscreenWindow scene(line, 400, 60, {true, OffscreenWindow::Look{}.scheme, true, false});
    const QImage image = scene.grab();
    QQuickItem* tail = item(scene, "dictationTail");
    const double ratio = image.devicePixelRatio();
    const QPointF textAt = tail->mapToScene(QPointF(tail->property("textX").toDouble(), 0));
    const double textWidth = tail->property("textWidth").toDouble();
    const double middle = tail->mapToScene(QPointF(0, tail->height() / 2)).y();
    // Just past the last letter, on the line's middle, only the shadow can
    // lie: it is the shadow's blue-white, faint, over the black.
    const QColor beside = image.pixelColor(int((textAt.x() + textWidth + 2) * ratio), int(middle * ratio));
    if (OffscreenWindow::drawsWithOpenGL()) {
        EXPECT_GT(beside.blue(), 12) << "the shadow reaches past the letters";
        EXPECT_GE(beside.blue(), beside.red());
    } else {
        EXPECT_EQ(beside.rgb(), QColor(Qt::black).rgb()) << "the software renderer draws no shadow";
    }
}

TEST(DictationMotion, TranscriptWordsSlideAndFadeIntoTheirPlaces) {
    if (OffscreenWindow::drawsWithOpenGL()) {
        GTEST_SKIP() << "the hardware renderer's loop drives the animations itself";
    }
    testsupport::SteppedAnimations clock;
    OffscreenWindow scene(transcript, 400, 40, {});
    scene.grab();
    clock.step(transcriptTime() * 2);
    ASSERT_EQ(words(scene).size(), 2);
    const double newestWide = words(scene).at(1)->width();

    scene.find("transcript")->setProperty("transcript", QStringLiteral("one two three"));
    // Frame by frame through twice the motion's time: the new word fades in
    // and the word that was newest narrows as it loses its highlight, each
    // passing through values between, and both end where they belong.
    const double narrow = QFontMetricsF(DictationLooks::wordFont()).horizontalAdvance(QStringLiteral("two"));
    bool fading = false;
    bool narrowing = false;
    QQuickItem* two = nullptr;
    QQuickItem* three = nullptr;
    for (int frame = 0; frame <= 16; ++frame) {
        scene.grab();
        clock.step(transcriptTime() / 8);
        const QList<QQuickItem*> shown = words(scene);
        ASSERT_EQ(shown.size(), 3);
        two = shown.at(1);
        three = shown.at(2);
        fading = fading || (three->opacity() > 0.05 && three->opacity() < 0.95);
        narrowing = narrowing || (two->width() < newestWide - 0.5 && two->width() > narrow + 0.5);
    }
    EXPECT_TRUE(fading) << "the new word fades in";
    EXPECT_TRUE(narrowing) << "the word that was newest narrows over the motion";
    scene.grab();
    EXPECT_EQ(three->opacity(), 1);
    EXPECT_NEAR(two->width(), narrow, 1);
}

TEST(DictationMotion, UnderReduceMotionTheTranscriptChangesAtOnce) {
    OffscreenWindow scene(transcript, 400, 40, {true, OffscreenWindow::Look{}.scheme, false, true});
    scene.grab();
    scene.find("transcript")->setProperty("transcript", QStringLiteral("one two three"));
    scene.grab();
    const QList<QQuickItem*> shown = words(scene);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.at(2)->opacity(), 1);
    const QFontMetricsF metrics(DictationLooks::wordFont());
    EXPECT_NEAR(shown.at(1)->width(), metrics.horizontalAdvance(QStringLiteral("two")), 1);
    EXPECT_EQ(shown.at(2)->x(), shown.at(1)->x() + shown.at(1)->width() + dictation::wordSpacing);
}
