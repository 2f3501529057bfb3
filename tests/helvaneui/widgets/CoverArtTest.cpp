// The cover picture: read from regular files only, fetched once per address
// from a loopback web server over TLS, kept until a new one arrives, a late
// one dropped, and nothing fetched from a plain http address, an oversized
// body or a server that never answers.

#include "CoverServer.h"

#include "HelvaneUI/widgets/CoverArt.h"
#include "HelvaneUI/widgets/CoverBackdrop.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Encodes a picture of one flat colour in memory, so a single pixel is enough to tell later which
// picture was loaded.
QByteArray pngOf(QColor colour, QSize size = {64, 64}) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Samples the middle of the top row. With no picture it returns an invalid colour, which equals
// none of the expected ones, so a comparison fails instead of reading a pixel from an empty image.
QColor colourOf(const CoverArt& art) {
    return art.picture().isNull() ? QColor() : art.picture().pixelColor(art.picture().width() / 2, 0);
}

// Waits for the picture to change, or for the work in flight to end.
bool settles(QSignalSpy& changes, int count) {
    // The count is the total since the spy was made, not the number of new changes, which is why
    // callers pass 1, then 2, then 3.
    return testsupport::runUntil([&] { return changes.size() >= count; });
}

// The file is closed when the local QFile goes out of scope, so its bytes are written out before
// the caller uses the returned path.
QString fileWith(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

}  // namespace

TEST(CoverArt, ReadsRegularFilesOnly) {
    QTemporaryDir dir;
    const QString red = fileWith(dir, u"red.png"_s, pngOf(Qt::red, {800, 400}));
    const QString text = fileWith(dir, u"notes.png"_s, "not a picture");
    const QString pipe = dir.filePath(u"pipe.png"_s);
    // Nobody ever writes to this pipe. An ordinary blocking open for reading would wait for a
    // writer forever, so the loader has to turn it away by its kind.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    CoverArt art;
    QSignalSpy changes(&art, &CoverArt::pictureChanged);
    art.show(QUrl::fromLocalFile(red));
    EXPECT_TRUE(art.picture().isNull()) << "read away from the GUI thread";
    ASSERT_TRUE(settles(changes, 1));
    EXPECT_EQ(colourOf(art), QColor(Qt::red));
    // 800 by 400 is scaled by 512 / 800 = 0.64, which makes the height 256 and keeps the
    // proportions.
    EXPECT_EQ(art.picture().size(), QSize(512, 256)) << "cut down to 512 on its longer side";
    EXPECT_FALSE(art.blurred().isNull()) << "with its backdrop";

    const struct {
        const char* name;
        QUrl address;
    } empties[] = {
        {"no picture in the file", QUrl::fromLocalFile(text)},
        {"a pipe", QUrl::fromLocalFile(pipe)},
        {"a folder", QUrl::fromLocalFile(dir.path())},
        {"a missing file", QUrl::fromLocalFile(dir.filePath(u"gone.png"_s))},
    };
    for (const auto& empty : empties) {
        // Each case starts from a loaded picture. Without it the picture would still be null from
        // the case before, and the wait for an empty one would pass at once.
        art.show(QUrl::fromLocalFile(red));
        ASSERT_TRUE(testsupport::runUntil([&] { return !art.picture().isNull(); })) << empty.name;
        art.show(empty.address);
        ASSERT_TRUE(testsupport::runUntil([&] { return art.picture().isNull(); })) << empty.name;
    }
    // The counter is for network downloads; loading local files leaves it at zero.
    EXPECT_EQ(art.fetches(), 0);
}

