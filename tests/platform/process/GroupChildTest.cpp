/*
 * Starts real programs through GroupChild::spawn and checks what they inherit, how they end and
 * what a failed start leaves behind. A successful start gives a pid and two pipes, which the
 * spawn() helper hands to a PipeDrain that collects into Started. The tests then wait for the
 * exit, reap the status and wait for the drain, in that order, before they look at the output. The
 * failing starts call GroupChild directly and compare this program's open descriptors before and
 * after.
 */
#include "Platform/process/GroupChild.h"
#include "Platform/files/CanonicalPath.h"
#include "Platform/process/PipeDrain.h"
#include "support/ProcessInfo.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// One child and what it wrote. The drain's callbacks keep a reference to this, so each test
// declares it before the drain and it is destroyed after it. The lock guards both byte arrays
// while pieces arrive.
struct Started {
    platform::GroupChild child;
    QByteArray output;
    QByteArray error;
    std::mutex lock;
};

// Spawns the program in the folder and collects both pipes.
std::shared_ptr<platform::PipeDrain> spawn(Started& started, const QString& program, const QStringList& arguments,
                                           const QMap<QString, QString>& environment, const QString& folder) {
    auto directory = platform::DirectoryHandle::open(folder);
    EXPECT_TRUE(directory.ok());
    auto child = platform::GroupChild::spawn(program, arguments, environment, directory.value());
    EXPECT_TRUE(child.ok()) << (child.ok() ? "" : qPrintable(child.error().description()));
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed start is passed
    // on as a null drain, which callers must check before they use the pid.
    if (!child.ok()) {
        return {};
    }
    started.child = child.value();
    return platform::PipeDrain::start({
        {started.child.outputFd,
         [&started](QByteArrayView piece) {
             const std::lock_guard<std::mutex> hold(started.lock);
             started.output.append(piece);
         }},
        {started.child.errorFd,
         [&started](QByteArrayView piece) {
             const std::lock_guard<std::mutex> hold(started.lock);
             started.error.append(piece);
         }},
    });
}

// This program's descriptors without close-on-exec: a spawn that let them
// through would hand them to the child.
class InheritableDescriptors {
public:
    InheritableDescriptors() {
        fds_[0] = ::open("/dev/null", O_RDONLY);
        // dup() never copies the close-on-exec flag, so the second descriptor is inheritable too.
        fds_[1] = ::dup(fds_[0]);
    }
    ~InheritableDescriptors() {
        ::close(fds_[0]);
        ::close(fds_[1]);
    }
    // A copy would close the same two descriptor numbers a second time.
    InheritableDescriptors(const InheritableDescriptors&) = delete;
    InheritableDescriptors& operator=(const InheritableDescriptors&) = delete;

private:
    int fds_[2];
};

TEST(GroupChild, LeadsItsOwnGroupInTheFolderWithOnlyItsThreeDescriptors) {
    InheritableDescriptors leak;
    QTemporaryDir dir;
    // The kernel shows a working folder with its links resolved, so the path must be canonical for
    // the comparison with /proc below to hold.
    const QString folder = *platform::canonicalPath(dir.path());
    // SIGPIPE is ignored by this program and SIGUSR1 blocked on this thread;
    // the child must get neither.
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    sigset_t previous;
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &blocked, &previous), 0);
    Started started;
    const auto drain = spawn(started, QStringLiteral("/bin/sleep"), {QStringLiteral("600")}, {}, folder);
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    // Checked only after the signal mask is put back: a failing ASSERT leaves the test at once,
    // and SIGUSR1 would stay blocked for the tests that follow.
    ASSERT_TRUE(drain);
    const pid_t pid = started.child.pid;

    // Right after the spawn the child's loader may still hold the library
    // files it reads; what the child inherited stays open for good.
    EXPECT_TRUE(testsupport::waitUntilSleeping(pid, 10s));
    EXPECT_EQ(testsupport::openDescriptors(pid), (QStringList{"0", "1", "2"}));
    EXPECT_EQ(QFile::symLinkTarget(QStringLiteral("/proc/%1/cwd").arg(pid)), folder);
    EXPECT_EQ(QFile::symLinkTarget(QStringLiteral("/proc/%1/fd/0").arg(pid)), QStringLiteral("/dev/null"));
    // Its group has the child's own pid as number, which is what lets signalGroup() below take the
    // pid.
    EXPECT_EQ(testsupport::processGroupOf(pid), pid);
    // Of the standard signals (1 to 31) none is ignored or blocked; the C
    // library keeps the two real-time signals it reserves for itself.
    constexpr quint64 standardSignals = 0x7fffffff;
    // Both values are hexadecimal masks with signal n at bit n - 1: an ignored SIGPIPE (13) would
    // show as 0x1000, a blocked SIGUSR1 (10) as 0x200.
    EXPECT_EQ(testsupport::statusValue(pid, "SigIgn").toULongLong(nullptr, 16) & standardSignals, 0u);
    EXPECT_EQ(testsupport::statusValue(pid, "SigBlk").toULongLong(nullptr, 16) & standardSignals, 0u);

    platform::signalGroup(pid, SIGKILL);
    // Waits without reaping: the zombie keeps the pid taken until reapStatus() collects it.
    platform::waitUntilExited(pid);
    EXPECT_EQ(testsupport::processState(pid), 'Z') << "exited but not reaped";
    // A death by signal is reported the way a shell does it, here 128 + 9 = 137.
    EXPECT_EQ(platform::reapStatus(pid), 128 + SIGKILL);
    EXPECT_EQ(testsupport::processState(pid), std::nullopt);
    EXPECT_TRUE(drain->waitFinished(10s));
}

