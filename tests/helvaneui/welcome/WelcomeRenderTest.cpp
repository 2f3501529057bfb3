// The welcome panel drawn offscreen on each step, by the renderer of the
// run (software, or hardware in the program's OpenGL entry), under a light
// and a dark desktop: always dark. The burst midway, the pills' sizes on
// screen and the switch that only its owner turns. The pictures are kept
// as artefacts; no QML warning comes.

#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/welcome/MacWelcomeFrame.h"

#include "Desktop.h"
#include "OffscreenWindow.h"
#include "WelcomeScene.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QAccessible>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Step = MacWelcomeModel::Step;
using Scheme = platform::DesktopAppearance::ColorScheme;

// The renderer is part of the name, so a software run and an OpenGL run do not overwrite each
// other's pictures.
QString pictureName(const QString& name) {
    return name + (OffscreenWindow::drawsWithOpenGL() ? QStringLiteral("-opengl") : QStringLiteral("-software"));
}

void keep(OffscreenWindow& scene, const QString& name) {
    EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(QStringLiteral("helvaneui-welcome"), pictureName(name))));
}

// The account is a failed one on each step, so the account page is drawn with a message to show.
MacWelcomeModel sample(Step step) {
    MacWelcomeModel model;
    model.step = step;
    model.account = MacWelcomeModel::Account::Failed{QStringLiteral("The server did not answer.")};
    return model;
}

QList<QQuickItem*> pills(const OffscreenWindow& scene) {
    return drawnItemsNamed(scene.window()->contentItem(), QStringLiteral("welcomePill"));
}

// A missing accessible interface gives an empty string, so a comparison with a real name fails
// instead of crashing.
QString accessibleText(QObject* item, QAccessible::Text kind) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
    return face ? face->text(kind) : QString();
}

}  // namespace

TEST(WelcomeRender, EachStepDrawsDarkWhateverTheDesktop) {
    // Indexed by the step's number, so the order must stay that of the enum.
    const char* names[] = {"welcome", "account", "tools", "permissions", "ready"};
    for (const Scheme scheme : {Scheme::dark, Scheme::light}) {
        for (const Step step : MacWelcomeModel::allSteps()) {
            const QString name = QString::fromLatin1(names[int(step)]) +
                                 (scheme == Scheme::dark ? QStringLiteral("-dark") : QStringLiteral("-light"));
            SCOPED_TRACE(name.toStdString());
            OffscreenWindow::Look look;
            look.scheme = scheme;
            // Declared before the scene and so destroyed after it: the frame inside the scene
            // keeps a pointer to this holder.
            MacWelcomeModelHolder holder;
            holder.setModel(sample(step));
            OffscreenWindow scene(welcomescene::panel(), 460, 510, look);
            MacWelcomeFrame* frame = welcomescene::frame(scene);
            ASSERT_TRUE(frame);
            frame->setHolder(&holder);
            // Positions are measured only once the pages have come to rest and a pill exists. Read
            // earlier, the footer or the pills could be missing or still on their way.
            ASSERT_TRUE(testsupport::runUntil([&] {
                return scene.find("welcomePages")->property("busy").toBool() == false && !pills(scene).isEmpty();
            }));
            keep(scene, name);

            EXPECT_EQ(scene.environment()->palette(), Palette::dark())
                << "the panel puts its window under the dark scheme";
            const QImage image = scene.grab();
            EXPECT_TRUE(nearColour(image.pixelColor(3, 3), QColor(17, 17, 19), 1)) << "the panel's own dark fill";
            // Near the right edge as well, at 456 of 460, so the fill must reach across the whole
            // width.
            EXPECT_TRUE(nearColour(image.pixelColor(456, 300), QColor(17, 17, 19), 1));
            EXPECT_TRUE(walk::drawnIn(image, QRect(34, 26, 60, 16))) << "the brand in the header";
            EXPECT_TRUE(walk::drawnIn(image, QRect(380, 26, 46, 16))) << "the step count";
            // Steps count from 0 and the label from 1: the account step, number 1, reads "2 / 5".
            EXPECT_EQ(scene.find("welcomeStepCount")->property("text").toString(),
                      QStringLiteral("%1 / 5").arg(int(step) + 1));

            const QRectF footer = welcomescene::placed(scene, "welcomeFooter");
            EXPECT_NEAR(footer.bottom(), 510 - 24, 0.5) << "the footer on the bottom padding";
            EXPECT_TRUE(walk::drawnIn(image, footer.toAlignedRect()));
            const QList<QQuickItem*> shown = pills(scene);
            // The first and last steps have a single pill across the full inner width, 460 less 34
            // on each side, so 392. The steps between start their row with Back.
            if (step == Step::welcome || step == Step::ready) {
                ASSERT_EQ(shown.size(), 1);
                EXPECT_NEAR(shown[0]->width(), 460 - 2 * 34, 0.5) << "as wide as the panel allows";
                EXPECT_EQ(shown[0]->height(), 38);
            } else {
                ASSERT_GE(shown.size(), 2);
                EXPECT_EQ(shown[0]->property("text").toString(), QStringLiteral("Back"));
                EXPECT_NEAR(welcomescene::placed(scene, "welcomeFooter").left(), 34, 0.5);
                EXPECT_TRUE(walk::drawnIn(image, QRect(34, 80, 250, 24))) << "the section's title";
            }
        }
    }
}

