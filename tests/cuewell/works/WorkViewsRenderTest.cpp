// The work row, the work editor and its folder sections drawn offscreen by
// Qt Quick's software renderer, live and as still pictures, with no QML
// warning (any warning fails the test).
#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/settings/views/Look.h"
#include "Cuewell/works/FolderLook.h"
#include "Cuewell/works/Works.h"
#include "Cuewell/works/views/FolderSectionsModel.h"
#include "Cuewell/works/views/WorkEditorModel.h"
#include "Cuewell/works/views/WorkLook.h"
#include "Cuewell/works/views/WorkRowModel.h"
#include "FakeAI.h"
#include "FakeWorkSession.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/SymbolInk.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"
#include "Platform/defaults/Defaults.h"
#include "WorksFixture.h"
#include "support/Artefacts.h"
#include "support/Await.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The graphics API must be chosen before the first Quick window sets up its scene graph.
// GoogleTest runs an environment's SetUp ahead of the tests, so by the time a Scene opens its
// window the software renderer is in place.
class SoftwareQuick : public ::testing::Environment {
    void SetUp() override { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
};

// The initialiser does the work here: it registers the environment while statics are set up,
// before main can start the tests. GoogleTest takes ownership of the object, so deleting it
// through this pointer would free it twice.
[[maybe_unused]] ::testing::Environment* const softwareQuick = ::testing::AddGlobalTestEnvironment(new SoftwareQuick);

// One view of the Cuewell module in an offscreen window, over a model given
// to the QML as `subject`.
class Scene {
public:
    // The view is the QML text of a single element, which gets wrapped in an Item filling the
    // window. The engine doesn't own the subject, so the model must outlive the Scene; the tests
    // declare it first for that reason.
    Scene(const QByteArray& view, QObject* subject, QSize size, bool still) : engine_(testsupport::makeQmlEngine()) {
        // Set before the QML is loaded, so that bindings to `subject` resolve on their first
        // evaluation instead of warning about an unknown name.
        engine_->rootContext()->setContextProperty("subject", subject);
        EXPECT_TRUE(Fonts::loadBundledFamily().ok());
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(size);
        window_->setColor(Qt::black);
        // Decided before the view is created, so its items start out live or still and don't
        // switch over later.
        WindowEnvironment::of(window_.get())->setStaticRender(still);
        auto loaded = testsupport::loadQmlText(
            *engine_,
            "import QtQuick\nimport HelvaneUI\nimport Cuewell\nItem {\n anchors.fill: parent\n" + view + "\n}\n");
        EXPECT_TRUE(loaded.object) << qPrintable(loaded.errors);
        if (auto* root = qobject_cast<QQuickItem*>(loaded.object.release())) {
            // Both parents are needed. The object parent takes over the ownership given up by
            // release() and lets findChild reach the view; the item parent puts it into the tree
            // that is drawn.
            root->setParent(window_->contentItem());
            root->setParentItem(window_->contentItem());
        }
        window_->show();
        // The view's root is anchored to the content item, so setting that size directly lays the
        // view out at the requested size without relying on a resize event.
        window_->contentItem()->setSize(size);
        testsupport::drainEvents();
    }

    // Searches the object tree and gives null when nothing has that name. A repeater's items may
    // not be reachable this way; all() is the lookup for those.
    QQuickItem* find(const char* name) const {
        return window_->contentItem()->findChild<QQuickItem*>(QString::fromLatin1(name));
    }
    // In the visual tree, where a repeater's items are, in drawing order.
    QList<QQuickItem*> all(const char* name) const {
        QList<QQuickItem*> found;
        collect(window_->contentItem(), QString::fromLatin1(name), found);
        return found;
    }
    // Events are drained first so that changes still queued by the test are in the picture.
    QImage grab() {
        testsupport::drainEvents();
        return window_->grabWindow();
    }

private:
    // Walks depth first, taking an item before its children and siblings in childItems order.
    // Visibility is not looked at, so hidden items are in the list too and a test that counts what
    // is shown must ask each one.
    static void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
        if (item->objectName() == name) {
            found.append(item);
        }
        for (QQuickItem* child : item->childItems()) {
            collect(child, name, found);
        }
    }

    // Members are destroyed in reverse order, so the window and the items in it go before the
    // engine that created them. Swapping these two lines would take the engine away from under
    // living items.
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
};

