// The prompter's real panel window during a call, counted frame by frame:
// in silence it draws nothing, and with sound it draws no more often than
// the microphone reports a level.

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Microphone.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/views/NotchPanel.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "Platform/defaults/Defaults.h"
#include "cuewell/panel/RealPanelFixture.h"
#include "support/EventLoop.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

class PanelStillness : public RealPanelFixture {
protected:
    // A call under way: listening, a line on stage, the microphone on.
    void showACall() {
        prompter.show();
        ASSERT_NE(prompter.panel(), nullptr);
        window = &static_cast<NotchPanel*>(prompter.panel())->window();
        ASSERT_TRUE(testsupport::runUntil([&] { return window->isExposed() && prompter.shown(); }));
        // The pointer stays where the desktop has it; the session does not
        // follow it here.
        prompter.stopWatchingPointer();
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] {
            ++frames;
            sinceFrame.restart();
        });
        sinceFrame.start();
        prompter.setListen(true);
        prompter.setMicOn(true);
        prompter.setRunning(PrompterModel::sonnet);
        const PrompterLine line = PrompterLine::make(QStringLiteral("Offer the May start"), PrompterKind::note);
        prompter.setLines({line});
        prompter.setStage(line.id);
        prompter.setActive(true);
        // Once the panel has grown and every transition has ended, a second
        // and a half passes without a frame (a first frame under Mesa's
        // software driver, compiling its shaders, may take longer than a
        // frame's usual gap).
        ASSERT_TRUE(testsupport::runUntil([&] { return frames > 0 && sinceFrame.elapsed() > 1500; }, 40s));
    }

    // The frames drawn while the event loop turns for `span`.
    int framesOver(std::chrono::milliseconds span) {
        const int before = frames;
        QEventLoop loop;
        QTimer::singleShot(span, &loop, &QEventLoop::quit);
        loop.exec();
        return frames - before;
    }

    Prompter prompter{platform::Defaults::standard()};
    platform::NotchPanelWindow* window = nullptr;
    int frames = 0;
    QElapsedTimer sinceFrame;
};

}  // namespace

TEST_F(PanelStillness, InSilenceThePanelDrawsNothing) {
    showACall();
    EXPECT_EQ(framesOver(3s), 0);
}

TEST_F(PanelStillness, WithSoundThePanelDrawsAtMostOnceAMicrophoneReport) {
    showACall();
    // The microphone's reports: a level every 66 ms, rising and falling.
    int reports = 0;
    QTimer microphone;
    microphone.setInterval(Microphone::reportEvery);
    QObject::connect(&microphone, &QTimer::timeout, &microphone, [&] {
        ++reports;
        prompter.setMicLevel(reports % 2 ? 0.85f : 0.35f);
        prompter.setMicVoice(true);
    });
    microphone.start();
    const int drawn = framesOver(3s);
    microphone.stop();
    EXPECT_GT(drawn, reports / 2) << "the meter shows the levels";
    EXPECT_LE(drawn, reports + 1) << drawn << " frames for " << reports << " reports";
}
