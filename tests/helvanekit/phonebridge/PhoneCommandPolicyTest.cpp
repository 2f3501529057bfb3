#include "HelvaneKit/phonebridge/PhoneCommandPolicy.h"
#include "Platform/files/CanonicalPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Rejection = PhoneCommandPolicy::Rejection;

const QDateTime policyNow = QDateTime::fromMSecsSinceEpoch(1769850307250, Qt::UTC);

// A home folder with the folders code, code/app and codebase, a file, a link
// to a folder outside home, and the folder outside home itself.
class PolicyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(homeDir.isValid() && outsideDir.isValid());
        home = homeDir.path();
        realHome = *platform::canonicalPath(home);
        outside = *platform::canonicalPath(outsideDir.path());
        ASSERT_TRUE(QDir(home).mkpath(QStringLiteral("code/app")));
        ASSERT_TRUE(QDir(home).mkpath(QStringLiteral("codebase")));
        ASSERT_TRUE(QDir(home).mkpath(QStringLiteral(" .. ")));
        ASSERT_TRUE(QDir(home).mkpath(QStringLiteral("..x")));
        QFile file(home + QStringLiteral("/notes.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        ASSERT_TRUE(QFile::link(outside, home + QStringLiteral("/away")));
    }

    CommandRun run(const QString& folder, const QString& command = QStringLiteral("ls -la")) const {
        return CommandRun{QStringLiteral("5d1c2f0e-9a53-4c0e-8a52-3f0d0e3b6a11"), command, folder, policyNow,
                          std::nullopt};
    }
    platform::Result<QString, Rejection> validate(const CommandRun& command,
                                                  const QStringList& allowed = {QStringLiteral("~")}) const {
        return PhoneCommandPolicy::validate(command, home, allowed, policyNow);
    }
    static std::optional<Rejection> rejection(const platform::Result<QString, Rejection>& result) {
        return result.ok() ? std::nullopt : std::optional<Rejection>(result.error());
    }

    QTemporaryDir homeDir;
    QTemporaryDir outsideDir;
    QString home;
    QString realHome;
    QString outside;
};

TEST_F(PolicyTest, CommandTextRules) {
    struct Case {
        QString command;
        std::optional<Rejection> expected;
    };
    const Case cases[] = {
        {QString(4096, u'x'), std::nullopt},
        {QString(4097, u'x'), Rejection::tooLong},
        // An accent on each letter still counts as one character.
        {QStringLiteral("e\u0301").repeated(4096), std::nullopt},
        {QStringLiteral(" \n\t\r\n "), Rejection::empty},
        {QString(5000, u' '), Rejection::empty},
        {QStringLiteral("echo a\u0000b"), Rejection::badCharacters},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rejection(validate(run(QStringLiteral("~/code"), c.command))), c.expected) << c.command.size();
    }
    EXPECT_EQ(rejection(validate(run(QStringLiteral("~/code\u0000x")))), Rejection::badCharacters);
    EXPECT_EQ(PhoneCommandPolicy::description(Rejection::tooLong),
              QStringLiteral("The command is too long (max 4096 characters)."));
    EXPECT_EQ(PhoneCommandPolicy::description(Rejection::stale),
              QStringLiteral("This command is too old to run (sent more than 30 seconds ago, or the phone's clock is "
                             "off)."));
}

TEST_F(PolicyTest, SentTimeWithinThirtySecondsEitherWay) {
    struct Case {
        qint64 offsetMs;
        std::optional<Rejection> expected;
    };
    for (const Case& c : {Case{-30000, std::nullopt}, Case{30000, std::nullopt}, Case{-30001, Rejection::stale},
                          Case{30001, Rejection::stale}, Case{0, std::nullopt}}) {
        CommandRun command = run(QStringLiteral("~/code"));
        command.sentAt = policyNow.addMSecs(c.offsetMs);
        EXPECT_EQ(rejection(validate(command)), c.expected) << c.offsetMs;
    }
}

