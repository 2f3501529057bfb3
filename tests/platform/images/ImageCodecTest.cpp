// The application's pictures on real files the tests make with ImageMagick
// and heif-enc, and hand-written drawings and icon files.

#include "Platform/images/ImageCodec.h"
#include "Platform/images/QtImageCodec.h"
#include "tests/support/PictureFiles.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

using platform::RgbaImage;

using testsupport::nearRgba;
using testsupport::rgbaAt;

constexpr testsupport::Rgba red{255, 0, 0, 255};
constexpr testsupport::Rgba blue{0, 0, 255, 255};

// Gives each test its own codec and temporary folder. The helpers take bare file names and place
// them in that folder, so tests share no files.
class ImageFiles : public testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // Arguments are passed on as they are, so callers wrap file names in path() themselves.
    static void run(const QString& program, const QStringList& arguments) {
        testsupport::runPictureTool(program, arguments);
    }

    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test runs
    // on.
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // A file that cannot be opened gives empty bytes, with no failure recorded here.
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The result is empty when the codec gives no picture, so tests check it before they read any
    // pixel.
    std::optional<RgbaImage> load(const QString& name, int maxSide = 512) const {
        return codec.load(path(name), maxSide);
    }

    platform::QtImageCodec codec;
    QTemporaryDir dir;
};

TEST_F(ImageFiles, AnSvgDeclaredSmallIsDrawnWithItsLongerSideAtMaxSide) {
    write("small.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="8">)"
                       R"(<rect width="8" height="8" fill="#ff0000"/><rect x="8" width="8" height="8" fill="#0000ff"/>)"
                       "</svg>");
    const auto picture = load("small.svg");
    ASSERT_TRUE(picture);
    // The longer side grows from 16 to 512, a factor of 32, which takes 8 to 256. The colours then
    // meet at x 256, with the samples at 100 and 400 well to either side.
    ASSERT_EQ(picture->width, 512);
    ASSERT_EQ(picture->height, 256);
    EXPECT_TRUE(nearRgba(rgbaAt(*picture, 100, 128), red));
    EXPECT_TRUE(nearRgba(rgbaAt(*picture, 400, 128), blue));

    write("viewbox.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 20"><rect width="10" height="20"/></svg>)");
    // There is no width or height here, only a viewBox of 10 by 20, so the shape comes from that:
    // 100 high and 50 wide.
    const auto tall = load("viewbox.svg", 100);
    ASSERT_TRUE(tall);
    EXPECT_EQ(tall->width, 50);
    EXPECT_EQ(tall->height, 100);

    write("broken.svg", "<svg");
    EXPECT_FALSE(load("broken.svg"));
}

TEST_F(ImageFiles, AnSvgReadsNoOtherFileAndNoAddress) {
    // Stands in for a web server that is never to be reached. No port is named, so the system
    // picks a free one, and the address below is built from it.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // A real, readable picture, so that following any of the references would paint red over the
    // blue.
    run("convert", {"-size", "32x32", "xc:red", path("red.png")});
    const QString address = QStringLiteral("http://127.0.0.1:%1/red.png").arg(server.serverPort());
    const QString local = QUrl::fromLocalFile(path("red.png")).toString();
    // The blue rectangle is drawn first and the images lie over it in bands: the http address on
    // rows 0 to 31, the file URL on 32 to 47 and the relative name on 48 to 63. The style import
    // points at the same server.
    write(
        "refs.svg",
        QStringLiteral(
            R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="64" height="64">)"
            R"(<style>@import url("%1/style.css");</style>)"
            R"(<rect width="64" height="64" fill="#0000ff"/>)"
            R"(<image href="%1" width="64" height="32"/>)"
            R"(<image xlink:href="%2" y="32" width="64" height="16"/>)"
            R"(<image href="red.png" y="48" width="64" height="16"/>)"
            "</svg>")
            .arg(address, local)
            .toUtf8());
    // A side of 64 equals the declared size, so the rows sampled below are those of the drawing
    // itself.
    const auto picture = load("refs.svg", 64);
    ASSERT_TRUE(picture);
    // One row from each image's band; blue in all three means that none of the references was
    // drawn.
    for (const int y : {8, 40, 56}) {
        EXPECT_TRUE(nearRgba(rgbaAt(*picture, 32, y), blue)) << y;
    }
    // No waiting is needed: a connection made while the picture was loading would already be
    // queued at the listening socket.
    EXPECT_FALSE(server.waitForNewConnection(0));
    EXPECT_FALSE(server.hasPendingConnections());
}

