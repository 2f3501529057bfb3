// The state container, needs-you card, rows and tiles, thread tree,
// identity marks, result thumbnail and hello lettering drawn offscreen,
// dark and light, live and static, with pictures kept in the build tree.

#include "OffscreenWindow.h"
#include "ThumbContents.h"

#include "HelvaneKit/results/ResultContent.h"
#include "HelvaneUI/foundation/ButtonFace.h"
#include "HelvaneUI/foundation/ButtonStyles.h"
#include "HelvaneUI/foundation/NeedsYouLooks.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// Pictures of the views, for people to look at.
QString artefact(const QString& name) {
    return testsupport::artefactPath(QStringLiteral("helvaneui-foundation"), name);
}

// The QML uses thumbRing, thumbLine and thumbMetric without defining them, so it has to be loaded
// with provideThumbContents, which sets them on the context. The parentheses round the viewState
// values make QML read the braces as an object and not as a block of statements.
const QByteArray everyView = R"(
    Rectangle { anchors.fill: parent; color: Environment.palette.background }
    Flow {
        width: 620
        spacing: 8
        Column {
            width: 300
            spacing: 4
            StateContainer { width: 300; viewState: ({ "case": "loading" }) }
            StateContainer { width: 300; viewState: ({ "case": "empty", "text": "No results yet" }) }
            StateContainer { width: 300; viewState: ({ "case": "denied", "text": "Ask the owner for access" }) }
            StateContainer {
                width: 300
                viewState: ({ "case": "error", "text": "The server said 500", "retryable": true })
                retry: function() {}
            }
            StateContainer {
                width: 300
                viewState: ({ "case": "partial", "value": "Three projects", "missing": ["agents", "members"] })
                content: Component { Text { property var value; text: value || ""; textFormat: Text.PlainText; color: "white" } }
            }
            StateContainer {
                width: 300
                viewState: ({ "case": "offline", "lastUpdated": new Date(2026, 2, 4, 12, 30) })
            }
        }
        Column {
            width: 300
            spacing: 6
            NeedsYouSurface {
                width: 300
                symbol: "hand.raised"
                title: "Approve running the migration on the staging database"
                subtitle: "Claude Code wants to run a command in a folder you allowed"
                accent: "#C9AA84"
                Text { text: "npm run migrate"; textFormat: Text.PlainText; color: "white" }
                actions: [
                    StyledButton { buttonStyle: ButtonKinds.Pearl; text: "Allow" },
                    StyledButton { buttonStyle: ButtonKinds.Quiet; text: "Deny" }
                ]
            }
            SectionHeader { width: 300; title: "Projects"; trailing: "3" }
            ListRow {
                width: 300
                title: "Website relaunch"; subtitle: "Two agents working"; trailing: "2m"
                GlyphTile { glyph: "W"; size: 32; tint: "#86A8E0" }
            }
            ListRow {
                width: 300; compact: true
                title: "Quiet row"; subtitle: ""
                AgentLogo { provider: "bedrock"; size: 28 }
            }
            CounterStrip { width: 300; items: [["3", "Working"], ["12", "Ready"], ["1", "Needs you"]] }
            Row {
                spacing: 6
                MetricTile { width: 120; value: "98%"; label: "Checks passed" }
                ProvenanceBadge { provenance: "fixture" }
                ProvenanceBadge { provenance: "localRunner"; compact: true }
                ProvenanceBadge { provenance: "connect" }
                StatusDot { color: "#8ABD9C" }
            }
            ConnectorTree {
                width: 300; indent: 14
                Column {
                    TreeRow { indent: 26; Text { text: "First step"; textFormat: Text.PlainText; color: "white" } }
                    TreeRow { indent: 26; Text { text: "Second step"; textFormat: Text.PlainText; color: "white" } }
                }
            }
            Row {
                spacing: 8
                BrandLogo { markId: "claude"; size: 24 }
                BrandLogo { markId: "antigravity"; size: 24 }
                BrandLogo { markId: "github"; size: 24 }
                ProviderTile { provider: "gemini"; size: 32; running: true }
                ProviderTile { provider: "codex"; size: 32 }
                AssistantMark { size: 28; activity: "working" }
                AssistantMark { size: 28; activity: "attention"; provider: "codex" }
                MemberAvatar { name: "ßrand"; size: 28 }
                MemberAvatar { name: "42"; size: 28 }
            }
            Row {
                spacing: 8
                ResultThumb { kind: "code"; size: 44; hue: "#86A8E0" }
                ResultThumb { kind: "qa"; size: 44; content: thumbRing }
                ResultThumb { kind: "report"; size: 44; content: thumbLine; hue: "#8ABD9C" }
                ResultThumb { kind: "report"; size: 44; content: thumbMetric }
            }
            ThreadTree {
                width: 300
                rows: [{ "id": "a", "depth": 0, "text": "Plan the launch" },
                       { "id": "b", "depth": 1, "text": "Draft the page" },
                       { "id": "c", "depth": 2, "text": "Check the copy" },
                       { "id": "d", "depth": 1, "text": "Ship it" }]
                avatarDelegate: Component { MemberAvatar { property var row; name: row ? row.text : ""; size: 22 } }
                contentDelegate: Component {
                    Text { property var row; text: row ? row.text : ""; textFormat: Text.PlainText; color: "white" }
                }
            }
            HelloLettering { width: 300; height: 105 }
        }
    }
)";

