// The application's style kit: the looks of its buttons, cards, pill and
// mark, and the pieces drawn in a real window.

#include "SettingsScene.h"

#include "Cuewell/settings/views/ConnectSizes.h"
#include "Cuewell/settings/views/Look.h"
#include "support/EventLoop.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Style = AppButtonKinds::Style;

namespace {

// The looks are compared with colours made in this way, with the opacity passed as a float just as
// QColor keeps its channels at limited precision.
QColor white(double opacity) {
    QColor color(255, 255, 255);
    color.setAlphaF(float(opacity));
    return color;
}

// The event is delivered before the function returns, but animations and focus changes it sets off
// may need the event loop. The last button argument is the state after the event, which is why the
// left button is down for a press and no button is for a release.
void press(QQuickWindow* window, QPointF at, QEvent::Type type) {
    QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

}  // namespace

TEST(StyleKit, ButtonsDimGlowShrinkAndTintAsTheirStateSays) {
    struct Case {
        Style style;
        bool pressed, enabled;
        double opacity, scale, glow;
    };
    // Only the primary style reacts here. Pressing shrinks it to 0.97 and puts out its glow;
    // switching it off dims it to 0.35 and puts out the glow as well; both together add up, as the
    // fourth row shows. Secondary and link keep full opacity and size in their rows.
    const Case cases[] = {
        {Style::Primary, false, true, 1, 1, 0.35},  {Style::Primary, true, true, 1, 0.97, 0},
        {Style::Primary, false, false, 0.35, 1, 0}, {Style::Primary, true, false, 0.35, 0.97, 0},
        {Style::Secondary, false, true, 1, 1, 0},   {Style::Secondary, true, false, 1, 1, 0},
        {Style::Link, true, true, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.style) << (c.pressed ? " pressed" : "") << (c.enabled ? "" : " off"));
        const AppButtonLook look = Look::button(int(c.style), c.pressed, c.enabled);
        EXPECT_DOUBLE_EQ(look.opacity, c.opacity);
        EXPECT_DOUBLE_EQ(look.scale, c.scale);
        // QColor stores alpha in whole steps, so 0.35 does not come back exactly and is compared
        // with a tolerance.
        EXPECT_NEAR(look.glow.alphaF(), c.glow, 0.005);
    }
    const AppButtonLook primary = Look::button(int(Style::Primary), false, true);
    EXPECT_EQ(primary.foreground, QColor(12, 12, 14));
    EXPECT_EQ(primary.height, 36);
    EXPECT_EQ(primary.paddingH, 20);
    EXPECT_TRUE(primary.pearl);
    // rgb() leaves the alpha out, so the tint can be compared although the glow is translucent.
    EXPECT_EQ(primary.glow.rgb(), QColor(200, 216, 246).rgb());
    EXPECT_EQ(primary.glowRadius, 8);
    EXPECT_EQ(primary.pressMotion.response, 0.2);
    EXPECT_EQ(primary.pressMotion.damping, 0.7);

    // A secondary button shows a press by its fill, from 8 % to 14 % white, and not by its size.
    // Its press motion is therefore not animated.
    EXPECT_EQ(Look::button(int(Style::Secondary), false, true).fill, white(0.08));
    EXPECT_EQ(Look::button(int(Style::Secondary), true, true).fill, white(0.14));
    EXPECT_EQ(Look::button(int(Style::Secondary), false, true).stroke, white(0.08));
    EXPECT_EQ(Look::button(int(Style::Secondary), false, true).height, 32);
    EXPECT_FALSE(Look::button(int(Style::Secondary), true, true).pressMotion.animated);
    // A pressed link only fades its text to 60 %.
    EXPECT_NEAR(Look::button(int(Style::Link), true, true).foreground.alphaF(), 0.6, 0.005);
    EXPECT_EQ(Look::button(int(Style::Link), false, true).foreground, QColor(166, 166, 176));
}

