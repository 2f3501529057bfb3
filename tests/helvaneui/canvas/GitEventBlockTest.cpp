// The git event block: the titles, symbols and lanes line of each action,
// the "Open PR" address, the picture's shapes at the start, middle and end
// of its play for all seven actions, its ease, and the block drawn
// offscreen in the four looks, playing its 1.6 s and resting on its last
// frame.

#include "BlockScene.h"
#include "OffscreenWindow.h"

#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/canvas/GitEventDrawing.h"
#include "HelvaneUI/canvas/GitEventLooks.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/SteppedAnimations.h"

#include <QPainter>
#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using gitevent::Shape;

const QSizeF eventCanvas(gitevent::width, gitevent::height);

// An absent count differs from a count of 0: the first leaves the commits out of the lanes line,
// the second reads "0 commits". The fourth member starts empty, and a test that needs a note sets
// it on the returned event. The texts are read as Latin-1, so an argument with other characters
// would come out garbled.
GitEvent eventOf(const char* action, const char* from, const char* to, std::optional<qint64> count = {},
                 std::optional<QString> url = {}) {
    return GitEvent{QString::fromLatin1(action),
                    QString::fromLatin1(from),
                    QString::fromLatin1(to),
                    QString(),
                    count,
                    std::move(url)};
}

TEST(GitEventTexts, VerbsSymbolsAndLanes) {
    // The last row, "squash", is not an action with texts of its own: it gets the verb and symbol
    // of a commit.
    const struct {
        const char* action;
        const char* verb;
        const char* symbol;
    } actions[] = {{"pr", "Pull request opened", "arrow.triangle.merge"},
                   {"merge", "Merged", "arrow.triangle.merge"},
                   {"pull", "Pulled", "arrow.down.circle"},
                   {"push", "Pushed", "arrow.up.circle"},
                   {"rebase", "Rebased", "arrow.triangle.swap"},
                   {"branch", "New branch", "arrow.triangle.branch"},
                   {"commit", "Committed", "checkmark.circle"},
                   {"squash", "Committed", "checkmark.circle"}};
    for (const auto& action : actions) {
        EXPECT_EQ(gitevent::verb(QString::fromLatin1(action.action)), QString::fromUtf8(action.verb));
        EXPECT_EQ(gitevent::symbol(QString::fromLatin1(action.action)), QString::fromLatin1(action.symbol));
    }
    // An empty side is treated differently by each action. A merge drops it together with the
    // arrow, a pull fills in "origin" as source and "local" as target, and a push fills in the
    // same two words the other way round. A commit shows its one branch. The number adds a suffix
    // only when present, singular for exactly 1.
    const struct {
        GitEvent event;
        const char* lanes;
    } lanes[] = {
        {eventOf("merge", "feature", "main", 3), "feature → main · 3 commits"},
        {eventOf("merge", "", "main"), "main"},
        {eventOf("commit", "fix", "", 1), "fix · 1 commit"},
        {eventOf("commit", "fix", "", 0), "fix · 0 commits"},
        {eventOf("pull", "", "main"), "origin → main"},
        {eventOf("pull", "upstream", ""), "upstream → local"},
        {eventOf("pull", "upstream", "dev"), "upstream → dev"},
        {eventOf("push", "", "", 2), "local → origin · 2 commits"},
        {eventOf("push", "dev", ""), "dev → origin"},
    };
    // The expected lines hold an arrow and a middle dot, which Latin-1 cannot both express, so
    // they are read as UTF-8.
    for (const auto& line : lanes) {
        EXPECT_EQ(gitevent::lanes(line.event), QString::fromUtf8(line.lanes));
    }
}