TEST(CoverArt, FetchesEachAddressOnceAndKeepsTheOldPictureUntilTheNewArrives) {
    CoverServer server;
    ASSERT_TRUE(server.listening());
    server.serve(u"/red.png"_s, pngOf(Qt::red));
    server.serve(u"/blue.png"_s, pngOf(Qt::blue), false);
    server.hold(u"/green.png"_s, pngOf(Qt::green));
    server.hold(u"/late.png"_s, pngOf(Qt::yellow));

    CoverArt art;
    QSignalSpy changes(&art, &CoverArt::pictureChanged);
    art.show(server.url(u"/red.png"_s));
    ASSERT_TRUE(settles(changes, 1));
    EXPECT_EQ(colourOf(art), QColor(Qt::red));
    art.show(server.url(u"/red.png"_s));
    EXPECT_EQ(art.fetches(), 1) << "the same address loads nothing again";

    art.show(server.url(u"/green.png"_s));
    // Waiting for the request to reach the server makes sure the download is really under way when
    // the old picture is checked.
    ASSERT_TRUE(testsupport::runUntil([&] { return server.requests().size() == 2; }));
    EXPECT_EQ(colourOf(art), QColor(Qt::red)) << "the old picture stays until the new one is there";
    server.release();
    ASSERT_TRUE(settles(changes, 2));
    EXPECT_EQ(colourOf(art), QColor(Qt::green));

    art.show(server.url(u"/late.png"_s));
    ASSERT_TRUE(testsupport::runUntil([&] { return server.requests().size() == 3; }));
    // The request for the late picture is unanswered at this point, so the new address replaces
    // one still in flight.
    art.show(server.url(u"/blue.png"_s));
    ASSERT_TRUE(settles(changes, 3));
    EXPECT_EQ(colourOf(art), QColor(Qt::blue)) << "a body without a length is read to its end";
    server.release();
    // Lets the released answer, if its connection still exists, travel to the client before the
    // colour is checked again.
    testsupport::drainEvents();
    EXPECT_EQ(colourOf(art), QColor(Qt::blue)) << "the answer for an address no longer shown is dropped";

    art.show(std::nullopt);
    EXPECT_TRUE(art.picture().isNull()) << "no address clears the picture at once";
    // The red path appears once although it was shown twice, and the replaced late request is
    // listed because it did reach the server.
    EXPECT_EQ(server.requests(), (QStringList{u"/red.png"_s, u"/green.png"_s, u"/late.png"_s, u"/blue.png"_s}));
}

