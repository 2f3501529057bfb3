// The flow editor as the program shows it: its window on the test's own X
// server under a window manager (openbox), drawn with OpenGL, pressed with
// the mouse through XTest. Pictures of the screen are kept as artefacts.

#include "Cuewell/talks/views/FlowWindow.h"
#include "Desktop.h"
#include "FlowEditorFixture.h"
#include "HelvaneUI/foundation/ControlLooks.h"
#include "MenuSteps.h"

#include "support/Artefacts.h"
#include "support/FrameCount.h"

#include <QAccessible>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace flowfixture;

namespace {

class FlowEditorDesktopTest : public FlowEditorFixture {
protected:
    void SetUp() override {
        FlowEditorFixture::SetUp();
        ASSERT_EQ(desktop.startWindowManager(), QString());
    }
    // The editor over a talk of those lines, in its window.
    void openEditor(const QList<Beat>& beats) {
        make(beats);
        scene = std::make_unique<SetupScene>(
            FlowWindow::view(), QVariantMap{{u"editor"_s, QVariant::fromValue(editor.get())}}, FlowWindow::size());
        ASSERT_TRUE(scene->root());
        focusCleared();
    }
    // The item of that name on line `line` of the editor, once it shows
    // where the window draws it.
    QQuickItem* onLine(int line, const QString& name) {
        drawn();
        QQuickItem* found = nullptr;
        const bool shows = testsupport::runUntil([&] {
            QQuickItem* row = scene->find(qPrintable(u"line%1"_s.arg(line)));
            found = row ? findItem(row, name) : nullptr;
            return found && found->isVisible() && found->width() > 0;
        });
        return shows ? found : nullptr;
    }
    // A click of the mouse at the middle of the item, where it shows on the
    // screen.
    void click(const QQuickItem* item) {
        const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        desktop.click(scene->window()->mapToGlobal(middle.toPoint()));
    }
    // Waits until the window has laid out and drawn what it shows now.
    void drawn() { EXPECT_TRUE(testsupport::drawFrames(*scene->window(), 2)); }
    // Once the keyboard is on the control of that name.
    bool keyboardOn(const QString& name) {
        return testsupport::runUntil([&] {
            QQuickItem* focused = scene->window()->activeFocusItem();
            return focused && focused->objectName() == name;
        });
    }
    // Tab until the keyboard is on the control of that name, a few presses
    // at most.
    bool tabTo(const QString& name) {
        return menusteps::tabTo(
            *scene->window(), [this] { desktop.key(u"Tab"_s); }, name);
    }
    // The editor over three lines, two on the first slide, with the
    // keyboard in the text of the second, which is the current line.
    void typingInTheSecondLine() {
        openEditor({beatLine(0, u"Good morning, everyone"_s), beatLine(0, u"This is the plan"_s, {1, 0}),
                    beatLine(1, u"And here is the chart"_s, {}, Beat::Enter::push)});
        QQuickItem* field = onLine(1, u"lineText"_s);
        ASSERT_TRUE(field);
        click(field);
        ASSERT_TRUE(testsupport::runUntil([&] { return field->hasActiveFocus(); }))
            << "the line's text took no keyboard";
        ASSERT_EQ(flowRun().at(), 1);
    }
    // The screen as the window draws it now.
    void keep(const QString& name) {
        drawn();
        desktop.picture().save(testsupport::artefactPath(u"flow-editor-desktop"_s, name));
    }

    walk::Desktop desktop;
};

}  // namespace

// A click on one of a line's controls is that control's alone: the line
// its card stands for becomes the current one only when the control itself
// makes it so.
TEST_F(FlowEditorDesktopTest, AClickOnALinesControlDoesNotAlsoSelectItsLine) {
    openEditor({beatLine(0, u"Good morning, everyone"_s), beatLine(0, u"This is the plan"_s, {1, 0}),
                beatLine(1, u"And here is the chart"_s, {}, Beat::Enter::push)});
    ASSERT_EQ(flowRun().at(), 0);
    keep(u"1-opened"_s);
    // The mark of a piece on the second line sends the piece back to the
    // slide's start; the first line stays the current one.
    QQuickItem* chip = onLine(1, u"shownPiece"_s);
    ASSERT_TRUE(chip);
    click(chip);
    ASSERT_TRUE(testsupport::runUntil([&] { return flowRun().beats()[1].show == QList<int>{0}; }))
        << "the piece never went back to the slide's start";
    testsupport::drainEvents();
    EXPECT_EQ(flowRun().at(), 0) << "the piece's line became the current one";
    keep(u"2-piece-left-on-the-slide"_s);
    // "+" on the current line adds a line after it, and the new line is the
    // current one.
    QQuickItem* add = onLine(0, u"addLine"_s);
    ASSERT_TRUE(add);
    click(add);
    ASSERT_TRUE(testsupport::runUntil([&] { return flowRun().beats().size() == 4; })) << "no line was added";
    testsupport::drainEvents();
    EXPECT_TRUE(flowRun().beats()[1].say.isEmpty());
    EXPECT_EQ(flowRun().at(), 1) << "the new line";
    keep(u"3-line-added"_s);
    // The how menu of a line opens over the playing preview and leaves it
    // playing.
    flowRun().play(2);
    QQuickItem* how = onLine(2, u"howMenu"_s);
    ASSERT_TRUE(how);
    QObject* choices = how->findChild<QObject*>(u"choices"_s);
    ASSERT_TRUE(choices);
    click(how);
    ASSERT_TRUE(testsupport::runUntil([&] { return choices->property("opened").toBool(); })) << "no menu opened";
    EXPECT_TRUE(flowRun().playing()) << "opening the menu stopped the preview";
    keep(u"4-how-menu-open"_s);
}

