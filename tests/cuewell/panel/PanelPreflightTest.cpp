// The prompter's real panel window opened over a sound server that is slow
// to answer the check before a call: the window goes on drawing, and says it
// is checking until the answer comes.

#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/PrompterPreflight.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "Cuewell/prompter/views/NotchPanel.h"
#include "Platform/defaults/Defaults.h"
#include "cuewell/panel/RealPanelFixture.h"
#include "support/EventLoop.h"
#include "support/FrameCount.h"

#include <QCoreApplication>
#include <QDir>
#include <QSemaphore>

#include <gtest/gtest.h>

#include <atomic>

namespace {

using namespace std::chrono_literals;

class PanelPreflight : public RealPanelFixture {
protected:
    void SetUp() override {
        RealPanelFixture::SetUp();
        PrompterPreflight::sound = [this] {
            asked = true;
            // Held until the test lets it go; the limit only keeps a test
            // that fails from waiting for ever.
            held.tryAcquire(1, 20000);
            return PrompterPreflight::Sound{true, false};
        };
    }
    void TearDown() override {
        held.release();
        testsupport::runUntil([&] { return prompter.status() != PrompterStatus::checkingSound(); });
        PrompterPreflight::sound = [] { return PrompterPreflight::askSoundServer(); };
        RealPanelFixture::TearDown();
    }

    // Kept among the test run's pictures, to be looked at.
    static void keep(const QImage& picture, const QString& name) {
        const QDir folder(QCoreApplication::applicationDirPath());
        folder.mkpath(QStringLiteral("pictures"));
        picture.save(folder.filePath(QStringLiteral("pictures/") + name + QStringLiteral(".png")));
    }

    QSemaphore held;
    std::atomic<bool> asked{false};
    Prompter prompter{platform::Defaults::standard()};
};

}  // namespace

TEST_F(PanelPreflight, ThePanelDrawsOnWhileTheSoundServerIsSlowToAnswer) {
    prompter.setListen(true);
    prompter.show();
    ASSERT_NE(prompter.panel(), nullptr);
    platform::NotchPanelWindow& window = static_cast<NotchPanel*>(prompter.panel())->window();
    EXPECT_EQ(prompter.status(), PrompterStatus::checkingSound());
    ASSERT_TRUE(testsupport::runUntil([&] { return window.isExposed() && prompter.shown() && asked.load(); }, 40s));
    // The server has not answered: the window draws frame after frame.
    EXPECT_TRUE(testsupport::drawFrames(window, 20));
    EXPECT_EQ(prompter.status(), PrompterStatus::checkingSound());
    keep(window.grabWindow(), QStringLiteral("preflight-checking"));

    held.release();
    ASSERT_TRUE(
        testsupport::runUntil([&] { return prompter.status() == QStringLiteral("No microphone is connected."); }));
    EXPECT_TRUE(testsupport::drawFrames(window, 2));
    keep(window.grabWindow(), QStringLiteral("preflight-answered"));
}
