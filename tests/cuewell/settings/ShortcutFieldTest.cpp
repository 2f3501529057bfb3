// The recorder field and the shortcut cards, drawn in a real window over
// fake key grabs: idle, hovered, recording, switched off and changed from
// the default, and the line under each card.

#include "Cuewell/settings/Shortcuts.h"
#include "Cuewell/settings/views/Look.h"
#include "Cuewell/settings/views/ShortcutCardModel.h"
#include "Cuewell/settings/views/ShortcutCards.h"
#include "Cuewell/settings/views/ShortcutSizes.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/input/FakeKeyGrabs.h"
#include "SettingsScene.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QRasterWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using Action = Shortcuts::Action;

namespace {

class Field : public ::testing::Test {
protected:
    void SetUp() override {
        shortcuts.start([](Action) {});
        scene = std::make_unique<SettingsScene>(R"(
            ColumnLayout {
                width: 560
                Repeater {
                    model: cards.cards
                    ShortcutCard {
                        required property ShortcutCardModel modelData
                        required property int index
                        objectName: "card" + index
                        Layout.fillWidth: true
                        card: modelData
                    }
                }
            })",
                                                600, 420, QVariantMap{{"cards", QVariant::fromValue(&cards)}});
    }

    QQuickItem* in(int card, const char* name) {
        return findItem(scene->find(("card" + std::to_string(card)).c_str()), QString::fromLatin1(name));
    }
    QString text(int card, const char* name) { return in(card, name)->property("text").toString(); }
    QColor fill(int card) { return in(card, "shortcutFill")->property("color").value<QColor>(); }
    void keep(const char* state) { scene->grab().save(testsupport::artefactPath("shortcut-field", state)); }

    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath("Tavro.conf")};
    platform::FakeKeyGrabs grabs;
    Shortcuts shortcuts{defaults, grabs};
    ShortcutCards cards{shortcuts};
    std::unique_ptr<SettingsScene> scene;
};

}  // namespace

TEST_F(Field, IdleItShowsTheCombinationSpacedOut) {
    EXPECT_EQ(text(0, "shortcutText"), "Ctrl Alt P");
    EXPECT_EQ(text(1, "shortcutText"), "Ctrl Alt E");
    EXPECT_TRUE(in(0, "pencil")->isVisible());
    EXPECT_NEAR(in(0, "pencil")->opacity(), 0.6, 0.01);
    EXPECT_FALSE(in(0, "resetShortcut")->isVisible());
    EXPECT_EQ(in(0, "shortcutField")->height(), 28);
    EXPECT_TRUE(nearColour(fill(0), ShortcutSizes::idleFill()));
    EXPECT_EQ(in(0, "shortcutText")->property("color").value<QColor>(), Look::text());
    EXPECT_EQ(text(0, "shortcutLine"), "");
    EXPECT_FALSE(in(0, "shortcutLine")->isVisible());
    EXPECT_TRUE(in(0, "shortcutSwitch")->property("checked").toBool());
    EXPECT_DOUBLE_EQ(in(0, "shortcutField")->parentItem()->opacity(), 1);
    keep("idle");
}

TEST_F(Field, HoveredTheFillBrightensAndThePencilShows) {
    QQuickItem* field = in(0, "shortcutField");
    QTest::mouseMove(scene->window(), scene->place(field).center().toPoint());
    ASSERT_TRUE(testsupport::runUntil([&] { return field->property("hovered").toBool(); }));
    EXPECT_TRUE(testsupport::runUntil([&] { return nearColour(fill(0), ShortcutSizes::overFill()); }));
    EXPECT_TRUE(testsupport::runUntil([&] { return qFuzzyCompare(in(0, "pencil")->opacity(), 1.0); }));
    keep("hovered");
}

