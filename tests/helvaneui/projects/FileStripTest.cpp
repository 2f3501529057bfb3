// The file tiles and the file strip: the symbol of every extension, a
// thumbnail taken only for the tile's current path, the strip's clicks,
// chip, menu entry and drag data over the host's hooks, and a strip of 30
// files drawn dark and light with real thumbnails of a PNG and a PDF.

#include "OffscreenWindow.h"

#include "HelvaneUI/conversation/ConversationHooksScope.h"
#include "HelvaneUI/projects/FileStripModel.h"
#include "HelvaneUI/projects/FileThumbModel.h"
#include "Platform/images/Thumbnailer.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QPainter>
#include <QPdfWriter>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QColor stripBlue(0x3a, 0x8f, 0xd9);
const QColor stripOrange(0xd9, 0x5f, 0x3a);

// Writes a picture that is blue on its left half and orange on its right; at the default 300 by
// 200 the blue covers x from 0 to 149. A test can so tell from one pixel that the file's own
// content was drawn. A failed save is recorded as a failure, but the path is still returned.
QString writePng(const QTemporaryDir& folder, const QString& name, QSize size = {300, 200}) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(stripOrange);
    // The painter is a temporary that ends with this statement, so the picture is no longer being
    // painted on when it is saved.
    QPainter(&picture).fillRect(QRect(0, 0, size.width() / 2, size.height()), stripBlue);
    EXPECT_TRUE(picture.save(folder.filePath(name), "PNG"));
    return folder.filePath(name);
}

// Writes one A4 page, white with its top third blue. The margins are set to nothing before the
// painter starts, so that the width and height of the writer span the whole page and the blue
// reaches its edges.
QString writePdf(const QTemporaryDir& folder, const QString& name) {
    QPdfWriter writer(folder.filePath(name));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF());
    QPainter painter(&writer);
    painter.fillRect(QRect(0, 0, writer.width(), writer.height()), Qt::white);
    painter.fillRect(QRect(0, 0, writer.width(), writer.height() / 3), stripBlue);
    painter.end();
    return folder.filePath(name);
}

}  // namespace

TEST(FileThumb, TheSymbolFollowsTheLastExtensionInLowerCase) {
    // Upper case extensions count like lower case ones, and only the part after the last dot is
    // looked at: backup.tar.gz is judged by "gz", which has no symbol of its own and falls back to
    // "doc". A dot in a folder's name is not an extension, so /a.b/Projects is a folder, as is the
    // empty path.
    const QList<std::pair<QString, QString>> cases{
        {u"/work/Report.PDF"_s, u"doc.richtext"_s},
        {u"/work/IMG_0001.JPG"_s, u"photo"_s},
        {u"/a/b.png"_s, u"photo"_s},
        {u"/a/b.jpeg"_s, u"photo"_s},
        {u"/a/b.heic"_s, u"photo"_s},
        {u"/a/b.gif"_s, u"photo"_s},
        {u"/a/clip.mov"_s, u"film"_s},
        {u"/a/clip.mp4"_s, u"film"_s},
        {u"/a/notes.md"_s, u"doc.text"_s},
        {u"/a/notes.txt"_s, u"doc.text"_s},
        {u"/a/main.swift"_s, u"chevron.left.forwardslash.chevron.right"_s},
        {u"/a/main.go"_s, u"chevron.left.forwardslash.chevron.right"_s},
        {u"/a/app.js"_s, u"chevron.left.forwardslash.chevron.right"_s},
        {u"/a/app.ts"_s, u"chevron.left.forwardslash.chevron.right"_s},
        {u"/a/tool.py"_s, u"chevron.left.forwardslash.chevron.right"_s},
        {u"/a/backup.tar.gz"_s, u"doc"_s},
        {u"/a/Projects"_s, u"folder"_s},
        {u"/a.b/Projects"_s, u"folder"_s},
        {u"/a/sheet.xlsx"_s, u"doc"_s},
        {QString(), u"folder"_s},
    };
    for (const auto& [path, symbol] : cases) {
        EXPECT_EQ(FileThumbModel::symbolFor(path), symbol) << path.toStdString();
    }
    EXPECT_EQ(FileThumbModel::nameOf(u"/a/b/my notes.txt"_s), u"my notes.txt");
}

