// The slide heads, line rows and rehearsal line drawn in real windows over
// a real flow run, dark and light, live and still, with no QML warning; the
// wrapping layout of the pieces as an item.

#include "Cuewell/talks/views/FlowLook.h"
#include "Cuewell/talks/views/FlowRows.h"
#include "Cuewell/talks/views/Flowing.h"
#include "FlowEditorFixture.h"
#include "SetupScene.h"
#include "support/SteppedAnimations.h"

#include "Cuewell/settings/views/Look.h"
#include "HelvaneUI/foundation/SymbolInk.h"

#include <QAccessible>
#include <QKeySequence>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace flowfixture;

namespace {

// Pixels near a colour, on a grid of every second pixel.
int pixelsNear(const QImage& picture, const QColor& colour) {
    int near = 0;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) {
            near += nearColour(picture.pixelColor(x, y), colour, 30) ? 1 : 0;
        }
    }
    return near;
}

class LineViewsTest : public FlowRunFixture {
protected:
    void TearDown() override {
        scene.reset();
        rows.setRun(nullptr);
        FlowRunFixture::TearDown();
    }
    void edit() {
        talk({beatLine(0, u"Good morning, everyone"_s), beatLine(0, u"This is the plan"_s, {1, 0}, std::nullopt, true),
              beatLine(1, u"And here is the chart"_s, {}, Beat::Enter::push)});
        open();
        rows.setRun(run.get());
    }
    void draw(const QByteArray& items, SceneLook look = {}) {
        scene = std::make_unique<SetupScene>(
            "Rectangle { color: Look.window\n" + items + "\n}",
            QVariantMap{{u"flowRows"_s, QVariant::fromValue(&rows)}, {u"reader"_s, QVariant::fromValue(run->aloud())}},
            QSize(440, 420), look);
    }
    // A click into the text of that row, which makes its line the current
    // one.
    void clickInto(const char* row) {
        QQuickItem* field = scene->find(row)->findChild<QQuickItem*>(u"lineText"_s);
        ASSERT_TRUE(field);
        scene->click(field);
        ASSERT_TRUE(field->hasActiveFocus());
    }
    bool shows(const char* name) const {
        QQuickItem* item = scene->find(name);
        return item && item->isVisible();
    }

    FlowRows rows;
    std::unique_ptr<SetupScene> scene;
};

const QByteArray editorItems = R"(
    Column {
        x: 22; y: 22; width: 396; spacing: 6
        SlideHead { objectName: "firstHead"; width: parent.width; rows: flowRows; i: 0 }
        LineRow { objectName: "row0"; width: parent.width; rows: flowRows; i: 0 }
        LineRow { objectName: "row1"; width: parent.width; rows: flowRows; i: 1 }
        SlideHead { objectName: "secondHead"; width: parent.width; rows: flowRows; i: 2 }
        LineRow { objectName: "row2"; width: parent.width; rows: flowRows; i: 2 }
        AloudLine { objectName: "aloud"; width: parent.width; aloud: reader }
    })";

}  // namespace

TEST_F(LineViewsTest, RowsAndHeadsDrawInEveryLook) {
    edit();
    run->step(1);
    rehearse();
    say(u"this is"_s);
    ASSERT_TRUE(run->aloud());
    ASSERT_EQ(run->at(), 1);
    for (const auto scheme :
         {platform::DesktopAppearance::ColorScheme::dark, platform::DesktopAppearance::ColorScheme::light}) {
        for (const bool still : {false, true}) {
            const bool dark = scheme == platform::DesktopAppearance::ColorScheme::dark;
            SCOPED_TRACE(std::string(dark ? "dark" : "light") + (still ? " still" : " live"));
            draw(editorItems, SceneLook{scheme, still});
            const QImage picture = scene->grab();
            SetupScene::keep(picture,
                             u"line-rows-%1-%2"_s.arg(dark ? u"dark"_s : u"light"_s, still ? u"still"_s : u"live"_s));
            EXPECT_GT(pixelsNear(picture, Look::text()), 60);
            // The first head has no entry menu; the second offers it.
            QQuickItem* first = scene->find("firstHead");
            QQuickItem* second = scene->find("secondHead");
            ASSERT_TRUE(first && second);
            EXPECT_FALSE(first->findChild<QQuickItem*>(u"entryMenu"_s)->isVisible());
            EXPECT_TRUE(second->findChild<QQuickItem*>(u"entryMenu"_s)->isVisible());
            // The current line's controls, with how and the big moment.
            QQuickItem* current = scene->find("row1");
            ASSERT_TRUE(current);
            EXPECT_TRUE(current->findChild<QQuickItem*>(u"lineControls"_s)->isVisible());
            EXPECT_TRUE(current->findChild<QQuickItem*>(u"howMenu"_s)->isVisible());
            EXPECT_FALSE(scene->find("row0")->findChild<QQuickItem*>(u"lineControls"_s)->isVisible());
            // Two of the slide's four pieces come in: the others can be brought in.
            QQuickItem* bringIn = current->findChild<QQuickItem*>(u"bringIn"_s);
            ASSERT_TRUE(bringIn);
            EXPECT_TRUE(bringIn->isEnabled());
            EXPECT_TRUE(shows("aloudMeter"));
            EXPECT_GT(pixelsNear(picture, Look::good()), 4) << "the meter's bars";
        }
    }
}