// A tooltip comes up once the pointer rests on a control, in the window as
// drawn.
TEST_F(FlowEditorDesktopTest, ATooltipComesUpWhereThePointerRests) {
    openEditor({beatLine(0, u"Good morning, everyone"_s), beatLine(0, u"This is the plan"_s, {1, 0})});
    QQuickItem* add = onLine(0, u"addLine"_s);
    ASSERT_TRUE(add);
    QObject* tooltip = tooltipOf(add);
    ASSERT_TRUE(tooltip);
    auto* shown = tooltip->property("toolTip").value<QObject*>();
    ASSERT_TRUE(shown);
    const QPointF middle = add->mapToScene(QPointF(add->width() / 2, add->height() / 2));
    desktop.moveTo(scene->window()->mapToGlobal(middle.toPoint()));
    ASSERT_TRUE(testsupport::runUntil([&] { return shown->property("visible").toBool(); })) << "no tooltip came up";
    EXPECT_EQ(shown->property("text").toString(), u"A line after this one"_s);
    keep(u"5-tooltip"_s);
}

// A line's controls are reached with Tab and pressed with Return or Space,
// with the ring drawn round the one that has the keyboard; a menu opened so
// closes on Escape; the line "+" adds takes what is typed next. Keys through
// XTest, in the editor's window as the program shows it.
TEST_F(FlowEditorDesktopTest, TheKeyboardReachesAndPressesALinesControls) {
    ASSERT_NO_FATAL_FAILURE(typingInTheSecondLine());
    // Tab: the line's first piece, with its ring on the screen.
    desktop.key(u"Tab"_s);
    ASSERT_TRUE(keyboardOn(u"shownPiece"_s));
    QQuickItem* chip = scene->window()->activeFocusItem();
    listSettled();
    keep(u"6-keyboard-on-a-piece"_s);
    const QPointF chipOnScreen = scene->window()->mapToGlobal(chip->mapToScene(QPointF(0, 0)));
    EXPECT_GT(ringPixels(desktop.picture(), QRectF(chipOnScreen, chip->size())), 20)
        << "no ring round the piece on the screen";
    // Return sends it back to the slide's start; the keyboard goes on to
    // "+ Bring in", and the line stays the current one.
    desktop.key(u"Return"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return flowRun().beats()[1].show == QList<int>{0}; }))
        << "Return did not press the piece";
    EXPECT_TRUE(keyboardOn(u"bringIn"_s));
    EXPECT_EQ(flowRun().at(), 1);
    // Space opens the bring-in menu, Escape closes it with nothing brought in.
    QQuickItem* bringIn = scene->window()->activeFocusItem();
    QObject* menu = bringIn->findChild<QObject*>(u"bringMenu"_s);
    ASSERT_TRUE(menu);
    desktop.key(u"space"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return menu->property("opened").toBool(); })) << "no menu opened";
    keep(u"7-bring-in-menu-from-the-keyboard"_s);
    desktop.key(u"Escape"_s);
    EXPECT_TRUE(testsupport::runUntil([&] { return !menu->property("visible").toBool(); })) << "Escape left it open";
    EXPECT_TRUE(keyboardOn(u"bringIn"_s));
    EXPECT_EQ(flowRun().beats()[1].show, QList<int>{0});
    // On through the line's controls to "+": Space adds a line after it,
    // which takes the words typed next.
    ASSERT_TRUE(tabTo(u"addLine"_s));
    EXPECT_EQ(flowRun().at(), 1);
    keep(u"8-keyboard-on-plus"_s);
    desktop.key(u"space"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return flowRun().beats().size() == 4; })) << "no line was added";
    EXPECT_EQ(flowRun().at(), 2);
    QQuickItem* added = onLine(2, u"lineText"_s);
    ASSERT_TRUE(added);
    EXPECT_TRUE(testsupport::runUntil([&] { return added->hasActiveFocus(); })) << "the new line took no keyboard";
    desktop.type(u"Thank you"_s);
    EXPECT_TRUE(testsupport::runUntil([&] { return flowRun().beats()[2].say == u"Thank you"_s; }))
        << flowRun().beats()[2].say.toStdString();
    keep(u"9-typed-into-the-new-line"_s);
    // Its bin takes it out again; the keyboard goes on in the line before.
    ASSERT_TRUE(tabTo(u"removeLine"_s));
    desktop.key(u"Return"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return flowRun().beats().size() == 3; })) << "the line stayed";
    EXPECT_EQ(flowRun().at(), 1);
    QQuickItem* before = onLine(1, u"lineText"_s);
    ASSERT_TRUE(before);
    EXPECT_TRUE(testsupport::runUntil([&] { return before->hasActiveFocus(); })) << "the keyboard was lost";
    desktop.key(u"End"_s);
    desktop.type(u"!"_s);
    EXPECT_TRUE(testsupport::runUntil([&] { return flowRun().beats()[1].say == u"This is the plan!"_s; }))
        << flowRun().beats()[1].say.toStdString();
    keep(u"10-line-taken-out-from-the-keyboard"_s);
}

