// Talk mode's stage as the app shows it: a real window on the test's own X
// server under openbox, drawn by OpenGL (Mesa) in the threaded render loop
// with the animations on the real clock, over the real store whose talk
// members change as a spoken conversation changes them. While the AI
// speaks (its level changing sixty times a second, its words changing),
// while it thinks, and while it is quiet and the orb nods along with the
// user's voice, the stage draws at most 30 frames a second.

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

class TalkWindow : public ViewWindow {
protected:
    void SetUp() override {
        talk.setStore(&store);
        open(QStringLiteral("Talk stage"), QSize(480, 400), R"(
            Rectangle { anchors.fill: parent; color: "black" }
            TalkStage { objectName: "stage"; anchors.fill: parent; talk: talkModel; hasEnd: true }
        )",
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
    int framesOver3s(const char* what) {
        runFor(500ms);
        const int from = frames;
        runFor(3000ms);
        const int drawn = frames - from;
        std::cout << "[ figure ] talk stage, " << what << ": " << drawn << " frames in 3 s\n";
        return drawn;
    }

    PresentationStore store{QStringLiteral("global"), [] { return QStringLiteral("r"); }};
    TalkStageModel talk;
    QTimer feed;
};

TEST_F(TalkWindow, TheStageDrawsAtMost30FramesASecondWhileTheAnswerIsSpoken) {
    store.setTalkYou(QStringLiteral("how did the release go"));
    const QStringList words{QStringLiteral("The release went out at nine"),
                            QStringLiteral("and every check passed on the first run."),
                            QStringLiteral("Two people asked about the new field.")};
    feedEvery16ms([&](int step) {
        store.setTalkLevel(0.45 + 0.35 * std::sin(step * 0.9) * std::sin(step * 0.13));
        store.setVoiceLevel(0.1 + 0.05 * std::sin(step * 0.4));
        if (step % 20 == 0) {
            store.setTalkCaption(words.at((step / 20) % words.size()));
        }
    });
    const int speaking = framesOver3s("the answer spoken");
    EXPECT_LE(speaking, 3 * 30);
    EXPECT_GE(speaking, 30) << "the rings follow the level";
    breathes = true;
    expectShown({"talkOrbArea", "talkSpoken", "talkYou", "talkEnd"}, QStringLiteral("talk-stage-window"),
                QStringLiteral("01-speaking"));
}

TEST_F(TalkWindow, TheStageDrawsAtMost30FramesASecondWhileThinkingAndNoddingAlong) {
    store.setTalkStatus(QStringLiteral("Thinking…"));
    store.setTalkLevel(0);
    const int thinking = framesOver3s("thinking");
    EXPECT_LE(thinking, 3 * 30);
    breathes = true;
    expectShown({"talkOrbArea", "talkStatus"}, QStringLiteral("talk-stage-window"), QStringLiteral("02-thinking"));

    // The AI is quiet and the user speaks in bursts: the orb nods along.
    store.setTalkStatus(std::nullopt);
    feedEvery16ms([&](int step) { store.setVoiceLevel(step % 50 < 30 ? 0.5 + 0.2 * std::sin(step * 0.7) : 0); });
    const int nodding = framesOver3s("the orb nodding along");
    EXPECT_LE(nodding, 3 * 30);
    expectShown({"talkOrbArea", "talkStatus"}, QStringLiteral("talk-stage-window"), QStringLiteral("03-listening"));
}

}  // namespace talkwindow
