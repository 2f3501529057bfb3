// The media block: the layouts by style, the tile each item gets (with
// every local path confined to the allowed roots), the captions, the
// placeholders and the click rule; pictures from the web fetched from a
// TLS server on 127.0.0.1; the block drawn offscreen in the four looks.

#include "BlockScene.h"
#include "CoverServer.h"
#include "OffscreenWindow.h"

#include "HelvaneKit/canvas/CanvasBlockCases.h"
#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/MediaBlockLooks.h"
#include "HelvaneUI/canvas/MediaBlockModel.h"
#include "HelvaneUI/canvas/MediaLayout.h"
#include "HelvaneUI/canvas/MediaTile.h"
#include "HelvaneUI/canvas/RemotePicture.h"
#include "HelvaneUI/canvas/ThumbCache.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QQmlContext>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

using blockscene::itemUnder;
using blockscene::namedUnder;
using blockscene::sceneItem;

// The caption comes before the type here, because more tests need it, but the struct has the type
// first; the return line swaps them. A value left out stays nullopt, which is not the same as an
// empty string.
CanvasMediaItem itemOf(std::optional<QString> path, std::optional<QString> url = std::nullopt,
                       std::optional<QString> caption = std::nullopt, std::optional<QString> type = std::nullopt) {
    return CanvasMediaItem{std::move(path), std::move(url), std::move(type), std::move(caption)};
}

TEST(MediaLayout, EachStyleShowsItsItemsInItsRowsAtItsHeight) {
    // "hero" shows two items at most, each in a row of its own, and "strip" six in one row, so
    // further items are dropped. The rest form a grid: two to a row for three or four items, three
    // to a row and lower tiles for five. Other names, the empty one and "Hero" with a capital
    // included, fall back to the grid. With no items there are no rows, but the height still
    // follows the style.
    const struct {
        const char* style;
        int count;
        QList<QList<int>> rows;
        double height;
    } cases[] = {
        {"hero", 3, {{0}, {1}}, 250},
        {"strip", 8, {{0, 1, 2, 3, 4, 5}}, 112},
        {"grid", 3, {{0, 1}, {2}}, 170},
        {"grid", 4, {{0, 1}, {2, 3}}, 170},
        {"grid", 5, {{0, 1, 2}, {3, 4}}, 130},
        {"mosaic", 3, {{0, 1}, {2}}, 170},
        {"", 5, {{0, 1, 2}, {3, 4}}, 130},
        {"Hero", 1, {{0}}, 170},
        {"hero", 0, {}, 250},
        {"grid", 0, {}, 170},
    };
    for (const auto& expected : cases) {
        const MediaLayout layout = MediaLayout::of(QString::fromLatin1(expected.style), expected.count);
        EXPECT_EQ(layout.rows, expected.rows) << expected.style << " " << expected.count;
        EXPECT_EQ(layout.tileHeight, expected.height) << expected.style << " " << expected.count;
    }
    // Tiles in a row share its width, 8 apart; a row's single tile takes it all.
    EXPECT_EQ(MediaLayout::tileWidth(400, 2), 196);
    EXPECT_EQ(MediaLayout::tileWidth(400, 1), 400);
    // Six tiles have five gaps of 8 between them, so (400 - 40) / 6 = 60 is left for each.
    EXPECT_NEAR(MediaLayout::tileWidth(400, 6), (400 - 40) / 6.0, 1e-9);
}

// A home folder of the canvas with one picture in it, and a folder outside.
class MediaFolders : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid() && elsewhere.isValid());
        picture = home.filePath(QStringLiteral("photo.png"));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(picture));
        // The temporary folder may itself be reached through a link, so tests compare with the
        // resolved path, not with the one the item was given.
        real = QFileInfo(picture).canonicalFilePath();
        outside = elsewhere.filePath(QStringLiteral("secret.png"));
        ASSERT_TRUE(image.save(outside));
        // Only notes the path, so a test can check what would have been opened, and how often.
        provider.openFile = [this](const QString& path) { opened << path; };
    }
    // The home folder is the one allowed root; elsewhere is never among them. Without openFile the
    // roots stay the same, so only the host's callback is missing.
    CanvasContext context(bool withOpenFile = true) const {
        return CanvasContext(withOpenFile ? provider : CanvasProvider(), {}, {home.path()});
    }

    QTemporaryDir home;
    QTemporaryDir elsewhere;
    QString picture;
    QString real;
    QString outside;
    CanvasProvider provider;
    QStringList opened;
};

