// The orb's face: its measures at the usual diameters, and a gaze that
// moves only the eyes.

#include "OffscreenWindow.h"

#include "HelvaneUI/activity/OrbFace.h"
#include "support/Artefacts.h"

#include <QQuickItem>

#include <gtest/gtest.h>

TEST(OrbFace, MeasuresAreSharesOfTheDiameter) {
    struct Case {
        double diameter;
        double squint;
        double eyeHeight;
    };
    const Case cases[] = {
        {57, 0, 11.4}, {57, 0.5, 6.4695}, {57, 1, 1.539}, {100, 0, 20}, {100, 0.5, 11.35}, {100, 1, 2.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "d " << c.diameter << " squint " << c.squint);
        const OrbFace face = OrbFace::of(c.diameter, c.squint);
        EXPECT_NEAR(face.eyeHeight, c.eyeHeight, 1e-9);
        EXPECT_NEAR(face.eyeWidth, 0.09 * c.diameter, 1e-9);
        EXPECT_NEAR(face.eyeGap, 0.14 * c.diameter, 1e-9);
        EXPECT_NEAR(face.lightRadius, 1.12 * c.diameter, 1e-9);
    }
    EXPECT_NEAR(OrbFace::of(57, 0).eyeWidth, 5.13, 1e-9);
    EXPECT_NEAR(OrbFace::of(57, 0).eyeGap, 7.98, 1e-9);
    // Past about 1.156 the eyes would have no height; the view draws none.
    EXPECT_LT(OrbFace::of(100, 1.2).eyeHeight, 0);
}

TEST(OrbFace, GazeMovesOnlyTheEyes) {
    const QByteArray faces = R"(
        Rectangle { anchors.fill: parent; color: "#202020" }
        AgentOrbBody { objectName: "still"; x: 10; y: 10; diameter: 100 }
        AgentOrbBody { objectName: "looking"; x: 130; y: 10; diameter: 100; gaze: Qt.point(5, 0) }
    )";
    OffscreenWindow scene(faces, 240, 120, {});
    const QImage image = scene.grab().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(image.save(testsupport::artefactPath(QStringLiteral("helvaneui-activity"), QStringLiteral("gaze"))));
    const double ratio = image.devicePixelRatio();
    auto at = [&](double x, double y) { return image.pixelColor(int(x * ratio), int(y * ratio)); };

    // The ball is lit from its frame's top-left corner: brightest there,
    // darkest at the bottom-right edge.
    EXPECT_GT(at(10 + 30, 10 + 30).red(), at(10 + 80, 10 + 80).red());
    EXPECT_TRUE(nearColour(at(10 + 80, 10 + 80), QColor(181, 187, 201), 8)) << qPrintable(at(90, 90).name());
    // The light is the same on both balls, away from the eyes.
    for (const QPointF point : {QPointF(30, 30), QPointF(50, 80), QPointF(80, 50), QPointF(20, 50)}) {
        EXPECT_TRUE(nearColour(at(10 + point.x(), 10 + point.y()), at(130 + point.x(), 10 + point.y()), 1));
    }
    // Each eye's centre moves 5 points right: the left eye of the still
    // face is centred at 50 − 7 − 4.5 = 38.5.
    auto* still = qobject_cast<QQuickItem*>(scene.find("still"));
    auto* looking = qobject_cast<QQuickItem*>(scene.find("looking"));
    ASSERT_TRUE(still && looking);
    auto* stillEyes = still->findChild<QQuickItem*>(QStringLiteral("orbEyes"));
    auto* lookingEyes = looking->findChild<QQuickItem*>(QStringLiteral("orbEyes"));
    ASSERT_TRUE(stillEyes && lookingEyes);
    EXPECT_NEAR(stillEyes->x(), 50 - 7 - 9, 1e-9);
    EXPECT_NEAR(stillEyes->y(), 40, 1e-9);
    EXPECT_NEAR(lookingEyes->x() - stillEyes->x(), 5, 1e-9);
    EXPECT_EQ(lookingEyes->y(), stillEyes->y());
    const QColor eye = at(10 + 38.5, 10 + 50);
    EXPECT_TRUE(nearColour(eye, QColor(32, 35, 44), 6)) << qPrintable(eye.name());
    EXPECT_TRUE(nearColour(at(130 + 43.5, 10 + 50), QColor(32, 35, 44), 6));
    EXPECT_FALSE(nearColour(at(130 + 38.5 - 2, 10 + 50), QColor(32, 35, 44), 40)) << "the eye moved off";
}
