// The files an agent's reply mentions, kept only inside the authorised
// folders and when readable, on a real tree of folders, files and links.

#include "HelvaneKit/project/ScopedFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// root/code         an authorised project: src/main.cpp, README.md, a link
//                   leading out and a file the seam says is unreadable
// root/codebase     a sibling whose name starts with the project's
// root/other        a second authorised folder, with its own src/main.cpp
// root/outside      not authorised
// root/code-link    a link to the project, to give a root through a link
class ScopedTree : public testing::Test {
protected:
    // QFile::link takes the existing target first and the new link second, so both targets have to
    // be written before the links are made.
    void SetUp() override {
        for (const char* file : {"code/src/main.cpp", "code/README.md", "code/hidden.txt", "codebase/notes.txt",
                                 "other/src/main.cpp", "outside/secret.txt", "home/notes.txt"}) {
            write(QString::fromLatin1(file));
        }
        // Thirteen files, one more than the twelve mentions expected back later, so a list that
        // ends at twelve was cut by a limit and not by a missing file.
        for (int i = 0; i < 13; ++i) {
            write(QStringLiteral("code/many/%1.txt").arg(i));
        }
        ASSERT_TRUE(QFile::link(path("outside/secret.txt"), path("code/link-out")));
        ASSERT_TRUE(QFile::link(path("code"), path("code-link")));
    }

    // An ASSERT in a void helper leaves the helper alone. The calling test is marked failed but
    // runs on.
    void write(const QString& relative) const {
        // Opening a file for writing does not create its folders, so the parent is made first.
        // mkpath also succeeds when the folder is already there, which lets several files share
        // one.
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x\n");
    }

    // A plain join that leaves ".." and links as they are, so that a test can hand over a path
    // that still has to be judged.
    QString path(const QString& relative) const { return QDir(tree.path()).filePath(relative); }
    QUrl url(const QString& relative) const { return QUrl::fromLocalFile(path(relative)); }
    // Resolves links and "..", also those in the temporary folder's own path, and is what results
    // are compared with. canonicalFilePath gives an empty string for a file that does not exist,
    // so this works only for paths already written.
    QString real(const QString& relative) const { return QFileInfo(path(relative)).canonicalFilePath(); }
    QUrl realUrl(const QString& relative) const { return QUrl::fromLocalFile(real(relative)); }

    // Everything but the hidden file reads.
    ScopedFiles::Readable readable = [this](const QString& file) { return file != real("code/hidden.txt"); };

    // Removes the whole tree when the fixture goes. The predicate above is made before this
    // member, which is fine because it captures the fixture and looks at the tree only when
    // called.
    QTemporaryDir tree;
};

}  // namespace

TEST_F(ScopedTree, AFileIsAuthorisedOnlyInsideARootAndReadable) {
    const QList<QUrl> code{url("code")};
    EXPECT_EQ(ScopedFiles::authorizedURL(url("code/src/main.cpp"), code, readable), realUrl("code/src/main.cpp"));
    EXPECT_EQ(ScopedFiles::authorizedURL(url("code"), code, readable), realUrl("code")) << "the root itself";
    // The text of this path starts with the root's, yet it leads to a file outside.
    EXPECT_EQ(ScopedFiles::authorizedURL(url("code/../outside/secret.txt"), code, readable), std::nullopt);
    // This one resolves to a readable file inside the root and is still refused: a path containing
    // ".." is turned down as written, not judged by where it ends.
    EXPECT_EQ(ScopedFiles::authorizedURL(url("code/src/../README.md"), code, readable), std::nullopt);
    // By name the link lies in the project, so the place it points to has to decide.
    EXPECT_EQ(ScopedFiles::authorizedURL(url("code/link-out"), code, readable), std::nullopt);
    // "codebase" begins with "code", so comparing bare string prefixes would let it in. The match
    // has to end at a folder boundary.
    EXPECT_EQ(ScopedFiles::authorizedURL(url("codebase/notes.txt"), code, readable), std::nullopt);
    EXPECT_EQ(ScopedFiles::authorizedURL(url("code/missing.txt"), code, readable), std::nullopt);
    // The scheme counts as well as the path: a web address is no local file.
    EXPECT_EQ(ScopedFiles::authorizedURL(QUrl(QStringLiteral("https://example.com/code/README.md")), code, readable),
              std::nullopt);
    EXPECT_EQ(ScopedFiles::authorizedURL(url("code/hidden.txt"), {url("code"), url("code-link")}, readable),
              std::nullopt)
        << "unreadable under the first root, whatever a later root holds";
    EXPECT_EQ(ScopedFiles::authorizedURL(url("code/README.md"), {url("code-link")}, readable),
              realUrl("code/README.md"))
        << "a root given through a link";
    // A root that is no local file is passed over without spoiling the roots after it. The file is
    // asked for through the link and comes back under its real path.
    EXPECT_EQ(ScopedFiles::authorizedURL(url("code-link/README.md"), {QUrl(QStringLiteral("https://x/")), url("code")},
                                         readable),
              realUrl("code/README.md"));
    EXPECT_EQ(ScopedFiles::authorizedURL(url("code/README.md"), {}, readable), std::nullopt);
    // Leaving out the predicate selects the default test, which the two tests for another user
    // below rely on.
    EXPECT_EQ(ScopedFiles::authorizedURL(url("code/README.md"), code), realUrl("code/README.md"))
        << "the system's own readability test";
}

