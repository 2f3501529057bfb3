// The orbs' focus: an orb reads the nearest enclosing scope's point, follows
// its changes and its moves between scopes, and counts (0, 0) and (−0, 0)
// as no focus.

#include "OffscreenWindow.h"

#include "HelvaneUI/activity/HomeOrbModel.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

HomeOrbModel* modelOf(const OffscreenWindow& scene, const char* name) {
    return qobject_cast<QQuickItem*>(scene.find(name))->findChild<HomeOrbModel*>();
}

}  // namespace

TEST(OrbFocus, TheNearestScopeAboveTheOrbGivesItsPoint) {
    OffscreenWindow scene(R"(
        OrbFocusScope {
            objectName: "outer"
            orbFocus: Qt.point(3, 2)
            HomeOrb { objectName: "inOuter" }
            OrbFocusScope {
                objectName: "inner"
                orbFocus: Qt.point(-0.0, 0)
                Item { HomeOrb { objectName: "inInner" } }
            }
        }
        HomeOrb { objectName: "outside" }
    )",
                          120, 80, {true, OffscreenWindow::Look{}.scheme, false, true});
    HomeOrbModel* inOuter = modelOf(scene, "inOuter");
    HomeOrbModel* inInner = modelOf(scene, "inInner");
    HomeOrbModel* outside = modelOf(scene, "outside");
    ASSERT_TRUE(inOuter && inInner && outside);
    EXPECT_EQ(inOuter->orbFocus(), QPointF(3, 2));
    EXPECT_EQ(inOuter->gaze(), QPointF(3, 2)) << "under reduce motion the wander stays at the centre";
    EXPECT_EQ(inInner->gaze(), QPointF(0, 0)) << "−0 counts as no focus";
    EXPECT_EQ(outside->orbFocus(), QPointF(0, 0));

    scene.find("outer")->setProperty("orbFocus", QPointF(0, 1));
    EXPECT_EQ(inOuter->gaze(), QPointF(0, 1));
    scene.find("inner")->setProperty("orbFocus", QPointF(-2, 0));
    EXPECT_EQ(inInner->gaze(), QPointF(-2, 0));

    // Moved out of every scope, the orb has no focus again.
    auto* orb = qobject_cast<QQuickItem*>(scene.find("inInner"));
    orb->setParentItem(scene.window()->contentItem());
    EXPECT_EQ(inInner->orbFocus(), QPointF(0, 0));
}
