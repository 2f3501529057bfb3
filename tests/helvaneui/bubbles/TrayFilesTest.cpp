// The tray's file rules and tiles: pictures and symbols by the last
// extension, the drag data of a name with blanks, a still tile reading its
// picture at once, and drops in a real window over X drag and drop: three
// files give three calls of one file each, a web address is refused
// without lighting anything, and a tray that takes no drops never hovers.

#include "DropWindow.h"
#include "OffscreenWindow.h"

#include "HelvaneUI/bubbles/TrayFiles.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TrayFiles, PicturesAndSymbolsByTheLastExtension) {
    // Only the text after the last dot of the file name counts, in either case: archive.tar.gz is
    // judged as "gz" and gets the plain document. A dot in a folder's name does not count, so
    // /a.b/readme has no extension and gets the folder symbol.
    const QList<std::tuple<QString, bool, QString>> cases{
        {u"/a/Photo.JPG"_s, true, u"doc.fill"_s},     {u"/a/b.png"_s, true, u"doc.fill"_s},
        {u"/a/b.webp"_s, true, u"doc.fill"_s},        {u"/a/b.tiff"_s, true, u"doc.fill"_s},
        {u"/a/b.bmp"_s, false, u"doc.fill"_s},        {u"/a/archive.tar.gz"_s, false, u"doc.fill"_s},
        {u"/a/Folder"_s, false, u"folder.fill"_s},    {u"/a/clip.m4v"_s, false, u"play.fill"_s},
        {u"/a/clip.MOV"_s, false, u"play.fill"_s},    {u"/a/clip.mp4"_s, false, u"play.fill"_s},
        {u"/a/voice.m4a"_s, false, u"waveform"_s},    {u"/a/song.mp3"_s, false, u"waveform"_s},
        {u"/a/take.wav"_s, false, u"waveform"_s},     {u"/a/report.pdf"_s, false, u"doc.richtext"_s},
        {u"/a/bundle.zip"_s, false, u"doc.zipper"_s}, {u"/a.b/readme"_s, false, u"folder.fill"_s},
    };
    for (const auto& [path, image, symbol] : cases) {
        EXPECT_EQ(TrayFiles::isImage(path), image) << path.toStdString();
        // Pictures are checked by isImage alone, so the symbol in their rows is a filler that is
        // not compared.
        if (!image) {
            EXPECT_EQ(TrayFiles::icon(path), symbol) << path.toStdString();
        }
    }
}

TEST(TrayFiles, ADragCarriesTheNameWithItsBlanks) {
    // The result is keyed by MIME type. Parsing the text/uri-list entry back into a QUrl shows
    // that the blank survives the encoding: fileName returns it decoded.
    const QVariantMap data = TrayFiles::dragData(u"/home/u/Desktop/my notes.txt"_s);
    const QUrl carried(data.value(u"text/uri-list"_s).toString());
    EXPECT_TRUE(carried.isLocalFile());
    EXPECT_EQ(carried.fileName(), u"my notes.txt");
    // Two local files and one web address go in and two entries come out; the refused address does
    // not take its neighbours with it.
    EXPECT_EQ(TrayFiles::singleFiles(
                  {QUrl::fromLocalFile(u"/a"_s), QUrl(u"https://example.org/b"_s), QUrl::fromLocalFile(u"/c"_s)})
                  .size(),
              2)
        << "one call for each file, none for a web address";
}

TEST(TrayFiles, AStillTileShowsThePictureReadAtOnce) {
    // The folder and both files in it are removed when this object goes out of scope, so it has to
    // outlive the scenes that read them.
    QTemporaryDir folder;
    const QString photo = folder.filePath(u"photo.png"_s);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(0x3a, 0x8f, 0xd9));
    ASSERT_TRUE(picture.save(photo));
    const QString broken = folder.filePath(u"broken.jpg"_s);
    // The extension says picture but the bytes cannot be decoded. That separates the choice made
    // by name from the result of loading.
    QFile bytes(broken);
    ASSERT_TRUE(bytes.open(QIODevice::WriteOnly));
    bytes.write("not a picture");
    // Closing flushes the bytes to disk before a tile opens the file.
    bytes.close();
    // The same three tiles are drawn still and live. A still scene gets one frame, so its picture
    // must be there in that frame; a live one does not show it yet at this point.
    for (const bool still : {true, false}) {
        OffscreenWindow scene(
            QStringLiteral("Row { spacing: 8\n"
                           "  TrayFileTile { objectName: \"photo\"; width: 60; height: 60; path: \"%1\" }\n"
                           "  TrayFileTile { objectName: \"broken\"; width: 60; height: 60; path: \"%2\" }\n"
                           "  TrayFileTile { objectName: \"clip\"; width: 60; height: 60; path: \"/a/clip.m4v\" }\n"
                           "}\n")
                .arg(photo, broken)
                .toUtf8(),
            200, 70, {true, platform::DesktopAppearance::ColorScheme::dark, still, false});
        const QImage drawn = scene.grab();
        // `still` serves as the expected value: shown in the still scene, not yet shown in the
        // live one.
        EXPECT_EQ(drawnItemsNamed(scene.find("photo"), u"trayPicture"_s).value(0)->isVisible(), still);
        EXPECT_FALSE(drawnItemsNamed(scene.find("broken"), u"trayPicture"_s).value(0)->isVisible());
        // A picture that fails to load falls back to the cached thumbnail layer in both modes, so
        // the tile is not left without one.
        EXPECT_TRUE(drawnItemsNamed(scene.find("broken"), u"trayCachedThumb"_s).value(0)->isVisible());
        EXPECT_TRUE(drawnItemsNamed(scene.find("clip"), u"traySymbol"_s).value(0)->isVisible());
        if (still) {
            // The photo tile comes first in the row, so (30, 30) is the middle of its 60 by 60. To
            // fill that square the 40 by 20 picture is scaled by 3 to 120 by 60, and 30 are cut
            // off at either side.
            EXPECT_TRUE(nearColour(drawn.pixelColor(30, 30), QColor(0x3a, 0x8f, 0xd9), 12)) << "filled and cropped";
        }
        // Mode and renderer both go into the file name, as in tray-tiles-static-software, so one
        // run does not overwrite the picture of another.
        const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
        EXPECT_TRUE(drawn.save(testsupport::artefactPath(
            u"helvaneui-bubbles"_s, u"tray-tiles-%1-%2"_s.arg(still ? u"static"_s : u"live"_s, renderer))));
    }
}