TEST(WelcomeRender, TheProgressCapsulesShowTheStep) {
    MacWelcomeModelHolder holder;
    holder.setModel(sample(Step::account));
    OffscreenWindow scene(welcomescene::panel(), 460, 510, {});
    welcomescene::frame(scene)->setHolder(&holder);
    // Exact opacities are awaited, not read at once, since the capsules may still be changing. On
    // the account step, number 1, the second capsule is at 0.85 and those after it at 0.14.
    ASSERT_TRUE(testsupport::runUntil([&] {
        const QList<QQuickItem*> capsules =
            drawnItemsNamed(scene.window()->contentItem(), QStringLiteral("welcomeCapsule"));
        return capsules.size() == 5 && capsules[1]->opacity() == 0.85 && capsules[2]->opacity() == 0.14 &&
               capsules[0]->width() > 0;
    }));
    const QList<QQuickItem*> capsules =
        drawnItemsNamed(scene.window()->contentItem(), QStringLiteral("welcomeCapsule"));
    EXPECT_EQ(capsules[0]->height(), 2);
    // Five capsules with four gaps of 5 share 392 pixels: 372 / 5 = 74.4 each. The next one
    // therefore starts 79.4 further on.
    EXPECT_NEAR(capsules[0]->width(), (392 - 4 * 5) / 5.0, 0.5) << "sharing the width equally";
    EXPECT_NEAR(capsules[1]->mapToScene({0, 0}).x() - capsules[0]->mapToScene({0, 0}).x(), (392 - 4 * 5) / 5.0 + 5,
                0.5);
    EXPECT_EQ(capsules[4]->opacity(), 0.14);
}

TEST(WelcomeRender, TheBurstMidway) {
    // Made before the scene, so the introduction runs on virtual time from its start and the burst
    // can be stopped midway.
    testsupport::FakeClock clock;
    OffscreenWindow scene(welcomescene::introduction(), 320, 140, {});
    NotchIntroductionModel* model = welcomescene::introductionModel(scene);
    ASSERT_TRUE(model);
    const QRectF box = welcomescene::placed(scene, "notchBox");
    // Taken before the click, as the picture to compare the burst with.
    const QImage closed = scene.grab();
    welcomescene::clickAt(scene, welcomescene::placed(scene, "orbButton").center());
    ASSERT_TRUE(model->expanded());
    clock.advance(34ms * 3);
    // The clock moves the model at once, but the drawn button follows through the event loop, so
    // its height is awaited.
    ASSERT_TRUE(testsupport::runUntil([&] { return welcomescene::placed(scene, "orbButton").height() == 63; }));
    keep(scene, QStringLiteral("burst-midway"));
    const QImage open = scene.grab();
    // The largest dot, straight right of the notch on its way out.
    const BurstDot right = NotchIntroductionModel::burstDots(model->burstProgress())[0];
    // The dot's rectangle is relative to the notch box. Adding the box's corner turns it into a
    // window position, which serves as a pixel here because the scene sits at the window's origin.
    const QPoint dot = (box.topLeft() + right.rect.center()).toPoint();
    // The same pixel is compared before and during the burst, so the check needs no exact shade,
    // which could differ between renderers and with the dot's fading.
    EXPECT_GT(open.pixelColor(dot).lightness(), closed.pixelColor(dot).lightness() + 20) << "a white dot drawn there";
    EXPECT_TRUE(scene.find("notchOpenedLabel")->property("visible").toBool());
    EXPECT_TRUE(scene.find("notchHand")->property("visible").toBool());
    EXPECT_EQ(scene.find("notchCaption")->property("text").toString(),
              QStringLiteral("On your computer, hover at the top or press Ctrl+Alt+Space."));
    EXPECT_EQ(accessibleText(scene.find("orbButton"), QAccessible::Name),
              QStringLiteral("Close the preview of Helvane"));
    // With the 102 ms above this makes 592 ms since the click, past the end of the pulse. The
    // second click then closes the preview, and the spoken name changes back.
    clock.advance(490ms);
    testsupport::drainEvents();
    EXPECT_FALSE(model->pulsing());
    welcomescene::clickAt(scene, welcomescene::placed(scene, "orbButton").center());
    EXPECT_EQ(accessibleText(scene.find("orbButton"), QAccessible::Name),
              QStringLiteral("Open the preview of Helvane"));
}

