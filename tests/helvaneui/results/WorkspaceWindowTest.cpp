// The desktop workspace screen as the app shows it: a real window on the
// test's own X server under openbox, drawn by Qt Quick's OpenGL renderer on
// its render thread with the animations running, used through the X
// server's test extension. The sidebar's search takes typing, a project
// row sets the store's scope, the composer sends a typed turn into the real
// store and the end comes into view, a wheel turn up keeps its place while
// a reply arrives, "Copy" puts the reply on the X clipboard where another
// program reads it, and a still screen draws no frame.

#include "ConversationScript.h"
#include "ResultGallery.h"
#include "ResultWindowScene.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/conversation/ConversationHooksScope.h"
#include "HelvaneUI/results/WorkspaceModel.h"
#include "support/EventLoop.h"
#include "support/XClipboard.h"

#include <QQuickItem>
#include <QQuickView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
namespace workspacewindow {

using resultgallery::named;

ProjectRow project(const QString& id, const QString& name, int active, int needsYou) {
    ProjectRow row;
    row.id = id;
    row.name = name;
    row.summary = name + u" work"_s;
    row.activeCount = active;
    row.needsYou = needsYou;
    return row;
}

// Projects without running agents: nothing on the screen moves by itself.
WorkspaceSnapshot stillSnapshot() {
    WorkspaceSnapshot snapshot;
    snapshot.provenance = DataProvenance::fixture();
    snapshot.projects = {project(u"brackwell"_s, u"Brackwell"_s, 2, 0), project(u"square-one"_s, u"Square One"_s, 0, 1),
                         project(u"crew"_s, u"Brackwell’s Crew"_s, 0, 0), project(u"garden"_s, u"Garden"_s, 0, 0)};
    return snapshot;
}

class WorkspaceWindow : public ResultWindowScene {
protected:
    void SetUp() override {
        for (int i = 1; i <= 10; ++i) {
            say(u"Question %1: what is the state of the booking work this week?"_s.arg(i));
            answer(
                u"Answer %1. The booking fix landed and the export is under review.\n\nNothing waits for you."_s.arg(i),
                u"r%1"_s.arg(i));
        }
        open(R"(
            ConversationHooksScope {
                objectName: "scope"
                anchors.fill: parent
                WorkspaceView { objectName: "workspace"; anchors.fill: parent }
            }
        )",
             u"Workspace"_s, QSize(1100, 760));
        if (HasFatalFailure()) {
            return;
        }
        ConversationHooks hooks;
        hooks.quickLook = [this](const QString& path) { heard << path; };
        auto* scope = qobject_cast<ConversationHooksScope*>(named(scene, u"scope"_s));
        ASSERT_TRUE(scope);
        scope->setHooks(hooks);
        workspace = modelOf<WorkspaceModel>("workspace", "workspace");
        ASSERT_TRUE(workspace);
        workspace->setStore(&store);
        workspace->setState(WorkspaceModel::Snapshot::loaded(stillSnapshot()));
        view->show();
        list = named(scene, u"conversation"_s);
        ASSERT_TRUE(list);
    }
    void say(const QString& text) { conversationscript::say(store, text); }
    void answer(const QString& text, const QString& to) { conversationscript::answer(store, text, to); }
    QQuickItem* inputOf(const char* field) const {
        QQuickItem* item = named(scene, QString::fromLatin1(field));
        return item ? item->property("inputItem").value<QQuickItem*>() : nullptr;
    }
    // A picture once the screen settles: the text cursor, which blinks for
    // as long as a field has the keyboard, is taken out of the fields first.
    void still(const QString& name) {
        scene->forceActiveFocus();
        picture(name);
    }
    double contentY() const { return list->property("contentY").toDouble(); }
    // The last turn's bottom lies at the list's bottom edge.
    bool lastTurnAtBottom() const {
        QQuickItem* last = nullptr;
        const int count = list->property("count").toInt();
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, last), Q_ARG(int, count - 1));
        return last && std::abs(last->y() + last->height() - contentY() - list->height()) < 1;
    }
    bool listAtRest() const { return !list->property("moving").toBool() && !list->property("flicking").toBool(); }
    // Whether the item lies on the window with some size.
    void expectOnScreen(QQuickItem* item, const char* what) {
        ASSERT_TRUE(item) << what;
        EXPECT_TRUE(item->isVisible()) << what;
        const QRect place = placeOf(item);
        EXPECT_GT(place.width(), 0) << what;
        EXPECT_GT(place.height(), 0) << what;
        EXPECT_TRUE(desktop.windowPlace(u"Workspace"_s).intersects(place)) << what;
    }

    PresentationStore store{u"global"_s, [next = 0]() mutable { return u"r%1"_s.arg(++next); }};
    WorkspaceModel* workspace = nullptr;
    QQuickItem* list = nullptr;
};

