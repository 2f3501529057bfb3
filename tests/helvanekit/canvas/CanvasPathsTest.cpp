/*
 * Checks that a path is accepted only when its real location lies inside one of the given roots.
 * The fixture builds a throwaway tree with a root, a sibling whose name starts the same way, and a
 * link that leads out of the root. confine consults the file system and returns a cleaned path or
 * an error with a reason, while inside compares text alone.
 */
#include "HelvaneKit/canvas/CanvasPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CanvasPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The temporary folder may itself sit behind a symbolic link. confine returns resolved
        // paths, so the expected values must start from a resolved base.
        base = QFileInfo(folder.path()).canonicalFilePath();
        QDir(base).mkpath("code/src");
        QDir(base).mkpath("codebase");
        QDir(base).mkpath("secret");
        touch(base + "/code/src/main.cpp");
        touch(base + "/codebase/other.cpp");
        touch(base + "/secret/key");
        ASSERT_TRUE(QFile::link(base + "/secret/key", base + "/code/src/link"));
    }
    static void touch(const QString& path) {
        QFile file(path);
        // Opening for writing creates the empty file. A failed assertion returns from this helper
        // only, and SetUp carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Deletes the whole tree when the fixture is destroyed, so each test starts with a new one.
    QTemporaryDir folder;
    QString base;
};

TEST_F(CanvasPathsTest, AllowsOnlyRealPathsInsideTheRoots) {
    const QStringList roots{base + "/code/"};
    EXPECT_EQ(CanvasPaths::confine(base + "/code/src/main.cpp", roots).value(), base + "/code/src/main.cpp");
    // The root itself counts as inside, with or without the trailing slash.
    EXPECT_EQ(CanvasPaths::confine(base + "/code", roots).value(), base + "/code");
    EXPECT_EQ(CanvasPaths::confine(base + "/code/./src//main.cpp", roots).value(), base + "/code/src/main.cpp");
    struct Refused {
        QString path;
        QString reason;
    };
    // The link is judged by its target, not by its own name. A ".." is refused for its spelling,
    // with a reason of its own.
    const Refused refused[] = {
        {base + "/code/src/link", "outside"},     {base + "/codebase/other.cpp", "outside"},
        {base + "/code/../secret/key", "\"..\""}, {base + "/code/src/missing.cpp", "does not exist"},
        {"code/src/main.cpp", "not absolute"},
    };
    for (const Refused& r : refused) {
        const platform::Result<QString> result = CanvasPaths::confine(r.path, roots);
        ASSERT_FALSE(result.ok()) << r.path.toStdString();
        EXPECT_TRUE(result.error().message.contains(r.reason)) << result.error().message.toStdString();
    }
    // An empty root list allows nothing.
    EXPECT_FALSE(CanvasPaths::confine(base + "/code/src/main.cpp", {}).ok());
}

TEST_F(CanvasPathsTest, RootsAreResolvedToo) {
    // The root is given through a link and the file by its real path; they match only if roots are
    // resolved as well.
    ASSERT_TRUE(QFile::link(base + "/code", base + "/alias"));
    EXPECT_TRUE(CanvasPaths::confine(base + "/code/src/main.cpp", {base + "/alias"}).ok());
}

TEST(CanvasPaths, InsideIsATextRule) {
    EXPECT_TRUE(CanvasPaths::inside(u"/a/code", u"/a/code/"));
    EXPECT_TRUE(CanvasPaths::inside(u"/a/code/x", u"/a/code"));
    EXPECT_FALSE(CanvasPaths::inside(u"/a/codebase", u"/a/code"));
    EXPECT_TRUE(CanvasPaths::inside(u"/anything", u"/"));
    // Case counts here, even on systems whose file names ignore it.
    EXPECT_FALSE(CanvasPaths::inside(u"/A/code", u"/a/code"));
}

}  // namespace
