// The card and steps blocks: the looks of each state, the header row's
// sharing, and both views drawn in the four looks, offscreen.

#include "BlockScene.h"

#include "HelvaneUI/canvas/BlockRecords.h"
#include "HelvaneUI/canvas/CardLook.h"
#include "HelvaneUI/canvas/StepLook.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// The expected colours are written out here and not taken from the palette under test, so a change
// over there shows up as a failure.
const QColor green(74, 222, 128);
const QColor blue(110, 168, 254);
const QColor red(255, 105, 97);
const QColor amber(255, 179, 64);
const QColor quiet = QColor::fromRgbF(1, 1, 1, 0.35F);

QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(float(alpha));
    return colour;
}

// done has three values: true, false and absent. Without a state StepLook treats the last two
// alike, but the records further down must keep them apart.
CanvasItem step(const QString& text, std::optional<bool> done, std::optional<QString> state) {
    return {text, done, std::move(state)};
}

TEST(StepLook, EachStateHasItsColourMarkTextAndConnector) {
    struct Case {
        std::optional<bool> done;
        std::optional<QString> state;
        QString effective;
        QColor colour;
        bool spinner;
        QString symbol;
        double symbolSize;
        bool quietText;
        QColor connector;
    };
    // The connector is green at half strength under a step that is done or ok, and white at 12 %
    // under the others. It follows the effective state: done true with the state "failed" still
    // gets the plain line.
    const QColor doneLine = withAlpha(green, 0.5);
    const QColor plainLine = QColor::fromRgbF(1, 1, 1, 0.12F);
    const QList<Case> cases = {
        // Neither state nor done, or done false: waiting, a tiny neutral dot.
        {std::nullopt, std::nullopt, "waiting", quiet, false, "circle.fill", 4, true, plainLine},
        {false, std::nullopt, "waiting", quiet, false, "circle.fill", 4, true, plainLine},
        {true, std::nullopt, "done", green, false, "checkmark", 8, false, doneLine},
        // The state wins over done.
        {true, QStringLiteral("failed"), "failed", red, false, "xmark", 8, false, plainLine},
        {false, QStringLiteral("done"), "done", green, false, "checkmark", 8, false, doneLine},
        {std::nullopt, QStringLiteral("ok"), "ok", green, false, "checkmark", 8, false, doneLine},
        {std::nullopt, QStringLiteral("working"), "working", blue, true, "", 0, false, plainLine},
        {std::nullopt, QStringLiteral("waiting"), "waiting", quiet, false, "circle.fill", 4, true, plainLine},
        {std::nullopt, QStringLiteral("attention"), "attention", amber, false, "circle.fill", 8, false, plainLine},
        // "Done" is not "done": a neutral, larger dot, primary text, a plain connector.
        {true, QStringLiteral("Done"), "Done", quiet, false, "circle.fill", 8, false, plainLine},
        {std::nullopt, QString(), "", quiet, false, "circle.fill", 8, false, plainLine},
    };
    for (const Case& c : cases) {
        const QString name = c.state.value_or(QStringLiteral("(none)")) + QStringLiteral(" done ") +
                             (c.done ? QString::number(*c.done) : QStringLiteral("(none)"));
        SCOPED_TRACE(name.toStdString());
        // A second step follows the one under test, because the last row has no connector and a
        // lone step would leave nothing to compare.
        const QList<StepLook> looks = StepLook::of({step(QStringLiteral("a"), c.done, c.state), step("b", {}, {})});
        ASSERT_EQ(looks.size(), 2);
        const StepLook& look = looks.first();
        EXPECT_EQ(look.state, c.effective);
        EXPECT_EQ(look.colour.rgba(), c.colour.rgba());
        // The marker has the step's colour at 0.18 of its alpha, so 0.18 for the opaque green. The
        // next line compares with rgb(), which leaves the alpha out.
        EXPECT_NEAR(look.markerFill.alphaF(), c.colour.alphaF() * 0.18, 0.005);
        EXPECT_EQ(look.markerFill.rgb(), c.colour.rgb());
        EXPECT_EQ(look.spinner, c.spinner);
        EXPECT_EQ(look.symbol, c.symbol);
        EXPECT_EQ(look.symbolSize, c.symbolSize);
        EXPECT_EQ(look.quietText, c.quietText);
        ASSERT_TRUE(look.connector.has_value());
        EXPECT_EQ(look.connector->rgba(), c.connector.rgba());
    }
    // A neutral marker is white at 0.35 × 0.18 ≈ 6.3 %.
    EXPECT_NEAR(StepLook::of({step("a", {}, {})}).first().markerFill.alphaF(), 0.063, 0.005);
}