TEST_F(LineViewsTest, TypingIntoAFieldReachesTheLine) {
    edit();
    draw(editorItems);
    QQuickItem* field = scene->find("row0")->findChild<QQuickItem*>(u"lineText"_s);
    ASSERT_TRUE(field);
    scene->click(field);
    ASSERT_TRUE(field->hasActiveFocus());
    QTest::keyClick(scene->window(), Qt::Key_End);
    QTest::keyClick(scene->window(), '!');
    testsupport::drainEvents();
    EXPECT_EQ(run->beats()[0].say, u"Good morning, everyone!"_s);
    clock.advance(FlowRun::saveAfter);
    EXPECT_EQ(show->flow()->beats[0].say, u"Good morning, everyone!"_s);
}

TEST_F(LineViewsTest, AClickInALinesFieldMakesItTheCurrentLine) {
    edit();
    draw(editorItems);
    ASSERT_EQ(run->at(), 0);
    QQuickItem* row = scene->find("row2");
    QQuickItem* field = row->findChild<QQuickItem*>(u"lineText"_s);
    ASSERT_TRUE(field);
    EXPECT_FALSE(row->findChild<QQuickItem*>(u"lineControls"_s)->isVisible());
    scene->click(field);
    EXPECT_EQ(run->at(), 2);
    EXPECT_EQ(run->from(), 2);
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_TRUE(row->findChild<QQuickItem*>(u"lineControls"_s)->isVisible());
    // The field goes on taking what is typed there.
    QTest::keyClick(scene->window(), Qt::Key_End);
    QTest::keyClick(scene->window(), '.');
    testsupport::drainEvents();
    EXPECT_EQ(run->beats()[2].say, u"And here is the chart."_s);
}

TEST_F(LineViewsTest, TheMeterBrightensAndDimsWithAnEaseOut) {
    testsupport::SteppedAnimations animations;
    edit();
    rehearse();
    draw(editorItems);
    QQuickItem* meter = scene->find("aloudMeter");
    ASSERT_TRUE(meter);
    animations.step(0ms);
    EXPECT_DOUBLE_EQ(meter->opacity(), 0.35);
    const std::chrono::milliseconds whole{FlowLook::meterMilliseconds};
    tap(platform::AudioBuffer(16000, 1, QList<float>(1024, 0.5f)));
    testsupport::drainEvents();
    ASSERT_GT(run->aloud()->level(), 0.08);
    animations.step(0ms);
    animations.step(whole / 4);
    EXPECT_GT(meter->opacity(), 0.35);
    EXPECT_LT(meter->opacity(), 1.0);
    animations.step(whole);
    EXPECT_DOUBLE_EQ(meter->opacity(), 1.0);
}

