// Talk mode as the app shows it: a real window on the test's own X
// server under openbox, drawn by OpenGL (Mesa) in the threaded render loop
// with the animations on the real clock, over the real store whose talk
// members change as a spoken conversation changes them. While the AI
// speaks (its level changing sixty times a second, its words changing),
// while it thinks, and while it is quiet and the orb nods along with the
// user's voice, the stage draws at most 30 frames a second; so do the side
// orb with its caption and the caption line alone.

#include "ViewWindow.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/conversation/TalkStageModel.h"
#include "support/EventLoop.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>

namespace talkwindow {

using namespace std::chrono_literals;

class TalkViews : public ViewWindow {
protected:
    // Shows `items` (reading the talk model as `talkModel`) while talking.
    void show(const QString& title, QSize size, const QByteArray& items) {
        talk.setStore(&store);
        open(title, size, "Rectangle { anchors.fill: parent; color: \"black\" }\n" + items,
             {{QStringLiteral("talkModel"), &talk}});
        store.setTalking(true);
    }
    void TearDown() override {
        feed.stop();
        ViewWindow::TearDown();
    }
    // Calls `step` with a step number sixty times a second, as the talk's
    // level meter and captions arrive.
    void feedEvery16ms(std::function<void(int)> step) {
        feed.disconnect();
        QObject::connect(&feed, &QTimer::timeout, &feed,
                         [step = std::move(step), count = 0]() mutable { step(count++); });
        feed.start(16);
    }
    // The frames drawn over 3 s, after half a second to come in.
    int framesOver3s(const char* view, const char* what) {
        runFor(500ms);
        const int from = frames;
        runFor(3000ms);
        const int drawn = frames - from;
        std::cout << "[ figure ] " << view << ", " << what << ": " << drawn << " frames in 3 s\n";
        return drawn;
    }
    // The AI speaks: its level changes sixty times a second and its words
    // every 320 ms, while the user's voice hums under it.
    void speak() {
        feedEvery16ms([this](int step) {
            store.setTalkLevel(0.45 + 0.35 * std::sin(step * 0.9) * std::sin(step * 0.13));
            store.setVoiceLevel(0.1 + 0.05 * std::sin(step * 0.4));
            if (step % 20 == 0) {
                store.setTalkCaption(spokenWords.at((step / 20) % spokenWords.size()));
            }
        });
    }