TEST_F(Field, RecordingItAsksForTheKeysAndOnlyItsCardHints) {
    QQuickItem* field = in(1, "shortcutField");
    QTest::mouseClick(scene->window(), Qt::LeftButton, {}, scene->place(field).center().toPoint());
    ASSERT_EQ(shortcuts.recording(), Action::explain);
    EXPECT_EQ(text(1, "shortcutText"), "Press the keys…");
    EXPECT_FALSE(in(1, "pencil")->isVisible());
    EXPECT_TRUE(testsupport::runUntil([&] { return nearColour(fill(1), QColor(255, 255, 255)); }));
    EXPECT_TRUE(testsupport::runUntil(
        [&] { return nearColour(in(1, "shortcutText")->property("color").value<QColor>(), Look::window()); }));
    EXPECT_EQ(text(1, "shortcutLine"), "Hold Ctrl, Alt or Super and press a key. Esc keeps the one you have.");
    EXPECT_EQ(in(1, "shortcutLine")->property("color").value<QColor>(), Look::faint());
    EXPECT_EQ(text(0, "shortcutLine"), "");
    keep("recording");

    // A refused key: the problem takes the hint's place, in the warning colour.
    grabs.type({0, Shortcut::shift, "a"});
    EXPECT_EQ(text(1, "shortcutLine"), "Add Ctrl, Alt or Super to it, so typing doesn't set it off.");
    EXPECT_EQ(in(1, "shortcutLine")->property("color").value<QColor>(), Look::warn());
    keep("refused");

    // Pressing the field again ends the recording.
    QTest::mouseClick(scene->window(), Qt::LeftButton, {}, scene->place(field).center().toPoint());
    EXPECT_EQ(shortcuts.recording(), std::nullopt);
    EXPECT_EQ(text(1, "shortcutText"), "Ctrl Alt E");
}

TEST_F(Field, LeavingTheFieldEndsItsRecording) {
    shortcuts.record(Action::open);
    QRasterWindow other;
    other.resize(100, 100);
    other.show();
    other.requestActivate();
    ASSERT_TRUE(testsupport::runUntil([&] { return other.isActive(); }));
    EXPECT_TRUE(testsupport::runUntil([&] { return !shortcuts.recording(); }));
    EXPECT_EQ(grabs.taken().value(1), Shortcuts::defaultOf(Action::open).combination());
}

TEST_F(Field, SwitchedOffTheRowDims) {
    QQuickItem* toggle = in(0, "shortcutSwitch");
    QTest::mouseClick(scene->window(), Qt::LeftButton, {}, scene->place(toggle).center().toPoint());
    EXPECT_FALSE(shortcuts.on(Action::open));
    EXPECT_FALSE(toggle->property("checked").toBool());
    EXPECT_DOUBLE_EQ(in(0, "shortcutField")->parentItem()->opacity(), 0.4);
    keep("off");
    // While it records it is not dimmed.
    shortcuts.record(Action::open);
    testsupport::drainEvents();
    EXPECT_DOUBLE_EQ(in(0, "shortcutField")->parentItem()->opacity(), 1);
    shortcuts.stopRecording();
    QTest::mouseClick(scene->window(), Qt::LeftButton, {}, scene->place(toggle).center().toPoint());
    EXPECT_TRUE(shortcuts.on(Action::open));
    EXPECT_TRUE(toggle->property("checked").toBool());
}

TEST_F(Field, AChangedCombinationOffersTheWayBack) {
    shortcuts.setKeys(Action::open, Shortcut{40, 2304, "K"});
    testsupport::drainEvents();
    QQuickItem* reset = in(0, "resetShortcut");
    ASSERT_TRUE(reset->isVisible());
    EXPECT_EQ(cards.card(Action::open)->field()->resetTip(), "Back to Ctrl+Alt+P");
    EXPECT_EQ(text(0, "shortcutText"), "Ctrl Alt K");
    keep("changed");
    // Not while recording.
    shortcuts.record(Action::open);
    testsupport::drainEvents();
    EXPECT_FALSE(reset->isVisible());
    shortcuts.stopRecording();
    testsupport::drainEvents();
    ASSERT_TRUE(reset->isVisible());
    // A frame lays the row out again with the button in it.
    scene->grab();
    QTest::mouseClick(scene->window(), Qt::LeftButton, {}, scene->place(reset).center().toPoint());
    EXPECT_EQ(shortcuts.keys(Action::open), Shortcuts::defaultOf(Action::open));
    EXPECT_FALSE(reset->isVisible());
}