TEST_F(LineViewsTest, FlowingPlacesItsChildrenAndIsOpenWidthWithoutAWidth) {
    edit();
    draw(R"(
        Flowing {
            objectName: "given"; width: 100; spacing: 5
            Repeater { model: 3; delegate: Item { implicitWidth: 40; implicitHeight: 22 } }
        }
        Flowing { objectName: "open"; y: 100; spacing: 5 }
        Flowing {
            objectName: "wide"; y: 200; width: 100; spacing: 5
            Item { implicitWidth: 150; implicitHeight: 30 }
        })");
    auto* given = qobject_cast<Flowing*>(scene->find("given"));
    auto* open = qobject_cast<Flowing*>(scene->find("open"));
    auto* wide = qobject_cast<Flowing*>(scene->find("wide"));
    ASSERT_TRUE(given && open && wide);
    testsupport::drainEvents();
    QList<QPointF> places;
    for (QQuickItem* child : given->childItems()) {
        if (!child->inherits("QQuickRepeater")) {
            places.append(child->position());
            EXPECT_EQ(child->size(), QSizeF(40, 22));
        }
    }
    EXPECT_EQ(places, (QList<QPointF>{{0, 0}, {45, 0}, {0, 27}}));
    EXPECT_EQ(given->implicitHeight(), 49);
    EXPECT_EQ(given->width(), 100);
    EXPECT_EQ(open->width(), Flowing::openWidth);
    EXPECT_EQ(open->implicitHeight(), 0);
    EXPECT_EQ(wide->implicitHeight(), 30);
    EXPECT_EQ(wide->childItems().value(0)->width(), 150);
}

// Bringing a piece in takes it out of the menu's list: the menu closes all
// the same and leaves the line's controls uncovered.
TEST_F(LineViewsTest, TheBringInMenuClosesOnThePieceChosen) {
    edit();
    draw(editorItems);
    QQuickItem* row = scene->find("row1");
    QQuickItem* bringIn = row->findChild<QQuickItem*>(u"bringIn"_s);
    ASSERT_TRUE(bringIn);
    QObject* menu = bringIn->findChild<QObject*>(u"bringMenu"_s);
    ASSERT_TRUE(menu);
    scene->click(bringIn);
    ASSERT_TRUE(testsupport::runUntil([&] { return menu->property("opened").toBool(); }));
    QQuickItem* first = nullptr;
    ASSERT_TRUE(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, first), Q_ARG(int, 0)));
    ASSERT_TRUE(first);
    const QList<int> before = run->beats()[1].show;
    scene->click(first);
    EXPECT_TRUE(testsupport::runUntil([&] { return !menu->property("visible").toBool(); }))
        << "the menu stayed open over the line";
    EXPECT_EQ(run->beats()[1].show.size(), before.size() + 1) << "the piece came in with the line";
}

// A click on one of a line's controls is that control's alone: it does not
// also count as a click on the card, which would make the card's line the
// current one over what the control did.
TEST_F(LineViewsTest, ALinesControlsAreNotAlsoAClickOnItsCard) {
    edit();
    draw(editorItems);
    ASSERT_EQ(run->at(), 0);
    // A piece sent back to the slide's start from a line that is not the
    // current one leaves the current line as it was.
    QQuickItem* chip = findItem(scene->find("row1"), u"shownPiece"_s);
    ASSERT_TRUE(chip);
    scene->click(chip);
    EXPECT_EQ(run->beats()[1].show, QList<int>{0});
    EXPECT_EQ(run->at(), 0);
    // "+" adds a line after the current one, and the new line is current.
    QQuickItem* add = scene->find("row0")->findChild<QQuickItem*>(u"addLine"_s);
    ASSERT_TRUE(add && add->isVisible());
    scene->click(add);
    ASSERT_EQ(run->beats().size(), 4);
    EXPECT_TRUE(run->beats()[1].say.isEmpty());
    EXPECT_EQ(run->at(), 1) << "the new line";
    // The how menu of the current line opens over a playing preview and
    // leaves it playing.
    run->play(2);
    ASSERT_TRUE(run->playing());
    // The line's controls laid out, as drawn.
    testsupport::drainEvents();
    QQuickItem* how = scene->find("row2")->findChild<QQuickItem*>(u"howMenu"_s);
    ASSERT_TRUE(how && how->isVisible());
    QObject* choices = how->findChild<QObject*>(u"choices"_s);
    ASSERT_TRUE(choices);
    scene->click(how);
    ASSERT_TRUE(testsupport::runUntil([&] { return choices->property("opened").toBool(); }));
    EXPECT_TRUE(run->playing()) << "opening the menu stopped the preview";
    EXPECT_EQ(run->at(), 2);
}