TEST(StyleKit, CardsPillsAndTheMarkFollowTheirNumbers) {
    // A highlighted card differs in fill and stroke: its fill is lighter and its stroke has twice
    // the opacity.
    EXPECT_EQ(Look::cardLook(true).fill, QColor(30, 30, 35));
    EXPECT_EQ(Look::cardLook(true).stroke, white(0.16));
    EXPECT_EQ(Look::cardLook(false).fill, QColor(23, 23, 27));
    EXPECT_EQ(Look::cardLook(false).stroke, white(0.08));
    EXPECT_EQ(Look::cardLook(false).radius, 14);
    EXPECT_EQ(Look::cardLook(false).padding, 16);

    const AppPillLook pill = Look::pill(Look::good());
    // The pill's background is its own colour at 12 %, so the hue and the alpha are checked apart.
    EXPECT_EQ(pill.fill.rgb(), QColor(90, 209, 154).rgb());
    EXPECT_NEAR(pill.fill.alphaF(), 0.12, 0.005);

    // At size 100 the numbers read as percentages of the mark. The column is three bars of 9 with
    // two gaps of 9 between them: 27 + 18 = 45.
    const AppMarkLook mark = Look::mark(100);
    EXPECT_DOUBLE_EQ(mark.radius, 26);
    EXPECT_EQ(mark.barWidths, (QList<double>{52, 38, 22}));
    EXPECT_DOUBLE_EQ(mark.barHeight, 9);
    EXPECT_DOUBLE_EQ(mark.barGap, 9);
    EXPECT_DOUBLE_EQ(mark.columnHeight, 45);
    EXPECT_EQ(mark.strokeWidth, 1);
    // The stroke does not grow with the mark; it stays 1 at twice the size.
    EXPECT_EQ(Look::mark(200).strokeWidth, 1);

    EXPECT_EQ(ConnectSizes::stepCircleColor(), white(0.1));

    EXPECT_EQ(Look::spring().response, 0.42);
    EXPECT_EQ(Look::spring().damping, 0.86);
}

TEST(StyleKit, ThePiecesDrawAtTheirSizesInAWindow) {
    // The pieces are found by their objectName, so the names here and in the checks below must
    // match. The narrow button sits in an item 60 wide, far less than its label needs, to show
    // that the button overflows its parent and does not cut the text.
    SettingsScene scene(R"(
        Rectangle { anchors.fill: parent; color: Look.window }
        Column {
            x: 20; y: 20; spacing: 12; width: 360
            AppButton { objectName: "primary"; buttonStyle: AppButtonKinds.Primary; text: "Use my Claude subscription" }
            AppButton { objectName: "off"; buttonStyle: AppButtonKinds.Primary; text: "Start"; enabled: false }
            Item {
                width: 60; height: 32
                AppButton { objectName: "narrow"; buttonStyle: AppButtonKinds.Secondary; text: "A label far longer than its room" }
            }
            AppButton { objectName: "link"; buttonStyle: AppButtonKinds.Link; text: "I have an API key instead" }
            AppCard { objectName: "plain"; width: 360; Text { text: "Plain"; color: "white" } }
            AppCard { objectName: "lit"; width: 360; highlighted: true; Text { text: "Lit"; color: "white" } }
            AppStatusPill { objectName: "empty"; text: ""; color: Look.good }
            AppStatusPill { objectName: "connected"; text: "Connected"; color: Look.good }
            AppMark { objectName: "mark"; size: 100 }
        }
    )",
                        400, 620);

    QQuickItem* primary = scene.find("primary");
    EXPECT_EQ(primary->height(), 36);
    // The look's opacity has to arrive at the item itself when QML sets enabled to false.
    EXPECT_DOUBLE_EQ(scene.find("off")->opacity(), 0.35);
    QQuickItem* narrow = scene.find("narrow");
    EXPECT_EQ(narrow->height(), 32);
    EXPECT_GT(narrow->width(), 200) << "the label keeps its full width";
    EXPECT_EQ(scene.find("plain")->width(), 360);

    // An empty pill keeps its dot and padding.
    QQuickItem* empty = scene.find("empty");
    // The dot is 7 wide with 9 of padding on either side, 25 in all, so no gap is kept for the
    // missing text.
    EXPECT_DOUBLE_EQ(empty->width(), 7 + 2 * 9);

    QQuickItem* mark = scene.find("mark");
    EXPECT_EQ(mark->width(), 100);
    const QRectF square = scene.place(mark);
    const QRectF bars = scene.place(scene.find("bars"));
    EXPECT_DOUBLE_EQ(bars.height(), 45);
    // Centred, to the half point that placing on whole pixels may take.
    EXPECT_NEAR(bars.center().y(), square.center().y(), 0.5);
    EXPECT_NEAR(bars.center().x(), square.center().x(), 0.5);
    // Each bar starts 18 below the one before it, its height of 9 and the gap of 9: the tops are
    // at 0, 18 and 36, and the last bar ends at 45, the height of the column. All share the left
    // edge, so the shorter ones end earlier on the right.
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "bar" + QByteArray::number(i);
        QQuickItem* bar = scene.find(name.constData());
        ASSERT_NE(bar, nullptr) << name.constData();
        EXPECT_DOUBLE_EQ(bar->width(), (QList<double>{52, 38, 22})[i]);
        EXPECT_DOUBLE_EQ(bar->height(), 9);
        EXPECT_DOUBLE_EQ(scene.place(bar).top() - bars.top(), i * 18);
        EXPECT_DOUBLE_EQ(scene.place(bar).left(), bars.left());
    }

    const QImage picture = scene.grab();
    // 8 below the top edge is inside the card's padding of 16, so the sample meets the fill and
    // not the text.
    const QPointF plainInside = scene.place(scene.find("plain")).topLeft() + QPointF(200, 8);
    const QPointF litInside = scene.place(scene.find("lit")).topLeft() + QPointF(200, 8);
    EXPECT_TRUE(nearColour(picture.pixelColor(plainInside.toPoint()), QColor(23, 23, 27)));
    EXPECT_TRUE(nearColour(picture.pixelColor(litInside.toPoint()), QColor(30, 30, 35)));
    // The last and shortest bar is the green one; its centre is well away from any softened edge.
    const QPointF greenBar = scene.place(scene.find("bar2")).center();
    EXPECT_TRUE(nearColour(picture.pixelColor(greenBar.toPoint()), QColor(90, 209, 154)));

    // Pressed, the primary button shrinks to 97 % and springs back on release.
    const QPointF centre = scene.place(primary).center();
    press(scene.window(), centre, QEvent::MouseButtonPress);
    // The scale moves on a spring, so its value has to be waited for and cannot be read straight
    // after the event.
    EXPECT_TRUE(testsupport::runUntil([&] { return std::abs(primary->scale() - 0.97) < 0.001; }));
    press(scene.window(), centre, QEvent::MouseButtonRelease);
    EXPECT_TRUE(testsupport::runUntil([&] { return std::abs(primary->scale() - 1) < 0.001; }));
}

