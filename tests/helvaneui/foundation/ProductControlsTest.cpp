// The product's own menu, tooltip and focus ring drawn offscreen: the menu's
// rows dark in both schemes, named for a screen reader and worked by the
// keyboard; every tooltip a view attaches in the product's font and colours;
// the ring round a button reached with Tab and none round one clicked.

#include "ColourContrast.h"
#include "OffscreenWindow.h"

#include "HelvaneUI/foundation/ControlLooks.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/Palette.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// The names passed in end with the renderer's word, so a software run and an OpenGL run do not
// share a picture's name.
QString controlsArtefact(const QString& name) {
    return testsupport::artefactPath(u"helvaneui-foundation"_s, name);
}

QString schemeName(Scheme scheme) {
    return scheme == Scheme::dark ? u"dark"_s : u"light"_s;
}

// Turns an item's own box into scene coordinates, rounded outward so that pixels it only partly
// covers are included. The tests use the result both as pixels of a grabbed picture and as
// positions for the mouse, which takes one scene unit to be one pixel.
QRect sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

// The brightest pixel of an area, by the sum of its channels.
QColor brightest(const QImage& picture, QRect area) {
    QColor best(Qt::black);
    // `bottom()` and `right()` of a QRect are the last row and column inside it, hence `<=`. The
    // area must lie within the picture. An empty or wholly black area gives black.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // The brightest pixel stands for the ink of light text on a dark ground: the edges of
            // a letter are blended with the ground and come out dimmer than the middle of a
            // stroke.
            if (pixel.red() + pixel.green() + pixel.blue() > best.red() + best.green() + best.blue()) {
                best = pixel;
            }
        }
    }
    return best;
}

// The pixels of an area that stand apart from its ground colour.
int pixelsUnlike(const QImage& picture, QRect area, const QColor& ground) {
    int unlike = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // A pixel counts as soon as one of its channels is more than 12 away from the ground,
            // so slight shading does not count.
            if (!nearColour(picture.pixelColor(x, y), ground, 12)) {
                ++unlike;
            }
        }
    }
    return unlike;
}

QString accessibleName(QQuickItem* item) {
    // Qt returns null for an object it has no accessible interface for. The empty string then
    // makes the comparison with the expected name fail instead of crashing the test.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(item);
    return spoken ? spoken->text(QAccessible::Name) : QString();
}

// The order of the entries fixes the indices the tests check: atlas 0, personal 1, the separator
// 2, remove 3 and plan 4. Picking one of the first two writes its title into the opener's text,
// which is how a test sees what was picked.
const QByteArray menuScene = R"(
    Rectangle { anchors.fill: parent; color: Environment.palette.background }
    StyledButton {
        id: opener
        objectName: "opener"
        x: 20; y: 20
        buttonStyle: ButtonKinds.Chip
        text: "Add to"
        onClicked: menu.openUnder(opener)
    }
    AppMenu {
        id: menu
        objectName: "menu"
        AppMenuItem { objectName: "atlas"; text: "Add to Atlas"; symbol: "folder"; onTriggered: opener.text = text }
        AppMenuItem { objectName: "personal"; text: "Personal list"; onTriggered: opener.text = text }
        AppMenuSeparator {}
        AppMenuItem { objectName: "remove"; text: "Remove from Results"; destructive: true }
        AppMenuItem { objectName: "plan"; text: "Prepare shared plan"; enabled: false }
    }
)";

// The menu's scene, its opener and the menu, with the steps its tests take.
struct MenuScene {
    // Only the scheme is set here. `themed` keeps its default of true, and without it a light
    // scheme would still draw with the dark palette.
    explicit MenuScene(Scheme scheme = Scheme::dark) : scene(menuScene, 300, 260, {.scheme = scheme}) {}