TEST_F(ScopedTree, MentionsBetweenBackticks) {
    const QList<QUrl> code{url("code")};
    // Puts the working folder last so that most cases can leave it out, and passes the fixture's
    // predicate each time.
    const auto references = [&](const QString& text, const QList<QUrl>& roots,
                                const std::optional<QUrl>& working = std::nullopt) {
        return ScopedFiles::references(text, working, roots, readable);
    };
    // Results follow the order of first mention, a repeated mention counts once, and the space and
    // tab around README.md are trimmed.
    EXPECT_EQ(references(QStringLiteral("See `src/main.cpp`, then `src/main.cpp` and ` README.md\t`."), code),
              (QList<QUrl>{realUrl("code/src/main.cpp"), realUrl("code/README.md")}));
    EXPECT_EQ(references(QStringLiteral("`code/src/main.cpp` is `src/main.cpp`"), code),
              QList<QUrl>{realUrl("code/src/main.cpp")})
        << "the project's own name before the path";
    EXPECT_TRUE(references(QStringLiteral("`src/main.cpp`"), {url("code"), url("other")}).isEmpty())
        << "two files of one name under two roots";
    // The folder name in front settles what was ambiguous above: "src/main.cpp" fits both roots,
    // "other/src/main.cpp" fits one.
    EXPECT_EQ(references(QStringLiteral("`other/src/main.cpp`"), {url("code"), url("other")}),
              QList<QUrl>{realUrl("other/src/main.cpp")});
    EXPECT_TRUE(
        references(QStringLiteral("`src/\nmain.cpp` `src/main.cpp\u2028` `file://") + path("code/README.md") + u'`',
                   code)
            .isEmpty());
    // The four named files exist, so each is refused by a rule: a step upwards, a link leading
    // out, the predicate, and an absolute path outside the root. The empty pair of backticks names
    // nothing.
    EXPECT_TRUE(references(QStringLiteral("`../outside/secret.txt` `link-out` `hidden.txt` `") +
                               path("outside/secret.txt") + QStringLiteral("` ``"),
                           code)
                    .isEmpty());
    EXPECT_EQ(references(QStringLiteral("`") + path("code/README.md") + QStringLiteral("` and `README.md"), code),
              QList<QUrl>{realUrl("code/README.md")})
        << "an absolute path, and a mention after an unpaired backtick";

    QString thirteen;
    for (int i = 0; i < 13; ++i) {
        thirteen += QStringLiteral("`many/%1.txt` ").arg(i);
    }
    // Mentions are taken from the front: 0 to 11 are kept and 12 is dropped.
    const QList<QUrl> twelve = references(thirteen, code);
    ASSERT_EQ(twelve.size(), 12);
    EXPECT_EQ(twelve.last(), realUrl("code/many/11.txt"));

    // The file on disk bears the first 255 letters, as long as a Linux file name can be. The
    // mention of 1025 letters must not be shortened until it fits that file.
    const QString longName = QString(1025, u'a');
    write(QStringLiteral("code/") + longName.left(255));
    EXPECT_TRUE(references(u'`' + longName + u'`', code).isEmpty());

    // With a working folder, relative mentions are looked up there alone.
    const std::optional<QUrl> src = url("code/src");
    // README.md lies one folder above the working folder, and "src/main.cpp" would mean
    // code/src/src/main.cpp, so just the first mention is found.
    EXPECT_EQ(references(QStringLiteral("`main.cpp` `README.md` `src/main.cpp`"), code, src),
              QList<QUrl>{realUrl("code/src/main.cpp")});

    // HOME belongs to the whole process, so it is put back for the tests that follow. The checks
    // in between are EXPECTs, which do not return early, so the last line is reached even when one
    // fails.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", path("home").toUtf8());
    EXPECT_EQ(references(QStringLiteral("`~/notes.txt`"), {url("home")}), QList<QUrl>{realUrl("home/notes.txt")});
    // Expanding the tilde grants nothing: the same file is dropped once its folder is not among
    // the roots.
    EXPECT_TRUE(references(QStringLiteral("`~/notes.txt`"), code).isEmpty());
    qputenv("HOME", home);
}