TEST_F(PolicyTest, FolderTexts) {
    struct Case {
        QString folder;
        std::optional<Rejection> expected;
        QString resolved;
    };
    const Case cases[] = {
        {QStringLiteral("~"), std::nullopt, realHome},
        {QStringLiteral("  ~/code \n"), std::nullopt, realHome + QStringLiteral("/code")},
        {home + QStringLiteral("/code/app/"), std::nullopt, realHome + QStringLiteral("/code/app")},
        {QStringLiteral("code"), Rejection::folderOutsideHome, {}},
        {QStringLiteral("~other"), Rejection::folderOutsideHome, {}},
        {QStringLiteral("~root/code"), Rejection::folderOutsideHome, {}},
        {QDir::tempPath(), Rejection::folderOutsideHome, {}},
        {outside, Rejection::folderOutsideHome, {}},
        {QStringLiteral("~/away"), Rejection::folderOutsideHome, {}},
        {QStringLiteral("~/code/../codebase"), Rejection::parentReference, {}},
        {QStringLiteral("~/ .. /codebase"), Rejection::parentReference, {}},
        {QStringLiteral("~/code/\t..\t"), Rejection::parentReference, {}},
        {QStringLiteral("~/..x"), std::nullopt, realHome + QStringLiteral("/..x")},
        {QStringLiteral("~/code/./app"), std::nullopt, realHome + QStringLiteral("/code/app")},
        {QStringLiteral("~/.../x"), Rejection::folderNotFound, {}},
        {QStringLiteral("~/missing"), Rejection::folderNotFound, {}},
        {QStringLiteral("~/notes.txt"), Rejection::folderNotFound, {}},
    };
    for (const Case& c : cases) {
        const auto result = validate(run(c.folder));
        EXPECT_EQ(rejection(result), c.expected) << qPrintable(c.folder);
        if (result.ok()) {
            EXPECT_EQ(result.value(), c.resolved) << qPrintable(c.folder);
        }
    }
}

TEST_F(PolicyTest, AllowedFoldersCoverThemselvesAndWhatIsBelow) {
    const QStringList code{QStringLiteral("~/code")};
    struct Case {
        QString folder;
        QStringList allowed;
        std::optional<Rejection> expected;
    };
    const Case cases[] = {
        {QStringLiteral("~/code"), code, std::nullopt},
        {QStringLiteral("~/code/app"), code, std::nullopt},
        {QStringLiteral("~/codebase"), code, Rejection::folderNotAllowed},
        {QStringLiteral("~/code/app"), {realHome + QStringLiteral("/code/")}, std::nullopt},
        {QStringLiteral("~/code"), {}, Rejection::folderNotAllowed},
        {QStringLiteral("~"), code, Rejection::folderNotAllowed},
        // Entries that resolve to nothing allow nothing.
        {QStringLiteral("~/code"),
         {QStringLiteral("code"), QStringLiteral("~/code/../code"), outside, QStringLiteral("~/away")},
         Rejection::folderNotAllowed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rejection(validate(run(c.folder), c.allowed)), c.expected)
            << qPrintable(c.folder + QStringLiteral(" in ") + c.allowed.join(QStringLiteral(",")));
    }
}

TEST_F(PolicyTest, PathRules) {
    EXPECT_TRUE(PhoneCommandPolicy::inside(u"/a/b", u"/a"));
    EXPECT_TRUE(PhoneCommandPolicy::inside(u"/a", u"/a/"));
    EXPECT_TRUE(PhoneCommandPolicy::inside(u"/anything", u"/"));
    EXPECT_FALSE(PhoneCommandPolicy::inside(u"/ab", u"/a"));
    EXPECT_FALSE(PhoneCommandPolicy::inside(u"/A/b", u"/a"));
    EXPECT_FALSE(PhoneCommandPolicy::hasParentReference(u"a/.../b"));
    EXPECT_TRUE(PhoneCommandPolicy::hasParentReference(u"a// .. //b"));
    EXPECT_FALSE(PhoneCommandPolicy::hasParentReference(u"a/..\n"));

    // A path that does not exist yet keeps the real path of what does.
    EXPECT_EQ(PhoneCommandPolicy::realPath(home + QStringLiteral("/away/new/deeper")),
              outside + QStringLiteral("/new/deeper"));
    EXPECT_EQ(PhoneCommandPolicy::realPath(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(PhoneCommandPolicy::realPath(QStringLiteral("/no-such-folder-here/x")),
              QStringLiteral("/no-such-folder-here/x"));
}

TEST_F(PolicyTest, CleaningTheAllowedList) {
    ASSERT_TRUE(QDir(home).mkpath(QStringLiteral("a/b")));
    EXPECT_EQ(PhoneCommandPolicy::canonicalFolders({QStringLiteral("~/a"), QStringLiteral("~/a/b"), QStringLiteral("~"),
                                                    QStringLiteral("~/missing"), QStringLiteral("~/a/")},
                                                   home),
              QStringList{realHome + QStringLiteral("/a")});
    EXPECT_EQ(PhoneCommandPolicy::canonicalFolders({QStringLiteral("~/codebase"), QStringLiteral("~/code/app"),
                                                    QStringLiteral("~/code"), QStringLiteral("~/notes.txt"), outside},
                                                   home),
              (QStringList{realHome + QStringLiteral("/code"), realHome + QStringLiteral("/codebase")}));
}

}  // namespace
