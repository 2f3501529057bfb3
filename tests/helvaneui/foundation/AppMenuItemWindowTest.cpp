// A menu of choices with lines under their titles in a real window on the
// test's own X server under openbox, drawn by OpenGL with the animations
// running, worked by the pointer and by the keys through XTest: the
// checkmark stands before the current choice, every title starts in one
// column, the line under a title reads lighter than a section's title, and
// a pick leaves the checkmark to the owner of the choice.

#include "RealWindow.h"

#include "HelvaneUI/foundation/ControlLooks.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QAccessible>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray choicesScene = R"(
    Rectangle { anchors.fill: parent; color: Environment.palette.background }
    StyledButton {
        id: opener
        objectName: "opener"
        x: 20; y: 20
        buttonStyle: ButtonKinds.Chip
        text: "Pace"
        property int picked: 1
        property int picks: 0
        function pick(index) { picked = index; picks += 1 }
        onClicked: menu.openUnder(opener)
    }
    AppMenu {
        id: menu
        objectName: "menu"
        width: 260
        AppMenuItem { objectName: "header"; text: "How fast it scrolls"; enabled: false }
        AppMenuItem {
            objectName: "slow"; text: "Slow"; subtitle: "A line a breath, for a first reading"
            choice: true; checked: opener.picked === 0; onTriggered: opener.pick(0)
        }
        AppMenuItem {
            objectName: "even"; text: "Even"; subtitle: "As fast as you read aloud"
            choice: true; checked: opener.picked === 1; onTriggered: opener.pick(1)
        }
        AppMenuItem { objectName: "quick"; text: "Quick"; choice: true; checked: opener.picked === 2; onTriggered: opener.pick(2) }
    }
)";

class AppMenuItemWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Fonts::loadBundledFamily().ok());
        shown = std::make_unique<realwindow::RealView>(choicesScene, QSize(320, 260), u"Menu of choices"_s);
        menu = shown->find("menu");
        opener = qobject_cast<QQuickItem*>(shown->find("opener"));
        ASSERT_TRUE(menu && opener);
        shown->view()->requestActivate();
        ASSERT_TRUE(testsupport::runUntil([&] { return shown->view()->isActive(); }));
    }

    QQuickItem* item(const char* name) const { return menu->findChild<QQuickItem*>(QString::fromLatin1(name)); }
    QQuickItem* part(const char* name, const char* partName) const {
        QQuickItem* whole = item(name);
        return whole ? whole->findChild<QQuickItem*>(QString::fromLatin1(partName)) : nullptr;
    }
    int picked() const { return opener->property("picked").toInt(); }
    int picks() const { return opener->property("picks").toInt(); }
    bool opens() const {
        return testsupport::runUntil([&] { return menu->property("opened").toBool(); });
    }
    bool closes() const {
        return testsupport::runUntil([&] { return !menu->property("visible").toBool(); });
    }
    QPoint centreOf(QQuickItem* target) const {
        return shown->onScreen(target, QPointF(target->width() / 2, target->height() / 2));
    }
    QRect onScreen(QQuickItem* target) const { return QRect(shown->onScreen(target, {}), target->size().toSize()); }
    // The screen once the window drew the scene as it stands.
    QImage picture(const QString& name) const {
        EXPECT_TRUE(shown->drawnAsItStands());
        const QImage screen = shown->screen();
        screen.save(testsupport::artefactPath(u"helvaneui-foundation"_s, u"menu-choices-window-"_s + name));
        return screen;
    }

    std::unique_ptr<realwindow::RealView> shown;
    QObject* menu = nullptr;
    QQuickItem* opener = nullptr;
};

// The lightest pixel of an area of the screen.
int lightest(const QImage& picture, QRect area) {
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            most = std::max(most, picture.pixelColor(x, y).lightness());
        }
    }
    return most;
}

}  // namespace

