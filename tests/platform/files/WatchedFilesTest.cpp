#include "Platform/files/WatchedFiles.h"

#include "support/EventLoop.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool makeFolder(const QString& path) {
    return QDir().mkpath(path);
}

bool removeFolder(const QString& path) {
    return QDir(path).removeRecursively() && !QFileInfo::exists(path);
}

// What an editor does on save: the new contents go to a file of their own,
// which is then moved over the old one.
bool saveOver(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

class WatchedFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(elsewhere.isValid());
        QObject::connect(&watch, &platform::WatchedFiles::changed, &watch,
                         [this](const QString& path) { told.append(path); });
        fence = elsewhere.filePath(QStringLiteral("fence.txt"));
        ASSERT_TRUE(writeFile(fence, "before"));
        watch.watch(fence);
    }

    QString at(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    bool heard(const QString& path) {
        return testsupport::runUntil([&] { return told.contains(path); });
    }
    // Everything changed before is told once a file changed after it is: the
    // system tells the changes in order, and those it tells together are
    // all delivered before the loop is free again.
    void settle() {
        ASSERT_TRUE(writeFile(fence, "after " + QByteArray::number(++fences)));
        ASSERT_TRUE(heard(fence)) << "the last change was never told";
        testsupport::drainEvents();
        told.removeAll(fence);
    }

    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    platform::WatchedFiles watch;
    QStringList told;
    QString fence;
    int fences = 0;
};

TEST_F(WatchedFilesTest, EveryChangeUnderThePathIsTold) {
    struct Case {
        const char* what;
        bool existsFirst;
        std::function<bool(const QString& path)> change;
    };
    const QList<Case> cases{
        {"written in place", true, [](const QString& path) { return writeFile(path, "%PDF-1.4\n"); }},
        {"written to the same size", true, [](const QString& path) { return writeFile(path, "Plain wordz.\n"); }},
        {"touched", true,
         [](const QString& path) {
             QFile file(path);
             return file.open(QIODevice::ReadWrite) &&
                    file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
         }},
        {"saved over", true, [](const QString& path) { return saveOver(path, "%PDF-1.4\n"); }},
        {"removed", true, [](const QString& path) { return QFile::remove(path); }},
        {"moved away", true, [](const QString& path) { return QFile::rename(path, path + QStringLiteral(".old")); }},
        {"made where it was missing", false, [](const QString& path) { return writeFile(path, "New words.\n"); }},
        {"moved in where it was missing", false,
         [](const QString& path) {
             return writeFile(path + QStringLiteral(".new"), "%PDF-1.4\n") &&
                    QFile::rename(path + QStringLiteral(".new"), path);
         }},
    };
    int index = 0;
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        const QString path = folder.filePath(QStringLiteral("file-%1").arg(++index));
        if (one.existsFirst) {
            ASSERT_TRUE(writeFile(path, "Plain words.\n"));
        }
        watch.watch(path);
        settle();
        ASSERT_TRUE(told.isEmpty()) << "told before any change: " << qPrintable(told.join(u' '));
        ASSERT_TRUE(one.change(path));
        EXPECT_TRUE(heard(path));
        watch.unwatch(path);
        told.clear();
    }
}

TEST_F(WatchedFilesTest, AFileSavedOverOrMadeAnewIsStillWatched) {
    const QString path = at("offer");
    ASSERT_TRUE(writeFile(path, "Plain words.\n"));
    watch.watch(path);
    ASSERT_TRUE(saveOver(path, "%PDF-1.4\n"));
    ASSERT_TRUE(heard(path));
    settle();
    told.clear();
    // The file moved over it is the one watched now: written in place, it
    // is told again.
    ASSERT_TRUE(writeFile(path, "Plain words again.\n"));
    EXPECT_TRUE(heard(path)) << "a write to the file saved over was not told";

    told.clear();
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(heard(path));
    ASSERT_TRUE(writeFile(path, "Back again.\n"));
    settle();
    told.clear();
    ASSERT_TRUE(writeFile(path, "%PDF-1.4\n"));
    EXPECT_TRUE(heard(path)) << "a write to the file made anew was not told";
}