    // Gives null when the scene did not load or the name is not there. `openerText`, `current`,
    // `clickOpener` and the two waits use these pointers unchecked, so a test asserts both before
    // it calls them.
    QQuickItem* opener() const { return qobject_cast<QQuickItem*>(scene.find("opener")); }
    QObject* menu() const { return scene.find("menu"); }
    QString openerText() const { return opener()->property("text").toString(); }
    int current() const { return menu()->property("currentIndex").toInt(); }
    // Activation is only a request to the window system and comes later, so it has to be waited
    // for. The tests that send keys do this first, because focus inside a window becomes active
    // focus only while the window is active.
    bool activated() {
        scene.window()->requestActivate();
        return QTest::qWaitForWindowActive(scene.window());
    }
    void clickOpener() { QTest::mouseClick(scene.window(), Qt::LeftButton, {}, sceneRect(opener()).center()); }
    void key(Qt::Key key) { QTest::keyClick(scene.window(), key); }
    // In Qt Quick Controls a popup is `opened` once its enter transition is over and stays
    // `visible` until its exit transition is. Waiting on `opened` to open and on `visible` to
    // close therefore covers both transitions, so a grab does not catch a half-faded menu.
    bool opens() {
        return testsupport::runUntil([&] { return menu()->property("opened").toBool(); });
    }
    bool closes() {
        return testsupport::runUntil([&] { return !menu()->property("visible").toBool(); });
    }

    OffscreenWindow scene;
};

}  // namespace

TEST(ProductMenu, RowsAreDarkInBothSchemesAndNamedForAScreenReader) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    for (const Scheme scheme : {Scheme::dark, Scheme::light}) {
        SCOPED_TRACE(schemeName(scheme).toStdString());
        MenuScene shown(scheme);
        ASSERT_TRUE(shown.opener() && shown.menu());
        shown.clickOpener();
        // The rows are looked up and measured only after the menu is open, when its card is laid
        // out and shown.
        ASSERT_TRUE(shown.opens());
        QObject* menu = shown.menu();
        auto* atlas = menu->findChild<QQuickItem*>(u"atlas"_s);
        auto* remove = menu->findChild<QQuickItem*>(u"remove"_s);
        auto* plan = menu->findChild<QQuickItem*>(u"plan"_s);
        auto* card = menu->findChild<QQuickItem*>(u"appMenuCard"_s);
        ASSERT_TRUE(atlas && remove && plan && card);
        EXPECT_EQ(shown.current(), -1) << "a click opens the menu on no item";

        const QImage picture = shown.scene.grab();
        picture.save(controlsArtefact(u"menu-"_s + schemeName(scheme) + u"-"_s + OffscreenWindow::rendererName()));
        const QRect cardArea = sceneRect(card);
        // Taken two pixels below the card's top edge, in its middle column, where the card's own
        // fill is seen and not a title.
        EXPECT_TRUE(nearColour(picture.pixelColor(cardArea.center().x(), cardArea.top() + 2), ControlLooks::menuFill()))
            << "the card is the menu's dark fill, whatever the window's scheme";
        const QColor title = brightest(picture, sceneRect(atlas));
        EXPECT_GT(title.lightness(), 200) << "the titles are light on the dark card";
        const QColor destructive = brightest(picture, sceneRect(remove));
        // These checks compare colours within one picture instead of naming exact values: the red
        // must lead the green by more than 60, and the muted title must be more than 60 darker
        // than a normal one. They hold for both renderers, whose text edges may differ.
        EXPECT_GT(destructive.red(), destructive.green() + 60) << "a destructive title is red";
        const QColor muted = brightest(picture, sceneRect(plan));
        EXPECT_LT(muted.lightness(), title.lightness() - 60) << "an item that cannot be picked is muted";

        EXPECT_EQ(accessibleName(atlas), u"Add to Atlas"_s);
        EXPECT_EQ(accessibleName(remove), u"Remove from Results"_s);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(atlas);
        ASSERT_TRUE(spoken);
        // The name alone does not tell a screen reader that this is an entry of a menu; the role
        // does.
        EXPECT_EQ(spoken->role(), QAccessible::MenuItem);
    }
}