TEST_F(AppMenuItemWindow, ThePointerLightsAChoicePicksItAndTheCheckmarkFollowsTheOwner) {
    realwindow::desktop().click(centreOf(opener));
    ASSERT_TRUE(opens()) << "a click opened no menu";
    QQuickItem* header = item("header");
    QQuickItem* slow = item("slow");
    QQuickItem* even = item("even");
    QQuickItem* quick = item("quick");
    ASSERT_TRUE(header && slow && even && quick);

    // The current choice carries the checkmark; the others keep its room,
    // so every title, the section's too, starts in one column.
    const QImage opened = picture(u"0-opened-by-the-pointer"_s);
    const auto symbolArea = [&](const char* name) { return onScreen(part(name, "appMenuItemSymbol")); };
    EXPECT_GT(lightest(opened, symbolArea("even")), 180) << "no checkmark before the current choice";
    EXPECT_LT(lightest(opened, symbolArea("slow")), 80) << "a checkmark before a choice that is not the current one";
    EXPECT_LT(lightest(opened, symbolArea("quick")), 80);
    const int titleColumn = onScreen(part("header", "appMenuItemTitle")).left();
    for (const char* name : {"slow", "even", "quick"}) {
        EXPECT_EQ(onScreen(part(name, "appMenuItemTitle")).left(), titleColumn) << name;
    }
    EXPECT_GE(titleColumn - onScreen(header).left(),
              int(ControlLooks::menuItemPaddingH() + ControlLooks::menuFont().pixelSize()))
        << "the titles start after the checkmark's room";

    // The line under a title: below it, inside the item, lighter than the
    // section's title that cannot be picked, and darker than the title.
    QQuickItem* line = part("slow", "appMenuItemSubtitle");
    ASSERT_TRUE(line && line->isVisible());
    const QRect title = onScreen(part("slow", "appMenuItemTitle"));
    const QRect under = onScreen(line);
    EXPECT_GE(under.top(), title.bottom() - 1) << "the line is not under the title";
    EXPECT_TRUE(onScreen(slow).contains(under)) << "the line runs out of its item";
    EXPECT_FALSE(part("quick", "appMenuItemSubtitle")->isVisible()) << "an item without a line shows none";
    const int lineInk = lightest(opened, under);
    EXPECT_GT(lineInk, lightest(opened, onScreen(part("header", "appMenuItemTitle"))) + 15);
    EXPECT_LT(lineInk, lightest(opened, title));
    EXPECT_GT(slow->height(), quick->height()) << "the item with a line is taller by it";

    // The pointer on "Quick" lights it; a click picks it and closes the menu.
    realwindow::desktop().moveTo(centreOf(quick));
    ASSERT_TRUE(testsupport::runUntil([&] { return quick->property("highlighted").toBool(); }))
        << "the pointer lit no item";
    const QImage lit = picture(u"1-quick-under-the-pointer"_s);
    const QRect quickArea = onScreen(quick);
    EXPECT_GT(lit.pixelColor(quickArea.left() + 3, quickArea.center().y()).lightness(),
              opened.pixelColor(quickArea.left() + 3, quickArea.center().y()).lightness() + 5)
        << "the lit item does not stand out of the card";
    ASSERT_TRUE(shown->clickHeard(centreOf(quick)));
    ASSERT_TRUE(closes());
    EXPECT_EQ(picked(), 2);
    EXPECT_EQ(picks(), 1);

    // Open again: the checkmark moved with the owner's choice, and picking
    // the current choice again keeps it checked (the pick toggles nothing).
    realwindow::desktop().click(centreOf(opener));
    ASSERT_TRUE(opens());
    EXPECT_TRUE(quick->property("checked").toBool());
    EXPECT_FALSE(even->property("checked").toBool());
    const QImage again = picture(u"2-quick-is-the-choice"_s);
    EXPECT_GT(lightest(again, symbolArea("quick")), 180);
    EXPECT_LT(lightest(again, symbolArea("even")), 80);
    ASSERT_TRUE(shown->clickHeard(centreOf(quick)));
    ASSERT_TRUE(closes());
    EXPECT_EQ(picks(), 2);
    EXPECT_EQ(picked(), 2);
    EXPECT_TRUE(quick->property("checked").toBool()) << "picking the current choice again unchecked it";

    // A click on the section's title picks nothing.
    realwindow::desktop().click(centreOf(opener));
    ASSERT_TRUE(opens());
    ASSERT_TRUE(shown->clickHeard(centreOf(header)));
    EXPECT_TRUE(menu->property("visible").toBool()) << "a click on the section's title closed the menu";
    EXPECT_EQ(picks(), 2);
}

