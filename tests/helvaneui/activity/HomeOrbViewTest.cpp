// The home orb as a view: the focus it reads from the nearest enclosing
// scope (following the scope's changes and the orb's moves between scopes,
// (0, 0) and (−0, 0) counting as no focus), and a pose a host writes in
// QML, which turns the face with no frames drawn.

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

TEST(HomeOrbView, APoseWrittenInQmlTurnsTheFaceWithoutFrames) {
    OffscreenWindow scene(R"(HomeOrb { objectName: "orb"; nod: ({ dy: 0.5, tilt: -3, dx: 0.8 }) })", 120, 80, {});
    HomeOrbModel* orb = modelOf(scene, "orb");
    ASSERT_TRUE(orb);
    ASSERT_TRUE(orb->nod());
    EXPECT_EQ(*orb->nod(), (NodPose{0.5, -3, 0.8}));
    EXPECT_EQ(orb->gaze(), QPointF(1.6, 1.5));
    EXPECT_EQ(orb->tilt(), -3);
    EXPECT_FALSE(scene.find("homeOrbFrames")->property("live").toBool());
    auto* face = qobject_cast<QQuickItem*>(scene.find("homeOrbFace"));
    EXPECT_EQ(face->rotation(), -3) << "a given pose shows at once";
    scene.find("orb")->setProperty("nod", QVariant::fromValue(nullptr));
    EXPECT_FALSE(orb->nod());
}