TEST(ProductMenu, ArrowsLightAnItemAndReturnPicksIt) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    MenuScene shown;
    ASSERT_TRUE(shown.opener() && shown.menu());
    ASSERT_TRUE(shown.activated());
    shown.clickOpener();
    ASSERT_TRUE(shown.opens());

    // A click opened the menu with no current item, index -1, so the first Down lands on 0 and not
    // on 1.
    shown.key(Qt::Key_Down);
    EXPECT_EQ(shown.current(), 0);
    shown.key(Qt::Key_Down);
    EXPECT_EQ(shown.current(), 1);
    auto* personal = shown.menu()->findChild<QQuickItem*>(u"personal"_s);
    ASSERT_TRUE(personal);
    EXPECT_TRUE(personal->property("highlighted").toBool());
    const QImage picture = shown.scene.grab();
    picture.save(controlsArtefact(u"menu-keyboard-"_s + OffscreenWindow::rendererName()));
    const QRect lit = sceneRect(personal);
    // The sample lies four pixels inside the item's left edge, before its title. 0.2 and 0.22 are
    // about 51 and 56 of 255, and 10 either way is accepted. A fill that white at 10 % lifts to 51
    // is itself near 28, (51 - 25.5) / 0.9, so an unlit item falls outside the range.
    EXPECT_TRUE(nearColour(picture.pixelColor(lit.left() + 4, lit.center().y()), QColor::fromRgbF(0.2, 0.2, 0.22), 10))
        << "the lit item stands out of the card (white at 10 % over it)";
    // Remove follows personal directly for the keys: index 2 is the separator, so Down goes from 1
    // to 3.
    shown.key(Qt::Key_Down);
    EXPECT_EQ(shown.current(), 3) << "the arrows pass over the separator";
    shown.key(Qt::Key_Down);
    EXPECT_EQ(shown.current(), 3) << "and stop before an item that cannot be picked";
    // Up passes over the separator as well and goes from 3 back to 1, which is why Return below
    // picks the personal list.
    shown.key(Qt::Key_Up);

    shown.key(Qt::Key_Return);
    ASSERT_TRUE(shown.closes());
    EXPECT_EQ(shown.openerText(), u"Personal list"_s);

    // The opener still carries the title of the first pick, so a wrong pick of another entry on
    // Escape would show in its text.
    shown.clickOpener();
    ASSERT_TRUE(shown.opens());
    shown.key(Qt::Key_Escape);
    ASSERT_TRUE(shown.closes());
    EXPECT_EQ(shown.openerText(), u"Personal list"_s) << "Escape picks nothing";
}

TEST(ProductMenu, OpenedFromTheKeyboardItStartsOnItsFirstItemAndGivesTheKeyboardBack) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    MenuScene shown;
    ASSERT_TRUE(shown.opener() && shown.menu());
    ASSERT_TRUE(shown.activated());
    // The opener is the scene's one button, so the first Tab reaches it.
    shown.key(Qt::Key_Tab);
    ASSERT_TRUE(shown.opener()->hasActiveFocus());
    // Space runs the same `onClicked` handler as the mouse does, yet the menu now starts on index
    // 0 and not on -1. How the button was pressed makes the difference, so both ways need their
    // own test.
    shown.key(Qt::Key_Space);
    ASSERT_TRUE(shown.opens());
    EXPECT_EQ(shown.current(), 0);
    // Qt's `Key_Enter` is the key of the number pad, while the test above uses `Key_Return`.
    // Between them both keys are shown to pick an item.
    shown.key(Qt::Key_Enter);
    ASSERT_TRUE(shown.closes());
    EXPECT_EQ(shown.openerText(), u"Add to Atlas"_s);
    EXPECT_TRUE(shown.opener()->hasActiveFocus()) << "the keyboard is back on the button that opened the menu";
    // Qt's buttons set `visualFocus` only when focus came by the keyboard. Having active focus is
    // therefore not enough: the menu has to hand it back with a keyboard reason, or the button
    // would lose its ring.
    EXPECT_TRUE(shown.opener()->property("visualFocus").toBool());
}

// The leftmost column of an area with a light pixel (a title's ink on the
// dark card), or -1.
int firstLightColumn(const QImage& picture, QRect area) {
    // Columns are the outer loop, so the first hit is the leftmost one whatever its row. The
    // threshold of 120 has to stay below the ink of a muted title too, since the test of the title
    // columns also measures the disabled entry with it.
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (picture.pixelColor(x, y).lightness() > 120) {
                return x;
            }
        }
    }
    return -1;
}

// One symbol anywhere in the list is enough to keep the column for the whole menu. An empty list
// keeps none, and neither does a list of empty names, which is what items without a symbol hand
// in.
TEST(ProductMenu, KeepsTheSymbolColumnWhenAnyItemHasASymbol) {
    const struct {
        QStringList symbols;
        bool keeps;
    } cases[]{
        {{}, false},
        {{u""_s, u""_s}, false},
        {{u"folder"_s}, true},
        {{u""_s, u"folder"_s, u""_s}, true},
    };
    for (const auto& menu : cases) {
        EXPECT_EQ(ControlLooks::keepsSymbolColumn(menu.symbols), menu.keeps) << menu.symbols.join(u'|').toStdString();
    }
}