TEST(GitEventTexts, OnlyASecureAddressGetsTheButtonWhateverTheAction) {
    // The scheme has to be lower case "https" exactly, a host has to follow it, and a space in the
    // host rules the address out. A null address is simply no button.
    const struct {
        std::optional<QString> url;
        bool button;
    } cases[] = {{std::nullopt, false},
                 {QStringLiteral("https://github.com/acme/site/pull/7"), true},
                 {QStringLiteral("HTTPS://github.com/acme/site/pull/7"), false},
                 {QStringLiteral("http://github.com/acme/site/pull/7"), false},
                 {QStringLiteral("javascript:alert(1)"), false},
                 {QStringLiteral("https://"), false},
                 {QStringLiteral("https://exa mple.com/"), false}};
    for (const auto& address : cases) {
        EXPECT_EQ(gitevent::openAddress(address.url).has_value(), address.button)
            << address.url.value_or(QStringLiteral("none")).toStdString();
    }
    // A commit carries the address here, which shows that the button depends on the address alone.
    // The same rule holds again on opening: open() returns false for the upper case scheme that
    // openAddress() turns down.
    const QVariantMap commit =
        GitEventLooks::event(CanvasBlockValue(eventOf("commit", "a", "", {}, QStringLiteral("https://x.org/p/1"))));
    EXPECT_EQ(commit.value("address").toString(), QStringLiteral("https://x.org/p/1"));
    EXPECT_FALSE(GitEventLooks::open(QStringLiteral("HTTPS://x.org/p/1")));
}

// The first half follows 2t², so 0.25 gives 0.125. The second half mirrors it as 1 − 2(1 − t)², so
// 0.75 gives 0.875. Past 1 the result stays 1.
TEST(GitEventTexts, TheEaseIsQuadraticInAndOut) {
    EXPECT_DOUBLE_EQ(gitevent::eased(0), 0);
    EXPECT_DOUBLE_EQ(gitevent::eased(0.25), 0.125);
    EXPECT_DOUBLE_EQ(gitevent::eased(0.5), 0.5);
    EXPECT_DOUBLE_EQ(gitevent::eased(0.75), 0.875);
    EXPECT_DOUBLE_EQ(gitevent::eased(1), 1);
    EXPECT_DOUBLE_EQ(gitevent::eased(2), 1);
    // progressAt() takes seconds of the 1.6 s play: 0.4 / 1.6 = 0.25, which eases to 0.125.
    EXPECT_DOUBLE_EQ(GitEventLooks::progressAt(0.4), 0.125);
    EXPECT_DOUBLE_EQ(GitEventLooks::progressAt(1.6), 1);
}

// Keeps the drawing order, so an index into the result names the same commit at every progress.
// The tests below rely on this when they follow one dot from start to end.
std::vector<Shape> dotsOf(const std::vector<Shape>& shapes) {
    std::vector<Shape> dots;
    for (const Shape& shape : shapes) {
        if (shape.kind == Shape::Kind::dot) {
            dots.push_back(shape);
        }
    }
    return dots;
}

// A failure is reported at these lines and not at the caller's, so the text passed as what has to
// identify the point.
void expectNear(QPointF actual, QPointF expected, const char* what) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-6) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-6) << what;
}