// The parameter is the static render switch: false draws the views live, true as still pictures.
// Each test body runs once with either value.
class WorkViewsRenderTest : public ::testing::TestWithParam<bool> {
protected:
    // The order matters: the defaults file lies inside the temporary folder, and works is built on
    // both defaults and session, so it has to come last and be destroyed first.
    QTemporaryDir dir;
    platform::Defaults defaults{dir.filePath("defaults.conf")};
    FakeWorkSession session;
    Works works{defaults, session, nullptr};

    bool still() const { return GetParam(); }
};

// isVisible() takes the ancestors into account, so an item inside a hidden parent counts as
// hidden. Opacity plays no part. A null item counts as not visible, which lets a test expect the
// absence of an item that was not even created.
bool visible(const QQuickItem* item) {
    return item != nullptr && item->isVisible();
}

// A missing item, or one without a text property, reads as an empty string, so comparing against a
// non-empty text also proves that the item exists.
QString textOf(const QQuickItem* item) {
    return item != nullptr ? item->property("text").toString() : QString();
}

}  // namespace

TEST_P(WorkViewsRenderTest, TheRowShowsTheAddChipAloneThenTheWorksWithTheLitOne) {
    // One model serves both scenes: the first is built while there are no works, the second after
    // two were made.
    WorkRowModel row(works);
    Scene empty("WorkRow { model: subject; width: 400; height: 24 }", &row, {400, 24}, still());
    EXPECT_EQ(textOf(empty.find("addLabel")), "Add a company, client or project");
    EXPECT_TRUE(visible(empty.find("addLabel")));

    const QUuid ferlo = works.make();
    works.change(ferlo, [](Work& work) { work.name = "Ferlo"; });
    works.make();
    // Picked outright, so that the lit chip doesn't depend on which work is current after the
    // second make().
    works.pick(ferlo);
    Scene full("WorkRow { model: subject; width: 400; height: 24 }", &row, {400, 24}, still());
    const QList<QQuickItem*> labels = full.all("chipLabel");
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(textOf(labels.at(0)), "Ferlo");
    // The second work was given no name, so its chip falls back to this text.
    EXPECT_EQ(textOf(labels.at(1)), "Untitled");
    int pencils = 0;
    // The list holds the pencils of unlit chips too if they are merely hidden, hence the count of
    // visible ones instead of the list's size.
    for (QQuickItem* pencil : full.all("pencil")) {
        pencils += pencil->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(pencils, 1) << "only the lit chip carries the pencil";
    EXPECT_FALSE(visible(full.find("addLabel")));
    const QImage picture = full.grab();
    // Four to the left of the label and two below its top lies beside the letters, so the pixel
    // shows the chip's fill and not the ink of the name.
    const QPoint inLit = labels.at(0)->mapToScene(QPointF(-4, 2)).toPoint();
    EXPECT_GT(qGray(picture.pixel(inLit)), 180) << "the lit chip is drawn on the pearl";
}

// The current work's chip reads as picked by more than its fill: a check
// mark in the chip's ink leads its name, and a screen reader hears each
// chip as a button that is checked or not, and presses it.
TEST_P(WorkViewsRenderTest, TheLitChipCarriesACheckMarkAndReadsAsChecked) {
    WorkRowModel row(works);
    const QUuid ferlo = works.make();
    works.change(ferlo, [](Work& work) { work.name = "Ferlo"; });
    const QUuid acme = works.make();
    works.change(acme, [](Work& work) { work.name = "Acme"; });
    works.pick(ferlo);
    Scene scene("WorkRow { model: subject; width: 400; height: 24 }", &row, {400, 24}, still());
    const QList<QQuickItem*> chips = scene.all("chip");
    const QList<QQuickItem*> marks = scene.all("litMark");
    ASSERT_EQ(chips.size(), 2);
    ASSERT_EQ(marks.size(), 2);
    // Marks and chips come in the order of the works, so index 0 is Ferlo, the picked one, and
    // index 1 is Acme.
    EXPECT_TRUE(marks.at(0)->isVisible());
    EXPECT_FALSE(marks.at(1)->isVisible()) << "an unlit chip carries the mark";
    const QImage picture = scene.grab();
    EXPECT_TRUE(picture.save(testsupport::artefactPath(QStringLiteral("works"),
                                                       QStringLiteral("work-row-lit-mark-%1").arg(still() ? 1 : 0))));
    // The mark's strokes in the dark ink of the lit chip, across the frame a
    // symbol's ink spans.
    const QRect frame =
        marks.at(0)->mapRectToScene(QRectF(0, 0, marks.at(0)->width(), marks.at(0)->height())).toAlignedRect();
    EXPECT_GE(frame.width(), WorkLook::litMark);
    int inked = 0;
    // The two ends start swapped so that the first dark pixel sets both. With no ink at all the
    // span comes out negative and the width check fails: a frame from 10 to 19 gives 10 - 19 + 1 =
    // -8.
    int left = frame.right();
    int right = frame.left();
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
        for (int x = frame.left(); x <= frame.right(); ++x) {
            // Dark ink only. The lit chip's fill is far brighter, above 180 in the row test, so
            // neither the fill nor the palest edge pixels are counted.
            if (qGray(picture.pixel(x, y)) < 110) {
                ++inked;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    EXPECT_GE(inked, 10) << "the mark is too faint to read";
    // Two pixels of slack, since softened stroke ends can stay above the grey limit and drop out
    // of the span.
    EXPECT_GE(right - left + 1, int(WorkLook::litMark * SymbolInk::frame) - 2) << "the mark is narrower than its frame";

    for (int at = 0; at < chips.size(); ++at) {
        SCOPED_TRACE(at);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(chips.at(at));
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->role(), QAccessible::Button);
        EXPECT_EQ(reader->text(QAccessible::Name), at == 0 ? "Ferlo" : "Acme");
        EXPECT_TRUE(reader->state().checkable);
        EXPECT_EQ(bool(reader->state().checked), at == 0);
    }
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(chips.at(1));
    ASSERT_NE(reader, nullptr);
    ASSERT_NE(reader->actionInterface(), nullptr);
    // Goes through the accessibility action instead of a mouse click, so it covers the path a
    // screen reader takes down to the works.
    reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    testsupport::drainEvents();
    EXPECT_EQ(works.current(), acme) << "a screen reader's press picks the work";
    // The chip is looked up afresh, because the change of current work may have rebuilt the row's
    // items and left the earlier pointers stale.
    EXPECT_TRUE(bool(QAccessible::queryAccessibleInterface(scene.all("chip").at(1))->state().checked));
}

TEST_P(WorkViewsRenderTest, TheEditorShowsItsFieldsDocumentsAndButtons) {
    const QUuid id = works.make();
    const QString folder = worksfixture::freshFolder("render");
    // Three files for three notes: a text file that can be read, one that exists but is of a kind
    // that can't be, and gone.pdf, which is added without ever being written.
    worksfixture::write(folder + "/notes.txt");
    worksfixture::write(folder + "/plan.pages");
    works.add({QUrl::fromLocalFile(folder + "/notes.txt"), QUrl::fromLocalFile(folder + "/plan.pages"),
               QUrl::fromLocalFile(folder + "/gone.pdf")},
              id);
    WorkEditorModel editor(works, id, [] {});
    Scene scene("WorkView { editor: subject }", &editor, {600, 600}, still());
    EXPECT_EQ(scene.find("nameField")->findChild<QQuickItem*>("placeholder")->property("text").toString(),
              "Name it: a company, a client, a project");
    EXPECT_TRUE(visible(scene.find("notesPlaceholder")));
    EXPECT_TRUE(visible(scene.find("asking")));
    EXPECT_FALSE(visible(scene.find("folderPanel")));
    EXPECT_FALSE(visible(scene.find("statusLine")));
    EXPECT_FALSE(visible(scene.find("dropHint")));
    QStringList notes;
    for (QQuickItem* note : scene.all("fileNote")) {
        notes.append(textOf(note));
    }
    // The notes follow the order in which the files were added. A readable document has an empty
    // note.
    EXPECT_EQ(notes, (QStringList{"", "can't be read", "not there any more"}));
    // The cross on each row is a button that names what it takes away, and
    // pressing it so takes the document out.
    QStringList crosses;
    for (QQuickItem* cross : scene.all("removeFile")) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(cross);
        ASSERT_TRUE(button && button->actionInterface());
        EXPECT_EQ(button->role(), QAccessible::Button);
        crosses.append(button->text(QAccessible::Name));
    }
    EXPECT_EQ(crosses, (QStringList{"Remove notes.txt from this work", "Remove plan.pages from this work",
                                    "Remove gone.pdf from this work"}));
    // The last cross belongs to gone.pdf, so a document that no longer exists on disk can be taken
    // out as well, which leaves two files in the work and two rows.
    QAccessible::queryAccessibleInterface(scene.all("removeFile").last())
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    testsupport::drainEvents();
    EXPECT_EQ(works.find(id)->files.size(), 2);
    EXPECT_EQ(scene.all("removeFile").size(), 2);
    EXPECT_EQ(textOf(scene.find("doneButton")), "Done");
    // A single press only turns the button into a question; the same editor and its work go on
    // being used below.
    editor.pressDelete();
    EXPECT_EQ(textOf(scene.find("deleteButton")), "Really delete it?");
    editor.setNotes("Coffee");
    testsupport::drainEvents();
    EXPECT_FALSE(visible(scene.find("notesPlaceholder")));
    const QImage picture = scene.grab();
    // Scene clears the window to black, so the colour in this corner has to come from the
    // background that the view paints.
    EXPECT_EQ(picture.pixelColor(2, 2).rgb(), Look::window().rgb());
}

// A zip listed in the work shows no mark before it was tried, reads "being
// opened…" in the quiet colour while it is unpacked, and "can't be read" in
// the warning colour only once that failed.
TEST_P(WorkViewsRenderTest, AListedArchiveRowIsMarkedOnlyOnceItsUnpackingFailed) {
    const QUuid id = works.make();
    const QString folder = worksfixture::freshFolder("render-archive");
    // The name says archive but the bytes are plain text, so the unpacking is bound to fail.
    worksfixture::write(folder + "/Broken.zip", "not a zip archive at all");
    works.add({QUrl::fromLocalFile(folder + "/Broken.zip")}, id);
    WorkEditorModel editor(works, id, [] {});
    Scene scene("WorkView { editor: subject }", &editor, {600, 600}, still());
    // Looked up on each call, since the row's item may be replaced when the list changes. value(0)
    // gives null for an empty list, where at(0) would assert.
    const auto note = [&] { return scene.all("fileNote").value(0); };
    ASSERT_TRUE(note());
    EXPECT_EQ(textOf(note()), "");
    EXPECT_FALSE(visible(note()));

    // Creating the editor and its view leaves the archive alone; shown() is what starts the
    // unpacking.
    editor.shown();
    testsupport::drainEvents();
    EXPECT_EQ(textOf(note()), "being opened…");
    EXPECT_TRUE(visible(note()));
    EXPECT_EQ(note()->property("color").value<QColor>(), Look::soft());
    // The picture is thrown away. Grabbing it makes the renderer draw this state, so a warning
    // raised while drawing would fail the test.
    scene.grab();

    // runUntil keeps the event loop turning, which the result needs in order to reach the editor.
    // The limit is a ceiling, not a fixed wait.
    ASSERT_TRUE(testsupport::runUntil([&] { return !editor.opening(); }, 30s));
    testsupport::drainEvents();
    EXPECT_EQ(textOf(note()), "can't be read");
    EXPECT_EQ(note()->property("color").value<QColor>(), Look::warn());
    EXPECT_EQ(textOf(scene.find("status")), "Broken.zip can't be opened.");
    scene.grab();
}

TEST_P(WorkViewsRenderTest, AnEmptyWorkShowsTheDropHint) {
    WorkEditorModel editor(works, works.make(), [] {});
    Scene scene("WorkView { editor: subject }", &editor, {600, 600}, still());
    EXPECT_EQ(textOf(scene.find("dropHint")), "Drop files here, or a folder to pick from");
    EXPECT_TRUE(visible(scene.find("dashedBorder")));
    // Stands in for a drag held over the view. The hint's binding follows at once, so no events
    // need draining before the text is read.
    editor.setOver(true);
    EXPECT_EQ(textOf(scene.find("dropHint")), "Let go to add them");
    scene.grab();
}

TEST_P(WorkViewsRenderTest, TheFolderPanelShowsTheChecklistOrItsLine) {
    // The variable is set first and the remembered mode dropped after it, so that the next query
    // reads the new value. The key is stored only once that is done.
    qputenv("CUEWELL_BARE", "1");
    Connections::forgetBareMode();
    ASSERT_TRUE(testsupport::await(Connections::setKey(Provider::claude, QStringLiteral("sk-test"))).ok());
    auto record = std::make_shared<FakeAI::Record>();
    // The factory shares ownership of the record, so it stays alive for every AI made from it.
    // Each one answers "2, 1", which names both files of the folder below.
    PrompterHost::makeAI = [record](PrompterModel) -> std::unique_ptr<PrompterAI> {
        return std::make_unique<FakeAI>(record, QStringLiteral("2, 1"));
    };
    const QString folder = worksfixture::freshFolder("Contracts");
    // Long enough to strain the width of a checklist row, next to a short name for contrast.
    worksfixture::write(folder + "/a very long name of a contract with many words in it.pdf");
    worksfixture::write(folder + "/b.pdf");
    WorkEditorModel editor(works, works.make(), [] {});
    Scene scene("WorkView { editor: subject }", &editor, {600, 600}, still());
    editor.add({QUrl::fromLocalFile(folder)});
    ASSERT_TRUE(testsupport::runUntil([&] { return !editor.look().busy(); }, 10s));
    // The panel doesn't appear in one step, so its visibility is waited for and not tested right
    // after the look ends.
    EXPECT_TRUE(testsupport::runUntil([&] { return visible(scene.find("folderPanel")); }, 5s)) << "it fades in";
    EXPECT_FALSE(visible(scene.find("asking")));
    EXPECT_EQ(textOf(scene.find("panelTitle")), "Contracts");
    EXPECT_EQ(textOf(scene.find("panelCount")), "2 documents");
    EXPECT_EQ(textOf(scene.find("panelLine")),
              "Your AI looks at the files' names only. You see its list before anything is added.");
    // Nothing has been asked yet, so there is nothing to search for and the button stays off.
    EXPECT_FALSE(scene.find("panelFind")->isEnabled());
    scene.grab();

    // The request has to be set before again(), which starts the look that puts it to the AI. The
    // answer "2, 1" ticks both files, hence two checks and "Add 2 files".
    editor.folders()->setAsk("contracts");
    editor.folders()->again();
    ASSERT_TRUE(testsupport::runUntil([&] { return !editor.look().busy(); }, 10s));
    testsupport::drainEvents();
    EXPECT_EQ(scene.all("check").size(), 2);
    EXPECT_EQ(textOf(scene.find("panelAdd")), "Add 2 files");
    EXPECT_TRUE(visible(scene.find("panelAdd")));
    EXPECT_FALSE(visible(scene.find("panelLine")));
    scene.grab();

    // Once the work holds both, the checklist stays and nothing is offered.
    works.add({QUrl::fromLocalFile(folder + "/b.pdf"),
               QUrl::fromLocalFile(folder + "/a very long name of a contract with many words in it.pdf")},
              editor.work().id);
    testsupport::drainEvents();
    EXPECT_EQ(scene.all("check").size(), 2);
    EXPECT_FALSE(visible(scene.find("panelAdd")));
    // Each says it is already in the work, and none shows a tick to take.
    const QList<QQuickItem*> notes = scene.all("checkNote");
    ASSERT_EQ(notes.size(), 2);
    for (QQuickItem* note : notes) {
        EXPECT_TRUE(visible(note));
        EXPECT_EQ(textOf(note), "already in this work");
    }
    for (QQuickItem* tap : scene.all("checkTap")) {
        EXPECT_FALSE(tap->property("enabled").toBool());
    }
    // Waits for full opacity so that the saved picture shows the finished panel and not a stage of
    // its fade.
    ASSERT_TRUE(testsupport::runUntil([&] { return scene.find("folderPanel")->opacity() == 1; }, 5s));
    EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
        QStringLiteral("works"), QStringLiteral("folder-panel-held-%1").arg(still() ? "still" : "live"))));
    // The factory and the variable hold for the whole process, so both are undone for the tests
    // that follow. The mode is forgotten after the variable is gone, or the old value could be
    // read again.
    PrompterHost::makeAI = nullptr;
    qunsetenv("CUEWELL_BARE");
    Connections::forgetBareMode();
}

// The lambda turns the parameter into the last part of a test's name, so a failure reads .../Live
// or .../Still instead of /0 or /1.
INSTANTIATE_TEST_SUITE_P(LiveAndStill, WorkViewsRenderTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Still" : "Live"; });
