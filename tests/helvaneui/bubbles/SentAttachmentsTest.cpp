// A sent message's attachments: which paths are pictures, a thumbnail only
// once its decode in the background gave a picture (a placeholder of its
// size until then, a chip with "photo" when it gave none), chips for the
// rest with their names cut at 150 points, and the strip drawn dark and
// light.

#include "OffscreenWindow.h"

#include "HelvaneUI/bubbles/SentAttachmentsModel.h"
#include "HelvaneUI/projects/ProjectImageCache.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QFile>
#include <QPainter>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The left half is blue and the right half orange, so that a probe in the drawn box shows which
// part of the picture landed there.
QString writePicture(const QTemporaryDir& folder, const QString& name) {
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(QColor(0xd9, 0x5f, 0x3a));
    // The painter is a temporary and ends with this statement, so the picture is finished before
    // it is saved.
    QPainter(&picture).fillRect(QRect(0, 0, 100, 100), QColor(0x3a, 0x8f, 0xd9));
    EXPECT_TRUE(picture.save(folder.filePath(name), "PNG"));
    return folder.filePath(name);
}

// Writes the same five letters whatever the extension, which is how a file named .png but holding
// no picture comes about. The QFile closes as it leaves scope, so the content is written by the
// time the caller has the path.
QString writeText(const QTemporaryDir& folder, const QString& name) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("words");
    return folder.filePath(name);
}

// Reads the model anew at each call, so a waiting loop sees changes; an index out of range gives
// an empty map.
QVariantMap itemOf(const SentAttachmentsModel& model, int index) {
    return model.items().value(index).toMap();
}

}  // namespace

TEST(SentAttachments, PicturesByTheirLastExtension) {
    // Upper case counts, .tiff counts but .tif does not, and only the end of the file's own name
    // matters: b.png.txt is no picture, nor is notes in a folder called a.png.
    const QList<std::pair<QString, bool>> cases{
        {u"/a/IMG.JPG"_s, true},   {u"/a/b.png"_s, true},  {u"/a/b.jpeg"_s, true},     {u"/a/b.gif"_s, true},
        {u"/a/b.heic"_s, true},    {u"/a/b.webp"_s, true}, {u"/a/b.tiff"_s, true},     {u"/a/b.bmp"_s, true},
        {u"/a/b.tif"_s, false},    {u"/a/photo"_s, false}, {u"/a/b.png.txt"_s, false}, {u"/a.png/notes"_s, false},
        {u"/a/b.txt.png"_s, true}, {QString(), false},
    };
    for (const auto& [path, image] : cases) {
        EXPECT_EQ(SentAttachmentsModel::isImage(path), image) << path.toStdString();
    }
    // The width is 1.3 times the height: 1.3 x 44 = 57.2.
    EXPECT_DOUBLE_EQ(SentAttachmentsModel::thumbnailWidth(44), 57.2);
}

TEST(SentAttachments, AThumbnailOnlyOnceItsPictureIsDecoded) {
    QTemporaryDir folder;
    const QString photo = writePicture(folder, u"photo.png"_s);
    const QString notes = writeText(folder, u"notes.txt"_s);
    const QString missing = folder.filePath(u"gone.jpg"_s);
    const QString fake = writeText(folder, u"not really.png"_s);
    SentAttachmentsModel model;
    model.setHeight(44);
    model.setPaths({photo, notes, missing, fake});

    // A path that is no picture by its name needs no decoding and is a chip from the start, so
    // this is checked without waiting.
    EXPECT_EQ(itemOf(model, 1).value(u"kind"_s).toString(), u"chip");
    EXPECT_EQ(itemOf(model, 1).value(u"symbol"_s).toString(), u"doc");
    EXPECT_EQ(itemOf(model, 1).value(u"name"_s).toString(), u"notes.txt");
    // The decode runs in the background and may already be done, so both answers are right; only a
    // chip this early would be wrong.
    const QString first = itemOf(model, 0).value(u"kind"_s).toString();
    EXPECT_TRUE(first == u"pending" || first == u"thumbnail") << first.toStdString();
    // The width is the same before and after the decode, so the strip does not shift when the
    // picture arrives.
    EXPECT_DOUBLE_EQ(itemOf(model, 0).value(u"width"_s).toDouble(), 57.2);

    ASSERT_TRUE(testsupport::runUntil([&] {
        return itemOf(model, 0).value(u"kind"_s).toString() == u"thumbnail" &&
               itemOf(model, 2).value(u"kind"_s).toString() == u"chip" &&
               itemOf(model, 3).value(u"kind"_s).toString() == u"chip";
    }));
    EXPECT_EQ(itemOf(model, 2).value(u"symbol"_s).toString(), u"photo") << "a missing picture is a photo chip";
    EXPECT_EQ(itemOf(model, 3).value(u"symbol"_s).toString(), u"photo") << "a text named .png too";
    const QImage picture = itemOf(model, 0).value(u"picture"_s).value<QImage>();
    // The model keeps the picture whole; the cut to the box comes only when it is drawn.
    EXPECT_EQ(picture.size(), QSize(200, 100));
}

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