// The name serves twice, as the end of the test's name and as the name of the saved picture, so
// two variants must not share one.
struct Variant {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

// Runs its test once per Variant, each time with a window of its own.
class EveryView : public ::testing::TestWithParam<Variant> {};

// Wraps one piece of data as a whole result, under the single key "only".
ResultContent thumbContent(const ResultData& data) {
    ResultContent content;
    content.data.insert(QStringLiteral("only"), data);
    return content;
}

}  // namespace

// The thumbnails' contents, as a host hands them over.
void provideThumbContents(QQmlContext& context) {
    // The property names set below must match the identifiers used in everyView.
    // QVariant::fromValue stores a copy, so the local series may go out of scope afterwards.
    SeriesData series;
    for (double y : {3.0, 5.0, 4.0, 7.0, 6.0, 9.0}) {
        series.points << SeriesData::Point(QString(), y, QString());
    }
    context.setContextProperty(QStringLiteral("thumbLine"), QVariant::fromValue(thumbContent({series})));
    // The four checks give their third argument all its possible values: true twice, false once
    // and no value once, so the ring has each kind to draw.
    context.setContextProperty(
        QStringLiteral("thumbRing"),
        QVariant::fromValue(thumbContent(
            {TestReportData(QString(),
                            {TestReportData::Check({}, {}, true, {}), TestReportData::Check({}, {}, true, {}),
                             TestReportData::Check({}, {}, false, {}), TestReportData::Check({}, {}, std::nullopt, {})},
                            std::nullopt)})));
    context.setContextProperty(QStringLiteral("thumbMetric"),
                               QVariant::fromValue(thumbContent({MetricData({}, QStringLiteral("1.2k"), {}, {})})));
}

// The cast gives null for an object that is not a QQuickItem, such as an animation; those are
// reached through scene.find directly.
QQuickItem* item(OffscreenWindow& scene, const char* name) {
    return qobject_cast<QQuickItem*>(scene.find(name));
}

TEST_P(EveryView, RendersWithoutAWarning) {
    // Declared before the scene, so the fake clock is in place while the QML loads and is
    // destroyed only after the window.
    testsupport::FakeClock clock;
    OffscreenWindow scene(everyView, 640, 980, {true, GetParam().scheme, GetParam().isStatic, false},
                          provideThumbContents);
    // The ThreadTreeView test below steps its rows in 55 ms apart. Four rows need 220 ms at that
    // pace, so 300 ms leaves room for all of them to be in the picture.
    clock.advance(std::chrono::milliseconds(300));
    // Lets queued events run before the picture is taken, so that changes they bring are in it.
    testsupport::drainEvents();
    const QImage image = scene.grab();
    // Stops here on a null image, as there would be nothing to save.
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(artefact(QString::fromLatin1(GetParam().name))));
}