// The bin of a slide's only line is dimmed and takes no click; another
// line's removes it.
TEST_F(LineViewsTest, TheOnlyLineOfASlideOffersNoRemoval) {
    edit();
    run->go(2);
    draw(editorItems);
    QQuickItem* alone = scene->find("row2")->findChild<QQuickItem*>(u"removeLine"_s);
    ASSERT_TRUE(alone && alone->isVisible());
    EXPECT_FALSE(alone->isEnabled());
    EXPECT_DOUBLE_EQ(alone->opacity(), 0.5);
    SetupScene::keep(scene->grab(), u"line-rows-only-line-of-its-slide"_s);
    scene->click(alone);
    EXPECT_EQ(run->beats().size(), 3);
    run->go(0);
    testsupport::drainEvents();
    QQuickItem* removable = scene->find("row0")->findChild<QQuickItem*>(u"removeLine"_s);
    ASSERT_TRUE(removable && removable->isVisible());
    EXPECT_TRUE(removable->isEnabled());
    EXPECT_DOUBLE_EQ(removable->opacity(), 1.0);
    scene->click(removable);
    ASSERT_EQ(run->beats().size(), 2);
    EXPECT_EQ(run->beats()[0].say, u"This is the plan"_s);
}

TEST_F(LineViewsTest, TabGoesOnToTheNextLineInsteadOfWritingATab) {
    edit();
    draw(editorItems);
    QQuickItem* first = scene->find("row0")->findChild<QQuickItem*>(u"lineText"_s);
    QQuickItem* second = scene->find("row1")->findChild<QQuickItem*>(u"lineText"_s);
    ASSERT_TRUE(first && second);
    scene->click(first);
    ASSERT_TRUE(first->hasActiveFocus());
    // Tab walks through the line's own controls, if it has any, and on to
    // the next line, which becomes the current one.
    QQuickItem* focused = first;
    for (int presses = 0; presses < 12 && focused != second; ++presses) {
        QTest::keyClick(scene->window(), Qt::Key_Tab);
        testsupport::drainEvents();
        focused = scene->window()->activeFocusItem();
        ASSERT_NE(focused, first) << "Tab stayed in the line";
    }
    EXPECT_EQ(focused, second);
    EXPECT_EQ(run->beats()[0].say, u"Good morning, everyone"_s);
    EXPECT_EQ(run->at(), 1);
    EXPECT_TRUE(scene->find("row1")->findChild<QQuickItem*>(u"lineControls"_s)->isVisible());
    // Shift+Tab goes back the same way, writing nothing either.
    for (int presses = 0; presses < 12 && focused != first; ++presses) {
        QTest::keyClick(scene->window(), Qt::Key_Backtab, Qt::ShiftModifier);
        testsupport::drainEvents();
        focused = scene->window()->activeFocusItem();
    }
    EXPECT_EQ(focused, first);
    EXPECT_EQ(run->beats()[1].say, u"This is the plan"_s);
    EXPECT_EQ(run->at(), 0);
    // What is typed there still reaches the line.
    QTest::keyClick(scene->window(), Qt::Key_End);
    QTest::keyClick(scene->window(), '!');
    testsupport::drainEvents();
    EXPECT_EQ(run->beats()[0].say, u"Good morning, everyone!"_s);
}

namespace {

// Where the keyboard is now: the focused item's name, or the name of the
// line row whose text has it.
QString keyboardIn(const SetupScene& scene) {
    QQuickItem* focused = scene.window()->activeFocusItem();
    return focused ? focused->objectName() : QString();
}

// The rings shown under an item, in the visual tree.
int ringsShown(const QQuickItem* under) {
    int shown = under->objectName() == u"focusRing"_s && under->isVisible() ? 1 : 0;
    for (const QQuickItem* child : under->childItems()) {
        shown += ringsShown(child);
    }
    return shown;
}

}  // namespace