// The two wide pills show that 300 is where a wide pill starts and not where it ends: "Allow"
// stays at 300 while the long label goes beyond it. Small changes the height, from 38 to 28.
TEST(WelcomeRender, PillsKeepTheirSizesAndALongLabelWidens) {
    OffscreenWindow scene(
        "Column {\n"
        " StyledButton { objectName: \"wideSmall\"; buttonStyle: ButtonKinds.MacPill; pill: ButtonKinds.SecondaryPill;"
        " wide: true; small: true; text: \"Allow\" }\n"
        " StyledButton { objectName: \"hugging\"; buttonStyle: ButtonKinds.MacPill; text: \"Back\" }\n"
        " StyledButton { objectName: \"long\"; buttonStyle: ButtonKinds.MacPill; wide: true;"
        " text: \"Continue with the tools this computer already has installed\" }\n"
        " StyledButton { objectName: \"off\"; buttonStyle: ButtonKinds.MacPill; enabled: false; text: \"Connect\" }\n"
        "}",
        460, 200, {});
    const QRectF wideSmall = welcomescene::placed(scene, "wideSmall");
    EXPECT_EQ(wideSmall.width(), 300);
    EXPECT_EQ(wideSmall.height(), 28);
    const QRectF hugging = welcomescene::placed(scene, "hugging");
    EXPECT_LT(hugging.width(), 100) << "the pill hugs its label";
    EXPECT_EQ(hugging.height(), 38);
    EXPECT_GT(welcomescene::placed(scene, "long").width(), 300) << "a long label widens it";
    EXPECT_EQ(scene.find("off")->property("opacity").toDouble(), 0.35);
    keep(scene, QStringLiteral("pills"));
}

// A click leaves the switch itself unchanged. The first owner merely counts it; the second turns
// isOn in its handler, and the knob follows from that.
TEST(WelcomeRender, ASwitchWhoseOwnerIgnoresTheClickStaysOff) {
    OffscreenWindow scene("property int clicks: 0\n"
                          "PillSwitch { objectName: \"ignored\"; x: 10; y: 10; onClicked: parent.clicks += 1 }\n"
                          "PillSwitch { id: kept; objectName: \"owned\"; x: 10; y: 50; onClicked: isOn = !isOn }\n",
                          100, 100, {});
    QObject* ignored = scene.find("ignored");
    // The click must be heard, so the count is 1, and still leave isOn false. Without the count, a
    // click that missed the switch would pass too.
    welcomescene::clickAt(scene, welcomescene::placed(scene, "ignored").center());
    EXPECT_EQ(scene.find("ignored")->parent()->property("clicks").toInt(), 1);
    EXPECT_FALSE(ignored->property("isOn").toBool());
    EXPECT_EQ(accessibleText(ignored, QAccessible::Description), QStringLiteral("Off"));
    const QList<QQuickItem*> knobs = drawnItemsNamed(scene.window()->contentItem(), QStringLiteral("switchKnob"));
    // Listed in the order the switches are declared: the ignored one first, then the owned one.
    ASSERT_EQ(knobs.size(), 2);
    EXPECT_EQ(knobs[0]->size(), QSizeF(18, 18));
    EXPECT_EQ(knobs[0]->mapToScene({0, 0}).x(), 10 + 2) << "against the leading end";

    QObject* owned = scene.find("owned");
    welcomescene::clickAt(scene, welcomescene::placed(scene, "owned").center());
    EXPECT_TRUE(owned->property("isOn").toBool());
    EXPECT_EQ(accessibleText(owned, QAccessible::Description), QStringLiteral("On"));
    // The knob ends at x = 28: the switch starts at 10, is 38 wide, and keeps 2 of margin behind a
    // knob of 18. It slides there, so the place is awaited.
    ASSERT_TRUE(testsupport::runUntil([&] {
        return knobs[1]->mapToScene({0, 0}).x() == 10 + 38 - 2 - 18;
    })) << "the knob slides to the trailing end";
    EXPECT_EQ(welcomescene::placed(scene, "owned").size(), QSizeF(38, 22));
    keep(scene, QStringLiteral("switches"));
}

// With the static look nothing is awaited: the first grab must already show the finished page. No
// holder is set either, so the panel draws from what its frame starts with.
TEST(WelcomeRender, TheWelcomePageAsAStillPicture) {
    for (const Scheme scheme : {Scheme::dark, Scheme::light}) {
        SCOPED_TRACE(scheme == Scheme::dark ? "dark" : "light");
        OffscreenWindow::Look look;
        look.scheme = scheme;
        look.isStatic = true;
        OffscreenWindow scene(welcomescene::panel(), 460, 510, look);
        keep(scene,
             scheme == Scheme::dark ? QStringLiteral("welcome-static-dark") : QStringLiteral("welcome-static-light"));
        const QImage image = scene.grab();
        EXPECT_TRUE(walk::drawnIn(image, QRect(140, 80, 180, 60))) << "the hello, written out";
        const QRectF title = welcomescene::placed(scene, "welcomeTitle");
        EXPECT_NEAR(title.center().x(), 230, 1) << "the brand centred";
        EXPECT_TRUE(walk::drawnIn(image, title.toAlignedRect()));
        // The notch starts 16 below the title, measured from the title's drawn bottom so that a
        // font of another height does not matter.
        EXPECT_NEAR(welcomescene::placed(scene, "notchBox").top(), title.bottom() + 16, 0.5);
    }
}