TEST_F(ScopedTree, ADragItemCarriesTheOneAuthorisedFile) {
    // The caller owns the returned data. A refusal is a null pointer, not an item without
    // addresses, as the last two checks show.
    const std::unique_ptr<QMimeData> item =
        ScopedFiles::dragProvider(url("code-link/README.md"), {url("code")}, readable);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->urls(), QList<QUrl>{realUrl("code/README.md")});
    EXPECT_TRUE(item->hasFormat(QStringLiteral("text/uri-list")));
    EXPECT_EQ(ScopedFiles::dragProvider(url("code/link-out"), {url("code")}, readable), nullptr);
    EXPECT_EQ(ScopedFiles::dragProvider(url("code/hidden.txt"), {url("code")}, readable), nullptr);
}

// The system's readability test for real: a file only its owner may read
// is refused to another user. As root, whom nothing stops, the test runs
// itself again as the unprivileged user "nobody" with setpriv.
TEST(ScopedFilesForAnotherUser, AFileTheUserMayNotReadIsRefused) {
    // A folder "nobody" can pass through: a random name in /tmp, searchable
    // but not listable by others, removed at the end.
    QByteArray pattern("/tmp/tavro-scoped-XXXXXX");
    // mkdtemp writes the chosen name over the X's in place, so the buffer must be writable and the
    // folder's name is read from it afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const QString folder = QString::fromLocal8Bit(pattern);
    // mkdtemp makes the folder with mode 0700, which would keep the other user from reaching even
    // open.txt.
    ASSERT_EQ(chmod(pattern.constData(), 0711), 0);
    // The mode is set with chmod after writing because the umask does not touch it there, and
    // because a file of mode 0000 could not be reopened by its owner. EXPECT is used since ASSERT
    // cannot stand in a function that returns a value.
    const auto fileOf = [&](const char* name, mode_t mode) {
        const QString file = folder + u'/' + QString::fromLatin1(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("x\n");
        out.close();
        EXPECT_EQ(chmod(QFile::encodeName(file).constData(), mode), 0);
        return file;
    };
    fileOf("open.txt", 0644);
    // Run as root, the file belongs to root, and 0600 shuts "nobody" out. Run as an ordinary user,
    // the tester owns the file and could read it at 0600, so even the owner's permission is taken
    // away.
    fileOf("private.txt", geteuid() == 0 ? 0600 : 0000);

    QString said;
    int exitCode = 0;
    if (geteuid() == 0) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TAVRO_SCOPED_FILES_TREE"), folder);
        // The test program makes its temporary home in a folder of its own.
        const QString temporary = folder + "/nobody-tmp";
        ASSERT_TRUE(QDir().mkpath(temporary));
        // The folder was just made by root, so the child could not write in it until it is handed
        // over.
        ASSERT_EQ(chown(QFile::encodeName(temporary).constData(), 65534, 65534), 0);
        environment.insert(QStringLiteral("TMPDIR"), temporary);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The parent's current folder may be closed to the other user, while the file system's
        // root can be entered.
        child.setWorkingDirectory(QStringLiteral("/"));
        child.start(QStringLiteral("setpriv"),
                    {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                     QStringLiteral("--"), QCoreApplication::applicationFilePath(),
                     QStringLiteral("--gtest_filter=ScopedFilesAsNobody.*")});
        EXPECT_TRUE(child.waitForFinished(60'000));
        said = QString::fromLocal8Bit(child.readAll());
        exitCode = child.exitCode();
        // The exit code alone is not enough: Google Test also returns 0 when the filter matches
        // nothing or the test is skipped. One passed test proves that the child really ran its
        // checks.
        EXPECT_TRUE(said.contains(u"[  PASSED  ] 1 test")) << qPrintable(said);
    } else {
        const QList<QUrl> roots{QUrl::fromLocalFile(folder)};
        EXPECT_TRUE(ScopedFiles::authorizedURL(QUrl::fromLocalFile(folder + "/open.txt"), roots));
        EXPECT_EQ(ScopedFiles::authorizedURL(QUrl::fromLocalFile(folder + "/private.txt"), roots), std::nullopt);
    }
    // Without a child the code keeps its starting value of 0, so this check matters only for the
    // run as root.
    EXPECT_EQ(exitCode, 0) << qPrintable(said);
    QDir(folder).removeRecursively();
}

// The half of the test above that runs as "nobody"; skipped otherwise.
TEST(ScopedFilesAsNobody, ReadsOnlyWhatItMay) {
    const QString folder = qEnvironmentVariable("TAVRO_SCOPED_FILES_TREE");
    // A normal run has no folder to look at, and root could read the private file, which would
    // make the refusal below fail.
    if (folder.isEmpty() || geteuid() == 0) {
        GTEST_SKIP() << "runs as another user, started by ScopedFilesForAnotherUser";
    }
    const QList<QUrl> roots{QUrl::fromLocalFile(folder)};
    EXPECT_EQ(ScopedFiles::authorizedURL(QUrl::fromLocalFile(folder + "/open.txt"), roots),
              QUrl::fromLocalFile(folder + "/open.txt"));
    EXPECT_EQ(ScopedFiles::authorizedURL(QUrl::fromLocalFile(folder + "/private.txt"), roots), std::nullopt);
}