// Tab walks from a line's text through its chips, its bring-in menu and its
// controls in the order they are drawn, then through the next slide's head
// to the next line; each control shows the ring while it has the keyboard,
// is named for a screen reader, and taking the keyboard selects no line.
TEST_F(LineViewsTest, TabWalksThroughALinesControlsInTheirOrder) {
    edit();
    draw(editorItems);
    clickInto("row1");
    ASSERT_EQ(run->at(), 1);
    const QStringList order = {u"shownPiece"_s, u"shownPiece"_s, u"bringIn"_s,    u"readFromHere"_s, u"howMenu"_s,
                               u"bigMoment"_s,  u"addLine"_s,    u"removeLine"_s, u"entryMenu"_s};
    QStringList names;
    for (const QString& expected : order) {
        QTest::keyClick(scene->window(), Qt::Key_Tab);
        testsupport::drainEvents();
        QQuickItem* control = scene->window()->activeFocusItem();
        ASSERT_TRUE(control);
        ASSERT_EQ(control->objectName(), expected);
        SCOPED_TRACE(expected.toStdString());
        EXPECT_EQ(run->at(), 1) << "the keyboard on a control selected a line";
        QQuickItem* ring = control->findChild<QQuickItem*>(u"focusRing"_s);
        ASSERT_TRUE(ring);
        EXPECT_TRUE(ring->isVisible());
        const QImage picture = scene->grab();
        EXPECT_GT(ringPixels(picture, control->mapRectToScene(QRectF(0, 0, control->width(), control->height()))), 20)
            << "no ring drawn round it";
        if (expected == u"bringIn"_s) {
            SetupScene::keep(picture, u"line-rows-keyboard-on-bring-in"_s);
        }
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
        ASSERT_TRUE(reader);
        EXPECT_TRUE(reader->role() == QAccessible::Button || reader->role() == QAccessible::ButtonMenu);
        names.append(reader->text(QAccessible::Name));
    }
    EXPECT_EQ(names, (QStringList{u"Chart"_s, u"Title"_s, u"Bring in a piece with this line"_s, u"Read from here"_s,
                                  u"How: Rise"_s, u"Big moment"_s, u"A line after this one"_s, u"Remove this line"_s,
                                  u"Comes in: Slide over"_s}));
    // Only the control with the keyboard shows its ring.
    EXPECT_EQ(ringsShown(scene->root()), 1);
    QTest::keyClick(scene->window(), Qt::Key_Tab);
    testsupport::drainEvents();
    EXPECT_EQ(scene->window()->activeFocusItem(), scene->find("row2")->findChild<QQuickItem*>(u"lineText"_s));
    EXPECT_EQ(run->at(), 2) << "a line's text reached by Tab is the current line";
}

namespace {

// A control of line 1 pressed from the keyboard with one key.
struct KeyPress {
    const char* control;
    Qt::Key key;
    // What the press did to the lines, and where the keyboard went.
    std::function<void(const FlowRun&)> did;
    const char* keyboardAfter;
    const char* rowAfter;
    int atAfter;
};

}  // namespace

// Space or Return presses the control that has the keyboard, as a click does;
// where the control goes with what it did, the keyboard goes on where the
// user works next.
TEST_F(LineViewsTest, SpaceOrReturnPressesTheControlWithTheKeyboard) {
    const std::vector<KeyPress> presses = {
        {"shownPiece", Qt::Key_Space, [](const FlowRun& run) { EXPECT_EQ(run.beats()[1].show, QList<int>{0}); },
         "bringIn", "row1", 1},
        {"bigMoment", Qt::Key_Return, [](const FlowRun& run) { EXPECT_EQ(run.beats()[1].big, std::nullopt); },
         "bigMoment", "row1", 1},
        {"bigMoment", Qt::Key_Enter, [](const FlowRun& run) { EXPECT_EQ(run.beats()[1].big, std::nullopt); },
         "bigMoment", "row1", 1},
        {"addLine", Qt::Key_Space,
         [](const FlowRun& run) {
             ASSERT_EQ(run.beats().size(), 4);
             EXPECT_TRUE(run.beats()[2].say.isEmpty());
         },
         "lineText", "row2", 2},
        {"removeLine", Qt::Key_Return,
         [](const FlowRun& run) {
             ASSERT_EQ(run.beats().size(), 2);
             EXPECT_EQ(run.beats()[1].say, u"And here is the chart"_s);
         },
         "lineText", "row0", 0},
    };
    for (const KeyPress& press : presses) {
        SCOPED_TRACE(std::string(press.control) + " " + QKeySequence(press.key).toString().toStdString());
        edit();
        run->go(1);
        draw(editorItems);
        testsupport::drainEvents();
        QQuickItem* control = findItem(scene->find("row1"), QString::fromLatin1(press.control));
        ASSERT_TRUE(control && control->isVisible());
        control->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(scene->window(), press.key);
        testsupport::drainEvents();
        press.did(*run);
        EXPECT_EQ(run->at(), press.atAfter);
        QQuickItem* focused = scene->window()->activeFocusItem();
        ASSERT_TRUE(focused);
        EXPECT_EQ(focused->objectName(), QString::fromLatin1(press.keyboardAfter));
        EXPECT_TRUE(scene->find(press.rowAfter)->isAncestorOf(focused)) << "the keyboard went to another line";
        scene.reset();
        rows.setRun(nullptr);
        run.reset();
    }
}

