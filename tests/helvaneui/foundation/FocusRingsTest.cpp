// Tab through a view of every module of the library, drawn offscreen: each
// stop of the keyboard is a button that shows its ring (or a text field,
// which shows its caret), the ring drawn round the button.

#include "FocusWalk.h"
#include "OffscreenWindow.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Adds nothing to the base: it only gives the test a suite name and one module's view as its
// parameter.
class FocusRings : public ::testing::TestWithParam<focuswalk::ModuleView> {};

}  // namespace

TEST_P(FocusRings, EveryButtonTabReachesShowsItsRing) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    const focuswalk::ModuleView& view = GetParam();
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n" + view.items,
                          view.size.width(), view.size.height(), {});
    // Only an active window gives its items keyboard focus, so the walk must not begin before
    // activation is confirmed.
    scene.window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(scene.window()));
    // Counts across the whole walk, so each picture gets its own name and none overwrites another.
    int shot = 0;
    // The walk receives the means to press Tab and to take a picture as two callbacks, which
    // leaves the offscreen window's details here.
    const QList<focuswalk::Stop> stops = focuswalk::walk(
        *scene.window(), [&] { QTest::keyClick(scene.window(), Qt::Key_Tab); },
        [&] {
            // Pending events are handled first, so the picture shows the state after the last key
            // press.
            testsupport::drainEvents();
            const QImage picture = scene.grab();
            picture.save(testsupport::artefactPath(u"helvaneui-foundation"_s,
                                                   u"focus-%1-%2-%3"_s.arg(QString::fromLatin1(view.module))
                                                       .arg(shot++)
                                                       .arg(OffscreenWindow::rendererName())));
            return picture;
        });
    focuswalk::expectRingsAtEveryStop(stops, view.reaches);
}

// The module's name becomes the test's name, so it must be unique and made of characters
// GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Modules, FocusRings, ::testing::ValuesIn(focuswalk::moduleViews()),
                         [](const auto& info) { return std::string(info.param.module); });

namespace {

class TextFieldsTab : public ::testing::TestWithParam<focuswalk::TextFieldView> {};

}  // namespace

TEST_P(TextFieldsTab, TabReachesTheFieldWhichShowsItsCaretAndTakesTyping) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    const focuswalk::TextFieldView& view = GetParam();
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n" + view.items,
                          view.size.width(), view.size.height(), {});
    scene.window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(scene.window()));
    testsupport::drainEvents();
    // Taken before the first Tab, as the picture without a caret against which later ones are
    // compared.
    const QImage before = scene.grab();
    QQuickItem* input = focuswalk::tabToField(
        *scene.window(), [&] { QTest::keyClick(scene.window(), Qt::Key_Tab); }, view.field);
    ASSERT_TRUE(input) << "Tab never reaches the field";
    // Checked before typing, because typed letters would change the picture as well and could pass
    // for a caret.
    EXPECT_TRUE(focuswalk::caretShown(
        input, [&] { return scene.grab(); }, before));
    EXPECT_TRUE(focuswalk::takesTyping(input, [&] {
        for (const char letter : {'A', 'd', 'a'}) {
            QTest::keyClick(scene.window(), letter);
        }
    }));
    // Saved last, so the kept picture shows the field after typing.
    scene.grab().save(testsupport::artefactPath(
        u"helvaneui-foundation"_s,
        u"field-%1-%2"_s.arg(QString::fromLatin1(view.name)).arg(OffscreenWindow::rendererName())));
}

// These names also go into the saved pictures' file names, so two views must not share one.
INSTANTIATE_TEST_SUITE_P(Views, TextFieldsTab, ::testing::ValuesIn(focuswalk::textFieldViews()),
                         [](const auto& info) { return std::string(info.param.name); });