// The way back to the default is a control a user sees and reaches: a
// square as high as the field on the field's face, its arrow drawn in the
// soft ink at the size of the field's text, brighter under the pointer, a
// stop of the Tab order with the focus ring, and pressed by Space.
TEST_F(Field, TheWayBackIsAButtonAsLargeAsTheFieldThatTabAndThePointerReach) {
    shortcuts.setKeys(Action::open, Shortcut{40, 2304, "K"});
    testsupport::drainEvents();
    QQuickItem* reset = in(0, "resetShortcut");
    ASSERT_TRUE(reset->isVisible());
    const QImage idle = scene->grab();
    EXPECT_EQ(reset->width(), ShortcutSizes().height);
    EXPECT_EQ(reset->height(), in(0, "shortcutField")->height());
    EXPECT_TRUE(nearColour(in(0, "resetFill")->property("color").value<QColor>(), ShortcutSizes::idleFill()));
    EXPECT_EQ(in(0, "resetSymbol")->property("color").value<QColor>(), Look::soft());
    // The arrow's ink, light on the dark face, spans at least 11 pixels.
    const QRect square = scene->place(reset).toAlignedRect();
    QRect ink;
    const QColor face = idle.pixelColor(square.topLeft() + QPoint(3, 3));
    for (int y = square.top(); y <= square.bottom(); ++y) {
        for (int x = square.left(); x <= square.right(); ++x) {
            const QColor pixel = idle.pixelColor(x, y);
            if (pixel.lightness() - face.lightness() > 60) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_GE(std::max(ink.width(), ink.height()), 11) << "the arrow is drawn too small to see";
    keep("reset");

    // From elsewhere: the toolkit drops a move to where the pointer already is.
    QTest::mouseMove(scene->window(), QPoint(2, scene->window()->height() - 2));
    QTest::mouseMove(scene->window(), scene->place(reset).center().toPoint());
    ASSERT_TRUE(testsupport::runUntil([&] { return reset->property("hovered").toBool(); }));
    EXPECT_TRUE(testsupport::runUntil(
        [&] { return nearColour(in(0, "resetFill")->property("color").value<QColor>(), ShortcutSizes::overFill()); }));
    EXPECT_EQ(in(0, "resetSymbol")->property("color").value<QColor>(), Look::text());
    keep("reset-hovered");
    QTest::mouseMove(scene->window(), QPoint(3, scene->window()->height() - 3));
    ASSERT_TRUE(testsupport::runUntil([&] { return !reset->property("hovered").toBool(); }));

    // From the top of the page, Tab comes to it and shows the ring.
    scene->window()->contentItem()->forceActiveFocus();
    for (int press = 0; press < 12 && !reset->hasActiveFocus(); ++press) {
        QTest::keyClick(scene->window(), Qt::Key_Tab);
    }
    ASSERT_TRUE(reset->hasActiveFocus()) << "Tab never reaches the way back";
    EXPECT_TRUE(findItem(reset, "focusRing")->isVisible());
    scene->grab();
    keep("reset-focused");
    QTest::keyClick(scene->window(), Qt::Key_Space);
    EXPECT_EQ(shortcuts.keys(Action::open), Shortcuts::defaultOf(Action::open));
    EXPECT_FALSE(reset->isVisible());
}

TEST_F(Field, OnAWaylandDesktopTheCardsSayWhereTheyWork) {
    platform::FakeKeyGrabs wayland;
    wayland.waylandDesktop = true;
    Shortcuts there(defaults, wayland);
    ShortcutCards waylandCards(there);
    EXPECT_EQ(waylandCards.card(Action::open)->note(), "Opens or hides the prompter.");
    EXPECT_EQ(waylandCards.card(Action::open)->line(),
              "On this Wayland desktop it works only while an X11 app is in front.");
    EXPECT_EQ(cards.card(Action::open)->note(), "Opens or hides the prompter from anywhere.");
}