// Covers both colour schemes, each live and static. The last argument turns a variant into the end
// of the test's name, as in Looks/EveryView.RendersWithoutAWarning/darkLive.
INSTANTIATE_TEST_SUITE_P(Looks, EveryView,
                         ::testing::Values(Variant{"darkLive", Scheme::dark, false},
                                           Variant{"darkStatic", Scheme::dark, true},
                                           Variant{"lightLive", Scheme::light, false},
                                           Variant{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each window sits in its own block, so the static one is gone before the live one is made. The
// third value in the braces is what tells the two apart.
TEST(NeedsYouView, AStaticCardRestsAndALiveOneBreathes) {
    const QByteArray card = R"(NeedsYouSurface { width: 300; title: "Approve"; subtitle: "A command waits" })";
    {
        OffscreenWindow scene(card, 320, 120, {true, Scheme::dark, true, false});
        EXPECT_NEAR(item(scene, "needsYouHalo")->scale(), NeedsYouLooks::resting().haloScale, 1e-9);
        EXPECT_NEAR(item(scene, "needsYouHalo")->opacity(), 0.35, 1e-6);
        EXPECT_NEAR(item(scene, "needsYouDot")->opacity(), 1, 1e-9);
        // The resting numbers alone could also be one moment of a running breath, so the animation
        // itself must be stopped too.
        EXPECT_FALSE(scene.find("needsYouBreath")->property("running").toBool());
    }
    {
        OffscreenWindow scene(card, 320, 120, {true, Scheme::dark, false, false});
        // Only the running flag is checked for the live card, because its scale and opacity change
        // with time.
        EXPECT_TRUE(scene.find("needsYouBreath")->property("running").toBool());
    }
}

TEST(RowsView, EmptyThingsTakeTheirRoom) {
    OffscreenWindow scene(R"(
        Column {
            ProvenanceBadge { objectName: "connectBadge"; provenance: "connect" }
            CounterStrip { objectName: "emptyStrip" }
            ListRow { objectName: "compactRow"; width: 200; compact: true; title: "A" }
            ListRow { objectName: "regularRow"; width: 200; title: "A"; trailing: "" }
        }
    )",
                          300, 300, {});
    // A badge for "connect" has to give up its width as well as its visibility, so that a layout
    // reading its implicit size leaves no gap.
    EXPECT_EQ(item(scene, "connectBadge")->implicitWidth(), 0);
    EXPECT_FALSE(item(scene, "connectBadge")->isVisible());
    // With no items at all the strip still keeps a size of 28 by 24.
    EXPECT_EQ(item(scene, "emptyStrip")->implicitWidth(), 28);
    EXPECT_EQ(item(scene, "emptyStrip")->implicitHeight(), 24);
    // These are lower bounds, unlike the strip's exact size: a row may grow taller, but a compact
    // one stays at 40 or more and a regular one at 55 or more.
    EXPECT_GE(item(scene, "compactRow")->height(), 40);
    EXPECT_GE(item(scene, "regularRow")->height(), 55);
    // Neither row has a trailing text, one by leaving it out and the other by an empty string, so
    // the label must be hidden whichever row it is found in.
    EXPECT_FALSE(item(scene, "listRowTrailing")->isVisible());
}

TEST(ThreadTreeView, RowsComeInOnTheClockAndAllAtOnceWhenStatic) {
    // The last two rows share the id "b" at different depths, so three entries must end up as two
    // rows.
    const QByteArray tree = R"(
        ThreadTree {
            objectName: "tree"
            width: 300
            rows: [{ "id": "a", "depth": 0 }, { "id": "b", "depth": 1 }, { "id": "b", "depth": 2 }]
            avatarDelegate: Component { Rectangle { property var row; width: 22; height: 22; color: "gray" } }
            contentDelegate: Component { Item { property var row; height: 20 } }
        }
    )";
    {
        // The fake clock has to exist before the window, so that the tree's first step waits for
        // advance instead of real time.
        testsupport::FakeClock clock;
        OffscreenWindow scene(tree, 320, 200, {true, Scheme::dark, false, false});
        QQuickItem* column = item(scene, "tree");
        EXPECT_EQ(column->height(), 0) << "no row before the first step";
        // Rows are laid out when the window draws its next frame.
        clock.advance(std::chrono::milliseconds(55));
        scene.grab();
        // One row is 34 high, although the delegates ask for only 22 and 20; the rest comes from
        // the tree itself.
        EXPECT_EQ(column->height(), 34);
        clock.advance(std::chrono::milliseconds(55));
        scene.grab();
        // Two rows of 34 give 68; a third row for the repeated id would go beyond that.
        EXPECT_EQ(column->height(), 68) << "the repeated id is left out";
        clock.advance(std::chrono::milliseconds(55));
        // After the third step nothing is left waiting on the clock, so the tree does not go on
        // scheduling once its rows are through.
        EXPECT_EQ(clock.pendingCount(), 0);
    }
    {
        // The static tree needs neither a clock step nor a grab: both rows have their height as
        // soon as the window is made.
        OffscreenWindow scene(tree, 320, 200, {true, Scheme::dark, true, false});
        EXPECT_EQ(item(scene, "tree")->height(), 68);
    }
}

TEST(BrandLogoView, APictureOrTheLetteredGlyph) {
    OffscreenWindow scene(R"(
        Row {
            BrandLogo { objectName: "withPicture"; markId: "claude"; size: 40 }
            BrandLogo { objectName: "lettered"; markId: "antigravity"; size: 40 }
        }
    )",
                          100, 50, {});
    // The search starts inside the named logo, because both logos are of the same type and a
    // search of the whole scene could find a part of the other one.
    EXPECT_TRUE(item(scene, "withPicture")->findChild<QQuickItem*>(QStringLiteral("brandMarkImage"))->isVisible());
    QQuickItem* glyph = item(scene, "lettered")->findChild<QQuickItem*>(QStringLiteral("brandMarkGlyph"));
    EXPECT_TRUE(glyph->isVisible());
    const QImage image = scene.grab();
    // The claude picture is drawn in its own colours over the left half.
    int coloured = 0;
    // The row has no spacing and its first logo is 40 wide, so columns 0 to 39 hold that logo
    // alone.
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 40; ++y) {
            // Black is taken as the background, and any other colour counts as part of the
            // picture.
            coloured += image.pixelColor(x, y) != QColor(Qt::black) ? 1 : 0;
        }
    }
    // The area has 1600 pixels, so more than an eighth of it must be drawn.
    EXPECT_GT(coloured, 200);
}