TEST(FileThumb, OnlyTheCurrentPathsThumbnailIsTaken) {
    QTemporaryDir folder;
    const QString photo = writePng(folder, u"photo.png"_s);
    FileThumbModel thumb;
    // A QML engine calls classBegin() before it assigns the properties and componentComplete()
    // after. The model is made in C++ here, so the test makes both calls itself, in that order.
    thumb.classBegin();
    thumb.setSize({74, 92});
    thumb.setPath(photo);
    thumb.componentComplete();
    // Running the waiting events gives a thumbnail asked for by mistake a chance to arrive before
    // the check that there is none.
    testsupport::drainEvents();
    EXPECT_FALSE(thumb.hasPicture()) << "a still tile asks nothing";

    // Path and size are already set, so turning live on is by itself enough to ask for the
    // thumbnail.
    thumb.setLive(true);
    ASSERT_TRUE(testsupport::runUntil([&] { return thumb.hasPicture(); }));
    const QImage picture = thumb.pictureValue().value<QImage>();
    // The limits are twice the tile's 74 by 92. They are upper bounds and not exact sizes, because
    // the 300 by 200 photo has another shape than the tile.
    EXPECT_LE(picture.width(), 148);
    EXPECT_LE(picture.height(), 184);

    // Asked again for the photo, then moved on to a file with none before
    // the answer is in: the photo's answer is not taken.
    QSignalSpy changed(&thumb, &FileThumbModel::pictureChanged);
    // This spy listens to the shared thumbnailer and not to the model, so it also counts the
    // answers the model passes over. It has to exist before the paths change, or an early answer
    // would be missed.
    QSignalSpy answers(&platform::Thumbnailer::shared(), &platform::Thumbnailer::made);
    // At 100 by 300 this picture is upright while the photo is wide, so the shape of the shown
    // picture tells which file it came from.
    const QString tall = writePng(folder, u"tall.png"_s, {100, 300});
    // No file of this name was written. It is the first of four paths set in a row (other.png, the
    // photo, missing.pdf, tall.png), and each of them brings one answer, files that do not exist
    // included; hence the wait for four.
    thumb.setPath(folder.filePath(u"other.png"_s));
    EXPECT_FALSE(thumb.hasPicture()) << "a new path clears the picture";
    thumb.setPath(photo);
    thumb.setPath(folder.filePath(u"missing.pdf"_s));
    thumb.setPath(tall);
    // Every answer is in, the photo's among them, in whatever order.
    ASSERT_TRUE(testsupport::runUntil([&] { return answers.size() == 4; }));
    ASSERT_TRUE(thumb.hasPicture());
    const QImage shown = thumb.pictureValue().value<QImage>();
    EXPECT_GT(shown.height(), shown.width()) << "the tall file's picture, never the wide photo's";
    // The first change comes when other.png replaces the shown photo. The next three paths find
    // the picture already cleared and signal nothing, and the second change is the arrival of the
    // tall picture. A third would mean that an answer for an earlier path was taken.
    EXPECT_EQ(changed.size(), 2) << "cleared once, then the current file's picture alone";
}

namespace {

// Each test gets a fresh model with two paths, one of them with a space in its name, and no hooks.
// The paths are only text here; no such files are made. The list named shown fills only through a
// showFiles hook that a test installs itself.
class FileStripBehaviour : public ::testing::Test {
protected:
    void SetUp() override { model.setPaths({u"/home/u/a.png"_s, u"/home/u/my notes.txt"_s}); }
    FileStripModel model;
    QList<QStringList> shown;
};

}  // namespace

TEST_F(FileStripBehaviour, WithShowFilesAClickRevealsTheOneFileAndTheChipAll) {
    ConversationHooks hooks;
    hooks.showFiles = [&](const QStringList& paths) { shown.append(paths); };
    model.setHooks(hooks);
    EXPECT_TRUE(model.showsFilesChip());
    // The result tells the caller whether it has to open the file. False means that the hook has
    // dealt with the click, and the hook was handed a list with just this path.
    EXPECT_FALSE(model.clickOpens(u"/home/u/a.png"_s)) << "never opens";
    model.showAll();
    // Two calls are expected in this order: the click with one path, then the chip with both.
    EXPECT_EQ(shown, (QList<QStringList>{{u"/home/u/a.png"_s}, model.paths()}));

    // The hooks stay in place when the paths change. The chip of an empty strip still calls
    // showFiles; were the call left out, the last entry would still be the two paths of the call
    // before.
    model.setPaths({});
    model.showAll();
    EXPECT_EQ(shown.last(), QStringList()) << "an empty strip's chip passes an empty list";
}