TEST(GitEventDrawing, MergeAndPullRequestCurvesGrowToTheirEndDot) {
    for (const char* action : {"merge", "pr"}) {
        SCOPED_TRACE(action);
        // The view compares the characters; comparing the bare pointers would compare addresses.
        const bool request = QByteArrayView(action) == "pr";
        const std::vector<Shape> start = gitevent::draw(QString::fromLatin1(action), eventCanvas, 0);
        EXPECT_EQ(start.size(), 6u) << "no curve and no end dot at the start";
        const std::vector<Shape> middle = gitevent::draw(QString::fromLatin1(action), eventCanvas, 0.5);
        // The shapes are appended in order: six that stand from the start, then the growing curve
        // at index 6, then the end dot at index 7 once the curve is complete. At 0.5 the curve is
        // therefore the last shape.
        ASSERT_EQ(middle.size(), 7u);
        const Shape& half = middle.back();
        EXPECT_EQ(half.dashed, request);
        EXPECT_EQ(half.colour, request ? lookcolour::withOpacity(gitevent::sideColour, 0.6) : gitevent::sideColour);
        // The full curve, built independently from the lower lane at (100, 48) to the upper lane
        // at (128, 16), is the measure for the half drawn one. Progress is a share of the curve's
        // length, which differs from the same share of the curve's parameter because a quadratic
        // curve is not traversed at an even speed.
        QPainterPath whole;
        whole.moveTo(100, 48);
        whole.quadTo(126, 48, 128, 16);
        EXPECT_NEAR(half.path.length(), whole.length() / 2, 0.05) << "half the curve's length";
        const std::vector<Shape> end = gitevent::draw(QString::fromLatin1(action), eventCanvas, 1);
        ASSERT_EQ(end.size(), 8u);
        expectNear(end[6].end, {128, 16}, "the whole curve");
        EXPECT_EQ(end.back().kind, Shape::Kind::dot);
        expectNear(end.back().start, {128, 16}, "the end dot");
        EXPECT_EQ(end.back().radius, 6);
        // The end dot is what tells the two actions apart at rest: a merge is done, while a
        // request keeps the side colour.
        EXPECT_EQ(end.back().colour, request ? gitevent::sideColour : gitevent::doneColour);
        expectNear(end[0].start, {8, 16}, "the upper lane");
        expectNear(end[0].end, {142, 16}, "the upper lane");
    }
}

TEST(GitEventDrawing, PulledAndPushedCommitsCrossOneAfterAnother) {
    for (const char* action : {"pull", "push"}) {
        SCOPED_TRACE(action);
        const bool pull = QByteArrayView(action) == "pull";
        // A pull moves its dots down from y 16 to y 48 and a push moves them up. Their x stays at
        // 50, 76 and 102 throughout.
        const double source = pull ? 16 : 48;
        const double target = pull ? 48 : 16;
        const std::vector<Shape> start = dotsOf(gitevent::draw(QString::fromLatin1(action), eventCanvas, 0));
        ASSERT_EQ(start.size(), 3u);
        for (int at = 0; at < 3; ++at) {
            expectNear(start[size_t(at)].start, {50.0 + 26 * at, source}, "waiting on the source lane");
        }
        // Each dot arrives at its own moment: 0.625, 0.78125 and 0.9375.
        const double arrivals[] = {0.625, 0.78125, 0.9375};
        for (int at = 0; at < 3; ++at) {
            const std::vector<Shape> arrived =
                dotsOf(gitevent::draw(QString::fromLatin1(action), eventCanvas, arrivals[at]));
            expectNear(arrived[size_t(at)].start, {50.0 + 26 * at, target}, "arrived");
            EXPECT_EQ(arrived[size_t(at)].colour, gitevent::doneColour);
            // The third dot has no successor, so index at + 1 would run past the three dots.
            if (at < 2) {
                EXPECT_NE(arrived[size_t(at) + 1].colour, gitevent::doneColour) << "the next one is still on its way";
            }
        }
        const std::vector<Shape> middle = dotsOf(gitevent::draw(QString::fromLatin1(action), eventCanvas, 0.5));
        // q = 0.8, 0.55, 0.3 of the way across.
        EXPECT_NEAR(middle[0].start.y(), pull ? 16 + 32 * 0.8 : 48 - 32 * 0.8, 1e-9);
        EXPECT_NEAR(middle[2].start.y(), pull ? 16 + 32 * 0.3 : 48 - 32 * 0.3, 1e-9);
        const std::vector<Shape> shapes = gitevent::draw(QString::fromLatin1(action), eventCanvas, 1);
        // The first two shapes swap their opacity with the direction. QColor stores alpha as an
        // integer, so 0.5 comes back only approximately.
        EXPECT_NEAR(shapes[0].colour.alphaF(), pull ? 1 : 0.5, 0.01);
        EXPECT_NEAR(shapes[1].colour.alphaF(), pull ? 0.5 : 1, 0.01);
    }
}