TEST_F(MediaFolders, EveryItemGetsItsVisualAndOnlyConfinedPathsAreRead) {
    using Visual = MediaTile::Visual;
    // The link lies inside the root but leads to a picture outside it. Comparing the path as text
    // would let it through, so the link must be resolved before the check.
    const QString link = home.filePath(QStringLiteral("link.png"));
    ASSERT_TRUE(QFile::link(outside, link));
    // The tile that does show its picture carries the "not found" label too. A path that is
    // missing, relative or outside the roots gives the same placeholder and label, so the tile
    // doesn't tell which it was. A web picture is remote only with https and in a live block;
    // otherwise its address becomes the placeholder's label.
    const struct {
        const char* name;
        CanvasMediaItem item;
        bool isStatic;
        Visual visual;
        QString path;
        QString label;
    } cases[] = {
        {"a picture inside the roots", itemOf(picture), false, Visual::picture, real, MediaTile::notFoundLabel()},
        {"a missing picture",
         itemOf(home.filePath(QStringLiteral("gone.png"))),
         false,
         Visual::placeholder,
         {},
         MediaTile::notFoundLabel()},
        {"a picture outside the roots", itemOf(outside), false, Visual::placeholder, {}, MediaTile::notFoundLabel()},
        {"a link out of the roots", itemOf(link), false, Visual::placeholder, {}, MediaTile::notFoundLabel()},
        {"a relative path",
         itemOf(QStringLiteral("photo.png")),
         false,
         Visual::placeholder,
         {},
         MediaTile::notFoundLabel()},
        {"a web picture",
         itemOf(std::nullopt, QStringLiteral("https://example.org/a.png")),
         false,
         Visual::remote,
         {},
         {}},
        {"a web picture, still",
         itemOf(std::nullopt, QStringLiteral("https://example.org/a.png")),
         true,
         Visual::placeholder,
         {},
         QStringLiteral("https://example.org/a.png")},
        {"a plain web address",
         itemOf(std::nullopt, QStringLiteral("http://example.org/a.png")),
         false,
         Visual::placeholder,
         {},
         QStringLiteral("http://example.org/a.png")},
        {"nothing at all", itemOf(std::nullopt), false, Visual::placeholder, {}, {}},
    };
    for (const auto& expected : cases) {
        const MediaTile tile = MediaTile::of(expected.item, context(), expected.isStatic);
        EXPECT_EQ(tile.visual, expected.visual) << expected.name;
        EXPECT_EQ(tile.path, expected.path) << expected.name;
        // The table gives no label for a remote tile, so none is compared.
        if (expected.visual != Visual::remote) {
            EXPECT_EQ(tile.label, expected.label) << expected.name;
        }
    }
    EXPECT_EQ(MediaTile::notFoundLabel(), QStringLiteral("Image not found on this computer"));
    EXPECT_EQ(MediaTile::failedLabel(), QStringLiteral("Couldn't load the image"));
}

