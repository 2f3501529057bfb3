// Swapping an installed tree's "Contents" for a staged one's, through renames
// that fail at a chosen step: each failure leaves the installed tree as it
// was (untouched, or put back), and nothing of the attempt behind.

#include "Releases.h"

#include "Cuewell/updater/BundleSwap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The system's renames and syncs, counted in the order the swap makes them;
// the one numbered `failAt` (from 1) fails with `error` instead, and an
// exchange fails with EINVAL, as on a filesystem without it, when
// `noExchange` is set.
class CountedRenames : public platform::FolderRenames {
public:
    // Counting starts at 1, so 0 lets each step through.
    int failAt = 0;
    int error = EXDEV;
    bool noExchange = false;
    QStringList steps;

    // Records just the last part of each path, which keeps the expected steps free of the
    // temporary folder's name.
    platform::Outcome<platform::PosixError> move(const QString& from, const QString& to) override {
        return step("move " + QFileInfo(from).fileName() + " " + QFileInfo(to).fileName(),
                    [&] { return FolderRenames::move(from, to); });
    }
    platform::Outcome<platform::PosixError> exchange(const QString& first, const QString& second) override {
        // Returns before step() is reached, so the refused exchange is neither listed nor counted.
        // Without exchange, number 3 is therefore the move of the old tree out.
        if (noExchange) {
            return platform::PosixError::of(EINVAL);
        }
        return step("exchange", [&] { return FolderRenames::exchange(first, second); });
    }
    platform::Outcome<platform::PosixError> syncFilesystem(const QString& path) override {
        return step("sync filesystem", [&] { return FolderRenames::syncFilesystem(path); });
    }
    platform::Outcome<platform::PosixError> syncFolder(const QString& folder) override {
        return step("sync folder", [&] { return FolderRenames::syncFolder(folder); });
    }

private:
    template <typename Call>
    platform::Outcome<platform::PosixError> step(const QString& name, Call call) {
        // The name is added before the comparison, so a failing step is listed too. It returns
        // without making the real call, so the disk stays as the step before left it. The count
        // matches failAt once, and later calls, such as those of a rollback, go through.
        steps.append(name);
        if (int(steps.size()) == failAt) {
            return platform::PosixError::of(error);
        }
        return call();
    }
};

// Builds an installed tree with version 1.0 and a staged one with 2.0 under the same temporary
// folder, and records both trees and the bundle folder's mode as the values to compare with after
// a swap.
class BundleSwapping : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        app = folder.filePath("Tavro.app");
        staged = folder.filePath(".tavro-update-Xy12Zw/Tavro.app");
        write(app + "/Contents/bin/tavro", "old");
        write(app + "/Contents/Info.json", R"({"version":"1.0"})");
        write(staged + "/Contents/bin/tavro", "new");
        write(staged + "/Contents/Info.json", R"({"version":"2.0"})");
        // Mode 0750 differs from the 0755 that a new folder gets under the common umask of 022, so
        // a swap that made the bundle folder anew would show in its mode.
        ASSERT_TRUE(QFile::setPermissions(app, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                   QFile::ReadGroup | QFile::ExeGroup));
        oldTree = releases::snapshot(app + "/Contents");
        newTree = releases::snapshot(staged + "/Contents");
        mode = modeOf(app);
    }

    static void write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static mode_t modeOf(const QString& path) {
        // Starts zeroed, so a path that can't be read gives mode 0 and not a chance value. The
        // mode holds the file type as well as the permissions.
        struct stat status {};
        ::stat(QFile::encodeName(path).constData(), &status);
        return status.st_mode;
    }
    // Hidden entries are included because the swap's own names, .Contents-new and .Contents-old,
    // start with a dot.
    QStringList inBundle() const { return QDir(app).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
    bool stagingLeft() const { return QFileInfo::exists(folder.filePath(".tavro-update-Xy12Zw")); }

    QTemporaryDir folder;
    QString app;
    QString staged;
    QMap<QString, QString> oldTree;
    QMap<QString, QString> newTree;
    mode_t mode = 0;
};