TEST(GitEventDrawing, RebaseBranchAndCommitEndWhereTheyShould) {
    // Dots 2 and 3 are the commits that move; they change from the lower to the upper lane and
    // from the side colour to the done colour on the way.
    const std::vector<Shape> rebase = dotsOf(gitevent::draw(QStringLiteral("rebase"), eventCanvas, 1));
    ASSERT_EQ(rebase.size(), 4u);
    expectNear(rebase[2].start, {92, 16}, "first replayed commit");
    expectNear(rebase[3].start, {116, 16}, "second replayed commit");
    EXPECT_EQ(rebase[3].colour, gitevent::doneColour);
    const std::vector<Shape> rebaseStart = dotsOf(gitevent::draw(QStringLiteral("rebase"), eventCanvas, 0));
    expectNear(rebaseStart[2].start, {40, 48}, "from the lower lane");
    EXPECT_EQ(rebaseStart[2].colour, gitevent::sideColour);
    expectNear(dotsOf(gitevent::draw(QStringLiteral("rebase"), eventCanvas, 0.5))[3].start, {89, 32}, "halfway");

    expectNear(gitevent::draw(QStringLiteral("branch"), eventCanvas, 1).back().end, {142, 48}, "the branch's end");
    // The point halfway, (91, 32), fits a straight line from (40, 16) to (142, 48).
    expectNear(gitevent::draw(QStringLiteral("branch"), eventCanvas, 0.5).back().end, {91, 32}, "halfway");
    // Unlike the merge curve, which is left out at progress 0, the last shape here is present with
    // its start and end together, so back() can be used at every progress.
    const Shape none = gitevent::draw(QStringLiteral("branch"), eventCanvas, 0).back();
    expectNear(none.end, none.start, "a line of no length");

    // The radius is 0.01 + 4.5 × progress, so at 0.5 it is 2.26. It never starts at exactly 0. The
    // first entry is spelled out as a pair because the list's element type is deduced from it; the
    // plain braces then convert to that type.
    for (const auto& [progress, radius] : {std::pair{0.0, 0.01}, {0.5, 2.26}, {1.0, 4.51}}) {
        const Shape grown = gitevent::draw(QStringLiteral("commit"), eventCanvas, progress).back();
        expectNear(grown.start, {110, 16}, "the new commit");
        EXPECT_NEAR(grown.radius, radius, 1e-9);
        EXPECT_EQ(grown.colour, gitevent::doneColour);
    }
    // An unknown action falls back to a commit in the picture as it does in the texts.
    EXPECT_EQ(gitevent::draw(QStringLiteral("anything"), eventCanvas, 1).size(), 4u) << "drawn as a commit";
}

TEST(GitEventDrawing, AProgressOutsideZeroToOneIsClamped) {
    for (const char* action : {"merge", "pr", "pull", "push", "rebase", "branch", "commit"}) {
        // Turns the shapes into tuples that can be compared with ==. Comparing the vectors also
        // compares the number of shapes, which catches a curve or end dot that appears too early.
        // The path itself is not part of the tuple.
        const auto positions = [](const std::vector<Shape>& shapes) {
            std::vector<std::tuple<QPointF, QPointF, double, QRgb>> points;
            for (const Shape& shape : shapes) {
                points.emplace_back(shape.start, shape.end, shape.radius, shape.colour.rgba());
            }
            return points;
        };
        const QString name = QString::fromLatin1(action);
        EXPECT_EQ(positions(gitevent::draw(name, eventCanvas, -3)), positions(gitevent::draw(name, eventCanvas, 0)))
            << action;
        EXPECT_EQ(positions(gitevent::draw(name, eventCanvas, 7)), positions(gitevent::draw(name, eventCanvas, 1)))
            << action;
    }
}