    PresentationStore store{QStringLiteral("global"), [] { return QStringLiteral("r"); }};
    TalkStageModel talk;
    QTimer feed;
    const QStringList spokenWords{QStringLiteral("The release went out at nine"),
                                  QStringLiteral("and every check passed on the first run."),
                                  QStringLiteral("Two people asked about the new field.")};
};

class TalkWindow : public TalkViews {
protected:
    void SetUp() override {
        show(QStringLiteral("Talk stage"), QSize(480, 400),
             R"(TalkStage { objectName: "stage"; anchors.fill: parent; talk: talkModel; hasEnd: true })");
    }
};

TEST_F(TalkWindow, TheStageDrawsAtMost30FramesASecondWhileTheAnswerIsSpoken) {
    store.setTalkYou(QStringLiteral("how did the release go"));
    speak();
    const int speaking = framesOver3s("talk stage", "the answer spoken");
    EXPECT_LE(speaking, 3 * 30);
    EXPECT_GE(speaking, 30) << "the rings follow the level";
    breathes = true;
    expectShown({"talkOrbArea", "talkSpoken", "talkYou", "talkEnd"}, QStringLiteral("talk-stage-window"),
                QStringLiteral("01-speaking"));
}

TEST_F(TalkWindow, TheStageDrawsAtMost30FramesASecondWhileThinkingAndNoddingAlong) {
    store.setTalkStatus(QStringLiteral("Thinking…"));
    store.setTalkLevel(0);
    const int thinking = framesOver3s("talk stage", "thinking");
    EXPECT_LE(thinking, 3 * 30);
    breathes = true;
    expectShown({"talkOrbArea", "talkStatus"}, QStringLiteral("talk-stage-window"), QStringLiteral("02-thinking"));

    // The AI is quiet and the user speaks in bursts: the orb nods along.
    store.setTalkStatus(std::nullopt);
    feedEvery16ms([&](int step) { store.setVoiceLevel(step % 50 < 30 ? 0.5 + 0.2 * std::sin(step * 0.7) : 0); });
    const int nodding = framesOver3s("talk stage", "the orb nodding along");
    EXPECT_LE(nodding, 3 * 30);
    expectShown({"talkOrbArea", "talkStatus"}, QStringLiteral("talk-stage-window"), QStringLiteral("03-listening"));
}

// The side orb swells with the spoken answer under its caption, beside
// other content.
class TalkSideWindow : public TalkViews {
protected:
    void SetUp() override {
        show(QStringLiteral("Talk side orb"), QSize(240, 260),
             R"(TalkSideOrb { objectName: "side"; anchors.centerIn: parent; talk: talkModel })");
    }
};

TEST_F(TalkSideWindow, TheSideOrbDrawsAtMost30FramesASecondWhileTheAnswerIsSpoken) {
    speak();
    const int speaking = framesOver3s("talk side orb", "the answer spoken");
    EXPECT_LE(speaking, 3 * 30);
    EXPECT_GE(speaking, 30) << "the orb follows the level";
    // The words last 320 ms: each shows whole once faded in.
    ASSERT_TRUE(testsupport::runUntil([&] {
        QQuickItem* caption = one("talkCaption");
        return caption->opacity() == 1 && spokenWords.contains(caption->property("text").toString());
    }));
    feed.stop();
    breathes = true;
    expectShown({"talkSideOrbMark", "talkCaption"}, QStringLiteral("talk-stage-window"),
                QStringLiteral("04-side-orb-speaking"));

    // The AI is quiet: the orb nods along with the user's voice.
    store.setTalkCaption({});
    store.setTalkLevel(0);
    feedEvery16ms([&](int step) { store.setVoiceLevel(step % 50 < 30 ? 0.5 + 0.2 * std::sin(step * 0.7) : 0); });
    const int nodding = framesOver3s("talk side orb", "the orb nodding along");
    EXPECT_LE(nodding, 3 * 30);
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return one("talkCaption")->property("text").toString() == QStringLiteral("Listening"); }));
}

// The caption line alone, as the notch shell's answer views show it.
class TalkCaptionWindow : public TalkViews {
protected:
    void SetUp() override {
        show(QStringLiteral("Talk caption"), QSize(300, 120),
             R"(TalkCaption { objectName: "lone"; anchors.centerIn: parent; width: 260; talk: talkModel })");
    }
};

TEST_F(TalkCaptionWindow, TheCaptionDrawsAtMost30FramesASecondAsItsWordsChange) {
    // New words every 64 ms: each fades in, on the window's timeline.
    feedEvery16ms([this](int step) {
        store.setTalkLevel(0.5);
        if (step % 4 == 0) {
            store.setTalkCaption(spokenWords.at((step / 4) % spokenWords.size()));
        }
    });
    const int changing = framesOver3s("talk caption", "words changing");
    EXPECT_LE(changing, 3 * 30);
    EXPECT_GE(changing, 30) << "the new words fade in";
    feed.stop();
    store.setTalkCaption(QStringLiteral("Done, every check passed."));
    ASSERT_TRUE(testsupport::runUntil([&] {
        QQuickItem* lone = one("lone");
        return lone->property("text").toString() == QStringLiteral("Done, every check passed.") && lone->opacity() == 1;
    }));
    expectShown({"lone"}, QStringLiteral("talk-stage-window"), QStringLiteral("05-caption"));
    const int from = frames;
    runFor(1000ms);
    std::cout << "[ figure ] talk caption, once faded in: " << frames - from << " frames in 1 s\n";
    EXPECT_EQ(frames - from, 0);
}

}  // namespace talkwindow