TEST(StepLook, OnlyTheLastRowHasNoConnector) {
    EXPECT_TRUE(StepLook::of({}).isEmpty());
    // Being done does not bring the only step a connector: the place in the list decides, not the
    // state.
    EXPECT_FALSE(StepLook::of({step("only", true, {})}).first().connector.has_value());
    const QList<StepLook> three =
        StepLook::of({step("a", true, {}), step("b", {}, QStringLiteral("working")), step("c", {}, {})});
    EXPECT_TRUE(three[0].connector.has_value());
    EXPECT_TRUE(three[1].connector.has_value());
    EXPECT_FALSE(three[2].connector.has_value());
    EXPECT_EQ(three[1].text, QStringLiteral("b"));
}

// States are matched with their case: "Done" ends at the same quiet colour as the unknown "busy"
// and as no state.
TEST(CardLook, TheDotTakesTheStatesColour) {
    const QList<std::pair<std::optional<QString>, QColor>> cases = {
        {std::nullopt, quiet},
        {QStringLiteral("done"), green},
        {QStringLiteral("ok"), green},
        {QStringLiteral("Done"), quiet},
        {QStringLiteral("busy"), quiet},
        {QStringLiteral("failed"), red},
        {QStringLiteral("working"), blue},
        {QStringLiteral("attention"), amber},
    };
    for (const auto& [state, colour] : cases) {
        const CardLook look = CardLook::of({QStringLiteral("Build"), std::nullopt, std::nullopt, state});
        EXPECT_EQ(look.dot.rgba(), colour.rgba()) << state.value_or(QStringLiteral("(none)")).toStdString();
    }
}

TEST(CardLook, ALongBadgePushesTheTitle) {
    // A 300 wide tile: 280 inside the padding, 274 beside the dot, 256 for
    // title and badge between the three spacings.
    const auto [title, badge] = CardLook::headerWidths(100, 40, 300);
    EXPECT_EQ(title, 100);
    // The badge's text of 40 grows by 12 to 52. With the title's 100 that makes 152 of the 256, so
    // neither has to give way.
    EXPECT_EQ(badge, 52);
    // Too long together: the narrower keeps its own when under half.
    EXPECT_EQ(CardLook::headerWidths(400, 40, 300), std::make_pair(204.0, 52.0));
    // 60 is under half of 256, so the title keeps it and the badge gets 256 - 60 = 196 in place of
    // its 412. In the case before, the badge keeps 52 and the title gets 256 - 52 = 204.
    EXPECT_EQ(CardLook::headerWidths(60, 400, 300), std::make_pair(60.0, 196.0));
    // Both long: half each; the badge takes the title's room.
    EXPECT_EQ(CardLook::headerWidths(400, 400, 300), std::make_pair(128.0, 128.0));
    // Without a badge the title has the row up to the spacer.
    EXPECT_EQ(CardLook::headerWidths(400, std::nullopt, 300), std::make_pair(262.0, 0.0));
    // Without a badge one spacing of 6 falls away: 274 - 12 = 262 is the most a title gets here,
    // and a title of 80 stays at 80.
    EXPECT_EQ(CardLook::headerWidths(80, std::nullopt, 300), std::make_pair(80.0, 0.0));
    // A tile without width must not give negative widths: 0 - 20 - 6 - 18 would be -44.
    EXPECT_EQ(CardLook::headerWidths(80, 30, 0), std::make_pair(0.0, 0.0));
}