TEST_F(MediaFolders, VideosAndSoundsPlayOnlyAConfinedFileOrAnHttpsAddress) {
    const QString clip = home.filePath(QStringLiteral("clip.mp4"));
    // Creates an empty file, which is enough here: the tile is chosen by the file's name and
    // place, not by what is in it.
    QFile(clip).open(QIODevice::WriteOnly);
    const QString song = elsewhere.filePath(QStringLiteral("song.mp3"));
    QFile(song).open(QIODevice::WriteOnly);
    const QUrl web(QStringLiteral("https://example.org/clip.webm"));

    const MediaTile live = MediaTile::of(itemOf(clip), context(), false);
    EXPECT_EQ(live.visual, MediaTile::Visual::video);
    EXPECT_EQ(live.playable, QUrl::fromLocalFile(QFileInfo(clip).canonicalFilePath()));
    // The same clip in a still picture turns from a player into a poster, which keeps the path so
    // that a frame can come from the file.
    const MediaTile still = MediaTile::of(itemOf(clip), context(), true);
    EXPECT_EQ(still.visual, MediaTile::Visual::poster);
    EXPECT_EQ(still.path, QFileInfo(clip).canonicalFilePath()) << "a still picture shows the poster of the file";
    const MediaTile remote = MediaTile::of(itemOf(std::nullopt, web.toString()), context(), true);
    EXPECT_EQ(remote.visual, MediaTile::Visual::poster);
    EXPECT_TRUE(remote.path.isEmpty()) << "a web video's still face is black";
    // Even in a live block, a video without a permitted location gets a poster and nothing to
    // play.
    const MediaTile outsideVideo = MediaTile::of(itemOf(elsewhere.filePath(QStringLiteral("x.mov"))), context(), false);
    EXPECT_EQ(outsideVideo.visual, MediaTile::Visual::poster);
    EXPECT_FALSE(outsideVideo.playable);

    // Unlike a video, a sound keeps its own look when it can't be played, and still shows the
    // file's name.
    const MediaTile sound = MediaTile::of(itemOf(song), context(), false);
    EXPECT_EQ(sound.visual, MediaTile::Visual::audio);
    EXPECT_FALSE(sound.playable) << "a sound outside the roots is inert";
    EXPECT_EQ(sound.name, QStringLiteral("song.mp3"));
    // The two values come from different places: the relative path can't be located, so the sound
    // plays from the https address, but the name is still the last part of the path, intro.m4a and
    // not t.m4a.
    const MediaTile relative = MediaTile::of(
        itemOf(QStringLiteral("talks/intro.m4a"), QStringLiteral("https://example.org/t.m4a")), context(), false);
    EXPECT_EQ(relative.playable, QUrl(QStringLiteral("https://example.org/t.m4a")))
        << "a relative path has no location of its own";
    EXPECT_EQ(relative.name, QStringLiteral("intro.m4a"));
    // With neither a path nor an address, the type alone makes this a sound.
    const MediaTile nameless =
        MediaTile::of(itemOf(std::nullopt, std::nullopt, std::nullopt, QStringLiteral("audio")), context(), false);
    EXPECT_EQ(nameless.visual, MediaTile::Visual::audio);
    EXPECT_TRUE(nameless.name.isEmpty());
    EXPECT_FALSE(nameless.playable);
}

TEST_F(MediaFolders, AClickOpensAConfinedFileThroughTheHostOrAnHttpsAddressAndNothingElse) {
    using Kind = MediaTile::Click::Kind;
    // A path takes precedence over the address for a click. If the path is refused, the click does
    // nothing, even with a good https address beside it; this differs from playing, where a
    // relative path gives way to the address. An empty click in the table means that nothing is
    // opened.
    const QUrl web(QStringLiteral("https://example.org/page"));
    const struct {
        const char* name;
        CanvasMediaItem item;
        MediaTile::Click click;
    } cases[] = {
        {"a path inside the roots", itemOf(picture, web.toString()), {Kind::openFile, real, {}}},
        {"an https address", itemOf(std::nullopt, web.toString()), {Kind::openAddress, {}, web}},
        {"another address", itemOf(std::nullopt, QStringLiteral("ftp://example.org/a.png")), {}},
        {"a path outside the roots", itemOf(outside, web.toString()), {}},
        {"a relative path", itemOf(QStringLiteral("photo.png"), web.toString()), {}},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(MediaTile::of(expected.item, context(), false).click, expected.click) << expected.name;
    }
    // The host's openFile gets the real path; without it nothing happens.
    MediaTile::perform(MediaTile::of(itemOf(picture), context(), false).click, context());
    MediaTile::perform(MediaTile::of(itemOf(picture), context(false), false).click, context(false));
    MediaTile::perform(MediaTile::of(itemOf(outside), context(), false).click, context());
    EXPECT_EQ(opened, QStringList{real});
}

