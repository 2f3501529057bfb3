#include "support/LoopWatch.h"
#include "support/EventLoop.h"
#include "support/ThreadTime.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

QProcess* napper(QObject& owner) {
    auto* child = new QProcess(&owner);
    child->start(QStringLiteral("/bin/sleep"), {QStringLiteral("0.7")});
    return child;
}

// The watch that the keyring, sound-server and network tests rely on must
// tell waiting code from blocking code, on a real child process.
TEST(LoopWatch, WaitingOnTheLoopKeepsItTurning) {
    QObject owner;
    QProcess* child = napper(owner);
    bool finished = false;
    QObject::connect(child, &QProcess::finished, [&] { finished = true; });
    testsupport::LoopWatch watch;
    ASSERT_TRUE(testsupport::runUntil([&] { return finished; }));
    EXPECT_TRUE(watch.keptTurning()) << watch.longestPause().count() << " ms";
    EXPECT_GT(watch.turns(), 10);
}

TEST(LoopWatch, ABlockingWaitIsSeen) {
    QObject owner;
    QProcess* child = napper(owner);
    testsupport::LoopWatch watch;
    ASSERT_TRUE(child->waitForFinished());
    testsupport::drainEvents();
    EXPECT_FALSE(watch.keptTurning());
    EXPECT_GE(watch.longestPause(), std::chrono::milliseconds(600));
}

// Milliseconds of processor time this thread has used.
qint64 threadMilliseconds() {
    return testsupport::threadTime() / 1'000'000;
}

// Work done on the thread counts in full, however busy the machine: only a
// wait for a processor is left out of a pause.
TEST(LoopWatch, WorkOnTheThreadIsSeen) {
    testsupport::LoopWatch watch;
    const qint64 start = threadMilliseconds();
    while (threadMilliseconds() - start < 700) {
    }
    testsupport::drainEvents();
    EXPECT_FALSE(watch.keptTurning());
    EXPECT_GE(watch.longestPause(), std::chrono::milliseconds(600));
}

}  // namespace
