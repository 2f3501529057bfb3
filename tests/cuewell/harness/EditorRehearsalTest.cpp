// The flow editor's rehearsal steps when the rehearsal does not start: the
// editor of a talk whose prompter runs, on the test's clock.

#include "Cuewell/harness/views/EditorRehearsal.h"
#include "FlowRunFixture.h"
#include "HarnessFiles.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class EditorRehearsalRefused : public flowfixture::FlowRunFixture {};

TEST_F(EditorRehearsalRefused, WhileThePrompterRunsTheStepsEndAtOnceWithTheEditorsNote) {
    talk({flowfixture::beatLine(0, QStringLiteral("Gardens grow tall")),
          flowfixture::beatLine(1, QStringLiteral("Apples ripen early"))});
    open();
    prompter.setActive(true);
    QTemporaryDir rehearsal;
    harnesstests::writeFile(rehearsal.filePath(QStringLiteral("steps.txt")), "read a.wav\nline 2\nwait 0.5\n");
    int fed = 0;
    const SoundFeeds sounds{[&fed](QString, SoundFeeds::Feed) -> QCoro::Task<> {
                                ++fed;
                                co_return;
                            },
                            [&fed](platform::Seconds, SoundFeeds::Feed) -> QCoro::Task<> {
                                ++fed;
                                co_return;
                            },
                            {}};
    testing::internal::CaptureStdout();
    bool ended = false;
    // Named, so what it captures lives as long as the task that uses it.
    const auto rehearse = [&]() -> QCoro::Task<> {
        co_await EditorRehearsal::run(*run, rehearsal.path(), sounds);
        ended = true;
    };
    const QCoro::Task<> steps = rehearse();
    clock.advance(EditorRehearsal::listening);
    ASSERT_TRUE(testsupport::runUntil([&] { return ended; }));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "not listening: The prompter is running. Stop it first.\n");
    EXPECT_EQ(fed, 0);
    EXPECT_EQ(run->aloud(), nullptr);
    EXPECT_EQ(run->at(), 0);
}

}  // namespace