TEST(BlockRecords, CardsAndItemsCrossToQmlAndBack) {
    const CanvasCard full{QStringLiteral("Deploy"), QStringLiteral("eu-west"), QStringLiteral("v2"),
                          QStringLiteral("ok")};
    const CanvasCard bare{QStringLiteral("Plain"), std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(blockrecords::cardFrom(blockrecords::card(full)), full);
    EXPECT_EQ(blockrecords::cardFrom(blockrecords::card(bare)), bare);
    // An absent field is left out of the map altogether, not stored as a null.
    EXPECT_FALSE(blockrecords::card(bare).contains(QStringLiteral("state")));
    // The third item has done false, which must come back as false and not as absent.
    const std::vector<CanvasItem> items = {step("a", true, {}), step("b", {}, QStringLiteral("x")),
                                           step("c", false, {})};
    EXPECT_EQ(blockrecords::itemsFrom(blockrecords::items(items)), items);
    // QML's null and undefined are absent.
    const QVariantMap fromQml{{QStringLiteral("text"), QStringLiteral("d")},
                              {QStringLiteral("done"), QVariant::fromValue(nullptr)},
                              {QStringLiteral("state"), QVariant()}};
    // Both keys are there but hold nothing. Reading done with a plain toBool() would turn the null
    // into false, a different item from the one expected.
    EXPECT_EQ(blockrecords::itemsFrom({fromQml}).front(), step("d", {}, {}));
}

using blockscene::namedUnder;
using blockscene::sceneItem;

// The Item draws nothing; it holds colours computed in QML, which are compared with the ones
// above. An undefined state has to give the same quiet colour as an unknown one.
TEST(CanvasCardView, QmlReadsTheStateColoursAsCSideDoes) {
    OffscreenWindow scene(R"(
        Item {
            objectName: "colours"
            property color done: CanvasPalette.color("done")
            property color working: CanvasPalette.color("working")
            property color capitalised: CanvasPalette.color("Done")
            property color none: CanvasPalette.color(undefined)
        }
    )",
                          10, 10, {});
    QObject* colours = scene.find("colours");
    ASSERT_TRUE(colours);
    EXPECT_EQ(colours->property("done").value<QColor>().rgba(), green.rgba());
    EXPECT_EQ(colours->property("working").value<QColor>().rgba(), blue.rgba());
    EXPECT_EQ(colours->property("capitalised").value<QColor>().rgba(), quiet.rgba());
    EXPECT_EQ(colours->property("none").value<QColor>().rgba(), quiet.rgba());
}

TEST(CanvasCardView, ALongBadgeNarrowsTheTitleWhichStopsAtTwoLines) {
    OffscreenWindow scene(R"(
        CanvasCard {
            objectName: "card"; width: 240
            card: ({ title: "Migrate the billing database to the new cluster before the end of the quarter",
                     badge: "waiting on the platform team", state: "attention" })
        }
    )",
                          260, 200, {});
    QQuickItem* title = sceneItem(scene, "cardTitle");
    QQuickItem* badge = sceneItem(scene, "cardBadge");
    EXPECT_TRUE(badge->isVisible());
    // By the sums of the header test, 240 leaves 240 - 20 - 6 - 18 = 196, and as both texts want
    // more than half, each gets 98.
    EXPECT_EQ(title->width(), badge->width());
    EXPECT_EQ(title->property("lineCount").toInt(), 2);
    EXPECT_TRUE(title->property("truncated").toBool());
    // A hidden subtitle must add no height either: the sum below has room for the title and the
    // padding alone.
    EXPECT_FALSE(sceneItem(scene, "cardSubtitle")->isVisible());
    // Padding, the title's two lines, padding.
    EXPECT_NEAR(sceneItem(scene, "card")->height(), title->height() + 20, 0.5);
    EXPECT_EQ(sceneItem(scene, "cardDot")->property("color").value<QColor>().rgb(), amber.rgb());
}