TEST_F(WorkspaceWindow, SearchingSendingScrollingAndCopyingWithTheXServersInput) {
    ASSERT_TRUE(testsupport::runUntil([&] { return !desktop.windowPlace(u"Workspace"_s).isEmpty(); }));
    picture(u"01-opened"_s);
    expectOnScreen(named(scene, u"sidebarTitle"_s), "the sidebar's title");
    expectOnScreen(named(scene, u"workspaceTitle"_s), "the header's title");
    expectOnScreen(named(scene, u"projectRow:brackwell"_s), "a project row");
    expectOnScreen(named(scene, u"projectRow:garden"_s), "the last project row");
    // Opened with turns, the conversation shows its top.
    EXPECT_FALSE(list->property("atYEnd").toBool());

    // The sidebar's search takes a click and typing.
    clickOn(named(scene, u"projectSearch"_s));
    ASSERT_TRUE(testsupport::runUntil([&] { return inputOf("projectSearch")->hasActiveFocus(); }));
    desktop.type(u"BRACK"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return workspace->query() == u"BRACK"_s; }))
        << workspace->query().toStdString();
    ASSERT_TRUE(testsupport::runUntil([&] {
        return workspace->projects()->keys() == QStringList{u"brackwell"_s, u"crew"_s};
    }));
    ASSERT_TRUE(testsupport::runUntil([&] { return !named(scene, u"projectRow:garden"_s); }));
    still(u"02-searched"_s);

    // A project row clicked becomes the store's scope.
    clickOn(named(scene, u"projectRow:crew"_s));
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return store.selectedScope() == ProjectScope::project(u"crew"_s, u"Brackwell’s Crew"_s); }));

    // A click in the composer's field takes the keyboard; Return sends the
    // typed turn into the store, and the end comes into view.
    clickOn(named(scene, u"composerField"_s));
    ASSERT_TRUE(testsupport::runUntil([&] { return inputOf("composerField")->hasActiveFocus(); }));
    desktop.type(u"Ship the export"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return store.draft() == u"Ship the export"_s; }));
    desktop.key(u"Return"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return store.messages().last().text == u"Ship the export"_s; }));
    EXPECT_EQ(store.messages().last().scope, ProjectScope::project(u"crew"_s, u"Brackwell’s Crew"_s));
    ASSERT_TRUE(testsupport::runUntil([&] { return lastTurnAtBottom() && workspace->chatAtEnd(); }));
    still(u"03-sent"_s);

    // Two wheel steps up leave the end by more than 48 points; a reply then
    // leaves the place alone.
    const QPoint overList = placeOf(list).center();
    desktop.scroll(overList, false);
    desktop.scroll(overList, false);
    ASSERT_TRUE(testsupport::runUntil([&] { return !workspace->chatAtEnd() && listAtRest(); }));
    const double kept = contentY();
    answer(u"Shipped: the export is live for every project."_s, u"r11"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return workspace->messages()->rowCount() == 22; }));
    ASSERT_TRUE(settle());
    EXPECT_DOUBLE_EQ(contentY(), kept);
    still(u"04-scrolled-up"_s);

    // "Copy" on a reply on screen puts exactly its text on the X clipboard.
    QQuickItem* copy = nullptr;
    const QRect listPlace = placeOf(list);
    for (QQuickItem* button : resultgallery::itemsUnder(list)) {
        if (button->objectName() == u"copyReply"_s && button->isVisible() && listPlace.contains(placeOf(button))) {
            copy = button;
        }
    }
    ASSERT_TRUE(copy) << "no copy button on screen";
    const QString replyText = copy->property("text").toString();
    ASSERT_TRUE(replyText.startsWith(u"Answer "_s) || replyText.startsWith(u"Shipped"_s)) << replyText.toStdString();
    clickOn(copy);
    QQuickItem* copyText = named(copy, u"copyReplyText"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return copyText->property("text").toString() == u"Copied"_s; }));
    EXPECT_EQ(testsupport::clipboardOfAnotherClient(), replyText);
    still(u"05-copied"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return copyText->property("text").toString() == u"Copy"_s; }, 5000ms));

    // Once nothing changes the window draws nothing.
    desktop.moveTo(desktop.windowPlace(u"Workspace"_s).topRight() + QPoint(-30, 20));
    scene->forceActiveFocus();
    EXPECT_FALSE(named(scene, u"bubbleWorkingDot"_s) && named(scene, u"bubbleWorkingDot"_s)->isVisible());
    ASSERT_TRUE(settle());
    const int still = frames;
    testsupport::runUntil([&] { return frames != still; }, 2000ms);
    EXPECT_EQ(frames - still, 0) << "frames drawn while nothing changed";
}

}  // namespace workspacewindow
}  // namespace
