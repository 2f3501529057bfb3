// The phone's message bar over a real conversation store, drawn offscreen
// live and as a still picture by the run's renderer without a QML warning,
// and used where a user uses it: typed keys reach the store's draft,
// Return and the send button send, the "+" menu's items choose the AI and
// the project, and the pill shows the mark and the chip they chose.

#include "Desktop.h"
#include "OffscreenWindow.h"
#include "PhoneScene.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/phone/PhoneComposerModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>

#include <gtest/gtest.h>

using phonescene::click;
using phonescene::item;
using phonescene::placed;
using phonescene::visibleNamed;

namespace composerview {

namespace {

// Sends key and mouse events into the composer's window, lets the event loop run, and reads the
// result from the store, the model and the visible items. BarScene holds these together: it loads
// the QML bar, takes the bar's own model from it and attaches a store and two projects. The tests
// that click first grab a frame, so the items have been laid out by the time their places are
// read. Picks from the menu can follow one another directly, because each waits for the menu to be
// gone before it opens it again.
ProjectRow project(const QString& id, const QString& name) {
    ProjectRow row;
    row.id = id;
    row.name = name;
    return row;
}

// The bar along the bottom of a window of the phone's width, over the
// store and two projects.
struct BarScene {
    explicit BarScene(OffscreenWindow::Look look = {})
        : scene("PhoneComposer { objectName: \"bar\"; anchors.left: parent.left; anchors.right: parent.right; "
                "anchors.bottom: parent.bottom; anchors.bottomMargin: 20 }",
                393, 420, look) {
        // The bar brings its own model, so it is read from the item's property instead of being
        // built here.
        model = qobject_cast<QQuickItem*>(scene.find("bar"))->property("model").value<PhoneComposerModel*>();
        // This is an EXPECT because the ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(model);
        model->setStore(&store);
        model->setProjects({project(QStringLiteral("p1"), QStringLiteral("Harbour")),
                            project(QStringLiteral("p2"), QStringLiteral("Atlas"))});
    }
    // Each character is a key press with key code 0 that carries the character as its text. The
    // events go to the window, which hands them to the focused item, so the field must be clicked
    // before this is called.
    void type(const QString& text) {
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            QCoreApplication::sendEvent(scene.window(), &press);
        }
        // Work queued by the key presses runs here, so a caller can check the store right after
        // typing.
        testsupport::drainEvents();
    }
    void key(int key) {
        // Here it is the key code that counts and there is no text, which suits keys such as
        // Return.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(scene.window(), &press);
        testsupport::drainEvents();
    }
    // The menu's item of that title, once the menu is open.
    QQuickItem* menuItem(const QString& title) const {
        // The choices and the two Auto entries carry different object names, so all four are
        // searched. Titles are compared whole, which keeps "Auto" apart from "Auto (your primary
        // AI)". Only visible items are looked at, so the result is null while the menu is closed.
        for (const char* name :
             {"phoneComposerProvider", "phoneComposerProject", "phoneComposerAutoAI", "phoneComposerAutoProject"}) {
            for (QQuickItem* candidate : visibleNamed(scene, name)) {
                if (candidate->property("title").toString() == title) {
                    return candidate;
                }
            }
        }
        return nullptr;
    }
    void pick(const QString& title) {
        QObject* menu = scene.find("phoneComposerMenu");
        ASSERT_TRUE(menu);
        // The previous menu may still be on its way out, and a click on the button during that
        // time would not be a clean opening.
        ASSERT_TRUE(testsupport::runUntil([&] { return !menu->property("visible").toBool(); }))
            << "the last pick's menu has gone";
        click(scene.window(), placed(item(scene, "phoneComposerPlus")).center());
        // Laid out as it opens, however many items were added since it
        // last showed: before its first frame every item already stands
        // where it stays, and the menu's foot on the button.
        QQuickItem* chosen = menuItem(title);
        ASSERT_TRUE(chosen) << title.toStdString();
        // The item's place is noted before the menu reports itself opened, then compared after
        // opening and one drawn frame. An item that shifts in between, for example because the
        // menu is laid out late, fails the comparison.
        const QRectF first = placed(chosen);
        ASSERT_TRUE(testsupport::runUntil([&] { return menu->property("opened").toBool(); }));
        scene.grab();
        EXPECT_EQ(placed(chosen), first) << title.toStdString();
        // Window coordinates grow downwards, so a bottom edge no greater than the button's top
        // edge means the item is above the button; half a pixel is allowed for rounding.
        EXPECT_LE(placed(chosen).bottom(), placed(item(scene, "phoneComposerPlus")).top() + 0.5)
            << "the menu opens above the button";
        click(scene.window(), placed(chosen).center());
        testsupport::drainEvents();
    }