namespace {

// Two drop areas side by side in a real window, one open and one disabled, both reporting to
// properties of the root. GoogleTest builds a new fixture for each test, so the records start out
// empty.
class TrayDropWindow : public ::testing::Test {
protected:
    // Reads the QML array anew on each call, which lets it serve as a condition to wait on.
    QVariantList added() const { return scene.rootProperty("added").toList(); }

    // Each call is added as a nested array, since concat would otherwise flatten the urls and lose
    // which call they came in. The hovering flags are set and not cleared again, because hovering
    // itself is already over when the drag returns. The disabled area records the word "closed",
    // so a stray call from it can be recognised.
    DropWindow scene{"property var added: []\n"
                     "property bool everHovering: false\n"
                     "property bool closedEverHovering: false\n"
                     "Row { x: 20; y: 20; spacing: 40\n"
                     "  Rectangle { width: 140; height: 140; color: \"#333\"\n"
                     "    TrayDrop { objectName: \"tray\"; anchors.fill: parent\n"
                     "      onAdd: urls => root.added = root.added.concat([Array.from(urls, u => u.toString())])\n"
                     "      onHoveringChanged: if (hovering) root.everHovering = true }\n"
                     "  }\n"
                     "  Rectangle { width: 140; height: 140; color: \"#333\"\n"
                     "    TrayDrop { objectName: \"closed\"; anchors.fill: parent; enabled: false\n"
                     "      onAdd: urls => root.added = root.added.concat([[\"closed\"]])\n"
                     "      onHoveringChanged: if (hovering) root.closedEverHovering = true }\n"
                     "  }\n"
                     "}\n",
                     QSize(380, 200)};
};

}  // namespace

TEST_F(TrayDropWindow, ThreeFilesGiveThreeCallsOfOneFileEach) {
    const QStringList paths{scene.file(u"one.png"_s), scene.file(u"two notes.txt"_s), scene.file(u"three.pdf"_s)};
    // dragOnto returns the name of the action the drop ended with: "copy" for an accepted drop,
    // "ignore" for a refused one.
    EXPECT_EQ(scene.dragOnto(scene.item("tray"), paths), u"copy");
    // Waits until three calls have arrived. The drain after it gives a surplus fourth call the
    // time to show up, which would then break the comparison below.
    ASSERT_TRUE(testsupport::runUntil([&] { return added().size() == 3; }));
    testsupport::drainEvents();
    QStringList delivered;
    for (const QVariant& call : added()) {
        ASSERT_EQ(call.toList().size(), 1) << "one file a call";
        // toLocalFile undoes the URL encoding, so "two notes.txt" compares equal to the path that
        // was dragged.
        delivered.append(QUrl(call.toList().at(0).toString()).toLocalFile());
    }
    // Both lists are sorted because the order of the three calls is not part of what is promised.
    delivered.sort();
    QStringList expected = paths;
    expected.sort();
    EXPECT_EQ(delivered, expected);
    EXPECT_TRUE(scene.rootProperty("everHovering").toBool());
    EXPECT_FALSE(scene.item("tray")->property("hovering").toBool()) << "not after the drop";
}

TEST_F(TrayDropWindow, AWebAddressIsRefusedAndSetsNothing) {
    EXPECT_EQ(scene.dragOnto(scene.item("tray"), {u"https://example.org/page"_s}), u"ignore");
    // Pending events are handled before checking that nothing happened; otherwise a late call
    // would go unnoticed.
    testsupport::drainEvents();
    EXPECT_TRUE(added().isEmpty());
    EXPECT_FALSE(scene.rootProperty("everHovering").toBool());
}

TEST_F(TrayDropWindow, ATrayThatTakesNoDropsNeverHovers) {
    // The open tray accepts a file just like this one in the first test, so the refusal comes from
    // `enabled: false` and not from what is dragged.
    EXPECT_EQ(scene.dragOnto(scene.item("closed"), {scene.file(u"one.png"_s)}), u"ignore");
    testsupport::drainEvents();
    EXPECT_TRUE(added().isEmpty());
    EXPECT_FALSE(scene.rootProperty("closedEverHovering").toBool());
}