TEST_F(AppMenuItemWindow, TheKeysWalkTheChoicesPickOneAndAReaderHearsItsLineAndCheck) {
    realwindow::desktop().key(u"Tab"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return opener->hasActiveFocus(); })) << "Tab never reached the button";
    realwindow::desktop().key(u"space"_s);
    ASSERT_TRUE(opens()) << "Space opened no menu";
    EXPECT_EQ(menu->property("currentIndex").toInt(), 1) << "the menu does not start on its first choice";
    picture(u"3-opened-from-the-keyboard"_s);

    // A screen reader hears each choice's title, its line and whether it is
    // the checked one.
    const auto reader = [&](const char* name) { return QAccessible::queryAccessibleInterface(item(name)); };
    ASSERT_TRUE(reader("slow") && reader("even") && reader("quick"));
    EXPECT_EQ(reader("slow")->text(QAccessible::Name), u"Slow"_s);
    EXPECT_EQ(reader("slow")->text(QAccessible::Description), u"A line a breath, for a first reading"_s);
    EXPECT_TRUE(reader("even")->state().checkable);
    EXPECT_TRUE(reader("even")->state().checked);
    EXPECT_FALSE(reader("slow")->state().checked);
    EXPECT_FALSE(reader("header")->state().checkable) << "a section's title is no choice";

    realwindow::desktop().key(u"Down"_s);
    realwindow::desktop().key(u"Down"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return menu->property("currentIndex").toInt() == 3; }));
    EXPECT_TRUE(item("quick")->property("highlighted").toBool());
    picture(u"4-quick-lit-by-the-arrows"_s);
    realwindow::desktop().key(u"Up"_s);
    realwindow::desktop().key(u"Up"_s);
    realwindow::desktop().key(u"Up"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return menu->property("currentIndex").toInt() == 1; }))
        << "the arrows stop at the section's title";
    realwindow::desktop().key(u"Return"_s);
    ASSERT_TRUE(closes());
    EXPECT_EQ(picked(), 0);
    EXPECT_TRUE(testsupport::runUntil([&] { return opener->hasActiveFocus(); })) << "the keyboard is not back";
    EXPECT_TRUE(reader("slow")->state().checked);

    // Escape picks nothing.
    realwindow::desktop().key(u"space"_s);
    ASSERT_TRUE(opens());
    realwindow::desktop().key(u"Down"_s);
    realwindow::desktop().key(u"Escape"_s);
    ASSERT_TRUE(closes());
    EXPECT_EQ(picked(), 0);
    EXPECT_EQ(picks(), 1);
}

// A menu that opens under a still pointer: Qt Quick tells the item there
// that the pointer came to it, and the menu makes it its current item; it
// is drawn lit only once the pointer moves. The arrow keys light the items
// they reach all the same.
TEST_F(AppMenuItemWindow, AMenuOpenedUnderAStillPointerLightsNoItemUntilThePointerMoves) {
    QQuickItem* even = item("even");
    ASSERT_TRUE(even);
    const auto lit = [&](const char* name) {
        return part(name, "appMenuItemFill")->property("color").value<QColor>().alpha() > 0;
    };
    // Where "Even" lies, read from the menu opened once.
    realwindow::desktop().click(centreOf(opener));
    ASSERT_TRUE(opens());
    const QPoint onEven = centreOf(even);
    realwindow::desktop().key(u"Escape"_s);
    ASSERT_TRUE(closes());

    // The pointer rests there; the menu opens under it, as from a shortcut.
    realwindow::desktop().moveTo(onEven);
    ASSERT_TRUE(shown->settle());
    QMetaObject::invokeMethod(opener, "clicked");
    ASSERT_TRUE(opens());
    ASSERT_TRUE(testsupport::runUntil([&] { return even->property("highlighted").toBool(); }))
        << "Qt Quick did not make the item under the pointer current";
    EXPECT_FALSE(testsupport::runUntil([&] { return lit("even"); }, std::chrono::milliseconds(600)))
        << "lit before the pointer moved";
    const QImage still = picture(u"5-opened-under-a-still-pointer"_s);
    const QRect evenArea = onScreen(even);
    const QPoint inside(evenArea.left() + 3, evenArea.center().y());
    EXPECT_EQ(still.pixelColor(inside),
              still.pixelColor(onScreen(item("quick")).left() + 3, onScreen(item("quick")).center().y()))
        << "the item under the still pointer stands out of the card";

    // One pixel's move: the item is the pointer's.
    realwindow::desktop().moveTo(onEven + QPoint(1, 0));
    ASSERT_TRUE(testsupport::runUntil([&] { return lit("even"); })) << "not lit once the pointer moved";
    const QImage moved = picture(u"6-the-pointer-moved"_s);
    EXPECT_GT(moved.pixelColor(inside).lightness(), still.pixelColor(inside).lightness() + 5);

    // The keys move the highlight on from there.
    realwindow::desktop().key(u"Down"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return lit("quick"); })) << "the arrow lit nothing";
    EXPECT_FALSE(lit("even"));
    realwindow::desktop().key(u"Escape"_s);
    ASSERT_TRUE(closes());
}