TEST(GitEventDrawing, ThePaintedDashesAreThreeOnThreeOff) {
    // A straight dashed stroke painted along the top row of an image: its
    // covered pixels come in runs of three.
    Shape dashed;
    dashed.path.moveTo(0, 2);
    dashed.path.lineTo(60, 2);
    dashed.colour = Qt::white;
    dashed.dashed = true;
    // The image is wider than the 60 long path, so the stroke ends inside it. A new QImage has
    // undefined contents, hence the fill before painting.
    QImage image(64, 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter's scope ends before the pixels are read, so the painting is finished by
        // then.
        QPainter painter(&image);
        gitevent::paint(painter, {dashed});
    }
    // Round caps widen each dash by the pen's half width on each side; the
    // dashes' centres stay six apart.
    QList<int> starts;
    bool inDash = false;
    for (int x = 0; x < 64; ++x) {
        // Only nearly opaque pixels count, so that faint pixels at the edge of a cap neither start
        // a dash nor join two of them.
        const bool covered = qAlpha(image.pixel(x, 2)) > 200;
        // A dash starts where a covered pixel follows an uncovered one; inDash carries the state
        // of the previous pixel.
        if (covered && !inDash) {
            starts << x;
        }
        inDash = covered;
    }
    ASSERT_GE(starts.size(), 5);
    // The path has room for ten dashes of period six. The first gap can come out short, since the
    // left cap of the dash at x 0 is cut off by the image's edge, which the tolerance of 1 allows
    // for. The last gap is left out.
    for (qsizetype at = 1; at < starts.size() - 1; ++at) {
        EXPECT_NEAR(starts[at] - starts[at - 1], 6, 1) << at;
    }
}