TEST(GroupChild, GetsExactlyTheGivenEnvironment) {
    QTemporaryDir dir;
    qputenv("TAVRO_NOT_FOR_CHILDREN", "secret");
    Started started;
    const auto drain = spawn(started, QStringLiteral("/usr/bin/env"), {},
                             {{QStringLiteral("A"), QStringLiteral("1")},
                              {QStringLiteral("LANG"), QStringLiteral("C.UTF-8")},
                              {QStringLiteral("SPACED"), QStringLiteral("x y \u00e9")}},
                             dir.path());
    // Only the spawn needs to see the variable; it is removed before the first ASSERT that could
    // end the test.
    qunsetenv("TAVRO_NOT_FOR_CHILDREN");
    ASSERT_TRUE(drain);
    platform::waitUntilExited(started.child.pid);
    EXPECT_EQ(platform::reapStatus(started.child.pid), 0);
    // An exited child may have left bytes in the pipe, so the output is complete only when the
    // drain has finished; after that it is read without the lock.
    ASSERT_TRUE(drain->waitFinished(10s));
    QList<QByteArray> lines = started.output.trimmed().split('\n');
    // The order in which env prints its variables is not part of the check.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (QList<QByteArray>{"A=1", "LANG=C.UTF-8", "SPACED=x y \xc3\xa9"}));
}

TEST(GroupChild, BrokenPipesEndWritersTheUsualWay) {
    QTemporaryDir dir;
    Started started;
    // With SIGPIPE left ignored, `yes` would complain of a write error.
    const auto drain =
        spawn(started, QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("yes | head -c 3")},
              {{QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin")}}, dir.path());
    ASSERT_TRUE(drain);
    platform::waitUntilExited(started.child.pid);
    // A pipeline's status is that of its last command, so this 0 is head's, however yes ended.
    EXPECT_EQ(platform::reapStatus(started.child.pid), 0);
    ASSERT_TRUE(drain->waitFinished(10s));
    EXPECT_EQ(started.output, "y\ny");
    EXPECT_EQ(started.error, "");
}

TEST(GroupChild, ASpawnThatFailsLeavesNothingOpen) {
    QTemporaryDir dir;
    auto directory = platform::DirectoryHandle::open(dir.path());
    ASSERT_TRUE(directory.ok());
    // Listed while the folder's handle is already open, so that its descriptor is in both lists.
    const QStringList before = testsupport::openDescriptors(::getpid());
    const auto missing =
        platform::GroupChild::spawn(dir.filePath(QStringLiteral("nothing")), {}, {}, directory.value());
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().number, ENOENT);
    // A newly written file has no execute permission, so it is found but cannot be run: EACCES,
    // not ENOENT.
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const auto notRunnable = platform::GroupChild::spawn(plain.fileName(), {}, {}, directory.value());
    ASSERT_FALSE(notRunnable.ok());
    EXPECT_EQ(notRunnable.error().number, EACCES);
    EXPECT_EQ(testsupport::openDescriptors(::getpid()), before);
}

TEST(GroupChild, AFolderThatIsNotOpenFailsTheStart) {
    QTemporaryDir dir;
    auto opened = platform::DirectoryHandle::open(dir.path());
    ASSERT_TRUE(opened.ok());
    // Moving the handle out leaves the one in opened without a descriptor, and closed refers to
    // that emptied handle.
    const platform::DirectoryHandle taken = std::move(opened.value());
    const platform::DirectoryHandle& closed = opened.value();
    ASSERT_LT(closed.descriptor(), 0);
    QFile marker(dir.filePath(QStringLiteral("ran")));
    const QStringList before = testsupport::openDescriptors(::getpid());
    // The marker's path is absolute, so it would appear even if the shell ran in some other
    // folder.
    const auto started = platform::GroupChild::spawn(
        QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo > ") + marker.fileName()}, {}, closed);
    ASSERT_FALSE(started.ok());
    EXPECT_EQ(started.error().number, EBADF);
    EXPECT_FALSE(started.error().description().isEmpty());
    EXPECT_EQ(testsupport::openDescriptors(::getpid()), before);
    EXPECT_FALSE(marker.exists()) << "nothing ran";
}

}  // namespace
