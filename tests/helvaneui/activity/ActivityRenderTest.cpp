// Every piece of the orb and the small marks drawn offscreen, dark and
// light, live and static, without a warning; the pictures are kept.

#include "OffscreenWindow.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

const QByteArray everyPiece = R"(
    Rectangle { anchors.fill: parent; color: Environment.palette.background }
    Column {
        x: 10; y: 10
        spacing: 10
        Row {
            spacing: 10
            AgentOrbBody { diameter: 57 }
            AgentOrbBody { diameter: 57; gaze: Qt.point(4, -2); squint: 0.5 }
            AgentOrbBody { diameter: 100; squint: 1 }
            AppIconArt { size: 128 }
        }
        Row {
            spacing: 10
            MiniOrb { mood: MiniOrbMood.Idle }
            MiniOrb { mood: MiniOrbMood.Working }
            MiniOrb { mood: MiniOrbMood.NeedsYou }
            MiniOrb { mood: MiniOrbMood.Happy }
            MiniOrb { mood: MiniOrbMood.Listening; level: 0.6 }
            TodoTick {}
            Item { width: 80; height: 15; TodoStrike { anchors.fill: parent } }
        }
        Row {
            spacing: 10
            HomeOrb {}
            HomeOrb { listening: true; level: 0.5 }
            HomeOrb { working: true }
            AllowanceCard { width: 200; provider: "codex" }
        }
    }
)";

// One way of drawing the same scene. The name ends up in the test's name and in the picture's file
// name, so two variants must not share one.
struct Variant {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryActivityPiece : public ::testing::TestWithParam<Variant> {};

}  // namespace

TEST_P(EveryActivityPiece, RendersWithoutAWarning) {
    // Scheme and static mode are given when the window is made, so the pieces are created under
    // them and not switched afterwards.
    OffscreenWindow scene(everyPiece, 560, 260, {true, GetParam().scheme, GetParam().isStatic, false});
    const QImage image = scene.grab();
    // A null image ends the test here, as there would be nothing to save.
    ASSERT_FALSE(image.isNull());
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? QStringLiteral("opengl") : QStringLiteral("software");
    EXPECT_TRUE(image.save(
        testsupport::artefactPath(QStringLiteral("helvaneui-activity"),
                                  QStringLiteral("pieces-%1-%2").arg(QString::fromLatin1(GetParam().name), renderer))));
    // Handles what is still queued while the scene exists, so a piece that only complains in a
    // later event does so within this test.
    testsupport::drainEvents();
}

// Both schemes with both modes give four runs. The last argument names each run after its variant
// in place of a bare index, so a failure points at its picture.
INSTANTIATE_TEST_SUITE_P(Looks, EveryActivityPiece,
                         ::testing::Values(Variant{"darkLive", Scheme::dark, false},
                                           Variant{"darkStatic", Scheme::dark, true},
                                           Variant{"lightLive", Scheme::light, false},
                                           Variant{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
