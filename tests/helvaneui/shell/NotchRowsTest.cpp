// The notch pages' small building blocks: the job row's lines, mark, tile
// and spoken label per state, the round icon button calling once per
// press, the prominent chip pressed and disabled, and all of them drawn.

#include "OffscreenWindow.h"

#include "HelvaneUI/shell/JobRowLook.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Title and project are fixed so that the tests can spell out whole lines. The last event has a
// default, which lets the completed case prove that it is ignored.
AgentRow jobOf(ProviderKind provider, TaskState state, QString lastEvent = u"Reading the tests"_s) {
    AgentRow job;
    job.provider = provider;
    job.title = u"Fix the login"_s;
    job.projectName = u"Shop"_s;
    job.state = state;
    job.lastEvent = std::move(lastEvent);
    return job;
}

}  // namespace

TEST(JobRow, LinesMarksAndTilesPerState) {
    const JobRowLook done = JobRowLook::of(jobOf(ProviderKind::claude, TaskState::completed));
    EXPECT_EQ(done.line, u"Shop · Ready") << "whatever the last event";
    EXPECT_TRUE(done.completed);
    EXPECT_FALSE(done.running);

    // A running job shows its last event after the project. The spoken label leaves that event out
    // and joins the provider's display name, title, project and state.
    const JobRowLook running = JobRowLook::of(jobOf(ProviderKind::codex, TaskState::running));
    EXPECT_EQ(running.line, u"Shop · Reading the tests");
    EXPECT_FALSE(running.completed);
    EXPECT_TRUE(running.running);
    EXPECT_EQ(running.accessibleLabel, u"Codex: Fix the login, Shop, Working");
    EXPECT_EQ(running.provider, u"codex");

    // These three states set neither flag, so they must share the plain look: project and last
    // event.
    for (const TaskState state : {TaskState::waitingForApproval, TaskState::paused, TaskState::failed}) {
        const JobRowLook look = JobRowLook::of(jobOf(ProviderKind::gemini, state));
        EXPECT_EQ(look.line, u"Shop · Reading the tests") << qPrintable(state.rawValue());
        EXPECT_FALSE(look.completed);
        EXPECT_FALSE(look.running);
    }
    // Without a last event the separator and the space after it stay in the line.
    EXPECT_EQ(JobRowLook::of(jobOf(ProviderKind::claude, TaskState::running, {})).line, u"Shop · ");
    // The state's wording is taken from displayLabel(), so this checks how the label is put
    // together and the provider's name, not the wording of the queued state.
    EXPECT_EQ(JobRowLook::of(jobOf(ProviderKind::bedrock, TaskState::queued)).accessibleLabel,
              u"AWS Bedrock: Fix the login, Shop, "_s + TaskState(TaskState::queued).displayLabel());
}

TEST(IconButton, OnePressCallsOnce) {
    // The click handler adds to a counter instead of setting a flag, so a press that calls twice
    // reads as 2.
    OffscreenWindow scene("property int pressed: 0\n"
                          "IconButton { objectName: \"button\"; x: 10; y: 10; symbol: \"xmark\"; label: \"Close\"\n"
                          "    onClicked: parent.pressed += 1 }",
                          60, 60, {});
    scene.grab();
    auto* button = qobject_cast<QQuickItem*>(scene.find("button"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->width(), 26);
    EXPECT_EQ(button->height(), 26);
    // The middle of the button: it starts at 10 and is 26 wide and high, so 10 + 13 = 23.
    QTest::mouseClick(scene.window(), Qt::LeftButton, {}, QPoint(23, 23));
    // Pending events are run before the counter is read, so a late second call would be counted
    // too.
    testsupport::drainEvents();
    // The counter is declared on the button's parent, which is reached here as the first child of
    // the window's content item.
    EXPECT_EQ(scene.window()->contentItem()->childItems().first()->property("pressed").toInt(), 1);
}

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// The name becomes part of the test's name and of the picture files, so it must be unique and hold
// only letters, digits or underscores.
struct Variant {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryNotchRow : public ::testing::TestWithParam<Variant> {};

}  // namespace

// Each look is drawn twice, at rest and with the chip held down. The pictures are saved but not
// compared; the checks are on the chips' opacity and scale.
TEST_P(EveryNotchRow, DrawsJobRowsIconButtonsAndChips) {
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        Column {
            x: 10; y: 10; width: 300; spacing: 6
            JobRow { width: 300; provider: "codex"; title: "Fix the login"; projectName: "Shop"
                     jobState: "RUNNING"; lastEvent: "Reading the tests" }
            JobRow { width: 300; provider: "claude"; title: "Write the release notes for the spring version of the shop"
                     projectName: "Shop"; jobState: "COMPLETED"; lastEvent: "Done" }
            JobRow { width: 300; provider: "gemini"; title: "Plan"; projectName: "Site"; jobState: "PAUSED" }
            Row {
                spacing: 8
                IconButton { symbol: "xmark"; label: "Close" }
                IconButton { symbol: "folder"; label: "Show in folder" }
                StyledButton { objectName: "chip"; buttonStyle: ButtonKinds.ProminentChip; text: "Approve plan" }
                StyledButton { objectName: "disabledChip"; buttonStyle: ButtonKinds.ProminentChip; text: "Save"
                               enabled: false }
            }
        }
    )",
                          320, 200, {true, GetParam().scheme, GetParam().isStatic, false});
    scene.grab();
    auto* chip = qobject_cast<QQuickItem*>(scene.find("chip"));
    auto* disabled = qobject_cast<QQuickItem*>(scene.find("disabledChip"));
    ASSERT_TRUE(chip && disabled);
    EXPECT_EQ(disabled->opacity(), 0.45);
    // The picture at rest has to be taken before the press, which shrinks the chip.
    const QImage rest = scene.grab();
    // The point is worked out once, at full size, and used for both press and release, so the
    // release lands on the chip again.
    const QPoint middle = chip->mapToScene(QPointF(chip->width() / 2, chip->height() / 2)).toPoint();
    QTest::mousePress(scene.window(), Qt::LeftButton, {}, middle);
    // The scale is waited for, not read at once, so the pressed picture is taken when the chip has
    // reached its pressed size.
    EXPECT_TRUE(testsupport::runUntil([&] { return chip->scale() == 0.97; })) << "97 % while pressed";
    const QImage pressed = scene.grab();
    QTest::mouseRelease(scene.window(), Qt::LeftButton, {}, middle);
    EXPECT_TRUE(testsupport::runUntil([&] { return chip->scale() == 1; }));

    // Look and renderer both go into the file name, as in rows-darkLive-opengl, so that runs with
    // different looks or renderers do not overwrite each other.
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    const QString look = QString::fromLatin1(GetParam().name);
    EXPECT_TRUE(rest.save(testsupport::artefactPath(u"helvaneui-shell"_s, u"rows-%1-%2"_s.arg(look, renderer))));
    EXPECT_TRUE(
        pressed.save(testsupport::artefactPath(u"helvaneui-shell"_s, u"rows-pressed-%1-%2"_s.arg(look, renderer))));
    testsupport::drainEvents();
}

// Both colour schemes, each with the static flag off and on.
INSTANTIATE_TEST_SUITE_P(Looks, EveryNotchRow,
                         ::testing::Values(Variant{"darkLive", Scheme::dark, false},
                                           Variant{"darkStatic", Scheme::dark, true},
                                           Variant{"lightLive", Scheme::light, false},
                                           Variant{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