TEST(StyleKit, AButtonShowsItsRingForTheKeyboardAndNotForAClick) {
    SettingsScene scene(R"(
        Rectangle { anchors.fill: parent; color: Look.window }
        Row {
            x: 20; y: 20; spacing: 16
            AppButton { objectName: "first"; buttonStyle: AppButtonKinds.Secondary; text: "Connect" }
            AppButton { objectName: "second"; buttonStyle: AppButtonKinds.Secondary; text: "Start" }
        }
    )",
                        300, 80);
    QQuickItem* first = scene.find("first");
    QQuickItem* second = scene.find("second");
    ASSERT_TRUE(first && second);
    QQuickItem* firstRing = findItem(first, u"focusRing"_s);
    QQuickItem* secondRing = findItem(second, u"focusRing"_s);
    ASSERT_TRUE(firstRing && secondRing);
    // Active focus exists only in an active window; without it the Tab and the click below could
    // not give it to a button.
    ASSERT_TRUE(scene.window()->isActive());
    // Above the button's middle, where only the ring is drawn.
    const auto ringPixel = [&](QQuickItem* button) {
        const QRectF place = scene.place(button);
        return scene.grab().pixelColor(int(place.center().x()), int(place.top() - 3));
    };
    EXPECT_TRUE(nearColour(ringPixel(first), Look::window())) << "no ring before the keyboard comes";

    // Nothing has the focus yet, so the first Tab goes to the first button in the row.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(scene.window(), &tab);
    ASSERT_TRUE(testsupport::runUntil([&] { return first->hasActiveFocus(); }));
    EXPECT_TRUE(firstRing->isVisible());
    EXPECT_FALSE(nearColour(ringPixel(first), Look::window(), 20)) << "Tab draws the ring round the button";

    const QPointF middle = scene.place(second).center();
    press(scene.window(), middle, QEvent::MouseButtonPress);
    press(scene.window(), middle, QEvent::MouseButtonRelease);
    // The focus has to arrive before the ring is checked. Otherwise a hidden ring could just mean
    // that the click had not taken effect; here the button has the focus and still shows none.
    ASSERT_TRUE(testsupport::runUntil([&] { return second->hasActiveFocus(); }));
    EXPECT_FALSE(secondRing->isVisible()) << "a click draws no ring";
    // The first button lost the focus to the click, and its ring goes with it.
    EXPECT_FALSE(firstRing->isVisible());
    EXPECT_TRUE(nearColour(ringPixel(second), Look::window()));
}
