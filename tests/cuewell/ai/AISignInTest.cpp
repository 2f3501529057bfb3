/*
 * Runs sign-ins under a fake clock and with fake desktop tools, and checks what gets opened and
 * when an answer comes back. SetUp puts a folder of small shell scripts first on PATH, so an
 * attempt to open something ends as a line in a file, which firstCall() reads. The answer side is
 * separate: start() collects each answer in a list, and signIn() creates the token file that
 * counts as being signed in. Tests about answers move the clock in steps of AISignIn::pause.
 */
#include "Cuewell/ai/AISignIn.h"
#include "Platform/places/Places.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fake desktop tools first on the search path: each writes how it was
// called into a file of the test.
class AISignInTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedPath = qgetenv("PATH");
        for (const char* tool : {"xdg-open", "gio", "gtk-launch"}) {
            QFile script(tools.filePath(QString::fromLatin1(tool)));
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\necho \"$0 $*\" >> '" + QFile::encodeName(calls()) + "'\n");
            script.close();
            // A file made by QFile isn't executable, and without that bit the search along PATH
            // would pass over the script.
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        // The old PATH stays behind the fake folder, so other programs are still found while the
        // three fakes win.
        qputenv("PATH", QFile::encodeName(tools.path()) + ":" + savedPath);
    }
    void TearDown() override {
        // Every sign-in opens something; the fake tool has written its call
        // before the folder it writes into goes away.
        EXPECT_TRUE(testsupport::runUntil([&] { return called(); }));
        qputenv("PATH", savedPath);
        // tokenFile() is static and knows nothing of this test's temporary folder. A token left
        // behind would make the next test start out signed in.
        QFile::remove(AISignIn::tokenFile());
        QFile::remove(applications() + QStringLiteral("/antigravity.desktop"));
    }

    QString calls() const { return tools.filePath(QStringLiteral("calls")); }
    static QString applications() { return platform::Places::xdgDataHome() + QStringLiteral("/applications"); }

    // What the tools wrote. The shell makes the file before it writes the
    // line, so a call is there once its line is whole.
    QString written() const {
        // Before the first call there is no file; the empty string then makes called() false.
        QFile file(calls());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    bool called() const { return written().endsWith(u'\n'); }

    QString firstCall() {
        EXPECT_TRUE(testsupport::runUntil([&] { return called(); }));
        return written().section(u'\n', 0, 0);
    }

    void start(ProviderKind kind) {
        // The temporary AISignIn is gone once this statement ends, yet answers arrive later, so
        // the wait must not depend on that object.
        AISignIn().start(kind, [this](bool success, const QString& message) { answers.append({success, message}); });
    }

    static void signIn() {
        QDir().mkpath(QFileInfo(AISignIn::tokenFile()).path());
        QFile token(AISignIn::tokenFile());
        // An empty file is enough: opening it for writing creates it, and nothing is written.
        ASSERT_TRUE(token.open(QIODevice::WriteOnly));
    }

    QTemporaryDir tools;
    QByteArray savedPath;
    QList<std::pair<bool, QString>> answers;
};

TEST_F(AISignInTest, WithoutTheAppOpensTheDownloadPageWhateverTheKind) {
    testsupport::FakeClock clock;
    start(ProviderKind::claude);
    EXPECT_EQ(firstCall(),
              tools.filePath(QStringLiteral("xdg-open")) + QStringLiteral(" https://antigravity.google/download"));
}

TEST_F(AISignInTest, OpensTheInstalledApp) {
    testsupport::FakeClock clock;
    QDir().mkpath(applications());
    QFile entry(applications() + QStringLiteral("/antigravity.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Antigravity\nExec=true\n");
    entry.close();
    start(ProviderKind::antigravity);
    EXPECT_EQ(firstCall(), tools.filePath(QStringLiteral("gio")) + QStringLiteral(" launch ") + entry.fileName());
}

TEST_F(AISignInTest, ATokenThatIsThereAnswersAfterTheFirstSecond) {
    testsupport::FakeClock clock;
    signIn();
    start(ProviderKind::gemini);
    // One millisecond short of the pause there is no answer; the next millisecond brings it.
    clock.advance(AISignIn::pause - platform::Milliseconds(1));
    EXPECT_TRUE(answers.isEmpty());
    clock.advance(platform::Milliseconds(1));
    EXPECT_EQ(answers, (QList<std::pair<bool, QString>>{{true, QString()}}));
    clock.advance(AISignIn::pause * 5);
    EXPECT_EQ(answers.size(), 1);
}

TEST_F(AISignInTest, ASignInDuringTheWaitIsNoticedAtTheNextCheck) {
    testsupport::FakeClock clock;
    start(ProviderKind::gemini);
    clock.advance(AISignIn::pause * 10);
    EXPECT_TRUE(answers.isEmpty());
    signIn();
    clock.advance(AISignIn::pause);
    EXPECT_EQ(answers, (QList<std::pair<bool, QString>>{{true, QString()}}));
}

TEST_F(AISignInTest, GivesUpAfterTheLastCheck) {
    testsupport::FakeClock clock;
    start(ProviderKind::gemini);
    // All checks but the last pass in silence; the failure comes with the last one, one pause
    // later.
    clock.advance(AISignIn::pause * (AISignIn::checks - 1));
    EXPECT_TRUE(answers.isEmpty());
    clock.advance(AISignIn::pause);
    EXPECT_EQ(answers,
              (QList<std::pair<bool, QString>>{
                  {false, QStringLiteral("Gemini isn't signed in yet. Sign in in Antigravity, then press Start.")}}));
    clock.advance(AISignIn::pause * 5);
    EXPECT_EQ(answers.size(), 1);
}

}  // namespace