// A choice keeps the checkmark's room before its title, checked or not, so
// a menu of choices lines its titles up; it draws the mark only while it
// is the checked one, and draws no symbol of its own.
TEST(ProductMenu, AChoiceKeepsTheCheckmarksRoomAndDrawsItWhileChecked) {
    // `room` is the symbol a place is kept for and `drawn` the one that is painted. They part for
    // a choice: one given a folder while unchecked keeps the checkmark's place and paints nothing,
    // so the folder is dropped from both.
    const struct {
        const char* name;
        QString symbol;
        bool choice;
        bool checked;
        QString room;
        QString drawn;
    } cases[]{
        {"a plain item", u""_s, false, false, u""_s, u""_s},
        {"an item with a symbol", u"folder"_s, false, false, u"folder"_s, u"folder"_s},
        {"a checked item that is no choice", u""_s, false, true, u""_s, u""_s},
        {"a choice", u""_s, true, false, u"checkmark"_s, u""_s},
        {"the checked choice", u""_s, true, true, u"checkmark"_s, u"checkmark"_s},
        {"a choice given a symbol", u"folder"_s, true, false, u"checkmark"_s, u""_s},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(ControlLooks::columnSymbol(item.symbol, item.choice), item.room);
        EXPECT_EQ(ControlLooks::shownSymbol(item.symbol, item.choice, item.checked), item.drawn);
    }
    // The two functions work together: an unchecked choice hands in the checkmark's name, so even
    // next to a plain item the menu keeps its symbol column.
    EXPECT_TRUE(ControlLooks::keepsSymbolColumn({ControlLooks::columnSymbol({}, true), {}}));
}

// A menu item is drawn lit where the menu made it current, unless only a
// pointer that has not moved since could have: Qt makes the item under a
// still pointer current as a menu opens over it.
TEST(ProductMenu, AnItemIsLitByTheKeysOrByAPointerThatMoved) {
    // The rows follow one rule: an item is lit when it is highlighted and either the keys brought
    // it there, the pointer is not over it, or the pointer has moved on it. The third row fails
    // all three and stays dark; the fifth differs from it only in `byKeys` and is lit.
    const struct {
        const char* name;
        bool highlighted;
        bool byKeys;
        bool hovered;
        bool pointed;
        bool lit;
    } cases[]{
        {"not the current item", false, false, true, true, false},
        {"current, the pointer elsewhere", true, false, false, false, true},
        {"current under a still pointer", true, false, true, false, false},
        {"current under the pointer that moved there", true, false, true, true, true},
        {"brought under a still pointer by the keys", true, true, true, false, true},
        {"brought by the keys, the pointer elsewhere", true, true, false, false, true},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(ControlLooks::menuItemLit(item.highlighted, item.byKeys, item.hovered, item.pointed), item.lit)
            << item.name;
    }
}

// A scroll bar shows its handle while it is active and its list is longer
// than the view, unless a pointer came onto it without moving.
TEST(ProductScrollBar, TheHandleShowsWhileActiveButNotForAStillPointer) {
    // `size` is the share of the list in view, so 0.5 is a list twice as long as its view and 1.0
    // one that fits. `alwaysOn` overrides the rest, even for a list that fits. Otherwise the bar
    // must be active, with a size below 1, and a hovering pointer must have moved or be pressing.
    // The last row is a handle held without moving, which must not vanish under the hand.
    const struct {
        const char* name;
        bool alwaysOn;
        double size;
        bool active;
        bool hovered;
        bool pointed;
        bool pressed;
        bool shown;
    } cases[]{
        {"at rest", false, 0.5, false, false, false, false, false},
        {"the list moving", false, 0.5, true, false, false, false, true},
        {"the whole list in view", false, 1.0, true, false, false, false, false},
        {"asked to show always", true, 1.0, false, false, false, false, true},
        {"under a still pointer", false, 0.5, true, true, false, false, false},
        {"under the pointer that moved there", false, 0.5, true, true, true, false, true},
        {"held under a still pointer", false, 0.5, true, true, false, true, true},
    };
    for (const auto& bar : cases) {
        EXPECT_EQ(
            ControlLooks::scrollBarShown(bar.alwaysOn, bar.size, bar.active, bar.hovered, bar.pointed, bar.pressed),
            bar.shown)
            << bar.name;
    }
}