TEST_F(BundleSwapping, ExchangesInOneStepKeepsTheOldTreeAndTheBundleFolder) {
    // What an interrupted swap left goes first.
    write(app + "/.Contents-new/bin/tavro", "half");
    write(app + "/.Contents-old/bin/tavro", "older");
    CountedRenames renames;
    ASSERT_TRUE(BundleSwap::swap(app, staged, renames).ok());
    // The staged tree is first moved into the bundle under another name and flushed to disk, so
    // what the exchange puts in place is already written. After the exchange .Contents-new holds
    // the old tree, which is why it is then renamed to .Contents-old.
    EXPECT_EQ(renames.steps, (QStringList{"move Contents .Contents-new", "sync filesystem", "exchange",
                                          "move .Contents-new .Contents-old", "sync folder"}));
    EXPECT_EQ(releases::snapshot(app + "/Contents"), newTree);
    // Holds the tree just replaced, not the "older" file written above, so the leftover was
    // cleared before the swap used the name.
    EXPECT_EQ(releases::snapshot(app + "/.Contents-old"), oldTree);
    EXPECT_EQ(inBundle(), (QStringList{".Contents-old", "Contents"}));
    EXPECT_FALSE(stagingLeft());
    EXPECT_EQ(modeOf(app), mode);
    EXPECT_TRUE(QFileInfo(app).isDir());

    // The old tree stays beside the new one until this call, which leaves Contents alone.
    BundleSwap::removeLeftovers(app);
    EXPECT_EQ(inBundle(), QStringList{"Contents"});
}

TEST_F(BundleSwapping, WithoutTheExchangeTwoRenamesDoIt) {
    CountedRenames renames;
    renames.noExchange = true;
    ASSERT_TRUE(BundleSwap::swap(app, staged, renames).ok());
    // The old tree has to move out before the new one can take its name, so for a moment the
    // bundle has no Contents. That gap is what the exchange avoids where the filesystem offers it.
    EXPECT_EQ(renames.steps,
              (QStringList{"move Contents .Contents-new", "sync filesystem", "move Contents .Contents-old",
                           "move .Contents-new Contents", "sync folder"}));
    EXPECT_EQ(releases::snapshot(app + "/Contents"), newTree);
    EXPECT_EQ(releases::snapshot(app + "/.Contents-old"), oldTree);
    EXPECT_FALSE(stagingLeft());
    EXPECT_EQ(modeOf(app), mode);
}

TEST_F(BundleSwapping, EachFailingStepLeavesTheInstalledTreeAsItWas) {
    struct Case {
        const char* what;
        bool noExchange;
        int failAt;
        // The swap succeeds all the same: the step came after the new tree
        // was in place.
        bool swapped;
    };
    // With exchange, step 3 fails with EXDEV and the swap gives up; it is EINVAL that leads to the
    // two renames. Without exchange, a failure at step 4 comes when the old tree is already out,
    // so the swap has to move it back, and that fifth call succeeds.
    const QList<Case> cases = {
        {"moving the staged tree in", false, 1, false},
        {"flushing it", false, 2, false},
        {"the exchange", false, 3, false},
        {"naming the old tree", false, 4, true},
        {"flushing the bundle folder", false, 5, true},
        {"moving the staged tree in, without exchange", true, 1, false},
        {"flushing it, without exchange", true, 2, false},
        {"moving the old tree out", true, 3, false},
        {"moving the new tree in: rolled back", true, 4, false},
        {"flushing the bundle folder, without exchange", true, 5, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Writes both trees again, since the round before may have used up the staged one.
        // Together with the removal at the end of the loop, each round starts with a bundle
        // holding just what SetUp writes.
        SetUp();
        CountedRenames renames;
        renames.noExchange = test.noExchange;
        renames.failAt = test.failAt;
        const auto outcome = BundleSwap::swap(app, staged, renames);
        EXPECT_EQ(outcome.ok(), test.swapped);
        EXPECT_EQ(releases::snapshot(app + "/Contents"), test.swapped ? newTree : oldTree);
        if (!test.swapped) {
            // EXDEV is the error CountedRenames gives by default. In the rolled back case too, the
            // message carries the error of the step that failed, not the result of the rollback.
            EXPECT_EQ(outcome.error().localizedDescription(),
                      "the installed app couldn't be replaced (" + platform::PosixError::of(EXDEV).description() + ")");
            // A completed swap may keep the old tree beside Contents, so this listing is expected
            // of failed swaps alone.
            EXPECT_EQ(inBundle(), QStringList{"Contents"});
        }
        EXPECT_FALSE(stagingLeft());
        EXPECT_EQ(modeOf(app), mode);
        QDir(app).removeRecursively();
    }
}

}  // namespace
