// One instance per user session: the lock of a private folder decides which
// start runs; a later start is forwarded to the running one, which is asked
// to reopen. A folder others can enter decides nothing, and the running
// instance reads no more than a line from anyone and drops the silent.

#include "Platform/app/SingleInstance.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <latch>

namespace {

using Claim = platform::SingleInstance::Claim;

// A later start is another process; here another thread, so the first
// keeps answering on this one.
Claim claimFromAnotherThread(const QString& folder) {
    std::atomic<int> answer{-1};
    QThread* later = QThread::create([&] { answer = int(platform::SingleInstance(folder).claim()); });
    later->start();
    EXPECT_TRUE(testsupport::runUntil([&] { return later->isFinished(); }));
    delete later;
    return Claim(answer.load());
}

}  // namespace

TEST(SingleInstance, ALaterClaimantIsForwardedAndTheFirstIsAskedToReopen) {
    QTemporaryDir folder;
    platform::SingleInstance first(folder.path());
    ASSERT_EQ(first.claim(), Claim::first);
    QSignalSpy reopened(&first, &platform::SingleInstance::reopenRequested);

    EXPECT_EQ(claimFromAnotherThread(folder.path()), Claim::forwarded);
    EXPECT_EQ(reopened.count(), 1);
    // Only the user may connect.
    EXPECT_EQ(QFileInfo(first.socketPath()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
              QFile::Permissions());
}

TEST(SingleInstance, ASocketLeftBehindIsTakenOver) {
    QTemporaryDir folder;
    platform::SingleInstance instance(folder.path());
    {
        QFile left(instance.socketPath());
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(instance.claim(), Claim::first);
    EXPECT_EQ(claimFromAnotherThread(folder.path()), Claim::forwarded);
}

TEST(SingleInstance, OfTwoStartsAtTheSameMomentExactlyOneRuns) {
    QTemporaryDir folder;
    std::latch together(2);
    std::atomic<bool> finished{false};
    std::array<std::atomic<int>, 2> claims{-1, -1};
    std::array<QThread*, 2> starts{};
    for (std::size_t index = 0; index < starts.size(); ++index) {
        starts[index] = QThread::create([&, index] {
            platform::SingleInstance instance(folder.path());
            together.arrive_and_wait();
            const Claim claim = instance.claim();
            claims[index] = int(claim);
            // The one that runs keeps answering until the other has its
            // answer.
            while (claim == Claim::first && !finished) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                QCoreApplication::sendPostedEvents();
            }
        });
        starts[index]->start();
    }
    ASSERT_TRUE(testsupport::runUntil([&] { return claims[0] >= 0 && claims[1] >= 0; }));
    finished = true;
    for (QThread* start : starts) {
        start->wait();
        delete start;
    }
    const std::array<Claim, 2> seen{Claim(claims[0].load()), Claim(claims[1].load())};
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Claim::first), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Claim::forwarded), 1);
}

TEST(SingleInstance, ASquatterInASharedFolderIsNeverAsked) {
    QTemporaryDir shared;
    ASSERT_TRUE(QFile::setPermissions(shared.path(), QFile::Permissions(0x7777)));
    // Someone else's instance, answering "ok" to anyone, where a start in a
    // shared runtime folder would look.
    QDir(shared.path()).mkpath(QStringLiteral("Tavro"));
    QFile::setPermissions(shared.filePath("Tavro"), QFile::Permissions(0x7777));
    QLocalServer squatter;
    squatter.setSocketOptions(QLocalServer::WorldAccessOption);
    ASSERT_TRUE(squatter.listen(shared.filePath("Tavro/instance")));
    int asked = 0;
    QObject::connect(&squatter, &QLocalServer::newConnection, [&] {
        while (QLocalSocket* socket = squatter.nextPendingConnection()) {
            ++asked;
            socket->write("ok\n");
            socket->flush();
        }
    });

    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", shared.path().toUtf8());
    const auto folder = platform::SingleInstance::folderFor();
    qputenv("XDG_RUNTIME_DIR", runtime);
    ASSERT_TRUE(folder.ok()) << folder.error().message.toStdString();
    EXPECT_FALSE(folder.value().startsWith(shared.path()));
    EXPECT_EQ(QFileInfo(folder.value()).permissions() & QFile::Permissions(0x0077), QFile::Permissions());

    platform::SingleInstance instance(folder.value());
    EXPECT_EQ(instance.claim(), Claim::first);
    // Handed the shared folder itself, it decides nothing there.
    EXPECT_EQ(platform::SingleInstance(shared.filePath("Tavro")).claim(), Claim::refused);
    testsupport::drainEvents();
    EXPECT_EQ(asked, 0);
}

TEST(SingleInstance, ALineWithoutEndAndASilentClientAreDropped) {
    testsupport::FakeClock clock;
    QTemporaryDir folder;
    platform::SingleInstance first(folder.path());
    ASSERT_EQ(first.claim(), Claim::first);
    QSignalSpy reopened(&first, &platform::SingleInstance::reopenRequested);

    QLocalSocket endless;
    endless.connectToServer(first.socketPath());
    ASSERT_TRUE(endless.waitForConnected(1000));
    const QByteArray noLineFeed(1 << 20, 'x');
    endless.write(noLineFeed);
    EXPECT_TRUE(testsupport::runUntil([&] { return endless.state() == QLocalSocket::UnconnectedState; }));

    QLocalSocket silent;
    silent.connectToServer(first.socketPath());
    ASSERT_TRUE(silent.waitForConnected(1000));
    testsupport::drainEvents();
    clock.advance(platform::SingleInstance::silentLimit - std::chrono::milliseconds(1));
    testsupport::drainEvents();
    EXPECT_EQ(silent.state(), QLocalSocket::ConnectedState);
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(testsupport::runUntil([&] { return silent.state() == QLocalSocket::UnconnectedState; }));

    EXPECT_EQ(reopened.count(), 0);
    // The instance still answers the next start.
    EXPECT_EQ(claimFromAnotherThread(folder.path()), Claim::forwarded);
    EXPECT_EQ(reopened.count(), 1);
}