// The line under a title reads on the dark card as body text must (4.5 to
// 1), and never as dim as an item that cannot be picked.
TEST(ProductMenu, TheLineUnderATitleIsLegibleAndApartFromAMutedItem) {
    using colourcontrast::contrast;
    using colourcontrast::over;
    const QColor card = ControlLooks::menuFill();
    // Each ink is laid over the card before it is measured, as it may be translucent and the
    // contrast is that of the colour on the screen.
    const QColor line = over(ControlLooks::menuSubtitle(), card);
    EXPECT_GE(contrast(line, card), 4.5);
    // The subtitle must lie between the two other inks: more than one whole step of ratio above
    // the muted one, and below the title. Its smaller font sets it apart from the title as well.
    EXPECT_GT(contrast(line, card), contrast(over(ControlLooks::menuMuted(), card), card) + 1);
    EXPECT_LT(contrast(line, card), contrast(over(ControlLooks::menuText(), card), card));
    EXPECT_LT(ControlLooks::menuSubtitleFont().pixelSize(), ControlLooks::menuFont().pixelSize());
}

TEST(ProductMenu, TitlesLineUpWhetherOrNotTheirItemHasASymbol) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    // The menu of the scene mixes items with a symbol and without; this one
    // has none.
    OffscreenWindow plain(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        StyledButton { id: opener; objectName: "opener"; x: 20; y: 20; text: "Sort"; onClicked: menu.openUnder(opener) }
        AppMenu {
            id: menu
            objectName: "menu"
            AppMenuItem { objectName: "newest"; text: "Newest first" }
            AppMenuItem { objectName: "oldest"; text: "Oldest first" }
        }
    )",
                          300, 200, {});
    MenuScene mixed;
    struct Case {
        OffscreenWindow* scene;
        // Only the entries with a title are listed. The separator of the mixed menu has none to
        // measure.
        QList<const char*> titled;
        const char* name;
    };
    // These hold the distance from the card's left edge to its titles, one for each menu, and are
    // compared after the loop.
    int plainTitleX = -1;
    int mixedTitleX = -1;
    for (const Case& shown : {Case{&mixed.scene, {"atlas", "personal", "remove", "plan"}, "mixed"},
                              Case{&plain, {"newest", "oldest"}, "plain"}}) {
        SCOPED_TRACE(shown.name);
        auto* opener = qobject_cast<QQuickItem*>(shown.scene->find("opener"));
        QObject* menu = shown.scene->find("menu");
        ASSERT_TRUE(opener && menu);
        QTest::mouseClick(shown.scene->window(), Qt::LeftButton, {}, sceneRect(opener).center());
        // The title's place and the picture must belong to the same state, so both are taken after
        // the menu has finished opening.
        ASSERT_TRUE(testsupport::runUntil([&] { return menu->property("opened").toBool(); }));
        const QImage picture = shown.scene->grab();
        picture.save(controlsArtefact(u"menu-columns-"_s + QString::fromLatin1(shown.name) + u"-"_s +
                                      OffscreenWindow::rendererName()));
        QList<int> titleX;
        for (const char* name : shown.titled) {
            auto* item = menu->findChild<QQuickItem*>(QString::fromLatin1(name));
            ASSERT_TRUE(item) << name;
            auto* title = item->findChild<QQuickItem*>(u"appMenuItemTitle"_s);
            ASSERT_TRUE(title);
            const QRect titleArea = sceneRect(title);
            titleX << titleArea.left();
            // The title's ink starts where the title does, right of any
            // symbol before it.
            const int ink =
                firstLightColumn(picture, QRect(titleArea.left() - 6, titleArea.top(), 10, titleArea.height()));
            // The searched strip runs from 6 pixels left of the title to 3 pixels inside it. Ink
            // of a symbol reaching into it gives a column left of the title, and no ink gives -1;
            // both fail here.
            EXPECT_GE(ink, titleArea.left()) << name;
            EXPECT_LE(ink, titleArea.left() + 3) << name;
        }
        for (int x : titleX) {
            EXPECT_EQ(x, titleX.first()) << "every title starts in one column";
        }
        // The distance is measured from the menu's own card, so the two menus can be compared
        // wherever each was placed in its window.
        auto* card = menu->findChild<QQuickItem*>(u"appMenuCard"_s);
        ASSERT_TRUE(card);
        (shown.name == std::string("plain") ? plainTitleX : mixedTitleX) = titleX.first() - sceneRect(card).left();
    }
    // The room kept for a symbol must be at least the pixel size of the menu's font, about the
    // width of a square symbol as tall as the text.
    EXPECT_GE(mixedTitleX - plainTitleX, static_cast<int>(ControlLooks::menuFont().pixelSize()))
        << "a menu with symbols leaves their room before every title; one without starts its titles at the edge";
}