TEST(HelloLetteringView, WrittenAtOnceWhenStillAndAgainOnEachReplay) {
    {
        OffscreenWindow scene("HelloLettering { objectName: \"hello\"; anchors.fill: parent }", 600, 210,
                              {true, Scheme::dark, true, false});
        // Both strokes, the word and the flick, must be complete right after loading, with no
        // event loop run in between.
        EXPECT_EQ(item(scene, "helloWord")->property("trim").toDouble(), 1);
        EXPECT_EQ(item(scene, "helloFlick")->property("trim").toDouble(), 1);
        const QImage image = scene.grab();
        EXPECT_TRUE(image.save(artefact(QStringLiteral("hello-written"))));
        int ink = 0;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                // Only pixels with a lightness above 200 of 255 count, so dim edges of the strokes
                // are left out.
                ink += image.pixelColor(x, y).lightness() > 200 ? 1 : 0;
            }
        }
        // The picture has 600 by 210, that is 126000 pixels, so 3000 is a little over 2 percent:
        // far more than specks, yet little enough for thin lettering.
        EXPECT_GT(ink, 3000) << "a written word";
    }
    {
        // Here the window is live and the fourth value, reduce motion, is on; that alone must be
        // enough to show the word finished.
        OffscreenWindow scene("HelloLettering { objectName: \"hello\"; anchors.fill: parent }", 600, 210,
                              {true, Scheme::dark, false, true});
        EXPECT_EQ(item(scene, "helloWord")->property("trim").toDouble(), 1) << "reduce motion";
    }
    {
        OffscreenWindow scene("HelloLettering { objectName: \"hello\"; anchors.fill: parent }", 600, 210,
                              {true, Scheme::dark, false, false});
        QQuickItem* hello = item(scene, "hello");
        QObject* writing = scene.find("helloWriting");
        EXPECT_TRUE(writing->property("running").toBool());
        // Read straight after loading, before the animation has had time to reach its end.
        EXPECT_LT(hello->property("progress").toDouble(), 1);
        // The tail is moved off zero by hand first; otherwise the check for 0 below could pass
        // without any reset having happened.
        hello->setProperty("tail", 0.5);
        hello->setProperty("replayToken", 1);
        // Read directly after the token is set, so the reset must happen within that change and
        // not on a later frame.
        EXPECT_EQ(hello->property("tail").toDouble(), 0) << "a new token starts from nothing";
        EXPECT_TRUE(writing->property("running").toBool());
    }
}

