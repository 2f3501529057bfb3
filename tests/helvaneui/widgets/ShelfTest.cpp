// The Shelf widget: the host's files read anew each time the widget comes
// on screen, in the host's order with nothing sorted or left out, each
// labelled with the text after its last slash; a click hands the full path
// to the host's openFile and does nothing without one; the heading, the
// hint of an empty shelf and the scroller drawn in every look.

#include "OffscreenWindow.h"

#include "HelvaneUI/widgets/ShelfModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A host's shelf that counts its readings and records the files opened.
struct ShelfHost {
    // Held by shared pointer, so that the closures in a provider and the test see the same counts
    // and lists, and a test can change `paths` after the model has its context.
    struct State {
        QStringList paths;
        int reads = 0;
        QStringList opened;
    };
    std::shared_ptr<State> state = std::make_shared<State>();

    CanvasProvider provider(bool opens = true) const {
        CanvasProvider provider;
        // Captures a copy of the pointer rather than `this`, so the provider does not depend on
        // the ShelfHost object staying alive.
        provider.shelf = [state = state] {
            ++state->reads;
            return state->paths;
        };
        if (opens) {
            provider.openFile = [state = state](const QString& path) { state->opened.append(path); };
        }
        return provider;
    }
};

// Reduces the model's list of maps to the paths alone, keeping order and duplicates, so that it
// compares directly with the host's list.
QStringList pathsOf(const ShelfModel& model) {
    QStringList paths;
    for (const QVariant& file : model.files()) {
        paths.append(file.toMap().value(u"path"_s).toString());
    }
    return paths;
}

}  // namespace

TEST(Shelf, ReadsTheHostsFilesInTheirOrderEachTimeItComesOnScreen) {
    ShelfHost host;
    // Out of alphabetical order, with one path twice and one under a folder that is not expected
    // to exist: sorting, removing duplicates or checking the disk would each change the result.
    host.state->paths = {u"/home/me/zeta.pdf"_s, u"/home/me/alpha.png"_s, u"/home/me/zeta.pdf"_s,
                         u"/gone/never/there.txt"_s};
    ShelfModel model;
    model.setContext(CanvasContext(host.provider(), {}, {}));
    EXPECT_EQ(host.state->reads, 0) << "nothing is read off screen";
    model.setShown(true);
    EXPECT_EQ(pathsOf(model), host.state->paths) << "neither sorted nor filtered";
    EXPECT_FALSE(model.empty());

    host.state->paths = {u"/home/me/new.key"_s};
    // The model still holds the four paths of its first reading, the repeated one counted twice,
    // although the host now lists one.
    EXPECT_EQ(pathsOf(model).size(), 4) << "a change shows the next time the widget is drawn";
    model.setShown(false);
    model.setShown(true);
    // One reading for each change from hidden to shown; setting the context while hidden added
    // none.
    EXPECT_EQ(host.state->reads, 2);
    EXPECT_EQ(pathsOf(model), host.state->paths);

    host.state->paths = {};
    // The model is still shown here, so the new context itself causes the third reading, with no
    // hiding and showing in between.
    model.setContext(CanvasContext(host.provider(), {}, {}));
    EXPECT_EQ(host.state->reads, 3) << "another host is read at once";
    EXPECT_TRUE(model.empty());

    ShelfModel without;
    without.setShown(true);
    EXPECT_TRUE(without.empty()) << "no shelf is an empty list";
    EXPECT_EQ(ShelfModel::heading(), u"Shelf");
    EXPECT_EQ(ShelfModel::emptyText(), u"Drop files on the Files shelf to keep them here");
}