TEST_F(ImageFiles, AnIconFileGivesItsLargestImage) {
    run("convert", {"-size", "16x16", "xc:red", path("small.png")});
    run("convert", {"-size", "48x48", "xc:blue", path("large.png")});
    run("convert", {"-size", "32x32", "xc:red", path("middle.png")});
    // The largest image goes in the middle, so taking simply the first or the last one would fail
    // on both size and colour.
    run("convert", {path("small.png"), path("large.png"), path("middle.png"), path("icon.ico")});
    const auto ico = load("icon.ico");
    ASSERT_TRUE(ico);
    ASSERT_EQ(ico->width, 48);
    EXPECT_TRUE(nearRgba(rgbaAt(*ico, 24, 24), blue));

    // An ICNS file of a 16-pixel and a 128-pixel PNG entry.
    run("convert", {"-size", "128x128", "xc:blue", path("icon128.png")});
    // An ICNS entry is a four-letter type, a length of four bytes with the highest first, and then
    // the data.
    QByteArray entries;
    for (const auto& [type, name] : {std::pair("icp4", "small.png"), std::pair("ic07", "icon128.png")}) {
        const QByteArray png = read(QString::fromLatin1(name));
        entries += QByteArray(type);
        QByteArray length(4, '\0');
        // The length counts the entry's own 8 header bytes too: a PNG of 100 bytes is entered as
        // 108.
        qToBigEndian<quint32>(static_cast<quint32>(png.size() + 8), length.data());
        entries += length + png;
    }
    QByteArray icns("icns");
    QByteArray total(4, '\0');
    // The length of the whole file follows the same rule and includes the 8 bytes of the file
    // header.
    qToBigEndian<quint32>(static_cast<quint32>(entries.size() + 8), total.data());
    write("icon.icns", icns + total + entries);
    const auto apple = load("icon.icns");
    ASSERT_TRUE(apple);
    ASSERT_EQ(apple->width, 128);
    EXPECT_TRUE(nearRgba(rgbaAt(*apple, 64, 64), blue));
}

TEST_F(ImageFiles, ARasterIsUprightAndNeverLargerThanMaxSide) {
    // 40 × 20, blue in the left quarter; the orientation tag 6 turns it a
    // quarter clockwise, so it stands 20 × 40 with blue at the top.
    run("convert", {"-size", "40x20", "xc:red", "-fill", "blue", "-draw", "rectangle 0,0 9,19", path("plain.jpg")});
    QByteArray jpeg = read("plain.jpg");
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));
    const QByteArray exif = QByteArray::fromHex("FFE10022"
                                                "457869660000"
                                                "4D4D002A00000008"
                                                "0001"
                                                "011200030000000100060000"
                                                "00000000");
    // Offset 2 is just behind the two start bytes checked above, so the orientation stands ahead
    // of everything else in the file.
    jpeg.insert(2, exif);
    write("rotated.jpg", jpeg);
    const auto upright = load("rotated.jpg");
    ASSERT_TRUE(upright);
    ASSERT_EQ(upright->width, 20);
    ASSERT_EQ(upright->height, 40);
    // The ten blue columns become the top ten rows, so rows 2 and 30 keep clear of the edge. The
    // wide tolerance allows for what JPEG does to colours.
    EXPECT_TRUE(nearRgba(rgbaAt(*upright, 10, 2), blue, 60));
    EXPECT_TRUE(nearRgba(rgbaAt(*upright, 10, 30), red, 60));

    run("convert", {"-size", "400x100", "xc:red", path("wide.webp")});
    // The sides shrink together: 400 by 100 at a longest side of 100 is a quarter, so 100 by 25.
    const auto bounded = load("wide.webp", 100);
    ASSERT_TRUE(bounded);
    EXPECT_EQ(bounded->width, 100);
    EXPECT_EQ(bounded->height, 25);
    // Unlike a drawing, which is scaled up to the bound, pixels are left at their own size when
    // the bound is larger.
    const auto small = load("wide.webp", 1000);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->width, 400) << "never enlarged";
}

TEST_F(ImageFiles, HeicIsDecoded) {
    // heif-enc of Debian 12 reads only true-colour PNG files right.
    run("convert", {"-size", "64x32", "xc:red", "-fill", "blue", "-draw", "rectangle 32,0 63,31", "-define",
                    "png:color-type=2", path("source.png")});
    run("heif-enc", {"-q", "90", path("source.png"), "-o", path("photo.heic")});
    const auto photo = load("photo.heic");
    ASSERT_TRUE(photo);
    ASSERT_EQ(photo->width, 64);
    ASSERT_EQ(photo->height, 32);
    // The colours meet at x 32, so 8 and 56 are far from the seam; the tolerance is there because
    // the encoding is lossy.
    EXPECT_TRUE(nearRgba(rgbaAt(*photo, 8, 16), red, 40));
    EXPECT_TRUE(nearRgba(rgbaAt(*photo, 56, 16), blue, 40));
    // The size bound holds for this format too: 64 wide comes down to 16.
    const auto thumbnail = load("photo.heic", 16);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->width, 16);
}