TEST_F(WatchedFilesTest, OnlyTheWatchedFilesThatChangedAreTold) {
    const QString offer = at("offer");
    const QString prices = at("prices.txt");
    ASSERT_TRUE(writeFile(offer, "Plain words.\n"));
    ASSERT_TRUE(writeFile(prices, "Our prices.\n"));
    watch.watch(offer);
    watch.watch(prices);
    // Files made, saved over and removed beside them change their folder.
    ASSERT_TRUE(writeFile(at("notes.txt"), "Notes.\n"));
    ASSERT_TRUE(saveOver(prices, "Our new prices.\n"));
    ASSERT_TRUE(QFile::remove(at("notes.txt")));
    settle();
    EXPECT_TRUE(told.contains(prices)) << qPrintable(told.join(u' '));
    EXPECT_FALSE(told.contains(offer)) << "a file left as it was is told";
}

TEST_F(WatchedFilesTest, AWatchEndsWithItsLastUnwatch) {
    const QString offer = at("offer");
    ASSERT_TRUE(writeFile(offer, "Plain words.\n"));
    // Two views show the file: one goes, the other still hears of it.
    watch.watch(offer);
    watch.watch(offer);
    watch.unwatch(offer);
    ASSERT_TRUE(writeFile(offer, "%PDF-1.4\n"));
    ASSERT_TRUE(heard(offer));
    // The other goes too: nothing is told any more, and a path never
    // watched is let go of without harm.
    watch.unwatch(offer);
    watch.unwatch(at("never watched"));
    settle();
    told.clear();
    ASSERT_TRUE(writeFile(offer, "Plain words again.\n"));
    ASSERT_TRUE(saveOver(offer, "Saved over.\n"));
    settle();
    EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join(u' '));
}