// The line's menus are the product's menus: its dark card, opened from the
// keyboard with Space, the menu key or Shift+F10, lit by Up and Down,
// picked with Return, closed with Escape, the keyboard back on the control
// that opened it; a screen reader reads each item's name. Keys through
// XTest, in the editor's window as the program shows it.
TEST_F(FlowEditorDesktopTest, ALinesMenusAreTheProductsMenusAndTakeTheKeys) {
    ASSERT_NO_FATAL_FAILURE(typingInTheSecondLine());
    using menusteps::closes;
    using menusteps::current;
    using menusteps::opens;
    // Tab to the control of that name, press that key on it: the menu it
    // holds opens on its first item.
    const auto openedWith = [&](const QString& control, const QString& key) -> QObject* {
        if (!tabTo(control)) {
            return nullptr;
        }
        QObject* menu = menusteps::menuIn(scene->window()->activeFocusItem());
        if (!menu) {
            return nullptr;
        }
        desktop.key(key);
        EXPECT_TRUE(opens(menu)) << key.toStdString() << " opened no menu";
        EXPECT_EQ(current(menu), 0);
        return menu;
    };
    // Shift+F10 on "+ Bring in": the product's card, on the first piece.
    QObject* bringMenu = openedWith(u"bringIn"_s, u"shift+F10"_s);
    ASSERT_TRUE(bringMenu);
    auto* card = bringMenu->findChild<QQuickItem*>(u"appMenuCard"_s);
    ASSERT_TRUE(card);
    keep(u"11-bring-in-menu-on-shift-f10"_s);
    const QImage screen = desktop.picture();
    const QPoint inCard =
        scene->window()->mapToGlobal(card->mapToScene(QPointF(card->width() / 2, card->height() - 2)).toPoint());
    EXPECT_TRUE(nearColour(screen.pixelColor(inCard), ControlLooks::menuFill(), 12))
        << "the menu is not the product's dark card";
    QQuickItem* first = menusteps::itemOf(bringMenu, 0);
    ASSERT_TRUE(first);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(first);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->role(), QAccessible::MenuItem);
    EXPECT_EQ(reader->text(QAccessible::Name), flowRun().name(2, 0));
    desktop.key(u"Down"_s);
    EXPECT_TRUE(testsupport::runUntil([&] { return current(bringMenu) == 1; })) << current(bringMenu);
    desktop.key(u"Up"_s);
    EXPECT_TRUE(testsupport::runUntil([&] { return current(bringMenu) == 0; })) << current(bringMenu);
    desktop.key(u"Escape"_s);
    EXPECT_TRUE(closes(bringMenu)) << "Escape left it open";
    EXPECT_EQ(flowRun().beats()[1].show, (QList<int>{1, 0}));
    EXPECT_TRUE(keyboardOn(u"bringIn"_s));
    // The menu key on the how menu, Down and Return: the second way.
    QObject* choices = openedWith(u"howMenu"_s, u"Menu"_s);
    ASSERT_TRUE(choices);
    desktop.key(u"Down"_s);
    keep(u"12-how-menu-on-the-menu-key"_s);
    desktop.key(u"Return"_s);
    EXPECT_TRUE(closes(choices));
    EXPECT_TRUE(testsupport::runUntil([&] { return flowRun().beats()[1].how == Beat::How::grow; }));
    EXPECT_TRUE(keyboardOn(u"howMenu"_s));
    EXPECT_EQ(flowRun().at(), 1);
}