TEST_F(FileStripBehaviour, WithoutShowFilesAClickOpensAndNoChipShows) {
    // A hooks value without showFiles hides the chip, hands the opening back to the caller and
    // makes showAll() do nothing.
    model.setHooks({});
    EXPECT_FALSE(model.showsFilesChip());
    EXPECT_TRUE(model.clickOpens(u"/home/u/a.png"_s));
    model.showAll();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(FileStripModel::previewText(), u"Preview");
    EXPECT_EQ(FileStripModel::showFilesText(), u"Show in Files");
}

TEST_F(FileStripBehaviour, ADragCarriesTheHostsAddressWithTheNameWhole) {
    EXPECT_TRUE(model.dragData(u"/home/u/my notes.txt"_s).isEmpty()) << "no fileURL: an empty drag";
    ConversationHooks hooks;
    // The hook may refuse a file by giving no address. It does so for PNG files here, so that one
    // model shows both outcomes: a.png drags nothing, the text file drags its address.
    hooks.fileURL = [](const QString& path) -> std::optional<QUrl> {
        if (path.endsWith(u".png"_s)) {
            return std::nullopt;
        }
        return QUrl::fromLocalFile(path);
    };
    model.setHooks(hooks);
    const QVariantMap data = model.dragData(u"/home/u/my notes.txt"_s);
    ASSERT_TRUE(data.contains(u"text/uri-list"_s));
    // The drag data holds the address as text, where the space may be written as %20. Reading it
    // back through QUrl decodes it, so the checks compare the real name and path whichever way it
    // was written.
    const QUrl carried(data.value(u"text/uri-list"_s).toString());
    EXPECT_EQ(carried.fileName(), u"my notes.txt");
    EXPECT_EQ(carried.toLocalFile(), u"/home/u/my notes.txt");
    EXPECT_TRUE(model.dragData(u"/home/u/a.png"_s).isEmpty()) << "no address given: an empty drag";
}

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// One way to draw the strip. The name ends up in the test's name and in the name of the saved
// picture, so it has to be unique and made of letters, digits or underscores only.
struct StripLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryFileStrip : public ::testing::TestWithParam<StripLook> {};

}  // namespace

