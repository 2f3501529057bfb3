#include "Cuewell/ai/LoginShell.h"
#include "Cuewell/ai/LoginEnvironment.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/ProcessInfo.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of live heap bytes (its public interface).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

class LoginShellTest : public ::testing::Test {
protected:
    // A stand-in for the user's shell: prints what its start-up files would,
    // then runs the command it was given.
    QString shell(const QByteArray& body) {
        const QString path = folder.filePath(QStringLiteral("shell"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body);
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }

    std::optional<QString> learn(const QString& shellPath, const std::function<void()>& whileWaiting = {}) {
        LoginShell login(shellPath, environment);
        std::optional<QString> path;
        QObject::connect(&login, &LoginShell::learned, [&](const QString& learned) { path = learned; });
        login.run();
        if (whileWaiting) {
            whileWaiting();
        }
        testsupport::runUntil([&] { return path.has_value(); }, testsupport::realWork);
        return path;
    }

    QTemporaryDir folder;
    QProcessEnvironment environment = [] {
        QProcessEnvironment own;
        own.insert(QStringLiteral("PATH"), QStringLiteral("/login/bin:/usr/bin:/bin"));
        return own;
    }();
};

TEST_F(LoginShellTest, TakesTheLastLineAfterTheStartupFilesGreeting) {
    const QString path = shell("[ \"$1\" = -lic ] || exit 1\n"
                               "echo 'Welcome back!'\necho\necho 'You have mail.'\n"
                               "exec /bin/sh -c \"$2\"\n");
    EXPECT_EQ(learn(path), QStringLiteral("/login/bin:/usr/bin:/bin"));
}

TEST_F(LoginShellTest, FallsBackToTheOwnPathWhenTheShellPrintsNothingUsable) {
    EXPECT_EQ(learn(shell("exit 0\n")), QStringLiteral("/login/bin:/usr/bin:/bin"));
    EXPECT_EQ(learn(shell("printf '\\377\\376\\n'\n")), QStringLiteral("/login/bin:/usr/bin:/bin"));
    EXPECT_EQ(learn(folder.filePath(QStringLiteral("missing-shell"))), QStringLiteral("/login/bin:/usr/bin:/bin"));
    environment.remove(QStringLiteral("PATH"));
    EXPECT_EQ(learn(shell("exit 0\n")), QStringLiteral("/usr/bin:/bin"));
}

TEST_F(LoginShellTest, EndsAShellThatHangsAfterFiveSeconds) {
    testsupport::FakeClock clock;
    // An interactive shell ignores the polite request, so the hard one ends it.
    const QString marker = folder.filePath(QStringLiteral("printed"));
    const QString path =
        shell("trap '' TERM\necho 'starting up'\ntouch '" + marker.toUtf8() + "'\nwhile :; do sleep 0.02; done\n");
    const auto learned = learn(path, [&] {
        ASSERT_TRUE(testsupport::runUntil([&] { return QFile::exists(marker); }));
        clock.advance(LoginShell::patience - platform::Milliseconds(1));
        testsupport::drainEvents();
        clock.advance(platform::Milliseconds(1) + LoginShell::graceAfterTerminate);
    });
    // What it printed before it hung is no search path.
    EXPECT_EQ(learned, QStringLiteral("/login/bin:/usr/bin:/bin"));
}

// Bytes the program holds on its heap now (the sanitizers' count when they
// run, which leaves out memory they hold back after it was freed).
size_t liveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

TEST_F(LoginShellTest, AFloodingShellKeepsMemoryFlat) {
    testsupport::FakeClock clock;  // all the time it needs: no deadline in the way
    // Twice the growth allowed, so keeping it all could not pass; more only
    // adds to the time a busy machine takes to pass it through a pipe.
    const QString path = shell("head -c 67108864 /dev/zero | tr '\\0' x\necho\nprintf '%s' /flood/bin:/usr/bin\n");
    const size_t before = liveHeapBytes();
    size_t peak = before;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, [&] { peak = std::max(peak, liveHeapBytes()); });
    sample.start(5);
    EXPECT_EQ(learn(path), QStringLiteral("/flood/bin:/usr/bin"));
    peak = std::max(peak, liveHeapBytes());
    EXPECT_LT(peak - before, size_t(32) << 20) << "peak growth in bytes";
}

TEST_F(LoginShellTest, NothingTheShellStartedOutlivesIt) {
    // The shell runs as a tree of its own, where its children's ids mean
    // nothing here: they are found by the folder they work in.
    const QString work = folder.filePath(QStringLiteral("work"));
    QDir().mkpath(work);
    const QString path = shell("cd '" + work.toUtf8() + "'\nsleep 60 &\nset -m\nsleep 60 &\ntouch started\nwait\n");
    {
        LoginShell login(path, environment);
        login.run();
        ASSERT_TRUE(testsupport::runUntil([&] {
            return QFile::exists(work + QStringLiteral("/started")) &&
                   testsupport::processesWorkingIn(work, "sleep").size() == 2;
        }));
    }
    EXPECT_TRUE(testsupport::runUntil([&] { return testsupport::processesWorkingIn(work).isEmpty(); }));
}

TEST(LoginShellOutput, UsesTheLastNonEmptyLineWhenItIsAShortListOfAbsoluteFolders) {
    QProcessEnvironment own;
    own.insert(QStringLiteral("PATH"), QStringLiteral("/own"));
    const std::pair<QByteArray, QString> cases[] = {
        {"hello\n\n/a:/b", "/a:/b"}, {"\xff\xfe greeting\n/a b/bin:/c\n\n", "/a b/bin:/c"},
        {" /a:/b \n\n", "/own"},                          // not absolute
        {"/a:bin:/b", "/own"},       {"/a::/b", "/own"},  // an empty folder means the working folder
        {"/a:/b\t/c", "/own"},       {"/" + QByteArray(LoginShell::longestPath, 'a'), "/own"},
        {"/a\xff", "/own"},          {"", "/own"},
    };
    for (const auto& [output, path] : cases) {
        EXPECT_EQ(LoginShell::pathIn(output, own), path) << output.left(40).toStdString();
    }
}

}  // namespace

namespace {

TEST(LoginEnvironment, LearnsTheLoginPathOnceWithoutBlocking) {
    const QString path = QCoro::waitFor(LoginEnvironment::ready());
    EXPECT_FALSE(path.isEmpty());
    EXPECT_TRUE(LoginEnvironment::learned());
    EXPECT_EQ(LoginEnvironment::path(), path);
    EXPECT_EQ(QCoro::waitFor(LoginEnvironment::ready()), path);
}

}  // namespace