struct GitEventScene {
    // The block is 388 wide with 16 on either side, which fills the 420 of the window. Its QML
    // reads gitBlock from the context, so the callback has to set that property before the
    // component is evaluated.
    GitEventScene(const GitEvent& event, OffscreenWindow::Look look)
        : block(event),
          scene(QByteArrayLiteral("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                                  "GitEventBlock { objectName: \"gitEvent\"; x: 16; y: 16; width: 388;"
                                  " block: gitBlock }"),
                420, 200, look, [this](QQmlContext& context) {
                    context.setContextProperty(QStringLiteral("gitBlock"), QVariant::fromValue(block));
                }) {}

    QQuickItem* item() const { return blockscene::sceneItem(scene, "gitEvent"); }

    // Has to stay declared before scene: members are constructed in this order, and the callback
    // given to the scene reads block through this.
    CanvasBlockValue block;
    OffscreenWindow scene;
};

class GitEventRender : public ::testing::TestWithParam<blockscene::BlockLook> {};

TEST_P(GitEventRender, ThePicturePlaysOnceAndRestsOnItsLastFrame) {
    GitEvent event = eventOf("merge", "helvane/fix-login", "main", 3, QStringLiteral("https://github.com/acme/p/7"));
    event.note = QStringLiteral("Merged after review; the login form keeps what was typed when the key is refused.");
    GitEventScene view(event, {true, GetParam().scheme, GetParam().isStatic, false});
    QQuickItem* block = view.item();
    QQuickItem* picture = blockscene::itemUnder(block, QStringLiteral("gitEventPicture"));
    ASSERT_TRUE(picture);
    view.scene.grab();
    // A static look starts at the end: after one grab it is already settled at progress 1, with
    // nothing to wait for.
    if (GetParam().isStatic) {
        EXPECT_EQ(picture->property("progress").toDouble(), 1) << "a still picture draws the final frame";
        EXPECT_TRUE(block->property("settled").toBool());
    } else {
        // It plays for 1.6 s of frames, however fast they come, then stops.
        ASSERT_TRUE(testsupport::runUntil(
            [&] {
                // Each poll asks for another frame, so that the play keeps advancing while the
                // loop waits for the block to settle.
                view.scene.window()->update();
                return block->property("settled").toBool();
            },
            testsupport::realWork));
        EXPECT_EQ(picture->property("progress").toDouble(), 1);
    }
    QObject* frames = view.scene.find("gitEventFrames");
    ASSERT_TRUE(frames);
    EXPECT_FALSE(frames->property("running").toBool()) << "a finished block draws no further frames";
    EXPECT_EQ(blockscene::itemUnder(block, QStringLiteral("gitEventLanes"))->property("text").toString(),
              QStringLiteral("helvane/fix-login → main · 3 commits"));
    EXPECT_TRUE(blockscene::itemUnder(block, QStringLiteral("gitEventOpen"))->isVisible());
    const QImage image = view.scene.grab();
    ASSERT_FALSE(image.isNull());
    // The end dot of the merge sits at (128, 16) of the picture, green.
    const QPointF dot = picture->mapToScene(
        QPointF((picture->width() - gitevent::width) / 2 + 128, (picture->height() - gitevent::height) / 2 + 16));
    // The grabbed image is in device pixels and the scene in logical ones: at a ratio of 2 the
    // point (50, 40) is read at (100, 80). The dot's radius of 6 leaves room for rounding to a
    // whole pixel.
    const qreal ratio = view.scene.window()->effectiveDevicePixelRatio();
    EXPECT_TRUE(nearColour(image.pixelColor((dot * ratio).toPoint()), gitevent::doneColour, 8))
        << image.pixelColor((dot * ratio).toPoint()).name().toStdString();
    // The look's name is part of the file name, so the four runs do not overwrite each other's
    // picture.
    EXPECT_TRUE(image.save(
        testsupport::artefactPath(QStringLiteral("helvaneui-eventCanvas"),
                                  QStringLiteral("git-event-%1").arg(QString::fromLatin1(GetParam().name)))));
}

// The picture plays on the animation clock: stepped by the test, it stands
// midway after 0.6 s; hidden there it stops, and shown again it plays from
// its start to its last frame.
TEST(GitEventPlay, ItFollowsTheAnimationClockAndShownAgainPlaysFromTheStart) {
    // Created before the scene, so that the block's animation is under the stepped clock from its
    // beginning.
    testsupport::SteppedAnimations clock;
    GitEvent event = eventOf("merge", "helvane/fix-login", "main", 3, QStringLiteral("https://github.com/acme/p/7"));
    GitEventScene view(event, {true, platform::DesktopAppearance::ColorScheme::dark, false, false});
    QQuickItem* block = view.item();
    QQuickItem* picture = blockscene::itemUnder(block, QStringLiteral("gitEventPicture"));
    QObject* frames = view.scene.find("gitEventFrames");
    ASSERT_TRUE(picture && frames);
    const auto progress = [&] { return picture->property("progress").toDouble(); };
    clock.step(std::chrono::milliseconds(600));
    const double midway = progress();
    // 0.6 / 1.6 = 0.375, which eases to 2 × 0.375² = 0.28125.
    EXPECT_NEAR(midway, GitEventLooks::progressAt(0.6), 0.02);
    block->setVisible(false);
    EXPECT_FALSE(frames->property("running").toBool()) << "a hidden block draws no frames";
    // Had the play gone on unseen, it would stand at 1.2 s now, a progress of 0.875. The
    // comparison below is exact because nothing may have written the progress.
    clock.step(std::chrono::milliseconds(600));
    EXPECT_EQ(progress(), midway) << "it stands still while hidden";
    EXPECT_FALSE(block->property("settled").toBool());
    block->setVisible(true);
    clock.step(std::chrono::milliseconds(300));
    // From the start, 0.3 s gives 2 × 0.1875² ≈ 0.07. Resuming at 0.6 s would give about 0.62 at
    // 0.9 s, far outside the tolerance.
    EXPECT_NEAR(progress(), GitEventLooks::progressAt(0.3), 0.02) << "it plays again from the start";
    // Together with the 300 ms before, this makes 1.7 s, just past the 1.6 s of the play, so the
    // progress must stop at exactly 1.
    clock.step(std::chrono::milliseconds(1400));
    EXPECT_TRUE(block->property("settled").toBool());
    EXPECT_EQ(progress(), 1);
    EXPECT_FALSE(frames->property("running").toBool());
}

// Only the render test runs once per look. The play test is a plain TEST with a fixed dark,
// non-static look, as a static one would have no play to step through.
INSTANTIATE_TEST_SUITE_P(Looks, GitEventRender, ::testing::ValuesIn(blockscene::fourLooks()), blockscene::lookName);

}  // namespace
