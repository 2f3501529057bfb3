// Tab through a view of every module of the library in a real window on the
// test's own X server under openbox, drawn by OpenGL with the animations
// running, the keys played through XTest: each stop of the keyboard is a
// button whose ring the screen shows round it (or a text field, which shows
// its caret), and a click on a button shows none.

#include "FocusWalk.h"
#include "RealWindow.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class FocusRingsWindow : public ::testing::TestWithParam<focuswalk::ModuleView> {};

// The window's part of the screen, once it drew its last change.
QImage onScreen(realwindow::RealView& shown) {
    EXPECT_TRUE(shown.settle());
    const QPoint corner = shown.view()->mapToGlobal(QPoint(0, 0));
    return shown.screen().copy(QRect(corner, shown.view()->size()));
}

// The window's part of the screen as it shows now, for a view that may
// never rest (a blinking caret, a spinner), once it drew a first frame.
QImage shownNow(realwindow::RealView& shown) {
    EXPECT_TRUE(testsupport::runUntil([&] { return !shown.frames().isEmpty(); }));
    const QPoint corner = shown.view()->mapToGlobal(QPoint(0, 0));
    return shown.screen().copy(QRect(corner, shown.view()->size()));
}

}  // namespace

TEST_P(FocusRingsWindow, EveryButtonTabReachesShowsItsRingOnTheScreen) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    const focuswalk::ModuleView& view = GetParam();
    const QString title = u"Focus rings "_s + QString::fromLatin1(view.module);
    realwindow::RealView shown(
        "Rectangle { anchors.fill: parent; color: Environment.palette.background }\n" + view.items, view.size, title);
    shown.view()->requestActivate();
    ASSERT_TRUE(testsupport::runUntil([&] { return shown.view()->isActive(); }));
    int shot = 0;
    const QList<focuswalk::Stop> stops = focuswalk::walk(
        *shown.view(), [] { realwindow::desktop().key(u"Tab"_s); },
        [&] {
            const QImage picture = onScreen(shown);
            picture.save(testsupport::artefactPath(
                u"helvaneui-foundation"_s, u"focus-window-%1-%2"_s.arg(QString::fromLatin1(view.module)).arg(shot++)));
            return picture;
        });
    focuswalk::expectRingsAtEveryStop(stops, view.reaches);
}

INSTANTIATE_TEST_SUITE_P(Modules, FocusRingsWindow, ::testing::ValuesIn(focuswalk::moduleViews()),
                         [](const auto& info) { return std::string(info.param.module); });

TEST(FocusRingsWindowClick, AClickedButtonShowsNoRing) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    realwindow::RealView shown(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        Row { x: 20; y: 20; spacing: 16
            IconButton { objectName: "icon"; symbol: "plus"; label: "Add" }
            ShellTextButton { objectName: "text"; title: "Open all" }
        })",
                               QSize(240, 80), u"Focus rings click"_s);
    shown.view()->requestActivate();
    ASSERT_TRUE(testsupport::runUntil([&] { return shown.view()->isActive(); }));
    const QImage before = onScreen(shown);
    for (const char* name : {"icon", "text"}) {
        SCOPED_TRACE(name);
        auto* button = qobject_cast<QQuickItem*>(shown.find(name));
        ASSERT_TRUE(button);
        realwindow::desktop().click(shown.onScreen(button, QPointF(button->width() / 2, button->height() / 2)));
        ASSERT_TRUE(testsupport::runUntil([&] { return button->hasActiveFocus(); }));
        QQuickItem* ring = button->findChild<QQuickItem*>(u"focusRing"_s);
        ASSERT_TRUE(ring);
        EXPECT_FALSE(ring->isVisible()) << "a click gives the keyboard but draws no ring";
        const QImage clicked = onScreen(shown);
        clicked.save(testsupport::artefactPath(u"helvaneui-foundation"_s, u"focus-window-click-%1"_s.arg(name)));
        const QRect band = ring->mapRectToScene(QRectF(0, 0, ring->width(), 2)).toAlignedRect();
        for (int x = band.left() + 6; x < band.right() - 6; ++x) {
            EXPECT_EQ(clicked.pixel(x, band.top()), before.pixel(x, band.top())) << x;
        }
    }
}

namespace {

class TextFieldsTabWindow : public ::testing::TestWithParam<focuswalk::TextFieldView> {};

}  // namespace

TEST_P(TextFieldsTabWindow, TabReachesTheFieldWhichShowsItsCaretOnTheScreenAndTakesTyping) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    const focuswalk::TextFieldView& view = GetParam();
    const QString title = u"Text field "_s + QString::fromLatin1(view.name);
    realwindow::RealView shown(
        "Rectangle { anchors.fill: parent; color: Environment.palette.background }\n" + view.items, view.size, title);
    shown.view()->requestActivate();
    ASSERT_TRUE(testsupport::runUntil([&] { return shown.view()->isActive(); }));
    const QImage before = shownNow(shown);
    QQuickItem* input = focuswalk::tabToField(
        *shown.view(), [] { realwindow::desktop().key(u"Tab"_s); }, view.field);
    ASSERT_TRUE(input) << "Tab never reaches the field";
    EXPECT_TRUE(focuswalk::caretShown(
        input, [&] { return shownNow(shown); }, before));
    EXPECT_TRUE(focuswalk::takesTyping(input, [] { realwindow::desktop().type(u"Ada"_s); }));
    shownNow(shown).save(
        testsupport::artefactPath(u"helvaneui-foundation"_s, u"field-window-%1"_s.arg(QString::fromLatin1(view.name))));
}

INSTANTIATE_TEST_SUITE_P(Views, TextFieldsTabWindow, ::testing::ValuesIn(focuswalk::textFieldViews()),
                         [](const auto& info) { return std::string(info.param.name); });
