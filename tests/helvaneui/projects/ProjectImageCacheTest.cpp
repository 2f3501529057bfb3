// The process's cache of project pictures: a lookup never waits for a
// decode, one decode runs for a path however many threads ask, a picture
// rewritten on disk is read again, a failed read is not repeated until the
// file changes, and a file made later shows up.

#include "HelvaneUI/projects/ProjectImageCache.h"
#include "support/EventLoop.h"

#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One flat colour fills the picture, so reading any single pixel is enough to tell which version
// of a file was decoded.
QImage filled(QColor colour, QSize size = {8, 8}) {
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

// Writes a PNG and gives it a modification time of its own, so two
// versions written within one tick of the file system still differ.
void writePng(const QString& path, QColor colour, QSize size, int secondsAgo) {
    // A failed ASSERT in a helper leaves only the helper, and the test that called it runs on. PNG
    // is lossless, so the tests can compare colours exactly.
    ASSERT_TRUE(filled(colour, size).save(path, "PNG"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The time is set after the save, because saving would stamp the file with the present moment.
    // ReadWrite opens the file without emptying it.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime));
}

// Each turn of the loop asks the cache again, so this both starts the read and picks up its
// result. If the wait gives up, the answer is empty. The lookups also count as use of the path,
// which matters where the cache is bounded.
std::optional<QImage> waitFor(ProjectImageCache& cache, const QString& path) {
    std::optional<QImage> picture;
    testsupport::runUntil([&] {
        picture = cache.image(path);
        return picture.has_value();
    });
    return picture;
}

}  // namespace

TEST(ProjectImageCache, ALookupOnTheGuiThreadNeverWaitsForTheDecode) {
    // The semaphore starts with no permits, so the decoder stops in acquire until the test
    // releases one. Semaphore and counter are declared before the cache and so are destroyed after
    // it, which the decoder needs since it holds them by reference.
    QSemaphore release;
    std::atomic<int> calls = 0;
    ProjectImageCache cache([&](const QString&) -> std::optional<QImage> {
        ++calls;
        release.acquire();
        return filled(Qt::red);
    });
    QSignalSpy landed(&cache, &ProjectImageCache::landed);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"logo.png"_s);
    writePng(path, Qt::red, {8, 8}, 10);

    const auto started = std::chrono::steady_clock::now();
    // The first lookup starts the decode and the second finds it under way. The permit is released
    // only further down, so a lookup that waited for its picture could not come back here at all.
    EXPECT_FALSE(cache.image(path)) << "nothing while the decode is held";
    EXPECT_FALSE(cache.image(path));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    release.release();
    // The signal tells that the decode has finished and carries the path, so a listener knows
    // which picture to ask for again. The picture itself is fetched with another lookup.
    ASSERT_TRUE(testsupport::runUntil([&] { return landed.size() == 1; }));
    EXPECT_EQ(landed.at(0).at(0).toString(), path);
    const std::optional<QImage> picture = cache.image(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixelColor(0, 0), QColor(Qt::red));
    // Three lookups were made, two during the decode and one after it, and the decoder was entered
    // once.
    EXPECT_EQ(calls, 1);
}

TEST(ProjectImageCache, EightThreadsAskingForOnePathCauseOneDecode) {
    QSemaphore release;
    std::atomic<int> calls = 0;
    ProjectImageCache cache([&](const QString&) -> std::optional<QImage> {
        ++calls;
        release.acquire();
        return filled(Qt::green);
    });
    QTemporaryDir folder;
    const QString path = folder.filePath(u"logo.png"_s);
    writePng(path, Qt::green, {8, 8}, 10);

    std::atomic<int> answered = 0;
    std::vector<std::thread> askers;
    for (int i = 0; i < 8; ++i) {
        // Eight threads make twenty lookups each, 160 in all, while the decoder is held. A thread
        // counts itself as answered only after its last lookup has returned.
        askers.emplace_back([&] {
            for (int round = 0; round < 20; ++round) {
                cache.image(path);
            }
            ++answered;
        });
    }
    // The threads are joined before the permit is released, so this would hang if a lookup waited
    // for the decode.
    for (std::thread& asker : askers) {
        asker.join();
    }
    EXPECT_EQ(answered, 8) << "every lookup came back while the decode was held";
    release.release();
    ASSERT_TRUE(waitFor(cache, path));
    // The first count is taken inside the decoder and the second is the cache's own. The lookups
    // made by waitFor come on top of the 160 and must not add a decode either.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cache.decodes(), 1);
}

TEST(ProjectImageCache, ARewrittenPictureIsReadAgain) {
    ProjectImageCache cache;
    QTemporaryDir folder;
    const QString path = folder.filePath(u"logo.png"_s);
    writePng(path, Qt::red, {16, 16}, 20);
    std::optional<QImage> first = waitFor(cache, path);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->pixelColor(4, 4), QColor(Qt::red));

    // Both versions share a path and a size in pixels. Their modification times lie 15 seconds
    // apart, 20 and 5 seconds ago, so the cache has a difference to notice even when the test runs
    // fast.
    writePng(path, Qt::blue, {16, 16}, 5);
    const std::optional<QImage> meanwhile = cache.image(path);
    ASSERT_TRUE(meanwhile) << "the earlier picture shows while the new one is read";
    std::optional<QImage> second;
    // waitFor would not do here: it stops at any picture, and the red one is still being answered.
    // The loop has to look at the colour.
    ASSERT_TRUE(testsupport::runUntil([&] {
        second = cache.image(path);
        return second && second->pixelColor(4, 4) == QColor(Qt::blue);
    }));
    // One read for each version, however often the loop above asked.
    EXPECT_EQ(cache.decodes(), 2);
}

