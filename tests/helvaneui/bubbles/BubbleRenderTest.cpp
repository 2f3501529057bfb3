// The file tray and the work bubble drawn offscreen at appear 0, 0.3, 0.6
// and 1 with open 0, 0.5 and 1, the tray as it hangs and the work bubble
// mirrored, dark and light, live and still, by whichever renderer the run
// uses, without a warning: nothing of either at appear 0, the droplet on
// its side, the face and the panel where their frames say; and the work
// bubble's face and cards from fixture rows. The pictures are kept.

#include "OffscreenWindow.h"

#include "HelvaneUI/bubbles/WorkBubbleModel.h"
#include "Platform/defaults/Defaults.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QImage>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Scheme = platform::DesktopAppearance::ColorScheme;

namespace {

using RenderRow = LiveDeck::Row;
using RenderKind = LiveDeck::Row::Kind;

// A fixed instant shared by the clock and the fixture rows. Rows start 1500 seconds before it, so
// they are 25 minutes old however long the run takes.
const QDateTime renderNow = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
const QList<double> appears{0, 0.3, 0.6, 1};
// Repeats the steps typed into the QML of `gridOf`; here they only label a failed row, so change
// both together.
const QList<double> opens{0, 0.5, 1};
// The cell size is also typed into `gridOf` as 300 by 360. Window sizes and sampled pixels are
// computed from these constants, so a mismatch would sample the wrong cell.
constexpr int canvasWidth = 300;
constexpr int canvasHeight = 360;

// Leaves progress unset: a row has none until the caller fills in `done` and `total`, or `pct`. An
// empty `project` puts the row in no project.
RenderRow fixtureRow(const QString& id, RenderKind kind, std::optional<QString> project, const QString& title) {
    RenderRow row;
    row.id = id;
    row.kind = kind;
    row.title = title;
    row.stage = u"Step 2 of 5"_s;
    row.since = renderNow.addSecs(-1500);
    row.project = std::move(project);
    return row;
}

// The mix carries the later expectations: two work rows give the count of 2, the stuck row lights
// the trouble dot, and Shop comes after Tavro here so that the test can see trouble being moved to
// the front.
QList<RenderRow> fixtureRows() {
    RenderRow tests = fixtureRow(u"t"_s, RenderKind::work(), u"Tavro"_s, u"Running the tests"_s);
    tests.done = 3;
    tests.total = 10;
    tests.unit = u"suites"_s;
    tests.canStop = true;
    tests.provider = ProviderKind::claude;
    RenderRow build = fixtureRow(u"b"_s, RenderKind::work(), u"Tavro"_s, u"Building the site"_s);
    build.pct = 70;
    RenderRow stuck = fixtureRow(u"s"_s, RenderKind::stuck(), u"Shop"_s, u"Waiting on a key"_s);
    RenderRow done = fixtureRow(u"d"_s, RenderKind::ended(true), std::nullopt, u"Wrote the notes"_s);
    return {tests, build, stuck, done};
}

// `name` ends up in both the picture's file name and the test's name, so it must be unique and
// hold only letters, digits or underscores, as GoogleTest demands.
struct RenderLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryBubbleLook : public ::testing::TestWithParam<RenderLook> {
protected:
    void SetUp() override { clock.setNow(renderNow); }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    // Must stay below `folder`: members are built in declaration order and this path comes from
    // it. Destruction runs in reverse, so the settings go before their directory is removed.
    platform::Defaults defaults{folder.filePath(u"Tavro.conf"_s)};
};

// A grid of canvases, one per appear (columns) and open (rows).
QByteArray gridOf(const QByteArray& canvas) {
    // The canvas text is pasted inside the delegate, so it can read `cell.appearAt` and
    // `cell.openAt`. Index 6, for example, is column 2 and row 1: appear 0.6, open 0.5.
    return "Rectangle { anchors.fill: parent; color: \"#3a3a3a\" }\n"
           "Grid { columns: 4\n"
           "  Repeater { model: 12\n"
           "    delegate: Item { id: cell; required property int index\n"
           "      readonly property real appearAt: [0, 0.3, 0.6, 1][index % 4]\n"
           "      readonly property real openAt: [0, 0.5, 1][Math.floor(index / 4)]\n"
           "      width: 300; height: 360\n" +
           canvas + "\n    }\n  }\n}\n";
}

// Whether a pixel is the drawn black of a body rather than the backdrop.
bool black(const QImage& picture, int x, int y) {
    // The backdrop #3a3a3a has a grey value of 58, so a limit of 20 separates it from black and
    // leaves room for slight blending.
    return qGray(picture.pixel(x, y)) < 20;
}

}  // namespace