    // The store stands before the scene, so the scene and the model inside it are destroyed while
    // the store still exists.
    PresentationStore store{QStringLiteral("global"),
                            [next = 0]() mutable { return QStringLiteral("r%1").arg(++next); }};
    OffscreenWindow scene;
    // This points at the model held by the bar in the scene and is not owned here, so it is good
    // only as long as the scene is.
    PhoneComposerModel* model = nullptr;
};

}  // namespace

TEST(PhoneComposerView, TheBarLiveAndStillWithItsMarkChipAndSendButton) {
    // The two loops give four pictures, each from a new scene: live and static, blank and written.
    for (const bool isStatic : {false, true}) {
        for (const bool written : {false, true}) {
            SCOPED_TRACE(testing::Message() << (isStatic ? "static" : "live") << (written ? " written" : " blank"));
            OffscreenWindow::Look look;
            look.isStatic = isStatic;
            BarScene bar(look);
            if (written) {
                // The written state is set through the store, not by typing, so the static look is
                // brought to the same state as the live one.
                bar.store.setDraft(QStringLiteral("Summarise the launch"), Surface::phone, false);
                bar.store.setPreferredProvider(ProviderKind::codex);
                bar.store.select(ProjectScope::project(QStringLiteral("p1"), QStringLiteral("Harbour")));
            }
            // Pictured once the send button's change of look has run its
            // spring.
            const QColor fill = written ? QColor(Qt::white) : QColor(Qt::transparent);
            // The wait is for the exact end colour, white when written and transparent when blank;
            // a picture taken earlier would show a colour in between.
            QObject* sendFill = item(bar.scene, "phoneComposerSend")->property("background").value<QObject*>();
            ASSERT_TRUE(testsupport::runUntil([&] { return sendFill->property("color").value<QColor>() == fill; }));
            const QImage picture = bar.scene.grab();
            // The name holds the look, the state and the renderer, so no picture in a run
            // overwrites another.
            EXPECT_TRUE(picture.save(
                testsupport::artefactPath(QStringLiteral("helvaneui-phone"),
                                          QStringLiteral("composer-%1-%2-%3")
                                              .arg(isStatic ? QStringLiteral("static") : QStringLiteral("live"),
                                                   written ? QStringLiteral("written") : QStringLiteral("blank"),
                                                   OffscreenWindow::rendererName()))));
            EXPECT_TRUE(walk::drawnIn(picture, placed(item(bar.scene, "phoneComposerField")).toRect()))
                << "the placeholder or the draft";
            // The mark comes from the provider and the chip from the project; both are set only in
            // the written case.
            EXPECT_EQ(item(bar.scene, "phoneComposerMark")->isVisible(), written);
            EXPECT_EQ(item(bar.scene, "phoneComposerChip")->isVisible(), written);
            QQuickItem* send = item(bar.scene, "phoneComposerSend");
            EXPECT_EQ(item(bar.scene, "phoneComposerSendSymbol")->property("name").toString(),
                      written ? QStringLiteral("arrow.up") : QStringLiteral("waveform"));
            const QRectF pill = placed(item(bar.scene, "phoneComposerPill"));
            // With the pill ending at 393 - 14 = 379, the button's right edge is expected at 373,
            // within half a pixel.
            EXPECT_NEAR(pill.right() - placed(send).right(), 6, 0.5) << "6 from the pill's end";
            EXPECT_NEAR(placed(send).center().y(), pill.center().y(), 0.5);
            EXPECT_NEAR(placed(item(bar.scene, "phoneComposerPlus")).left(), 14, 0.5);
            EXPECT_NEAR(pill.right(), 393 - 14, 0.5);
        }
    }
}