// A chip of a line that is not the current one, pressed from the keyboard,
// sends its piece back to the slide's start and leaves the current line as
// it was.
TEST_F(LineViewsTest, AKeyOnAnotherLinesChipLeavesTheCurrentLine) {
    edit();
    draw(editorItems);
    clickInto("row2");
    ASSERT_EQ(run->at(), 2);
    // Back through the next slide's head to the previous line's pieces.
    QStringList back;
    for (int presses = 0; presses < 3; ++presses) {
        QTest::keyClick(scene->window(), Qt::Key_Backtab, Qt::ShiftModifier);
        testsupport::drainEvents();
        back.append(keyboardIn(*scene));
    }
    EXPECT_EQ(back, (QStringList{u"entryMenu"_s, u"bringIn"_s, u"shownPiece"_s}));
    QTest::keyClick(scene->window(), Qt::Key_Space);
    testsupport::drainEvents();
    EXPECT_EQ(run->beats()[1].show, QList<int>{1});
    EXPECT_EQ(run->at(), 2);
}

// A menu opened from the keyboard starts on its first item; Return chooses
// it, Escape closes the menu with nothing chosen, and either way the keyboard
// is back on the control that opened it.
TEST_F(LineViewsTest, AMenuOpenedFromTheKeyboardTakesArrowsReturnAndEscape) {
    edit();
    run->go(1);
    draw(editorItems);
    testsupport::drainEvents();
    QQuickItem* row = scene->find("row1");
    QQuickItem* bringIn = findItem(row, u"bringIn"_s);
    QQuickItem* how = findItem(row, u"howMenu"_s);
    ASSERT_TRUE(bringIn && how);
    QObject* bringMenu = bringIn->findChild<QObject*>(u"bringMenu"_s);
    QObject* choices = how->findChild<QObject*>(u"choices"_s);
    ASSERT_TRUE(bringMenu && choices);
    const auto open = [&](QQuickItem* control, QObject* menu) {
        control->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(scene->window(), Qt::Key_Space);
        EXPECT_TRUE(testsupport::runUntil([&] { return menu->property("opened").toBool(); })) << "no menu opened";
        EXPECT_EQ(menu->property("currentIndex").toInt(), 0);
    };
    const auto closed = [&](QObject* menu) {
        return testsupport::runUntil([&] { return !menu->property("visible").toBool(); });
    };
    // Escape: nothing comes in. The menu's items carry their names as
    // their text, which a screen reader reads.
    open(bringIn, bringMenu);
    QQuickItem* firstItem = nullptr;
    ASSERT_TRUE(QMetaObject::invokeMethod(bringMenu, "itemAt", Q_RETURN_ARG(QQuickItem*, firstItem), Q_ARG(int, 0)));
    ASSERT_TRUE(firstItem);
    EXPECT_EQ(firstItem->property("text").toString(), run->name(2, 0));
    // The item the keyboard is on stands out of the menu.
    QQuickItem* secondItem = nullptr;
    ASSERT_TRUE(QMetaObject::invokeMethod(bringMenu, "itemAt", Q_RETURN_ARG(QQuickItem*, secondItem), Q_ARG(int, 1)));
    ASSERT_TRUE(secondItem);
    const QImage menuPicture = scene->grab();
    SetupScene::keep(menuPicture, u"line-rows-bring-in-menu-from-the-keyboard"_s);
    const auto beside = [&](QQuickItem* item) {
        return qGray(menuPicture.pixel(item->mapToScene(QPointF(item->width() - 8, item->height() / 2)).toPoint()));
    };
    EXPECT_GE(beside(firstItem) - beside(secondItem), 15) << "the first item does not stand out";
    QTest::keyClick(scene->window(), Qt::Key_Escape);
    EXPECT_TRUE(closed(bringMenu));
    EXPECT_EQ(run->beats()[1].show, (QList<int>{1, 0}));
    EXPECT_TRUE(testsupport::runUntil([&] { return bringIn->hasActiveFocus(); })) << keyboardIn(*scene).toStdString();
    // Return: the first missing piece comes in.
    open(bringIn, bringMenu);
    QTest::keyClick(scene->window(), Qt::Key_Return);
    EXPECT_TRUE(closed(bringMenu));
    EXPECT_EQ(run->beats()[1].show, (QList<int>{1, 0, 2}));
    EXPECT_TRUE(testsupport::runUntil([&] { return bringIn->hasActiveFocus(); })) << keyboardIn(*scene).toStdString();
    // The slide's last piece: "+ Bring in" has no more to offer, and the
    // keyboard is on the piece that came in.
    open(bringIn, bringMenu);
    QTest::keyClick(scene->window(), Qt::Key_Return);
    EXPECT_TRUE(closed(bringMenu));
    ASSERT_EQ(run->beats()[1].show, (QList<int>{1, 0, 2, 3}));
    EXPECT_FALSE(bringIn->isEnabled());
    EXPECT_TRUE(testsupport::runUntil([&] {
        QQuickItem* focused = scene->window()->activeFocusItem();
        return focused && focused->objectName() == u"shownPiece"_s &&
               focused->property("label").toString() == run->name(3, 0);
    })) << keyboardIn(*scene).toStdString();
    // Down and Return in the how menu: the second way.
    open(how, choices);
    QTest::keyClick(scene->window(), Qt::Key_Down);
    QTest::keyClick(scene->window(), Qt::Key_Return);
    EXPECT_TRUE(closed(choices));
    EXPECT_EQ(run->beats()[1].how, Beat::How::grow);
    EXPECT_TRUE(testsupport::runUntil([&] { return how->hasActiveFocus(); })) << keyboardIn(*scene).toStdString();
    EXPECT_EQ(run->at(), 1);
}