TEST_P(EveryFileStrip, ThirtyFilesInOneRowWithRealThumbnails) {
    QTemporaryDir folder;
    // Only these two files exist on disk. All the paths added below name files that were never
    // written, so their tiles have nothing to take a thumbnail from.
    QStringList paths{writePng(folder, u"photo.png"_s), writePdf(folder, u"report.pdf"_s)};
    const QStringList names{u"notes.md"_s, u"a very long name for a file that never fits.txt"_s,
                            u"main.py"_s,  u"clip.mov"_s,
                            u"Folder"_s,   u"archive.tar.gz"_s};
    // The count so far picks the name: at 2 paths it is names.at(2), main.py, and at 7 paths 7 % 6
    // = 1 gives the long name. The six names repeat, so the list holds equal paths (main.py at 2,
    // 8, 14 and so on), and each of them must still get a tile of its own to reach 30.
    while (paths.size() < 30) {
        paths.append(folder.filePath(names.at(paths.size() % names.size())));
    }
    // The strip lies inside the hooks scope and gets its hooks from there; the test never hands
    // them to the strip itself.
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                          "ConversationHooksScope { objectName: \"scope\"; anchors.fill: parent\n"
                          "  FileStrip { objectName: \"strip\"; x: 12; y: 12; width: 500 }\n"
                          "}\n",
                          524, 180, {true, GetParam().scheme, GetParam().isStatic, false});
    auto* scope = qobject_cast<ConversationHooksScope*>(scene.find("scope"));
    ASSERT_TRUE(scope);
    QList<QStringList> shown;
    ConversationHooks hooks;
    hooks.showFiles = [&](const QStringList& files) { shown.append(files); };
    scope->setHooks(hooks);
    QObject* strip = scene.find("strip");
    strip->setProperty("paths", paths);
    // A frame is drawn before the tiles are looked up, so that the positions compared below belong
    // to a scene that has been laid out.
    scene.grab();

    const QList<QQuickItem*> items = drawnItemsNamed(strip, u"stripItem"_s);
    ASSERT_EQ(items.size(), 30);
    for (int i = 1; i < items.size(); ++i) {
        // Together the two checks rule out a second row: a strip that wrapped at its width of 500
        // would start again at the left, with a smaller x and another y.
        EXPECT_GT(items.at(i)->x(), items.at(i - 1)->x()) << "one row in list order";
        EXPECT_EQ(items.at(i)->y(), items.at(0)->y());
    }
    const QList<QQuickItem*> labels = drawnItemsNamed(strip, u"stripName"_s);
    EXPECT_EQ(labels.at(0)->property("text").toString(), u"photo.png");
    // The files after the two with pictures take the names in turn, from the
    // third: main.py, clip.mov, Folder, archive.tar.gz, notes.md, the long one.
    EXPECT_TRUE(labels.at(7)->property("truncated").toBool()) << "a long name is cut to one line";
    EXPECT_LE(labels.at(7)->width(), 74);
    // value(0) gives null for an empty list where at(0) would stop the program, so a missing chip
    // shows up as a failed check.
    auto* chip = drawnItemsNamed(strip, u"stripShowFiles"_s).value(0);
    ASSERT_TRUE(chip);
    EXPECT_TRUE(chip->isVisible());

    const QList<QQuickItem*> pictures = drawnItemsNamed(strip, u"thumbPicture"_s);
    const QList<QQuickItem*> symbols = drawnItemsNamed(strip, u"thumbSymbol"_s);
    ASSERT_EQ(pictures.size(), 30);
    if (GetParam().isStatic) {
        // Any thumbnail wrongly asked for gets its chance to arrive before the picture is checked
        // to be hidden.
        testsupport::drainEvents();
        EXPECT_FALSE(pictures.at(0)->isVisible()) << "a still picture shows symbols only";
        EXPECT_EQ(symbols.at(0)->property("name").toString(), u"photo");
    } else {
        // The thumbnails are made from the real files and come in after the first frame, so the
        // test waits for both, with a limit of its own.
        ASSERT_TRUE(testsupport::runUntil([&] { return pictures.at(0)->isVisible() && pictures.at(1)->isVisible(); },
                                          std::chrono::seconds(30)))
            << "the PNG and the PDF got their thumbnails";
        EXPECT_FALSE(pictures.at(2)->isVisible()) << "a missing file keeps its symbol";
        EXPECT_EQ(symbols.at(2)->property("name").toString(), u"chevron.left.forwardslash.chevron.right");
    }
    // The earlier frame was drawn before the thumbnails came in, so the checks on colours and the
    // saved picture need a new one.
    const QImage drawn = scene.grab();
    if (!GetParam().isStatic) {
        // The point is near the tile's left side, where writePng painted blue. mapToScene adds the
        // strip's offset of 12 and the tile's own place, and the tolerance of 16 leaves room for
        // the scaling of the picture.
        const QPointF inPhoto = items.at(0)->mapToScene(QPointF(20, 46));
        EXPECT_TRUE(nearColour(drawn.pixelColor(inPhoto.toPoint()), stripBlue, 16)) << "the photo's own colours";
    }
    // The tile's signal is raised directly, without a mouse. The expected list has a single entry,
    // so this also shows that nothing before it called the hook.
    QMetaObject::invokeMethod(items.at(1), "clicked");
    EXPECT_EQ(shown, QList<QStringList>{{paths.at(1)}});

    // The renderer is part of the file name, so that a run with OpenGL and one in software do not
    // overwrite each other's pictures.
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    EXPECT_TRUE(drawn.save(testsupport::artefactPath(
        u"helvaneui-projects"_s, u"file-strip-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), renderer))));
    // The strip is emptied and the waiting events are run while the folder and the list that the
    // hook writes to still exist.
    strip->setProperty("paths", QStringList());
    testsupport::drainEvents();
}

// Both colour schemes are drawn live and still. The last argument makes each look's name the end
// of its test's name, so a failure names the look instead of a number.
INSTANTIATE_TEST_SUITE_P(Looks, EveryFileStrip,
                         ::testing::Values(StripLook{"darkLive", Scheme::dark, false},
                                           StripLook{"darkStatic", Scheme::dark, true},
                                           StripLook{"lightLive", Scheme::light, false},
                                           StripLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
