// The thumbnail cache: keys by path and modification second, decoding to
// 1100 pixels upright, eviction by bytes, no failure stored; and the view
// of one picture file: the cached picture in its first frame, the decode
// off the GUI thread fading in, the caller's view for a file that gives no
// picture, a new path starting again; drawn offscreen in the four looks.

#include "BlockScene.h"
#include "OffscreenWindow.h"

#include "HelvaneUI/canvas/CachedThumbModel.h"
#include "HelvaneUI/canvas/ThumbCache.h"
#include "HelvaneUI/canvas/ThumbImages.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/PictureFiles.h"
#include "support/SteppedAnimations.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlContext>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QThreadPool>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

using blockscene::itemUnder;
using blockscene::sceneItem;

// Two colours far apart in two channels, so one pixel tells which picture is seen even after lossy
// encoding.
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

// The cache is static and shared by all tests of the process. A directory of its own for each test
// gives its files their own paths and so their own keys.
class ThumbFiles : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // A picture of one colour written as a PNG file.
    QString picture(const QString& name, int width, int height, const QColor& colour) const {
        // The file type follows from the suffix of the name, so large.jpg becomes a JPEG. A name
        // used before is overwritten, which is how a test changes a file's content under the same
        // path.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path(name)));
        return path(name);
    }

    // Sets the file's modification time to the second and nanosecond.
    static void setModified(const QString& file, time_t seconds, long nanoseconds) {
        // utimensat takes the access time first and the modification time second; both get the
        // same value. Fixed times keep the tests from depending on when they run or on whether two
        // writes fall into one second.
        const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
    }

    // For a picture of 20 × 10 this is the pixel at 10, 5, far from edges that scaling or
    // compression may blur.
    static QColor centreOf(const QImage& image) { return image.pixelColor(image.width() / 2, image.height() / 2); }

    QTemporaryDir dir;
};