TEST_F(MediaFolders, CaptionsAndHelpComeFromTheItem) {
    const MediaTile captioned =
        MediaTile::of(itemOf(picture, std::nullopt, QStringLiteral("Sunrise")), context(), false);
    EXPECT_TRUE(captioned.record().value(QStringLiteral("showsCaption")).toBool());
    // The help shows the path unresolved, so it can differ from the path that a click opens.
    EXPECT_EQ(captioned.help, picture) << "the path as the item gives it";
    // An empty caption is present but has nothing to show, so it counts as none.
    const MediaTile empty = MediaTile::of(itemOf(picture, std::nullopt, QString()), context(), false);
    EXPECT_FALSE(empty.record().value(QStringLiteral("showsCaption")).toBool());
    // Without a path the help falls back to the address, and without either it is empty.
    EXPECT_EQ(MediaTile::of(itemOf(std::nullopt, QStringLiteral("https://e.org/a.png")), context(), false).help,
              QStringLiteral("https://e.org/a.png"));
    EXPECT_TRUE(MediaTile::of(itemOf(std::nullopt), context(), false).help.isEmpty());
}

TEST_F(MediaFolders, TheModelRowsFollowTheBlockAndAClickGoesToItsTile) {
    MediaBlockModel model;
    model.setContext(context());
    canvasblocks::Media media;
    // Three items in a grid make the rows {0, 1} and {2}. The first item lies outside the root, so
    // its tile has nothing to open.
    media.items = {itemOf(outside), itemOf(picture), itemOf(picture)};
    model.setBlock(CanvasBlockValue(CanvasBlock(media)));
    model.setStyle(QStringLiteral("grid"));
    ASSERT_EQ(model.rows().size(), 2);
    EXPECT_EQ(model.tileHeight(), 170);
    // The index in a tile's record counts through the whole block, not within its row: the first
    // tile of the second row has index 2. This is the number that open() takes.
    EXPECT_EQ(model.rows()[1].toList()[0].toMap().value(QStringLiteral("index")).toInt(), 2);
    // Tile 0 has an empty click and 7 is past the last item; both must be ignored, so only tile 1
    // reaches the host.
    model.open(0);
    model.open(1);
    model.open(7);
    EXPECT_EQ(opened, QStringList{real});
}

