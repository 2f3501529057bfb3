// The platform onboarding drawn offscreen on every page in each state,
// live and as a still picture, under a light and a dark desktop (always
// dark), by the renderer of the run; the pictures are kept as artefacts and
// no QML warning comes.

#include "Desktop.h"
#include "OffscreenWindow.h"
#include "OnboardingScene.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// Gives null when the found object is not a QQuickItem. The test uses the result without a check,
// so each name passed here must belong to a drawn item that exists on every page, hidden or not.
QQuickItem* drawnItem(const OffscreenWindow& scene, const char* name) {
    return qobject_cast<QQuickItem*>(scene.find(name));
}

}  // namespace

TEST(OnboardingRender, EveryPageInEachState) {
    for (const auto& [name, model] : onboardingscene::pages()) {
        for (const bool isStatic : {false, true}) {
            // The scheme is tied to the pass, so two pictures per model cover both: live under a
            // dark desktop, still under a light one. The palette checked below is the dark one in
            // both.
            const Scheme scheme = isStatic ? Scheme::light : Scheme::dark;
            // The idle sign-in page drawn still in software becomes
            // "onboarding-signin-idle-static-software", so runs with either renderer keep separate
            // pictures.
            const QString picture =
                QStringLiteral("onboarding-") + name + (isStatic ? QStringLiteral("-static") : QString()) +
                (OffscreenWindow::drawsWithOpenGL() ? QStringLiteral("-opengl") : QStringLiteral("-software"));
            SCOPED_TRACE(picture.toStdString());
            OffscreenWindow::Look look;
            look.isStatic = isStatic;
            look.scheme = scheme;
            OffscreenWindow scene(onboardingscene::view(), onboardingscene::width, onboardingscene::height, look);
            auto* view = onboardingscene::viewModel(scene);
            ASSERT_TRUE(view);
            view->setModel(model);
            testsupport::drainEvents();
            const QImage image = scene.grab();
            EXPECT_TRUE(image.save(testsupport::artefactPath(QStringLiteral("helvaneui-welcome"), picture)));
            EXPECT_EQ(scene.environment()->palette(), Palette::dark());
            // The point (4, 4) lies outside the two areas checked next, which start 28 pixels in.
            EXPECT_TRUE(nearColour(image.pixelColor(4, 4), Palette::dark().background, 1));
            EXPECT_TRUE(walk::drawnIn(image, QRect(28, 28, 80, 18))) << "the brand";
            EXPECT_TRUE(walk::drawnIn(image, QRect(28, 110, 480, 200))) << "the page";
            // The model signin-unavailable sets exactly this provenance, so its badge must be
            // hidden. Any other, such as localRunner() in signin-failed, must show it.
            const bool badge = model.provenance != DataProvenance::connect(QStringLiteral("https://connect.example"));
            EXPECT_EQ(drawnItem(scene, "onboardingBadge")->isVisible(), badge);
            // Mapped to the scene, the right edge must fall at 536 - 28 = 508, within half a
            // pixel.
            const QRectF counter =
                drawnItem(scene, "onboardingCounter")
                    ->mapRectToScene(QRectF(0, 0, drawnItem(scene, "onboardingCounter")->width(), 1));
            EXPECT_NEAR(counter.right(), onboardingscene::width - 28, 0.5) << "the counter at the right edge";
            EXPECT_EQ(drawnItem(scene, "onboardingBack")->isVisible(), view->showsBack());
        }
    }
}