// The cross on a shown piece's chip is drawn as a cross: both its strokes
// reach the corners of the frame a symbol's ink spans in its square, in the
// faint ink, and the chip keeps its height and padding.
TEST_F(LineViewsTest, AShownPiecesCrossReadsAsACross) {
    edit();
    draw(editorItems);
    QQuickItem* chip = findItem(scene->find("row1"), u"shownPiece"_s);
    ASSERT_TRUE(chip);
    QQuickItem* mark = chip->findChild<QQuickItem*>(u"mark"_s);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->width(), FlowLook::chipMarkSize);
    EXPECT_EQ(chip->height(), 22);
    const QRectF inChip = mark->mapRectToItem(chip, QRectF(0, 0, mark->width(), mark->height()));
    EXPECT_DOUBLE_EQ(chip->width() - inChip.right(), 8) << "the chip's trailing padding";
    const QImage picture = scene->grab();
    const QRect square = mark->mapRectToScene(QRectF(0, 0, mark->width(), mark->height())).toAlignedRect();
    SetupScene::keep(picture.copy(chip->mapRectToScene(QRectF(0, 0, chip->width(), chip->height())).toAlignedRect()),
                     u"line-rows-piece-chip"_s);
    const QColor fill = picture.pixelColor(square.right() + 3, square.center().y());
    // How far a pixel of the square is from the chip's fill towards the ink.
    const auto inked = [&](int x, int y) {
        const QColor pixel = picture.pixelColor(square.left() + x, square.top() + y);
        return qGray(pixel.rgb()) - qGray(fill.rgb()) > (qGray(Look::faint().rgb()) - qGray(fill.rgb())) / 2;
    };
    int ink = 0;
    for (int y = 0; y < square.height(); ++y) {
        for (int x = 0; x < square.width(); ++x) {
            ink += inked(x, y) ? 1 : 0;
        }
    }
    EXPECT_GE(ink, 12) << "the cross reads as a dot";
    // The frame's corner pixels, whole pixels in from the square's edge.
    const int first = int(std::ceil(square.width() * (1 - SymbolInk::frame) / 2));
    const int last = square.width() - 1 - first;
    EXPECT_TRUE(inked(first, first) && inked(last, last) && inked(first, last) && inked(last, first))
        << "a stroke misses a corner";
    EXPECT_FALSE(inked(square.width() / 2, first)) << "the cross is filled in";
}