TEST(CoverArt, FetchesNothingUnsafeAndNothingTooLargeOrTooSlow) {
    testsupport::FakeClock clock;
    CoverServer server;
    ASSERT_TRUE(server.listening());
    // The front is a valid PNG and the padding of 6 * 1024 * 1024 = 6,291,456 bytes takes it past
    // 5 MB, so a refusal comes from the size and not from unreadable data.
    const QByteArray huge = pngOf(Qt::red, {3000, 3000}) + QByteArray(6 * 1024 * 1024, 'x');
    server.serve(u"/huge.png"_s, huge);
    server.serve(u"/streamed.png"_s, huge, false);
    server.serve(u"/words.png"_s, "no picture here");
    server.serve(u"/red.png"_s, pngOf(Qt::red));
    // Same host, port and path as the served picture; only the scheme differs.
    QUrl plain = server.url(u"/red.png"_s);
    plain.setScheme(u"http"_s);
    server.redirect(u"/downgrade.png"_s, plain);
    server.stayQuiet(u"/silent.png"_s);

    CoverArt art;
    const struct {
        const char* name;
        QUrl address;
        bool fetched;
    } cases[] = {
        {"a plain http address", plain, false},
        {"a page of another scheme", QUrl(u"ftp://127.0.0.1/red.png"_s), false},
        {"no valid address", QUrl(u"https://exa mple.com/%%"_s), false},
        {"a redirect to plain http", server.url(u"/downgrade.png"_s), true},
        {"a body past 5 MB, said up front", server.url(u"/huge.png"_s), true},
        {"a body past 5 MB, streamed", server.url(u"/streamed.png"_s), true},
        {"data that is no picture", server.url(u"/words.png"_s), true},
    };
    // Running total of the downloads expected so far: it stays 0 through the first three cases,
    // then climbs to 4. A redirect counts as one download, though it points to a second address.
    int fetches = 0;
    for (const auto& c : cases) {
        // Clearing first gives the case an empty picture to start from, so a null picture at the
        // end is not confused with one kept from earlier.
        art.show(std::nullopt);
        art.show(c.address);
        fetches += c.fetched ? 1 : 0;
        EXPECT_EQ(art.fetches(), fetches) << c.name;
        ASSERT_TRUE(testsupport::runUntil([&] { return !art.downloading(); })) << c.name;
        // The download may be over before its result has been handled, so pending events run first
        // and a picture arriving late would still be noticed.
        testsupport::drainEvents();
        EXPECT_TRUE(art.picture().isNull()) << c.name;
    }
    // Has to come before the next step, which asks for this same path over TLS and so puts it in
    // the list.
    EXPECT_FALSE(server.requests().contains(u"/red.png"_s)) << "nothing was fetched over plain http";

    art.show(server.url(u"/red.png"_s));
    ASSERT_TRUE(testsupport::runUntil([&] { return !art.picture().isNull(); }));
    art.show(server.url(u"/huge.png"_s));
    ASSERT_TRUE(testsupport::runUntil([&] { return !art.downloading(); }));
    testsupport::drainEvents();
    EXPECT_EQ(colourOf(art), QColor(Qt::red)) << "a failed download keeps the picture there was";
    art.show(std::nullopt);

    art.show(server.url(u"/silent.png"_s));
    // The request must have arrived before the fake time moves, so that the ten seconds run
    // against a connection already waiting for its answer.
    ASSERT_TRUE(testsupport::runUntil([&] { return server.requests().contains(u"/silent.png"_s); }));
    clock.advance(9s);
    testsupport::drainEvents();
    EXPECT_TRUE(art.downloading());
    // 9 s + 1 s reaches the limit exactly. No events are drained afterwards, so the download has
    // to end while the clock advances.
    clock.advance(1s);
    EXPECT_FALSE(art.downloading()) << "given up after 10 s";
    EXPECT_TRUE(art.picture().isNull());
}

TEST(CoverArt, TheBackdropIsBlurredAndFadesAtItsEdges) {
    QImage picture(300, 100, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    // Paints the left half blue over the red, which puts the seam at x = 150, the middle of the
    // picture.
    for (int x = 0; x < 150; ++x) {
        for (int y = 0; y < 100; ++y) {
            picture.setPixelColor(x, y, Qt::blue);
        }
    }
    const QImage backdrop = coverbackdrop::of(picture);
    // The margin surrounds the frame on all four sides, so the frame's point (x, y) lies at (m +
    // x, m + y) in the backdrop.
    const int m = coverbackdrop::margin;
    ASSERT_EQ(backdrop.size(), coverbackdrop::frame + QSize(2 * m, 2 * m));
    const QColor centre = backdrop.pixelColor(m + 70, m + 45);
    EXPECT_GT(centre.alpha(), 230);
    EXPECT_NEAR(centre.red(), centre.blue(), 8) << "the two halves run into each other in the middle";
    // At a corner only one of the four quadrants around the pixel holds picture, so about 255 / 4
    // = 64 is left of the alpha. Halfway down the side it is one half, about 128.
    const QColor corner = backdrop.pixelColor(m, m);
    EXPECT_GT(corner.alpha(), 40);
    EXPECT_LT(corner.alpha(), 90) << "about a quarter at the frame's corner, as nothing lies beyond it";
    EXPECT_NEAR(backdrop.pixelColor(m, m + 45).alpha(), 128, 20);
    EXPECT_LT(backdrop.pixelColor(0, m + 45).alpha(), 3) << "faded out at the margin's edge";
    EXPECT_TRUE(coverbackdrop::of(QImage()).isNull());
}
