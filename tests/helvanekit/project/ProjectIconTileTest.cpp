// A project's icon tile made from real files the tests write with
// ImageMagick, heif-enc and by hand, through the application's image codec.

#include "HelvaneKit/project/ProjectIcon.h"

#include "Platform/images/QtImageCodec.h"
#include "tests/support/PictureFiles.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using testsupport::nearRgba;
using testsupport::Rgba;
using testsupport::rgbaAt;

// Follows pictures from a file to the finished tile. A test draws or writes a file into a
// temporary folder, load decodes it to a bitmap, and prepare turns that into a 256-pixel tile with
// the flags fill and darkInk. The tests then read single pixels, or measure the box of the ink
// with inkOf. Decoding and drawing depend on the installed image codec, which the fixture sets
// before each test and removes afterwards; the last test runs without one.
constexpr Rgba white{255, 255, 255, 255};
constexpr Rgba clear{0, 0, 0, 0};

class IconTile : public testing::Test {
protected:
    void SetUp() override { platform::installImageCodec(std::make_shared<platform::QtImageCodec>()); }
    // Removing the codec keeps it from leaking into tests that run later in the same process.
    void TearDown() override { platform::installImageCodec(nullptr); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Makes a picture with ImageMagick: the canvas, then drawing arguments.
    void make(const QString& name, const QStringList& arguments) const {
        // The output path goes last, as convert expects, so the arguments hold only settings and
        // drawing steps.
        testsupport::runPictureTool("convert", arguments + QStringList{path(name)});
    }

    // The file closes when the helper returns, so its bytes are on disk before the caller loads
    // it.
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    std::optional<ProjectIcon::Bitmap> load(const QString& name, int maxSide = 1024) const {
        return ProjectIcon::load(QUrl::fromLocalFile(path(name)), maxSide);
    }

    // A picture that does not load and one that prepare refuses both give no value. Tests that
    // must tell the two apart call load and prepare themselves.
    std::optional<ProjectIcon::Prepared> prepared(const QString& name) const {
        const auto picture = load(name);
        return picture ? ProjectIcon::prepare(*picture) : std::nullopt;
    }

    // The box of the tile's pixels that differ from the given colour.
    static std::optional<ProjectIcon::Box> inkOf(const ProjectIcon::Bitmap& tile, const Rgba& around) {
        std::optional<ProjectIcon::Box> box;
        for (int y = 0; y < tile.height; ++y) {
            for (int x = 0; x < tile.width; ++x) {
                // The wide tolerance of 60 leaves faint, smoothed edge pixels out of the box,
                // which is why the callers allow a few pixels of difference.
                if (nearRgba(rgbaAt(tile, x, y), around, 60)) {
                    continue;
                }
                // The first ink pixel starts a box of one pixel, and later ones widen it. Both
                // corners lie inside the box, and a tile without ink gives no value.
                box = box ? ProjectIcon::Box{std::min(box->minX, x), std::min(box->minY, y), std::max(box->maxX, x),
                                             std::max(box->maxY, y)}
                          : ProjectIcon::Box{x, y, x, y};
            }
        }
        return box;
    }

    QTemporaryDir dir;
};

TEST_F(IconTile, ADarkLogoOnWhiteIsCentredTwoHundredPixelsAcross) {
    make("logo.png", {"-size", "500x400", "xc:white", "-fill", "#1a1a40", "-draw", "rectangle 200,150 299,249"});
    const auto tile = prepared("logo.png");
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->fill);
    // The ink is dark, yet the flag stays off, because this tile brings its own white background.
    EXPECT_FALSE(tile->darkInk);
    ASSERT_EQ(tile->image.width, 256);
    ASSERT_EQ(tile->image.height, 256);
    EXPECT_TRUE(nearRgba(rgbaAt(tile->image, 5, 5), white));
    EXPECT_TRUE(nearRgba(rgbaAt(tile->image, 128, 128), {0x1a, 0x1a, 0x40, 255}));
    const auto mark = inkOf(tile->image, white);
    ASSERT_TRUE(mark);
    // The 100-pixel square is doubled to 200, which leaves (256 - 200) / 2 = 28 pixels on each
    // side.
    EXPECT_NEAR(mark->width(), 200, 2);
    EXPECT_NEAR(mark->height(), 200, 2);
    EXPECT_NEAR(mark->minX, 28, 2);
    EXPECT_NEAR(mark->minY, 28, 2);