TEST_F(ThumbFiles, AFileRewrittenInTheSameSecondKeepsItsPictureAndOneASecondLaterIsDecodedAgain) {
    const QString file = picture(QStringLiteral("photo.png"), 20, 10, red);
    setModified(file, 1'700'000'000, 100);
    // The key is the path, a # and the whole seconds; the 100 nanoseconds do not show in it.
    EXPECT_EQ(ThumbCache::key(file), file + QStringLiteral("#1700000000"));
    const ThumbCache::Picture first = ThumbCache::decode(file, ThumbCache::largestSide);
    EXPECT_EQ(first.key, ThumbCache::key(file));
    EXPECT_EQ(centreOf(first.image), red);

    picture(QStringLiteral("photo.png"), 20, 10, blue);
    // Must come after the rewrite, because saving sets the time to now. 0.9 seconds later is still
    // second 1700000000, so the key is the same and the red picture comes from the cache although
    // the file is blue by now.
    setModified(file, 1'700'000'000, 900'000'000);
    EXPECT_EQ(centreOf(ThumbCache::decode(file, ThumbCache::largestSide).image), red) << "the same second";

    // One second on changes the key, so the lookup misses and the file is read again.
    setModified(file, 1'700'000'001, 0);
    const ThumbCache::Picture again = ThumbCache::decode(file, ThumbCache::largestSide);
    EXPECT_EQ(again.key, file + QStringLiteral("#1700000001"));
    EXPECT_EQ(centreOf(again.image), blue);
    // The new picture was added under its own key and did not replace the old one.
    EXPECT_EQ(centreOf(ThumbCache::cached(first.key)), red) << "the old entry ages out on its own";
}

TEST_F(ThumbFiles, AMissingFileHasSecondsZeroAndItsFailureIsNotStored) {
    const QString missing = path(QStringLiteral("gone.png"));
    EXPECT_EQ(ThumbCache::key(missing), missing + QStringLiteral("#0"));
    // Other tests may have left entries in the shared cache, so the count is compared with this
    // value and not with zero.
    const int before = ThumbCache::count();
    EXPECT_TRUE(ThumbCache::decode(missing, ThumbCache::largestSide).image.isNull());
    QFile text(path(QStringLiteral("notes.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The suffix promises a PNG but the content is none, so this fails in decoding and not in
    // finding the file.
    text.write("not a picture");
    text.close();
    EXPECT_TRUE(ThumbCache::decode(text.fileName(), ThumbCache::largestSide).image.isNull());
    // Opening a pipe that has no writer blocks by default, so a decode that tried to read it could
    // hang here. It has to be told apart by its file type first.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.png"))).constData(), 0600), 0);
    EXPECT_TRUE(ThumbCache::decode(path(QStringLiteral("pipe.png")), ThumbCache::largestSide).image.isNull())
        << "a pipe is never read";
    // None of the three failures left an entry, so a file that becomes readable later is not held
    // back by an earlier failure.
    EXPECT_EQ(ThumbCache::count(), before);
}

TEST_F(ThumbFiles, PicturesComeDownToElevenHundredPixelsUpright) {
    // The longer side sets the scale: 1100 / 4000 = 0.275, and 3000 × 0.275 = 825.
    const QImage large = ThumbCache::decode(picture(QStringLiteral("large.jpg"), 4000, 3000, red), 1100).image;
    EXPECT_EQ(large.size(), QSize(1100, 825));
    EXPECT_EQ(ThumbCache::decode(picture(QStringLiteral("small.png"), 300, 200, red), 1100).image.size(),
              QSize(300, 200))
        << "never enlarged";

    // 40 × 20, blue in the left quarter; the orientation tag 6 turns it a
    // quarter clockwise, so it stands 20 × 40 with blue at the top.
    testsupport::runPictureTool(QStringLiteral("convert"), {"-size", "40x20", "xc:red", "-fill", "blue", "-draw",
                                                            "rectangle 0,0 9,19", path(QStringLiteral("plain.jpg"))});
    QFile plain(path(QStringLiteral("plain.jpg")));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    QByteArray jpeg = plain.readAll();
    // A JPEG opens with a two-byte start marker; offset 2 puts the orientation data right behind
    // it, ahead of everything the tool wrote.
    jpeg.insert(2, QByteArray::fromHex("FFE10022457869660000"
                                       "4D4D002A000000080001"
                                       "01120003000000010006000000000000"));
    QFile rotated(path(QStringLiteral("rotated.jpg")));
    ASSERT_TRUE(rotated.open(QIODevice::WriteOnly));
    rotated.write(jpeg);
    rotated.close();
    const QImage upright = ThumbCache::decode(rotated.fileName(), 1100).image;
    // Asserted, not just expected, because the pixel at 10, 30 exists only once the picture stands
    // upright.
    ASSERT_EQ(upright.size(), QSize(20, 40));
    // The blue columns 0 to 9 have become rows 0 to 9, so row 2 is blue and row 30 is red. The
    // wide tolerance allows for JPEG blurring colours near the edge between them.
    EXPECT_TRUE(nearColour(upright.pixelColor(10, 2), blue, 60));
    EXPECT_TRUE(nearColour(upright.pixelColor(10, 30), red, 60));

    // heif-enc of Debian 12 reads only true-colour PNG files right.
    testsupport::runPictureTool(QStringLiteral("convert"), {"-size", "64x32", "xc:blue", "-define", "png:color-type=2",
                                                            path(QStringLiteral("source.png"))});
    testsupport::runPictureTool(QStringLiteral("heif-enc"), {"-q", "90", path(QStringLiteral("source.png")), "-o",
                                                             path(QStringLiteral("photo.heic"))});
    const QImage heic = ThumbCache::decode(path(QStringLiteral("photo.heic")), 1100).image;
    // Both sides are below 1100, so the picture keeps its size.
    ASSERT_EQ(heic.size(), QSize(64, 32));
    EXPECT_TRUE(nearColour(centreOf(heic), blue, 40));
}

TEST_F(ThumbFiles, LargePicturesAreEvictedByTheirBytesLongBeforeTheCountIsReached) {
    // Twenty names of one picture of 2000 × 2000 pixels, 16 MB each decoded:
    // the byte limit holds sixteen of them.
    const QString source = picture(QStringLiteral("large.jpg"), 2000, 2000, red);
    QStringList names;
    // Each link has its own path and therefore its own key, so one file on disk makes twenty
    // entries. Decoding with 2000 as the largest side keeps the pictures at full size instead of
    // 1100.
    for (int index = 0; index < 20; ++index) {
        names << path(QStringLiteral("large-%1.jpg").arg(index));
        ASSERT_TRUE(QFile::link(source, names.last()));
        ASSERT_FALSE(ThumbCache::decode(names.last(), 2000).image.isNull());
        // Checked after every insertion, so the limit may not be passed even for a moment between
        // two decodes.
        EXPECT_LE(ThumbCache::cost(), ThumbCache::mostBytes);
    }
    // Four bytes for each pixel: 2000 × 2000 × 4 = 16,000,000.
    EXPECT_EQ(ThumbCache::costOf(QImage(2000, 2000, QImage::Format_RGBA8888_Premultiplied)), 16'000'000);
    EXPECT_LE(ThumbCache::count(), 16);
    // The lower bound: the cache stays filled to within one picture of its limit, so it evicts no
    // more than it has to.
    EXPECT_GT(ThumbCache::cost(), ThumbCache::mostBytes - 16'000'000);
    EXPECT_TRUE(ThumbCache::cached(ThumbCache::key(names.first())).isNull()) << "the oldest went first";
    EXPECT_FALSE(ThumbCache::cached(ThumbCache::key(names.last())).isNull());
    // Small pictures cost a 120th of the limit each, so no more than 120 stay.
    EXPECT_EQ(ThumbCache::costOf(QImage(10, 10, QImage::Format_RGBA8888_Premultiplied)),
              ThumbCache::mostBytes / ThumbCache::mostEntries);
}

TEST(ThumbImages, AKeyTravelsThroughTheAddressWhateverItsCharacters) {
    // The space, #, %, ? and ü each have a meaning in an address or need escaping there, so a key
    // put in as it is would be cut or changed.
    const QString key = QStringLiteral("/tmp/a b/#%?ü.png#12");
    const QUrl address = ThumbImages::addressOf(key);
    EXPECT_EQ(address.scheme(), QStringLiteral("image"));
    // QUrl turns hosts into lower case, so the name has to be written in lower case to match.
    EXPECT_EQ(address.host(), QStringLiteral("helvanethumbs"));
    // The path starts with a slash that is not part of the encoded key; mid(1) drops it.
    EXPECT_EQ(ThumbImages::keyOf(address.path().mid(1)), key);
    // Text that is no encoded key gives an empty key.
    EXPECT_TRUE(ThumbImages::keyOf(QStringLiteral("***")).isEmpty());
}

// One view of a picture file at 120 × 80, with a caller's view for a file
// that gives none.
struct ThumbScene {
    // The path reaches QML as a context property, not pasted into the source, so it needs no
    // escaping. The lambda holds its own copy of it.
    ThumbScene(const QString& path, OffscreenWindow::Look look)
        : scene(QByteArrayLiteral(
                    "Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                    "CachedThumb { objectName: \"thumb\"; x: 10; y: 10; width: 120; height: 80; path: thumbPath;\n"
                    "  missing: Rectangle { objectName: \"missingFace\"; color: \"#808080\" } }"),
                140, 100, look,
                [path](QQmlContext& context) { context.setContextProperty(QStringLiteral("thumbPath"), path); }) {}
    ~ThumbScene() {
        // A decode still running writes only into the cache, but its result
        // comes back to the view: let it come before the view goes.
        QThreadPool::globalInstance()->waitForDone();
        // Has to follow the wait, since the results lie in the event queue only once the decodes
        // are done. The scene is a member and still lives while this body runs.
        testsupport::drainEvents();
    }

    QQuickItem* thumb() const { return sceneItem(scene, "thumb"); }
    CachedThumbModel* model() const { return thumb()->property("model").value<CachedThumbModel*>(); }
    QQuickItem* part(const char* name) const { return itemUnder(thumb(), QString::fromLatin1(name)); }
    // True for both outcomes, shown and failed, so a test can wait for the end and then check
    // which it was.
    bool settled() const { return model()->phase() != CachedThumbModel::Phase::loading; }

    OffscreenWindow scene;
};

TEST_F(ThumbFiles, ASecondViewOfACachedPictureShowsItInItsFirstFrameWithoutDecoding) {
    const QString file = picture(QStringLiteral("first.png"), 60, 40, blue);
    // Fills the cache before the view exists, with the same largest side, so the view finds the
    // key at once.
    ASSERT_FALSE(ThumbCache::decode(file, ThumbCache::largestSide).image.isNull());
    ThumbScene view(file, {});
    EXPECT_EQ(view.model()->phase(), CachedThumbModel::Phase::shown);
    EXPECT_EQ(view.model()->decodes(), 0);
    EXPECT_FALSE(view.model()->fades());
    EXPECT_FALSE(view.part("thumbPlaceholder")->isVisible());
    EXPECT_EQ(view.part("thumbPicture")->opacity(), 1);
    // The thumb lies at 10, 10 and measures 120 × 80, which puts its centre at 70, 50.
    EXPECT_TRUE(nearColour(view.scene.grab().pixelColor(70, 50), blue));
}

TEST_F(ThumbFiles, AMissingFileShowsTheCallersViewAfterTheFadeLiveAndAtOnceInAStillPicture) {
    const QString missing = path(QStringLiteral("gone.png"));
    {
        // Declared before the view so that the fade starts on the stepped clock. Waiting for the
        // decode below then does not move the fade forward.
        testsupport::SteppedAnimations clock;
        ThumbScene view(missing, {});
        ASSERT_TRUE(testsupport::runUntil([&] { return view.settled(); }));
        EXPECT_EQ(view.model()->phase(), CachedThumbModel::Phase::failed);
        EXPECT_TRUE(view.model()->fades());
        QQuickItem* face = view.part("thumbMissing");
        ASSERT_TRUE(view.part("missingFace"));
        // 90 ms falls inside the fade; the next 100 bring it to 190, past its end.
        clock.step(std::chrono::milliseconds(90));
        EXPECT_GT(face->opacity(), 0);
        EXPECT_LT(face->opacity(), 1);
        clock.step(std::chrono::milliseconds(100));
        EXPECT_EQ(face->opacity(), 1);
    }
    // The third value makes the look static. There is no wait before the checks, so the decode
    // must have finished while the scene was being built.
    ThumbScene still(missing, {true, platform::DesktopAppearance::ColorScheme::dark, true, false});
    EXPECT_EQ(still.model()->phase(), CachedThumbModel::Phase::failed) << "decoded at once";
    EXPECT_EQ(still.part("thumbMissing")->opacity(), 1);
    EXPECT_TRUE(still.part("missingFace"));
}

TEST_F(ThumbFiles, ANewPathStartsAgainAndALateDecodeOfTheOldOneIsDropped) {
    const QString redFile = picture(QStringLiteral("red.png"), 60, 40, red);
    const QString blueFile = picture(QStringLiteral("blue.png"), 60, 40, blue);
    ThumbScene view(redFile, {});
    ASSERT_TRUE(testsupport::runUntil([&] { return view.settled(); }));
    EXPECT_EQ(view.model()->source(), ThumbImages::addressOf(ThumbCache::key(redFile)));

    // A picture held does not stay for another path.
    view.thumb()->setProperty("path", blueFile);
    // Read without running events: the change of path itself must drop the old picture, or the
    // view would show it under the new path.
    EXPECT_EQ(view.model()->phase(), CachedThumbModel::Phase::loading);
    EXPECT_TRUE(view.part("thumbPlaceholder")->isVisible());
    ASSERT_TRUE(testsupport::runUntil([&] { return view.settled(); }));
    EXPECT_EQ(view.model()->source(), ThumbImages::addressOf(ThumbCache::key(blueFile)));
    // Settled says only that the decode is over. The fade runs on real time here, and a picture
    // grabbed during it would mix blue with the background.
    ASSERT_TRUE(testsupport::runUntil([&] { return view.part("thumbPicture")->opacity() == 1; }));
    EXPECT_TRUE(nearColour(view.scene.grab().pixelColor(70, 50), blue));

    // Two new paths at once: only the last one's decode counts.
    const QString first = picture(QStringLiteral("first.png"), 30, 30, red);
    const QString last = picture(QStringLiteral("last.png"), 30, 30, blue);
    view.thumb()->setProperty("path", first);
    view.thumb()->setProperty("path", last);
    // Lets both decodes finish before any event runs, so both results are waiting and the view
    // must pick the right one.
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_TRUE(testsupport::runUntil([&] { return view.settled(); }));
    // A result of the first path may come after the view has settled; without this the test would
    // end before it could do harm.
    testsupport::drainEvents();
    EXPECT_EQ(view.model()->source(), ThumbImages::addressOf(ThumbCache::key(last)));
}

class ThumbRender : public ::testing::TestWithParam<blockscene::BlockLook> {};

TEST_P(ThumbRender, TheLoadedPictureAndTheMissingViewDrawWithoutAWarning) {
    // This suite takes a parameter and does not use the ThumbFiles fixture, so it makes its own
    // directory.
    QTemporaryDir dir;
    // To cover 120 × 80 the picture is scaled by the larger of 0.3 and 0.4, giving 160 × 80, so 20
    // pixels are cut on the left and on the right.
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(blue);
    image.save(dir.filePath(QStringLiteral("wide.png")));
    const OffscreenWindow::Look look{true, GetParam().scheme, GetParam().isStatic, false};
    ThumbScene shown(dir.filePath(QStringLiteral("wide.png")), look);
    ThumbScene failed(dir.filePath(QStringLiteral("none.png")), look);
    ASSERT_TRUE(testsupport::runUntil([&] { return shown.settled() && failed.settled(); }));
    ASSERT_TRUE(testsupport::runUntil([&] { return shown.part("thumbPicture")->opacity() == 1; }));
    const QImage drawn = shown.scene.grab();
    // The wide picture covers the whole frame, cut at its sides.
    EXPECT_TRUE(nearColour(drawn.pixelColor(12, 12), blue));
    // The frame spans 10 to 129 and 10 to 89; this point and the one before lie 2 pixels inside
    // opposite corners.
    EXPECT_TRUE(nearColour(drawn.pixelColor(127, 87), blue));
    // Unclipped, the picture would reach from -10 to 150 and colour this point too.
    EXPECT_FALSE(nearColour(drawn.pixelColor(5, 50), blue)) << "nothing spills outside the frame";
    EXPECT_TRUE(drawn.save(testsupport::artefactPath(
        QStringLiteral("helvaneui-canvas"), QStringLiteral("thumb-%1").arg(QString::fromLatin1(GetParam().name)))));
    EXPECT_FALSE(failed.scene.grab().isNull());
}

INSTANTIATE_TEST_SUITE_P(Looks, ThumbRender, ::testing::ValuesIn(blockscene::fourLooks()), blockscene::lookName);

}  // namespace
