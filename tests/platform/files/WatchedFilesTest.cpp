#include "Platform/files/WatchedFiles.h"

#include "support/EventLoop.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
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

}  // namespace