TEST(ProjectImageCache, AFailedReadIsRememberedAndAFileMadeLaterShowsUp) {
    ProjectImageCache cache;
    QSignalSpy landed(&cache, &ProjectImageCache::landed);
    QTemporaryDir folder;
    const QString missing = folder.filePath(u"later.png"_s);
    EXPECT_FALSE(cache.image(missing));
    // A failed read also emits landed. Without that the test could not tell a read that failed
    // from one still running, since both answer with nothing.
    ASSERT_TRUE(testsupport::runUntil([&] { return landed.size() == 1; }));
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(cache.image(missing));
    }
    EXPECT_EQ(cache.decodes(), 1) << "a missing file is looked for once while it stays missing";

    const QString noise = folder.filePath(u"noise.png"_s);
    QFile bytes(noise);
    ASSERT_TRUE(bytes.open(QIODevice::WriteOnly));
    // Three hundred equal bytes cannot begin with the PNG signature, so this file exists and can
    // be opened but does not decode.
    bytes.write(QByteArray(300, '\x5a'));
    bytes.close();
    EXPECT_FALSE(cache.image(noise));
    // The spy keeps counting over the whole test: the first signal was for the missing file, the
    // second is for this one.
    ASSERT_TRUE(testsupport::runUntil([&] { return landed.size() == 2; }));
    EXPECT_FALSE(cache.image(noise));
    EXPECT_EQ(cache.decodes(), 2) << "a file that is no picture is read once";

    // The failure remembered for this path ends once there is a file, and waitFor's lookups are
    // enough to bring the picture in. The cache does not have to be told.
    writePng(missing, Qt::yellow, {8, 8}, 10);
    const std::optional<QImage> shown = waitFor(cache, missing);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->pixelColor(0, 0), QColor(Qt::yellow));
    EXPECT_FALSE(cache.image(QString()));
}

TEST(ProjectImageCache, ABoundedCacheForgetsThePathAskedForLeastRecently) {
    std::atomic<int> calls = 0;
    // The second argument is how many paths the cache keeps, here two, so the third picture has to
    // push one out.
    ProjectImageCache cache(
        [&](const QString&) -> std::optional<QImage> {
            ++calls;
            return filled(Qt::red);
        },
        2);
    QTemporaryDir folder;
    QStringList paths;
    for (const QString& name : {u"a.png"_s, u"b.png"_s, u"c.png"_s}) {
        paths.append(folder.filePath(name));
        writePng(paths.last(), Qt::red, {8, 8}, 10);
    }
    ASSERT_TRUE(waitFor(cache, paths[0]));
    ASSERT_TRUE(waitFor(cache, paths[1]));
    // Asking for a path moves it to the newest place even when the picture is already held. After
    // a, b, a the order is b, a, so c pushes out b and leaves a and c. Were the order that of
    // reading, a would go instead.
    ASSERT_TRUE(waitFor(cache, paths[0])) << "a is asked again, so b is the oldest";
    ASSERT_TRUE(waitFor(cache, paths[2]));
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(cache.image(paths[0])) << "kept";
    // The lookup that finds nothing also starts the fourth read, so the wait below only collects
    // its result.
    EXPECT_FALSE(cache.image(paths[1])) << "forgotten, read again";
    ASSERT_TRUE(waitFor(cache, paths[1]));
    EXPECT_EQ(calls, 4);
}

TEST(ProjectImageCache, APictureIsReadNoLargerThanTheLargestAvatar) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"wide.png"_s);
    writePng(path, Qt::red, {800, 400}, 10);
    // readPicture is static and answers directly, with no cache and no waiting. The 800 by 400
    // picture is twice as wide as high, so its width comes down to the limit and its height to
    // half of that.
    const std::optional<QImage> picture = ProjectImageCache::readPicture(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(ProjectImageCache::largestSide, ProjectImageCache::largestSide / 2));
    const QString small = folder.filePath(u"small.png"_s);
    writePng(small, Qt::red, {20, 10}, 10);
    EXPECT_EQ(ProjectImageCache::readPicture(small)->size(), QSize(20, 10)) << "never enlarged";
}