TEST_P(EveryBubbleLook, TheTrayAtEveryStep) {
    // One of the five files is a real picture on disk, written before the scene is built because
    // the QML names its path.
    const QString picture = folder.filePath(u"photo.png"_s);
    QImage photo(40, 40, QImage::Format_RGB32);
    photo.fill(QColor(0xd9, 0x8f, 0x3a));
    ASSERT_TRUE(photo.save(picture));
    OffscreenWindow scene(gridOf("TrayOverride { anchors.fill: parent; appear: cell.appearAt; open: cell.openAt\n"
                                 "  TrayBubble { files: [\"/a/notes.txt\", \"" +
                                 picture.toUtf8() + "\", \"/a/clip.mov\", \"/a/deck.pdf\", \"/a/voice.m4a\"] } }"),
                          4 * canvasWidth, 3 * canvasHeight, {true, GetParam().scheme, GetParam().isStatic, false});
    const QImage drawn = scene.grab();
    EXPECT_TRUE(drawn.save(
        testsupport::artefactPath(u"helvaneui-bubbles"_s, u"tray-%1-%2"_s.arg(QString::fromLatin1(GetParam().name),
                                                                              OffscreenWindow::rendererName()))));
    // Column 0 holds appear 0, so the same spot is sampled in each of its three cells, at y 70,
    // 430 and 790.
    for (int row = 0; row < 3; ++row) {
        const int top = row * canvasHeight;
        EXPECT_FALSE(black(drawn, 296, top + 70)) << "nothing at appear 0, open " << opens[row];
    }
    // Column 3 starts at x 900, so this samples (1105, 70) in the top cell: appear 1, open 0.
    EXPECT_TRUE(black(drawn, 3 * canvasWidth + 225 - 20, 70)) << "the bubble out, on the right";
    EXPECT_FALSE(black(drawn, 3 * canvasWidth + 60, 200)) << "no panel while closed";
    // The bottom cell of the column, open 1, starts at y 720; the sample is (940, 1050).
    EXPECT_TRUE(black(drawn, 3 * canvasWidth + 40, 2 * canvasHeight + 330)) << "the open panel's corner area";
    // Two samples in the middle cell, open 0.5: (1000, 600) is already covered, while (1165, 690),
    // further right and lower, still shows the backdrop.
    EXPECT_TRUE(black(drawn, 3 * canvasWidth + 100, canvasHeight + 240)) << "half open: the left and bottom lead";
    EXPECT_FALSE(black(drawn, 3 * canvasWidth + 265, canvasHeight + 330));
}