    const auto png = ProjectIcon::png(tile->image);
    ASSERT_TRUE(png);
    // Writing the bytes out and asking identify checks the PNG with a reader other than the
    // application's codec.
    write("tile.png", *png);
    EXPECT_EQ(testsupport::runPictureTool("identify", {"-format", "%w %h %m", path("tile.png")}), "256 256 PNG");
}

TEST_F(IconTile, AGlyphOnTransparencyIsDarkInkOnlyWhenDark) {
    make("black.png", {"-size", "300x300", "xc:none", "-fill", "black", "-draw", "circle 150,150 150,60"});
    make("white.png", {"-size", "300x300", "xc:none", "-fill", "white", "-draw", "circle 150,150 150,60"});
    const auto black = prepared("black.png");
    ASSERT_TRUE(black);
    EXPECT_FALSE(black->fill);
    EXPECT_TRUE(black->darkInk);
    EXPECT_EQ(rgbaAt(black->image, 3, 3), clear);
    EXPECT_TRUE(nearRgba(rgbaAt(black->image, 128, 128), {0, 0, 0, 255}));
    const auto mark = inkOf(black->image, clear);
    ASSERT_TRUE(mark);
    // The circle of radius 90 is about 181 pixels across and is enlarged to 200, like a square
    // mark.
    EXPECT_NEAR(mark->width(), 200, 3);

    const auto light = prepared("white.png");
    ASSERT_TRUE(light);
    EXPECT_FALSE(light->fill);
    EXPECT_FALSE(light->darkInk);
}

TEST_F(IconTile, APhotoGivesItsCentredSquare) {
    // Corners of different colours; the square crop leaves out the red and
    // blue bands at the sides.
    make("photo.jpg", {"-size", "400x300", "xc:green", "-fill", "red", "-draw", "rectangle 0,0 49,299", "-fill", "blue",
                       "-draw", "rectangle 350,0 399,299"});
    // The centred square of a 400x300 picture covers x from 50 to 349, exactly the green between
    // the bands. The samples at 2 and 253 would catch a crop that is a few pixels off, and the
    // tolerance of 40 allows for JPEG loss.
    const auto tile = prepared("photo.jpg");
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->fill);
    EXPECT_FALSE(tile->darkInk);
    for (const int x : {2, 128, 253}) {
        EXPECT_TRUE(nearRgba(rgbaAt(tile->image, x, 128), {0, 128, 0, 255}, 40)) << x;
    }
}

TEST_F(IconTile, ALockupGivesItsMarkWhenItStandsApart) {
    // A 100-pixel mark, 15 pixels (15 % of the height) before a name.
    make("apart.png", {"-size", "700x300", "xc:white", "-fill", "black", "-draw", "rectangle 100,100 199,199", "-draw",
                       "rectangle 215,130 514,169"});
    const auto apart = prepared("apart.png");
    ASSERT_TRUE(apart);
    auto mark = inkOf(apart->image, white);
    ASSERT_TRUE(mark);
    // The mark alone is square. Had the name been kept, the ink would be 415 by 100 pixels and
    // come out only about 48 high.
    EXPECT_NEAR(mark->width(), 200, 2);
    EXPECT_NEAR(mark->height(), 200, 2);
    EXPECT_NEAR(mark->minX, 28, 2);

    // The name touching the mark: the whole lockup is the mark.
    make("touching.png", {"-size", "700x300", "xc:white", "-fill", "black", "-draw", "rectangle 100,100 199,199",
                          "-draw", "rectangle 200,130 499,169"});
    const auto touching = prepared("touching.png");
    ASSERT_TRUE(touching);
    mark = inkOf(touching->image, white);
    ASSERT_TRUE(mark);
    EXPECT_NEAR(mark->width(), 200, 2);
    // Mark and name together span x from 100 to 499, so 400 by 100 pixels shrink to 200 by 50.
    EXPECT_NEAR(mark->height(), 50, 2);
}

TEST_F(IconTile, AFullyTransparentPictureGivesNoTile) {
    make("empty.png", {"-size", "64x64", "xc:none"});
    const auto picture = load("empty.png");
    // The file itself decodes; it is prepare that finds nothing to draw.
    ASSERT_TRUE(picture);
    EXPECT_FALSE(ProjectIcon::prepare(*picture));
}