struct SentLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EverySentStrip : public ::testing::TestWithParam<SentLook> {};

}  // namespace

TEST_P(EverySentStrip, DrawsThumbnailsAndChips) {
    QTemporaryDir folder;
    // One path for each case: a real picture, a plain file, a missing picture and a name too long
    // for its chip.
    const QStringList paths{writePicture(folder, u"photo.png"_s), writeText(folder, u"notes.txt"_s),
                            folder.filePath(u"gone.jpg"_s),
                            writeText(folder, u"a report whose name is far too long to fit in its chip.pdf"_s)};
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                          "SentAttachments { objectName: \"strip\"; x: 10; y: 10; thumbnailHeight: 44 }\n",
                          560, 70, {true, GetParam().scheme, GetParam().isStatic, false});
    QObject* strip = scene.find("strip");
    strip->setProperty("paths", paths);
    // Each round draws the window and looks at visibility: an item has its picture element whether
    // used or not, hence four, and the missing photo's chip at 2 shows only once its decode has
    // failed.
    ASSERT_TRUE(testsupport::runUntil([&] {
        scene.grab();
        const QList<QQuickItem*> pictures = drawnItemsNamed(strip, u"sentPicture"_s);
        const QList<QQuickItem*> chips = drawnItemsNamed(strip, u"sentChip"_s);
        return pictures.size() == 4 && pictures.at(0)->isVisible() && chips.at(2)->isVisible();
    }));
    const QList<QQuickItem*> items = drawnItemsNamed(strip, u"sentItem"_s);
    ASSERT_EQ(items.size(), 4);
    EXPECT_NEAR(items.at(0)->width(), 57.2, 0.01);
    EXPECT_DOUBLE_EQ(items.at(0)->height(), 44);
    const QList<QQuickItem*> names = drawnItemsNamed(strip, u"sentName"_s);
    EXPECT_TRUE(names.at(3)->property("truncated").toBool());
    EXPECT_LE(names.at(3)->width(), 150);
    EXPECT_FALSE(names.at(1)->property("truncated").toBool());
    const QImage drawn = scene.grab();
    // Scaled to a height of 44, the 200 x 100 picture is 88 wide, so 30.8 is cut to fit 57.2. The
    // blue half covers 44 of the 88: even if the whole cut were on the left, x = 8 would still be
    // blue.
    const QPointF inPicture = items.at(0)->mapToScene(QPointF(8, 22));
    EXPECT_TRUE(nearColour(drawn.pixelColor(inPicture.toPoint()), QColor(0x3a, 0x8f, 0xd9), 16))
        << "the picture fills its box, cut at the sides";

    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    EXPECT_TRUE(drawn.save(testsupport::artefactPath(
        u"helvaneui-bubbles"_s, u"sent-attachments-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), renderer))));
}

INSTANTIATE_TEST_SUITE_P(Looks, EverySentStrip,
                         ::testing::Values(SentLook{"darkLive", Scheme::dark, false},
                                           SentLook{"darkStatic", Scheme::dark, true},
                                           SentLook{"lightLive", Scheme::light, false},
                                           SentLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
