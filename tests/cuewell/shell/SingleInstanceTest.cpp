// One instance per user session over a local socket: a later claimant is
// forwarded to the running one, which is asked to reopen; a socket left by
// an instance that died is taken over.

#include "Platform/app/SingleInstance.h"
#include "support/EventLoop.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace {

using Claim = platform::SingleInstance::Claim;

}  // namespace

TEST(SingleInstance, ALaterClaimantIsForwardedAndTheFirstIsAskedToReopen) {
    QTemporaryDir folder;
    const QString path = folder.filePath("Tavro.instance");
    platform::SingleInstance first(path);
    ASSERT_EQ(first.claim(), Claim::first);
    QSignalSpy reopened(&first, &platform::SingleInstance::reopenRequested);

    // The later start is another process; here another thread, so the
    // first keeps answering on this one.
    std::atomic<int> answer{-1};
    QThread* later = QThread::create([&] {
        platform::SingleInstance second(path);
        answer = int(second.claim());
    });
    later->start();
    ASSERT_TRUE(testsupport::runUntil([&] { return later->isFinished(); }));
    delete later;
    EXPECT_EQ(answer, int(Claim::forwarded));
    EXPECT_EQ(reopened.count(), 1);
    // Only the user may connect.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
              QFile::Permissions());
}

TEST(SingleInstance, ASocketLeftBehindIsTakenOver) {
    QTemporaryDir folder;
    const QString path = folder.filePath("Tavro.instance");
    {
        QFile left(path);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    platform::SingleInstance instance(path);
    EXPECT_EQ(instance.claim(), Claim::first);

    std::atomic<int> answer{-1};
    QThread* later = QThread::create([&] { answer = int(platform::SingleInstance(path).claim()); });
    later->start();
    ASSERT_TRUE(testsupport::runUntil([&] { return later->isFinished(); }));
    delete later;
    EXPECT_EQ(answer, int(Claim::forwarded));
}

TEST(SingleInstance, TheSocketLivesInTheRuntimeFolder) {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir folder;
    qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8());
    EXPECT_EQ(platform::SingleInstance::pathFor("Tavro dev"), folder.filePath("Tavro dev.instance"));
    qputenv("XDG_RUNTIME_DIR", runtime);
    if (runtime.isEmpty()) {
        qunsetenv("XDG_RUNTIME_DIR");
    }
}