TEST_F(IconTile, TheBackgroundIsSolidUpToADifferenceOfThirtyFive) {
    // Builds 100 opaque pixels of one near-white grey, whose blue value sets the distance from
    // white.
    const auto grey = [](int blue) {
        ProjectIcon::Pixels pixels{10, 10, QByteArray()};
        for (int i = 0; i < 100; ++i) {
            pixels.rgba += QByteArray::fromRawData("\xF3\xF3", 2);
            pixels.rgba += static_cast<char>(blue);
            pixels.rgba += '\xFF';
        }
        // Only the first pixel becomes white, and that white is the colour expected for a solid
        // background, although the other 99 pixels are grey.
        pixels.rgba.replace(0, 4, "\xFF\xFF\xFF\xFF");
        return pixels;
    };
    // 12 + 12 + 11 = 35 below white, then 12 + 12 + 12 = 36.
    EXPECT_EQ(ProjectIcon::background(grey(0xF4)),
              (ProjectIcon::Background{ProjectIcon::Background::Kind::solid, {255, 255, 255}}));
    EXPECT_EQ(ProjectIcon::background(grey(0xF3)).kind, ProjectIcon::Background::Kind::mixed);
    // An alpha of 5 already counts as transparent; it need not be 0.
    ProjectIcon::Pixels see{2, 2, QByteArray(16, '\x05')};
    EXPECT_EQ(ProjectIcon::background(see).kind, ProjectIcon::Background::Kind::transparent);
}

TEST_F(IconTile, FilesOfEveryKindLoad) {
    write("small.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><circle cx="8" cy="8" r="6"/></svg>)");
    // A drawing is scaled up to the side asked for, here from 16 to 512, while the 80-pixel photo
    // below keeps its width.
    const auto drawing = load("small.svg", 512);
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->width, 512);
    EXPECT_EQ(drawing->height, 512);
    const auto tile = ProjectIcon::prepare(*drawing);
    ASSERT_TRUE(tile);
    // The circle names no fill, and SVG then paints it black.
    EXPECT_TRUE(tile->darkInk);

    // Colour type 2 stores the black and white picture as plain RGB, not as grey or a palette,
    // before heif-enc reads it.
    make("source.png", {"-size", "80x40", "xc:white", "-fill", "black", "-draw", "rectangle 20,0 59,39", "-define",
                        "png:color-type=2"});
    testsupport::runPictureTool("heif-enc", {"-q", "90", path("source.png"), "-o", path("photo.heic")});
    const auto heic = load("photo.heic");
    ASSERT_TRUE(heic);
    EXPECT_EQ(heic->width, 80);
    EXPECT_TRUE(ProjectIcon::prepare(*heic));

    write("notes.txt", "words\n");
    EXPECT_FALSE(load("notes.txt"));
    // An address that is not a local file gives no picture.
    EXPECT_FALSE(ProjectIcon::load(QUrl("https://example.com/logo.png"), 512));
}

TEST_F(IconTile, AnSvgNamingAFileAndAnAddressIsDrawnWithoutEither) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    make("secret.png", {"-size", "32x32", "xc:red"});
    // Each image would cover the whole canvas if drawn, and the black square lies on top. The
    // references take three forms: a web address, a full file URL and a name relative to the SVG's
    // own folder.
    write("logo.svg", QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                     R"(<image href="http://127.0.0.1:%1/logo.png" width="100" height="100"/>)"
                                     R"(<image href="%2" width="100" height="100"/>)"
                                     R"(<image href="secret.png" width="100" height="100"/>)"
                                     R"(<rect x="30" y="30" width="40" height="40" fill="#000000"/></svg>)")
                          .arg(server.serverPort())
                          .arg(QUrl::fromLocalFile(path("secret.png")).toString())
                          .toUtf8());
    const auto tile = prepared("logo.svg");
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->darkInk) << "only the black square is ink";
    const auto mark = inkOf(tile->image, clear);
    ASSERT_TRUE(mark);
    // The 40-pixel square alone is enlarged to 200; a red picture behind it would widen the ink
    // and turn off darkInk.
    EXPECT_NEAR(mark->width(), 200, 3);
    // The server never answers, so a request would leave no trace in the tile; only this look for
    // a connection can show it. Zero means it does not wait.
    EXPECT_FALSE(server.waitForNewConnection(0));
    EXPECT_FALSE(server.hasPendingConnections());
}

// Uses no fixture, so it clears the codec itself and does not depend on which tests ran before.
TEST(IconTileWithoutCodec, NothingIsDecodedOrDrawn) {
    platform::installImageCodec(nullptr);
    EXPECT_FALSE(ProjectIcon::png(ProjectIcon::Bitmap{1, 1, QByteArray(4, '\0')}));
    // The pixel is opaque, so this is not the refusal that a fully transparent picture gets.
    EXPECT_FALSE(ProjectIcon::prepare(ProjectIcon::Bitmap{1, 1, QByteArray(4, '\xFF')}));
}

}  // namespace
