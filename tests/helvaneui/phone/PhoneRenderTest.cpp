// The sample phone screen drawn offscreen inside the phone frame, live in
// a navigation stack and as a static picture, with each island, by the
// renderer of the run (software, or hardware in the program's OpenGL
// entry); the pictures are kept as artefacts, and no QML warning comes.

#include "Desktop.h"
#include "OffscreenWindow.h"
#include "PhoneScene.h"
#include "SampleScreen.h"

#include "support/Artefacts.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using phonescene::item;
using phonescene::placed;

namespace {

// The renderer goes into the file name so that a software run and an OpenGL run keep separate
// pictures: "sample-live" becomes "sample-live-software" or "sample-live-opengl", and neither
// overwrites the other.
QString pictureName(const char* name) {
    return QString::fromLatin1(name) +
           (OffscreenWindow::drawsWithOpenGL() ? QStringLiteral("-opengl") : QStringLiteral("-software"));
}

// A picture that can't be saved fails the test, but without stopping it, so the checks after the
// call still run.
void keep(OffscreenWindow& scene, const char* name) {
    EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(QStringLiteral("helvaneui-phone"), pictureName(name))));
}

// Both arguments are pasted into the QML source as they are. The island must be a complete
// expression with its own quotes escaped, and the screen a complete child object, or the frame
// won't compile.
QByteArray framed(const QByteArray& island, const QByteArray& screen) {
    return "PhoneFrame { objectName: \"frame\"; time: \"9:41\"; island: " + island + "\n" + screen + "\n}";
}

}  // namespace

TEST(PhoneRender, TheSampleScreenLiveInAStackInsideTheFrame) {
    OffscreenWindow scene(framed("PhoneIslands.live(\"claude\", \"2 working\")", samplescreen::inStack()), 393, 852, {},
                          {}, samplescreen::imports());
    keep(scene, "sample-live");
    EXPECT_EQ(item(scene, "navigationTitle")->property("text").toString(), QStringLiteral("Home"));
    // The expected centre is 54 + 22 = 76 down the window. Half a pixel of slack lets the layout
    // land on a fraction.
    const QRectF more = placed(item(scene, "sampleMore"));
    EXPECT_NEAR(more.center().y(), 54 + 22, 0.5) << "the trailing controls in the stack's bar";
    EXPECT_FALSE(item(scene, "phoneScreenTitle")->isVisible()) << "no large title of its own";
    const QImage image = scene.grab();
    // The rectangle spans x 150 to 240, around the middle of the 393 wide window (196.5), where
    // the bar's title stands.
    EXPECT_TRUE(walk::drawnIn(image, QRect(150, 60, 90, 30))) << "the bar's title";
    EXPECT_TRUE(walk::drawnIn(image, QRect(20, 120, 350, 200))) << "the content";
}

TEST(PhoneRender, TheSampleScreenAsAPictureInsideTheFrameWithEachIsland) {
    struct Case {
        const char* name;
        QByteArray island;
    };
    const Case cases[] = {
        {"sample-static-idle", "PhoneIslands.idle()"},
        {"sample-static-live", "PhoneIslands.live(\"codex\", \"3 working\")"},
        {"sample-static-alert", "PhoneIslands.alert(\"Claude needs you\")"},
    };
    const OffscreenWindow::Look look = phonescene::staticRender();
    // A fresh window for each case, so no island or layout is carried over from the one before.
    // The trace names the case in a failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OffscreenWindow scene(framed(c.island, samplescreen::alone()), 393, 852, look, {}, samplescreen::imports());
        keep(scene, c.name);
        EXPECT_TRUE(item(scene, "phoneScreenTitle")->isVisible());
        EXPECT_EQ(placed(item(scene, "phoneScreenHeader")).top(), 54);
        const QImage image = scene.grab();
        // The title is looked for from y 54 + 44 + 6 = 104 to 138, clear of the back capsule's
        // strip, which ends at 90. One of them alone can't satisfy both checks.
        EXPECT_TRUE(walk::drawnIn(image, QRect(20, 54 + 44 + 6, 120, 34))) << "the large title";
        EXPECT_TRUE(walk::drawnIn(image, QRect(20, 60, 100, 30))) << "the back capsule";
    }
}

TEST(PhoneRender, TheFramedSampleDrawsDarkUnderALightDesktop) {
    for (const bool isStatic : {false, true}) {
        SCOPED_TRACE(isStatic ? "static" : "live");
        // The look is filled in here because the scheme has to be light in both the live and the
        // static run.
        OffscreenWindow::Look look;
        look.isStatic = isStatic;
        look.scheme = platform::DesktopAppearance::ColorScheme::light;
        OffscreenWindow scene(framed("PhoneIslands.idle()", samplescreen::alone()), 393, 852, look, {},
                              samplescreen::imports());
        keep(scene, isStatic ? "sample-light-desktop-static" : "sample-light-desktop-live");
        const QImage image = scene.grab();
        // The section's title stands light on the black screen.
        EXPECT_TRUE(walk::drawnIn(image, QRect(20, 54 + 250, 100, 200)));
        // The scene was given the light scheme, so a dark palette here shows that the framed phone
        // does not follow the desktop.
        EXPECT_EQ(scene.environment()->palette(), Palette::dark());
    }
}