// A menu that begins with a section's title, opened from the keyboard by a
// plain item that takes the keyboard only from Tab, starts on the first
// item that can be picked.
TEST(ProductMenu, OpenedFromTheKeyboardItStartsOnTheFirstItemThatCanBePicked) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    OffscreenWindow scene(R"(
        Item {
            id: opener
            objectName: "opener"
            width: 60; height: 20
            activeFocusOnTab: true
            Keys.onSpacePressed: menu.openUnder(opener)
        }
        AppMenu {
            id: menu
            objectName: "menu"
            AppMenuItem { text: "Claude"; enabled: false }
            AppMenuItem { objectName: "opus"; text: "Claude Opus" }
            AppMenuItem { text: "Claude Sonnet" }
        }
    )",
                          300, 200, {});
    // The opener here is a plain Item with no `visualFocus` and no click of its own. The menu
    // cannot lean on a button's properties to tell that it was opened from the keyboard.
    QObject* menu = scene.find("menu");
    auto* opener = qobject_cast<QQuickItem*>(scene.find("opener"));
    ASSERT_TRUE(menu && opener);
    scene.window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(scene.window()));
    QTest::keyClick(scene.window(), Qt::Key_Tab);
    ASSERT_TRUE(opener->hasActiveFocus());
    QTest::keyClick(scene.window(), Qt::Key_Space);
    ASSERT_TRUE(testsupport::runUntil([&] { return menu->property("opened").toBool(); }));
    // Index 0 is the disabled section title, so the first entry that can be picked is 1.
    EXPECT_EQ(menu->property("currentIndex").toInt(), 1);
    EXPECT_TRUE(menu->findChild<QQuickItem*>(u"opus"_s)->property("highlighted").toBool());
    // Escape is used so that the check on focus covers closing without a pick, beside the test
    // above, which closes by picking.
    QTest::keyClick(scene.window(), Qt::Key_Escape);
    ASSERT_TRUE(testsupport::runUntil([&] { return !menu->property("visible").toBool(); }));
    EXPECT_TRUE(opener->hasActiveFocus()) << "the keyboard is back on the item that opened the menu";
}

TEST(ProductToolTip, EveryAttachedTipIsInTheProductsFontAndColours) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    // A tip attached to a view (the form every view uses) and one a view
    // places itself, each from a file importing the controls its own way.
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        Rectangle {
            id: attached
            objectName: "attached"
            x: 60; y: 60; width: 40; height: 20
            color: "grey"
            ToolTip.visible: probe.shown
            ToolTip.text: "Remove from Results"
        }
        Item {
            id: probe
            objectName: "probe"
            property bool shown: false
            property var tip: attached.ToolTip.toolTip
        }
        AppToolTip {
            objectName: "placed"
            parent: attached
            y: attached.height + 30
            visible: probe.shown
            text: "Play the narration"
        }
    )",
                          300, 160, {.scheme = Scheme::light}, {}, "import QtQuick.Controls\n");
    QObject* probe = scene.find("probe");
    QObject* placed = scene.find("placed");
    ASSERT_TRUE(probe && placed);
    // Both tips bind their `visible` to this one property, so they open together and a single
    // picture shows them. The placed tip sits 30 pixels below the view, clear of the attached one.
    probe->setProperty("shown", true);
    // The attached tip is not a child of the scene that could be found by name. The probe hands it
    // out through its `tip` property.
    QObject* shared = probe->property("tip").value<QObject*>();
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->objectName(), u"appToolTip"_s) << "the shared tip every view attaches is the product's own";
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return shared->property("opened").toBool() && placed->property("opened").toBool(); }));
    const QImage picture = scene.grab();
    picture.save(controlsArtefact(u"tooltips-"_s + OffscreenWindow::rendererName()));
    for (QObject* tip : {shared, placed}) {
        SCOPED_TRACE(tip->property("text").toString().toStdString());
        auto* text = tip->findChild<QQuickItem*>(u"appToolTipText"_s);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->property("font").value<QFont>().family(), Fonts::family());
        const QColor ink = text->property("color").value<QColor>();
        // `nearColour` compares red, green and blue only, so the alpha of the ink is checked
        // beside it.
        EXPECT_TRUE(nearColour(ink, ControlLooks::tipText()) &&
                    std::abs(ink.alphaF() - ControlLooks::tipText().alphaF()) < 0.01)
            << ink.name(QColor::HexArgb).toStdString();
        // The box is widened by two pixels on each side, so that its top left corner lies in the
        // tip's padding. The last check reads the fill from that corner, clear of the text.
        const QRect area = sceneRect(text).adjusted(-2, -2, 2, 2);
        EXPECT_GT(brightest(picture, area).lightness(), 200) << "light text on the dark tip, on a light window too";
        EXPECT_TRUE(nearColour(picture.pixelColor(area.left(), area.top()), ControlLooks::tipFill()));
    }
}