TEST_F(ImageFiles, WhatIsNoPictureGivesNone) {
    write("notes.txt", "just words\n");
    // The name promises a format the bytes do not hold. That gives the same empty result as a text
    // file or a missing one.
    write("fake.png", "not a png at all");
    write("fake.heic", "not a heic");
    EXPECT_FALSE(load("notes.txt"));
    EXPECT_FALSE(load("fake.png"));
    EXPECT_FALSE(load("fake.heic"));
    EXPECT_FALSE(load("missing.png"));
}

TEST_F(ImageFiles, DrawingScalesClipsAndEncodes) {
    // Four by four: red left half, blue right half.
    RgbaImage picture{4, 4, QByteArray(64, '\0')};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Four bytes a pixel and rows without padding: x 2, y 1 starts at byte 4 * (1 * 4 + 2)
            // = 24, and the last pixel ends at byte 64.
            char* at = picture.rgba.data() + 4 * (y * 4 + x);
            // Byte 0 of a pixel is red and byte 2 blue; the others start at zero, so alpha must be
            // set as well or the pixel would be transparent.
            at[x < 2 ? 0 : 2] = static_cast<char>(255);
            at[3] = static_cast<char>(255);
        }
    }
    const auto grown = codec.scaled(picture, QSize(40, 20));
    ASSERT_TRUE(grown);
    ASSERT_EQ(grown->width, 40);
    // Sampled near the outer edges, since scaling may blend the two colours around the middle, at
    // x 20.
    EXPECT_TRUE(nearRgba(rgbaAt(*grown, 2, 10), red));
    EXPECT_TRUE(nearRgba(rgbaAt(*grown, 37, 10), blue));

    // The whole 4 by 4 picture is stretched 25 times over a white 100 by 100 canvas, but only
    // columns 0 to 74 may be painted. Red therefore ends at 50, 70 is still blue, and 90 shows the
    // fill.
    platform::ImageCodec::Drawing drawing{QSize(100, 100), platform::RgbColour{255, 255, 255}, QRectF(0, 0, 4, 4),
                                          QRectF(0, 0, 100, 100), QRectF(0, 0, 75, 100)};
    const auto drawn = codec.draw(picture, drawing);
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(nearRgba(rgbaAt(*drawn, 20, 50), red));
    EXPECT_TRUE(nearRgba(rgbaAt(*drawn, 70, 50), blue));
    EXPECT_TRUE(nearRgba(rgbaAt(*drawn, 90, 50), {255, 255, 255, 255})) << "outside the clip the fill stays";
    drawing.fill.reset();
    // Without a fill, the canvas outside the clip is fully transparent: index 3 is alpha.
    EXPECT_EQ(rgbaAt(*codec.draw(picture, drawing), 90, 50)[3], 0);

    const auto png = codec.png(*drawn);
    ASSERT_TRUE(png);
    write("drawn.png", *png);
    // ImageMagick reads the file as well, so the encoder is not judged by this codec's own reader
    // alone.
    EXPECT_EQ(testsupport::runPictureTool("identify", {"-format", "%w %h %m", path("drawn.png")}), "100 100 PNG");
    const auto back = load("drawn.png");
    ASSERT_TRUE(back);
    // Equality can be exact here: PNG loses nothing, and 100 pixels are below the default bound of
    // 512, so loading does not scale.
    EXPECT_EQ(*back, *drawn);

    // Two by two pixels need 16 bytes and only 3 are given, so the sizes disagree and no PNG is
    // made.
    EXPECT_FALSE(codec.png(RgbaImage{2, 2, QByteArray(3, '\0')}));
}

TEST(ImageCodecInstall, TheInstalledCodecIsTheOneGiven) {
    const auto codec = std::make_shared<platform::QtImageCodec>();
    // The installed codec is shared by the whole process, so the earlier one is kept and put back
    // for the tests that follow.
    const auto before = platform::imageCodec();
    platform::installImageCodec(codec);
    // Compares addresses: the very object that was installed must come back, not an equal one.
    EXPECT_EQ(platform::imageCodec().get(), codec.get());
    platform::installImageCodec(before);
}

}  // namespace