TEST(PhoneComposerView, TypedTextReachesTheStoreAndReturnAndTheButtonSend) {
    BarScene bar;
    bar.scene.grab();
    // The click gives the field the keyboard focus that the typed keys need.
    click(bar.scene.window(), placed(item(bar.scene, "phoneComposerField")).center());
    bar.type(QStringLiteral("What changed"));
    EXPECT_EQ(bar.store.draft(), QStringLiteral("What changed"));
    EXPECT_EQ(bar.store.activeSurface(), Surface::phone);
    EXPECT_EQ(item(bar.scene, "phoneComposerSendSymbol")->property("name").toString(), QStringLiteral("arrow.up"));
    bar.key(Qt::Key_Return);
    ASSERT_EQ(bar.store.messages().size(), 1);
    EXPECT_TRUE(bar.store.draft().isEmpty());
    EXPECT_EQ(item(bar.scene, "phoneComposerSendSymbol")->property("name").toString(), QStringLiteral("waveform"));

    // The field is not clicked again, so this text arrives only if the field kept its focus
    // through the send.
    bar.type(QStringLiteral("And tests"));
    click(bar.scene.window(), placed(item(bar.scene, "phoneComposerSend")).center());
    EXPECT_EQ(bar.store.messages().size(), 2);
    // The blank look still sends, and the store refuses nothing to send.
    click(bar.scene.window(), placed(item(bar.scene, "phoneComposerSend")).center());
    // The draft is empty after the second send, so this third one adds no turn and the count stays
    // at 2.
    EXPECT_EQ(bar.store.messages().size(), 2);
}

TEST(PhoneComposerView, TheMenuChoosesTheAIAndTheProject) {
    BarScene bar;
    bar.scene.grab();
    EXPECT_EQ(bar.model->scopeLabel(), QStringLiteral("Scope: Auto"));
    bar.pick(QStringLiteral("Codex"));
    EXPECT_EQ(bar.store.preferredProvider(), std::optional<ProviderKind>(ProviderKind::codex));
    EXPECT_TRUE(item(bar.scene, "phoneComposerMark")->isVisible());
    bar.pick(QStringLiteral("Atlas"));
    // Atlas is the second project of the scene, so its id is p2.
    EXPECT_EQ(bar.store.selectedScope().projectId(), std::optional<QString>(QStringLiteral("p2")));
    EXPECT_TRUE(item(bar.scene, "phoneComposerChip")->isVisible());
    EXPECT_EQ(bar.model->scopeLabel(), QStringLiteral("Scope: Atlas"));
    // The two Auto entries each undo one choice: this one clears the provider, and the plain
    // "Auto" below returns the scope to automatic.
    bar.pick(QStringLiteral("Auto (your primary AI)"));
    EXPECT_FALSE(bar.store.preferredProvider().has_value());
    EXPECT_FALSE(item(bar.scene, "phoneComposerMark")->isVisible());
    bar.pick(QStringLiteral("Auto"));
    EXPECT_FALSE(bar.store.selectedScope().isProject());
    EXPECT_FALSE(item(bar.scene, "phoneComposerChip")->isVisible());
    // The menu has gone before the window does.
    ASSERT_TRUE(
        testsupport::runUntil([&] { return !bar.scene.find("phoneComposerMenu")->property("visible").toBool(); }));
    const QImage picture = bar.scene.grab();
    picture.save(testsupport::artefactPath(QStringLiteral("helvaneui-phone"),
                                           QStringLiteral("composer-chosen-%1").arg(OffscreenWindow::rendererName())));
}

}  // namespace composerview