TEST(ProductFocusRing, ShownForTheKeyboardAndNotForAClick) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        Row {
            x: 20; y: 20
            spacing: 24
            StyledButton { objectName: "first"; buttonStyle: ButtonKinds.Secondary; text: "Open" }
            StyledButton { objectName: "second"; buttonStyle: ButtonKinds.Secondary; text: "Share" }
        }
    )",
                          260, 80, {});
    auto* first = qobject_cast<QQuickItem*>(scene.find("first"));
    auto* second = qobject_cast<QQuickItem*>(scene.find("second"));
    ASSERT_TRUE(first && second);
    scene.window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(scene.window()));
    // The scene is made with the default look, which is themed and dark, so this is the colour its
    // background rectangle has.
    const QColor ground = Palette::dark().background;
    // The band just outside a button, where its ring is drawn.
    const auto ringBand = [](QQuickItem* button) {
        const QRect inside = sceneRect(button);
        // The band is 8 pixels wide and 3 high around the button's middle column, from 4 to 2
        // pixels above its top edge. The row next to the button is left out, so a blended edge of
        // the button itself is not taken for a ring.
        return QRect(inside.left() + inside.width() / 2 - 4, inside.top() - 4, 8, 3);
    };
    const QImage before = scene.grab();
    // The same band is read before Tab, after it and after the click, so a change in it can come
    // only from the ring.
    EXPECT_EQ(pixelsUnlike(before, ringBand(first), ground), 0) << "no ring before the keyboard comes";

    QTest::keyClick(scene.window(), Qt::Key_Tab);
    ASSERT_TRUE(first->hasActiveFocus());
    auto* ring = first->findChild<QQuickItem*>(u"focusRing"_s);
    ASSERT_TRUE(ring);
    EXPECT_TRUE(ring->isVisible());
    const QImage tabbed = scene.grab();
    tabbed.save(controlsArtefact(u"focus-ring-tab-"_s + OffscreenWindow::rendererName()));
    // The band holds 24 pixels, and 8 of them make one full row across, so a ring one pixel thick
    // is enough.
    EXPECT_GE(pixelsUnlike(tabbed, ringBand(first), ground), 8) << "Tab shows the ring round the button";

    QTest::mouseClick(scene.window(), Qt::LeftButton, {}, sceneRect(second).center());
    // The second button really has the focus at this point. Its hidden ring therefore shows that
    // the way focus came decides, and not focus alone.
    ASSERT_TRUE(testsupport::runUntil([&] { return second->hasActiveFocus(); }));
    EXPECT_FALSE(second->findChild<QQuickItem*>(u"focusRing"_s)->isVisible());
    EXPECT_FALSE(ring->isVisible()) << "the ring goes with the keyboard";
    const QImage clicked = scene.grab();
    clicked.save(controlsArtefact(u"focus-ring-click-"_s + OffscreenWindow::rendererName()));
    EXPECT_EQ(pixelsUnlike(clicked, ringBand(second), ground), 0) << "a click draws no ring";
    // The first button's band must be back to the plain ground, so the ring is gone from the
    // picture as well as from its `visible` property.
    EXPECT_EQ(pixelsUnlike(clicked, ringBand(first), ground), 0);
}