// Goes through the sources in rising order of precedence: the environment's default, then a
// provider set on the environment, then one set on the mark itself.
TEST(AssistantMarkView, WithoutAProviderItShowsTheWindowsOwnAI) {
    OffscreenWindow scene("AssistantMark { objectName: \"mark\"; size: 28 }", 40, 40, {});
    QQuickItem* logo = item(scene, "assistantLogo");
    EXPECT_EQ(logo->property("markId").toString(), QStringLiteral("claude"));
    // The existing logo has to follow this change; the scene is not loaded again.
    scene.environment()->setMasterProvider(ProviderKind::gemini);
    EXPECT_EQ(logo->property("markId").toString(), QStringLiteral("gemini"));
    // The environment still says gemini at this point, so codex shows that the mark's own provider
    // wins.
    item(scene, "mark")->setProperty("provider", QStringLiteral("codex"));
    EXPECT_EQ(logo->property("markId").toString(), QStringLiteral("codex"));
}

// A still shows a button just enabled at its final opacity, not part-way
// through the fade a window plays.
TEST(StyledButtonView, AStillDrawsAButtonJustEnabledAtItsFinalOpacity) {
    // The same steps run for a still and for a live window, and the last check expects opposite
    // outcomes.
    for (const bool still : {true, false}) {
        SCOPED_TRACE(still ? "still" : "live");
        OffscreenWindow scene(R"(
            StyledButton { objectName: "button"; buttonStyle: ButtonKinds.Chip; text: "Copy"; enabled: false }
        )",
                              200, 60, {true, Scheme::dark, still, false});
        QObject* button = scene.find("button");
        ASSERT_NE(button, nullptr);
        // Taken while the button is still disabled, to compare with the target further down.
        const double disabled = button->property("opacity").toDouble();
        button->setProperty("enabled", true);
        // The look gives the opacity to end at, while the button's own opacity property may still
        // be on its way there.
        const double target = button->property("look").value<ButtonLook>().opacity;
        // If both opacities were equal there would be no fade to see, and the comparison below
        // could not tell a still from a live window.
        ASSERT_NE(disabled, target) << "a disabled chip is drawn fainter";
        // The comparison is exact on purpose: a still must be at the target at once, and a live
        // button must not be there yet, as no events are run after enabling it.
        EXPECT_EQ(button->property("opacity").toDouble() == target, still);
    }
}

TEST(StyledButtonView, TheFaceFollowsTheStyleThePressAndTheWindowsEnvironment) {
    OffscreenWindow scene(R"(
        StyledButton { objectName: "button"; buttonStyle: ButtonKinds.Chip; text: "Copy" }
    )",
                          200, 60, {true, Scheme::dark, false, false});
    QObject* button = scene.find("button");
    ASSERT_NE(button, nullptr);
    // Reads the property anew on each call, so each check below sees the look after the latest
    // change.
    const auto look = [&] { return button->property("look").value<ButtonLook>(); };
    // Holds the inputs the face is expected to have used; it is kept in step by hand with what the
    // test changes on the scene.
    ButtonStyles::State state;
    // The offscreen pointer may rest on the button; its face shows the
    // hover only once the pointer moved there.
    state.hovered = button->findChild<ButtonFace*>()->hovered();
    // The expected look is computed by the same function from these inputs, so this checks that
    // the style, state and palette reach the face, not the look's particular colours.
    EXPECT_EQ(look(), ButtonStyles::look(ButtonKinds::Style::Chip, state, Palette::dark()));

    // The window and the expected state are changed together, and reduce motion stays on for the
    // light scheme check that follows.
    scene.environment()->setReduceMotion(true);
    state.reduceMotion = true;
    EXPECT_EQ(look(), ButtonStyles::look(ButtonKinds::Style::Chip, state, Palette::dark()))
        << "a change of the window's wishes reaches the face without a new press";

    // Only the palette passed in changes here; the state is reused as it stands.
    scene.environment()->setColorScheme(Scheme::light);
    EXPECT_EQ(look(), ButtonStyles::look(ButtonKinds::Style::Chip, state, Palette::light()));

    // The enum goes through setProperty as an int, the form in which a QVariant can carry it to
    // the property.
    button->setProperty("buttonStyle", int(ButtonKinds::Style::Primary));
    // The background kind is enough to tell the new style from the chip, so the rest of the look
    // is not compared.
    EXPECT_EQ(look().background, ButtonKinds::Background::VerticalGradient);
}