// A folder removed (or never made) is waited for on the nearest folder above
// it that is there: once it is made again and the file put back in it, the
// file is heard of, and watched itself again.
TEST_F(WatchedFilesTest, AFileInAFolderMadeAgainIsHeardOfAgain) {
    struct Case {
        const char* what;
        const char* file;
        bool existsFirst;
        // Removed one after the other, each heard of before the next: the
        // first one takes the file.
        QStringList removed;
        // Makes the file's folder again, empty; whether that takes the file
        // away first.
        std::function<bool(const QString& folder)> makeAgain;
        bool takesTheFile;
    };
    const QList<Case> cases{
        {"its folder",
         "sub/offer.txt",
         true,
         {"sub"},
         [](const QString& folder) { return makeFolder(folder + QStringLiteral("/sub")); },
         false},
        {"two folders, made at once",
         "outer/sub/offer.txt",
         true,
         {"outer"},
         [](const QString& folder) { return makeFolder(folder + QStringLiteral("/outer/sub")); },
         false},
        {"two folders, made one by one",
         "outer/sub/offer.txt",
         true,
         {"outer"},
         [](const QString& folder) {
             return QDir(folder).mkdir(QStringLiteral("outer")) && QDir(folder).mkdir(QStringLiteral("outer/sub"));
         },
         false},
        {"its folder and then the one above",
         "outer/sub/offer.txt",
         true,
         {"outer/sub", "outer"},
         [](const QString& folder) { return makeFolder(folder + QStringLiteral("/outer/sub")); },
         false},
        {"its folder, moved away and another moved in",
         "sub/offer.txt",
         true,
         {},
         [](const QString& folder) {
             return QDir(folder).rename(QStringLiteral("sub"), QStringLiteral("sub.old")) &&
                    makeFolder(folder + QStringLiteral("/sub.new")) &&
                    QDir(folder).rename(QStringLiteral("sub.new"), QStringLiteral("sub"));
         },
         true},
        {"its folder moved away, as into the trash, and made again",
         "sub/offer.txt",
         true,
         {},
         [](const QString& folder) {
             return makeFolder(folder + QStringLiteral("/trash")) &&
                    QDir(folder).rename(QStringLiteral("sub"), QStringLiteral("trash/sub")) &&
                    makeFolder(folder + QStringLiteral("/sub"));
         },
         true},
        {"a folder never there before",
         "later/offer.txt",
         false,
         {},
         [](const QString& folder) { return makeFolder(folder + QStringLiteral("/later")); },
         false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString path = root.filePath(QString::fromLatin1(one.file));
        if (one.existsFirst) {
            ASSERT_TRUE(makeFolder(QFileInfo(path).absolutePath()));
            ASSERT_TRUE(writeFile(path, "Plain words.\n"));
        }
        watch.watch(path);
        settle();
        ASSERT_TRUE(told.isEmpty()) << "told before any change: " << qPrintable(told.join(u' '));

        for (const QString& folder : one.removed) {
            ASSERT_TRUE(removeFolder(root.filePath(folder)));
            settle();
            EXPECT_EQ(told.contains(path), folder == one.removed.constFirst()) << qPrintable(folder);
            told.clear();
        }
        ASSERT_TRUE(one.makeAgain(root.path()));
        settle();
        EXPECT_EQ(told.contains(path), one.takesTheFile) << "the empty folder made again tells nothing";
        told.clear();

        ASSERT_TRUE(writeFile(path, "%PDF-1.4\n"));
        EXPECT_TRUE(heard(path)) << "the file put back was not told";
        settle();
        told.clear();
        // Watched itself again: a write of the same size is told too.
        ASSERT_TRUE(writeFile(path, "%PDF-1.5\n"));
        EXPECT_TRUE(heard(path)) << "a write to the file put back was not told";
        watch.unwatch(path);
        told.clear();
    }
}

// A folder waited on for one file, that holds another watched file itself,
// stays watched for the other file once the first one's watch ends.
TEST_F(WatchedFilesTest, AFolderWaitedOnStaysWatchedForTheFilesThatStillWantIt) {
    const QString offer = at("offer.txt");
    const QString prices = at("sub/prices.txt");
    const QString notes = at("other/notes.txt");
    ASSERT_TRUE(writeFile(offer, "Plain words.\n"));
    ASSERT_TRUE(makeFolder(at("sub")) && makeFolder(at("other")));
    ASSERT_TRUE(writeFile(prices, "Our prices.\n"));
    ASSERT_TRUE(writeFile(notes, "Notes.\n"));
    watch.watch(offer);
    watch.watch(prices);
    watch.watch(notes);
    ASSERT_TRUE(removeFolder(at("sub")) && removeFolder(at("other")));
    settle();
    ASSERT_TRUE(told.contains(prices) && told.contains(notes)) << qPrintable(told.join(u' '));
    told.clear();

    // The notes' watch ends while they wait: their folder made again with
    // them in it is told of no more, and the others are still heard of.
    watch.unwatch(notes);
    ASSERT_TRUE(makeFolder(at("other")) && writeFile(notes, "Notes again.\n"));
    ASSERT_TRUE(makeFolder(at("sub")) && writeFile(prices, "Our new prices.\n"));
    EXPECT_TRUE(heard(prices));
    settle();
    EXPECT_FALSE(told.contains(notes)) << "a file no longer watched is told";
    told.clear();
    ASSERT_TRUE(writeFile(offer, "%PDF-1.4\n"));
    EXPECT_TRUE(heard(offer)) << "the folder waited on is no longer watched for its own file";

    // The prices' watch ends too: the offer's folder stays watched.
    watch.unwatch(prices);
    told.clear();
    ASSERT_TRUE(saveOver(offer, "Saved over.\n"));
    EXPECT_TRUE(heard(offer));
}

}  // namespace