TEST(StepsFlowView, RowsStackWithConnectorsButAfterTheLast) {
    OffscreenWindow scene(R"(
        StepsFlow {
            objectName: "steps"; width: 200
            items: [{ text: "Fetch", done: true }, { text: "Build the whole tree again with every sanitizer on", state: "working" },
                    { text: "Ship" }]
        }
    )",
                          220, 200, {});
    QQuickItem* steps = sceneItem(scene, "steps");
    const QList<QQuickItem*> rows = namedUnder(steps, QStringLiteral("stepRow"));
    ASSERT_EQ(rows.size(), 3);
    double height = 0;
    for (QQuickItem* row : rows) {
        height += row->height();
    }
    // The rows' heights alone make up the stack, with no gaps between. The connectors rely on
    // that: each ends at the bottom of its own row and would otherwise fall short of the next.
    EXPECT_NEAR(steps->height(), height, 0.5);
    const auto connectorOf = [](QQuickItem* row) { return namedUnder(row, QStringLiteral("stepConnector")).value(0); };
    EXPECT_TRUE(connectorOf(rows[0])->isVisible());
    EXPECT_GE(connectorOf(rows[0])->height(), 14);
    EXPECT_TRUE(connectorOf(rows[1])->isVisible());
    // The last row has a connector item too, but a hidden one, so its visibility is checked and
    // not its absence.
    EXPECT_FALSE(connectorOf(rows[2])->isVisible());
    // A long text wraps and is never cut; the connector reaches the next row.
    QQuickItem* longText = namedUnder(rows[1], QStringLiteral("stepText")).value(0);
    ASSERT_TRUE(longText);
    EXPECT_GT(longText->property("lineCount").toInt(), 1);
    EXPECT_FALSE(longText->property("truncated").toBool());
    EXPECT_NEAR(connectorOf(rows[1])->y() + connectorOf(rows[1])->height(), rows[1]->height(), 0.01);
    // An empty list is an empty stack.
    steps->setProperty("items", QVariantList());
    // The change of rows and height may settle through posted events, so these are let through
    // before anything is counted.
    testsupport::drainEvents();
    EXPECT_EQ(namedUnder(steps, QStringLiteral("stepRow")).size(), 0);
    EXPECT_EQ(steps->property("rows").toList().size(), 0);
    EXPECT_EQ(steps->height(), 0);
}

// The name ends up both in the test's name and in the picture's file name, so it must differ
// between the looks and hold letters, digits or underscores, as GoogleTest asks.
struct BlockLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class CardStepsRender : public ::testing::TestWithParam<BlockLook> {};

// Each look draws the same scene, with the background declared first so that the column lies over
// it; the scheme and isStatic set the runs apart.
TEST_P(CardStepsRender, DrawWithoutAWarning) {
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        Column {
            x: 10; y: 10; width: 300; spacing: 8
            CanvasCard { objectName: "card"; width: parent.width
                         card: ({ title: "Deploy", subtitle: "eu-west · 3 regions", badge: "v2.4", state: "ok" }) }
            CanvasCard { width: parent.width; card: ({ title: "Nothing else" }) }
            StepsFlow {
                width: parent.width
                items: [{ text: "Fetched", done: true }, { text: "Building", state: "working" },
                        { text: "Tests failed", state: "failed" }, { text: "Review", state: "attention" },
                        { text: "Ship" }]
            }
        }
    )",
                          320, 300, {true, GetParam().scheme, GetParam().isStatic, false});
    const QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(
        testsupport::artefactPath(QStringLiteral("helvaneui-canvas"),
                                  QStringLiteral("card-steps-%1").arg(QString::fromLatin1(GetParam().name)))));
    // The card's dot is green, on the card's faint tile.
    QQuickItem* dot = sceneItem(scene, "cardDot");
    // Both cards have a dot, but the second card has no state and so a quiet one; the green below
    // is right for the first card's alone.
    const QPointF centre = dot->mapToScene(QPointF(dot->width() / 2, dot->height() / 2));
    // The centre is in logical units and the image in device pixels: at a ratio of 2 the point
    // (15, 20) is the pixel (30, 40).
    const qreal ratio = image.devicePixelRatio();
    EXPECT_TRUE(nearColour(image.pixelColor((centre * ratio).toPoint()), green, 12));
}

INSTANTIATE_TEST_SUITE_P(Looks, CardStepsRender,
                         ::testing::Values(BlockLook{"darkLive", Scheme::dark, false},
                                           BlockLook{"darkStatic", Scheme::dark, true},
                                           BlockLook{"lightLive", Scheme::light, false},
                                           BlockLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