TEST_P(EveryBubbleLook, TheWorkBubbleMirroredAtEveryStep) {
    // Declared before the scene so that it is destroyed after it: the bubbles hold a plain pointer
    // to this model.
    WorkBubbleModel model(defaults);
    model.setRows(fixtureRows());
    OffscreenWindow scene(gridOf("WorkBubble { objectName: \"workBubble\"; appear: cell.appearAt;"
                                 " opening: cell.openAt }"),
                          4 * canvasWidth, 3 * canvasHeight, {true, GetParam().scheme, GetParam().isStatic, false});
    const QList<QQuickItem*> bubbles = drawnItemsNamed(scene.window()->contentItem(), u"workBubble"_s);
    ASSERT_EQ(bubbles.size(), 12);
    for (QQuickItem* bubble : bubbles) {
        // The model is a C++ object that the QML text cannot name, so each of the twelve bubbles
        // gets it here, before the grab.
        bubble->setProperty("model", QVariant::fromValue(&model));
    }
    const QImage drawn = scene.grab();
    EXPECT_TRUE(drawn.save(
        testsupport::artefactPath(u"helvaneui-bubbles"_s, u"work-%1-%2"_s.arg(QString::fromLatin1(GetParam().name),
                                                                              OffscreenWindow::rendererName()))));
    EXPECT_FALSE(black(drawn, 300 - 296, 70)) << "nothing at appear 0";
    // The tray's sample at x 205 reflected in a cell 300 wide: 300 - 205 = 95, so x 995 in the
    // picture.
    EXPECT_TRUE(black(drawn, 3 * canvasWidth + 300 - 225 + 20, 70)) << "the face hangs on the left, mirrored";
    EXPECT_FALSE(black(drawn, 3 * canvasWidth + 300 - 200 + 20, 70)) << "and not on the right";
    // The bubbles are taken in the grid's index order: 3 is the top right cell (appear 1, open 0)
    // and 11 the bottom right (appear 1, open 1).
    QObject* out = bubbles[3];
    EXPECT_TRUE(drawnItemsNamed(out, u"workCount"_s).value(0)->isVisible());
    // Only the two work rows count; the stuck and the ended row do not.
    EXPECT_EQ(drawnItemsNamed(out, u"workCount"_s).value(0)->property("text").toString(), u"2");
    EXPECT_TRUE(drawnItemsNamed(out, u"workTroubleDot"_s).value(0)->isVisible());
    EXPECT_TRUE(drawnItemsNamed(out, u"workArc"_s).value(0)->isVisible());
    // Holds in the live looks too, since the work rows carry progress (3 of 10, and 70); a row
    // without any is tested below.
    EXPECT_NEAR(drawnItemsNamed(out, u"workArc"_s).value(0)->rotation(), 0, 1e-9) << "an arc of progress stands";
    QObject* open = bubbles[11];
    const QList<QQuickItem*> cards = drawnItemsNamed(open, u"workCard"_s);
    ASSERT_GE(cards.size(), 3);
    QStringList groups;
    // Hidden group headings are skipped, so the indexes below count only what a person would see.
    for (QQuickItem* group : drawnItemsNamed(open, u"workGroup"_s)) {
        if (group->isVisible()) {
            groups.append(group->property("text").toString());
        }
    }
    // The headings are compared in capitals, although the rows say Shop and Tavro.
    EXPECT_EQ(groups.value(0), u"SHOP") << "trouble first";
    EXPECT_EQ(groups.value(1), u"TAVRO");
}

INSTANTIATE_TEST_SUITE_P(Looks, EveryBubbleLook,
                         ::testing::Values(RenderLook{"darkLive", Scheme::dark, false},
                                           RenderLook{"darkStatic", Scheme::dark, true},
                                           RenderLook{"lightLive", Scheme::light, false},
                                           RenderLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The single row has neither `done` and `total` nor `pct`, so there is no share for the arc to
// show. `turning` is true in both passes; only the rotation tells a still picture from a live one.
TEST(WorkBubbleView, AnArcWithoutProgressTurnsOnlyLive) {
    testsupport::FakeClock clock;
    clock.setNow(renderNow);
    QTemporaryDir folder;
    platform::Defaults defaults(folder.filePath(u"Tavro.conf"_s));
    WorkBubbleModel model(defaults);
    model.setRows({fixtureRow(u"w"_s, RenderKind::work(), std::nullopt, u"Thinking"_s)});
    for (const bool still : {true, false}) {
        // A new window for each pass, as stillness is set when it is built; the model is shared
        // and outlives both.
        OffscreenWindow scene("WorkBubble { objectName: \"work\"; appear: 1 }", canvasWidth, canvasHeight,
                              {true, Scheme::dark, still, false});
        scene.find("work")->setProperty("model", QVariant::fromValue(&model));
        scene.grab();
        auto* turn = drawnItemsNamed(scene.find("work"), u"workArc"_s).value(0);
        ASSERT_TRUE(turn);
        EXPECT_TRUE(turn->isVisible());
        EXPECT_TRUE(turn->property("turning").toBool());
        if (still) {
            // Pending events run first, so a rotation that was about to start would show up in the
            // check.
            testsupport::drainEvents();
            EXPECT_EQ(turn->rotation(), 0) << "still at the top in a still picture";
        } else {
            // Waits for any movement rather than a given angle, which would depend on the
            // machine's speed.
            EXPECT_TRUE(testsupport::runUntil([&] { return turn->rotation() > 0; })) << "turning live";
        }
    }
}