TEST(Shelf, LabelsEachFileWithTheTextAfterItsLastSlash) {
    // The edge cases are a leading dot, which stays in the name, a path with no slash, which is
    // its own name, and a trailing slash, which leaves an empty name. The last case is spelled as
    // UTF-8 bytes, hence the fromUtf8() conversions below.
    const struct {
        const char* path;
        const char* name;
    } cases[] = {{"/home/me/Report 2026.final.pdf", "Report 2026.final.pdf"},
                 {"/home/me/.profile", ".profile"},
                 {"notes.txt", "notes.txt"},
                 {"/home/me/folder/", ""},
                 {"/home/me/Caf\xc3\xa9 menu.png", "Caf\xc3\xa9 menu.png"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShelfModel::nameOf(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
    }
}

TEST(Shelf, AClickOpensTheFullPathThroughTheHostAndWithoutOneDoesNothing) {
    ShelfHost host;
    ShelfModel model;
    model.setContext(CanvasContext(host.provider(), {}, {}));
    // The space checks that the path reaches the host unchanged, neither split nor escaped.
    model.open(u"/home/me/a b/c.pdf"_s);
    EXPECT_EQ(host.state->opened, QStringList{u"/home/me/a b/c.pdf"_s});

    // Two ways to have no openFile: a host that does not offer it, and a model that was never
    // given a context. The count of one below is the click made earlier.
    ShelfModel unopened;
    unopened.setContext(CanvasContext(host.provider(false), {}, {}));
    unopened.open(u"/home/me/c.pdf"_s);
    ShelfModel bare;
    bare.open(u"/home/me/c.pdf"_s);
    EXPECT_EQ(host.state->opened.size(), 1) << "no openFile, no call and no error";
}

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// One look to draw; `name` ends up both in the test's name and in the name of the saved picture.
struct ShelfLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryShelf : public ::testing::TestWithParam<ShelfLook> {};

}  // namespace

// Draws a filled and an empty shelf in one scene, checks the layout of the files, then clicks one
// in the live looks and saves a picture of the result. The files are real ones in a temporary
// folder, which is removed when the test ends.
TEST_P(EveryShelf, DrawsItsFilesAndItsEmptyForm) {
    QTemporaryDir folder;
    const QString picture = folder.filePath(u"Harbour at dawn.png"_s);
    QImage harbour(120, 80, QImage::Format_RGB32);
    harbour.fill(QColor(40, 110, 200));
    ASSERT_TRUE(harbour.save(picture));
    const QString notes = folder.filePath(u"A very long name of the quarterly planning notes.txt"_s);
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("plans");
    file.close();
    ShelfHost host;
    // The third file is never created, yet three items are expected below: a missing file still
    // gets its place.
    host.state->paths = {picture, notes, folder.filePath(u"gone.pdf"_s)};
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.surface }\n"
                          "Column { x: 12; y: 12; spacing: 20\n"
                          "  ShelfWidget { objectName: \"full\"; width: 240 }\n"
                          "  ShelfWidget { objectName: \"empty\"; width: 240 } }",
                          264, 260, {true, GetParam().scheme, GetParam().isStatic, false});
    // Only the "full" widget is given a host; "empty" keeps the context it started with and so
    // shows the hint.
    scene.find("full")->setProperty("context", QVariant::fromValue(CanvasContext(host.provider(), {}, {})));
    testsupport::drainEvents();
    scene.grab();
    const QList<QQuickItem*> files = drawnItemsNamed(scene.find("full"), u"shelfFile"_s);
    ASSERT_EQ(files.size(), 3);
    auto* shown = files.first()->findChild<QQuickItem*>(u"thumbPicture"_s);
    EXPECT_EQ(shown->parentItem()->size(), QSizeF(48, 56));
    // Waits instead of checking once, since the thumbnail may not be there on the first frame.
    // Static looks are not held to this.
    if (!GetParam().isStatic) {
        EXPECT_TRUE(testsupport::runUntil([&] { return shown->isVisible(); })) << "the picture's own thumbnail";
    }
    const QList<QQuickItem*> names = drawnItemsNamed(scene.find("full"), u"shelfFileName"_s);
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names.at(1)->property("text").toString(), u"A very long name of the quarterly planning notes.txt");
    // The long name has to fit the same 60 units as a short one, so it must be truncated; the
    // height check after it shows that it did not wrap onto a second line instead.
    EXPECT_EQ(names.at(1)->width(), 60);
    EXPECT_TRUE(names.at(1)->property("truncated").toBool()) << "a long name is cut to one line";
    EXPECT_LE(names.at(1)->height(), names.first()->height());
    EXPECT_FALSE(scene.find("full")->findChild<QQuickItem*>(u"shelfEmpty"_s)->isVisible());
    EXPECT_TRUE(scene.find("empty")->findChild<QQuickItem*>(u"shelfEmpty"_s)->isVisible());
    EXPECT_TRUE(scene.find("empty")->findChild<QQuickItem*>(u"shelfScroll"_s)->isVisible())
        << "the scroller stands on an empty shelf too";
    // Item x is the left edge, so a gap above 60 means the third file starts beyond the full name
    // width of the second and the two do not overlap.
    EXPECT_GT(files.at(2)->x(), files.at(1)->x() + 60) << "the files stand side by side";

    if (!GetParam().isStatic) {
        const QQuickItem* second = files.at(1);
        // Clicks the centre of the second file, mapped from the item's own coordinates to the
        // scene's, which is what the window's mouse events use. The host must then receive the
        // full path of the notes, not the shortened label.
        QTest::mouseClick(scene.window(), Qt::LeftButton, {},
                          second->mapToScene({second->width() / 2, second->height() / 2}).toPoint());
        testsupport::drainEvents();
        EXPECT_EQ(host.state->opened, QStringList{notes});
    }
    // The renderer is part of the picture's name, so that an OpenGL run and a software run do not
    // overwrite each other's artefacts.
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
        u"helvaneui-widgets"_s, u"shelf-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), renderer))));
}

// Both colour schemes, each live and static. The last argument names each test after its look
// instead of its index; GoogleTest needs these names to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Looks, EveryShelf,
                         ::testing::Values(ShelfLook{"darkLive", Scheme::dark, false},
                                           ShelfLook{"darkStatic", Scheme::dark, true},
                                           ShelfLook{"lightLive", Scheme::light, false},
                                           ShelfLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