// A picture of one colour as PNG bytes.
QByteArray pngOf(int width, int height, const QColor& colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file name to tell it from.
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(RemotePicture, FetchesAnHttpsPictureAndFailsOnAMissingOneARedirectToHttpAndAnOversizeBody) {
    CoverServer server;
    ASSERT_TRUE(server.listening());
    server.serve(QStringLiteral("/large.png"), pngOf(2200, 1100, Qt::green));
    // The redirect leaves https for plain http, which must end the fetch as a failure.
    server.redirect(QStringLiteral("/moved.png"), QUrl(QStringLiteral("http://127.0.0.1:9/large.png")));
    // One byte over the limit, the smallest body that must be refused for its size.
    server.serve(QStringLiteral("/huge.png"), QByteArray(RemotePicture::largestDownload + 1, 'x'));
    const struct {
        const char* path;
        RemotePicture::Phase phase;
    } cases[] = {{"/large.png", RemotePicture::Phase::shown},
                 {"/gone.png", RemotePicture::Phase::failed},
                 {"/moved.png", RemotePicture::Phase::failed},
                 {"/huge.png", RemotePicture::Phase::failed}};
    for (const auto& expected : cases) {
        RemotePicture picture;
        picture.setAddress(server.url(QString::fromLatin1(expected.path)));
        // The fetch goes over a real connection, so this waits on real time with the longer limit
        // for such work.
        ASSERT_TRUE(testsupport::runUntil([&] { return picture.phase() != RemotePicture::Phase::loading; },
                                          testsupport::realWork))
            << expected.path;
        EXPECT_EQ(picture.phase(), expected.phase) << expected.path;
        // A failure is final: the picture has asked once and doesn't try again by itself.
        EXPECT_EQ(picture.fetches(), 1) << expected.path;
    }
    // The fetched picture is kept in the cache under a key made from its address, and scaled down
    // there: 2200 by 1100 becomes 1100 by 550, with its proportions unchanged.
    const QImage kept = ThumbCache::cached(RemotePicture::keyOf(server.url(QStringLiteral("/large.png"))));
    EXPECT_EQ(kept.size(), QSize(1100, 550)) << "bounded as a local picture";
    EXPECT_EQ(server.requests().count(QStringLiteral("/large.png")), 1);

    // Another tile of the same address shows it without asking again; an
    // address that is not https is never asked for.
    RemotePicture again;
    // The picture is in the cache by now, so it is shown as soon as the address is set, without a
    // turn of the event loop.
    again.setAddress(server.url(QStringLiteral("/large.png")));
    EXPECT_EQ(again.phase(), RemotePicture::Phase::shown);
    EXPECT_EQ(again.fetches(), 0);
    RemotePicture plain;
    // Uses the same port and path as the picture that loaded, so only the scheme differs. The
    // failure is there at once, before any request.
    plain.setAddress(QUrl(QStringLiteral("http://127.0.0.1:%1/large.png").arg(server.url({}).port())));
    EXPECT_EQ(plain.phase(), RemotePicture::Phase::failed);
    EXPECT_EQ(plain.fetches(), 0);
    // Lets the work in the thread pool finish and its queued results arrive before the test ends
    // and its server goes away.
    QThreadPool::globalInstance()->waitForDone();
    testsupport::drainEvents();
}

// A media block of the given items and style at 400 points wide, in a
// home folder of its own.
struct MediaScene {
    // The callback reads context and block through this, so both must be declared before scene.
    // The media is captured by value, since the caller's reference may not last as long as the
    // callback.
    MediaScene(const CanvasContext& context, const canvasblocks::Media& media, OffscreenWindow::Look look,
               int height = 600)
        : context(context),
          block(CanvasBlock(media)),
          scene(QByteArrayLiteral("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                                  "MediaBlock { objectName: \"media\"; x: 10; y: 10; width: 400;"
                                  " context: canvasContext; block: mediaBlock; style: mediaStyle }"),
                420, height, look, [this, media](QQmlContext& qmlContext) {
                    qmlContext.setContextProperty(QStringLiteral("canvasContext"), QVariant::fromValue(this->context));
                    qmlContext.setContextProperty(QStringLiteral("mediaBlock"), QVariant::fromValue(block));
                    qmlContext.setContextProperty(QStringLiteral("mediaStyle"), media.style);
                }) {}
    // This body runs before the members are destroyed, so pictures still being made in the pool
    // finish, and their results arrive, while the window and its tiles exist.
    ~MediaScene() {
        QThreadPool::globalInstance()->waitForDone();
        testsupport::drainEvents();
    }

    QQuickItem* media() const { return sceneItem(scene, "media"); }
    QList<QQuickItem*> tiles() const {
        QList<QQuickItem*> found;
        for (QQuickItem* item : namedUnder(media(), QStringLiteral("mediaTile"))) {
            // The name "mediaTile" has nine characters. Only items with something more after it
            // are kept, so an item called exactly that isn't counted as a tile.
            if (item->objectName().size() > 9) {
                found << item;
            }
        }
        return found;
    }

    CanvasContext context;
    CanvasBlockValue block;
    OffscreenWindow scene;
};

TEST_F(MediaFolders, TheTilesTakeTheirPlacesWidthsAndCaptions) {
    canvasblocks::Media strip;
    strip.style = QStringLiteral("strip");
    for (int index = 0; index < 8; ++index) {
        strip.items.push_back(itemOf(picture));
    }
    {
        // Eight items in a strip give six tiles, each 60 wide and 112 high. The second starts
        // after one tile and one gap, at 60 + 8 = 68. The inner block ends this scene before the
        // next one is built.
        MediaScene view(context(), strip, {}, 200);
        const QList<QQuickItem*> tiles = view.tiles();
        ASSERT_EQ(tiles.size(), 6);
        for (QQuickItem* tile : tiles) {
            EXPECT_EQ(tile->height(), 112);
            EXPECT_NEAR(tile->width(), (400 - 40) / 6.0, 1e-9);
        }
        EXPECT_NEAR(tiles[1]->mapToItem(view.media(), QPointF(0, 0)).x(), (400 - 40) / 6.0 + 8, 1e-6);
    }
    canvasblocks::Media grid;
    grid.style = QStringLiteral("grid");
    // The three items cover a caption that is cut off, one that is empty, and a missing file. As a
    // grid they make two rows, so the block is 2 * 170 + 8 = 348 high, and the last tile has its
    // row to itself.
    grid.items = {itemOf(picture, std::nullopt,
                         QStringLiteral("A caption long enough to need more than two lines in a "
                                        "tile this narrow, so that its end is cut off")),
                  itemOf(picture, std::nullopt, QString()), itemOf(home.filePath(QStringLiteral("gone.png")))};
    MediaScene view(context(), grid, {});
    const QList<QQuickItem*> tiles = view.tiles();
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_EQ(tiles[2]->width(), 400) << "the second row's one tile is as wide as the block";
    EXPECT_EQ(tiles[2]->height(), 170);
    EXPECT_EQ(view.media()->implicitHeight(), 2 * 170 + 8);
    QQuickItem* caption = itemUnder(tiles[0], QStringLiteral("mediaCaptionText"));
    EXPECT_TRUE(itemUnder(tiles[0], QStringLiteral("mediaCaption"))->isVisible());
    // Both are needed: two lines alone could mean that the caption just fits, while truncated
    // shows that some of it was cut.
    EXPECT_EQ(caption->property("lineCount").toInt(), 2);
    EXPECT_TRUE(caption->property("truncated").toBool());
    EXPECT_FALSE(itemUnder(tiles[1], QStringLiteral("mediaCaption"))->isVisible()) << "an empty caption draws nothing";
    // The label may not exist as soon as the scene does, so the test waits for it before reading
    // its text.
    ASSERT_TRUE(testsupport::runUntil([&] { return itemUnder(tiles[2], QStringLiteral("mediaPlaceholderLabel")); }));
    EXPECT_EQ(itemUnder(tiles[2], QStringLiteral("mediaPlaceholderLabel"))->property("text").toString(),
              QStringLiteral("Image not found on this computer"));

    // The second tile opens its picture. The third has a missing file and must open nothing, so
    // the list holds one path.
    blockscene::click(itemUnder(tiles[1], QStringLiteral("mediaClick")));
    blockscene::click(itemUnder(tiles[2], QStringLiteral("mediaClick")));
    EXPECT_EQ(opened, QStringList{real});
}

TEST(MediaBlockView, AStillPictureFetchesNothingAndShowsTheAddress) {
    CoverServer server;
    server.serve(QStringLiteral("/a.png"), pngOf(20, 20, Qt::red));
    canvasblocks::Media media;
    media.style = QStringLiteral("hero");
    media.items = {itemOf(std::nullopt, server.url(QStringLiteral("/a.png")).toString())};
    // The still scene comes first and its requests are checked before the live one is built, since
    // both use the same address and a request from the live one would spoil the check.
    MediaScene still(CanvasContext(), media, {true, platform::DesktopAppearance::ColorScheme::dark, true, false}, 300);
    QQuickItem* label = itemUnder(still.media(), QStringLiteral("mediaPlaceholderLabel"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("text").toString(), server.url(QStringLiteral("/a.png")).toString());
    // Gives a fetch that was wrongly started the chance to run before the server's list is read.
    testsupport::drainEvents();
    EXPECT_TRUE(server.requests().isEmpty());

    MediaScene live(CanvasContext(), media, {}, 300);
    // Being visible isn't enough: the picture must have reached full opacity, or the background
    // would still mix into the colour read below.
    ASSERT_TRUE(testsupport::runUntil(
        [&] {
            QQuickItem* shown = itemUnder(live.media(), QStringLiteral("remotePicture"));
            return shown && shown->isVisible() && shown->opacity() == 1;
        },
        testsupport::realWork));
    // The block starts at 10, 10 and its one hero tile is 400 by 250, so this point lies near the
    // middle of the picture, well away from the edges. The colour is compared with some tolerance
    // because it comes from a drawn image.
    EXPECT_TRUE(nearColour(live.scene.grab().pixelColor(200, 130), QColor(Qt::red)));
}

}  // namespace
