// The card, steps, chart and table blocks as a user sees them: a real
// window on the test's own X server under a window manager (openbox),
// drawn by Qt Quick's OpenGL renderer on its render thread, every
// animation moving on by one frame's step at each frame. Pictures of the
// screen are kept as artefacts: the chart risen to its values after its
// spring, and the rounded corners of the card and the table smooth.

#include "BlockScene.h"
#include "BlockWindow.h"
#include "CanvasDesktop.h"

#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/canvas/CanvasContext.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FrameStepClock.h"

#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// The column's 320 and 20 on either side fill the 360 wide window. The order of the points
// matters: the test takes the bar at index 4 for Friday's and works out its height from 41.
const QByteArray blocks = R"(
    Column {
        x: 20; y: 20; width: 320; spacing: 14
        CanvasCard { objectName: "card"; width: parent.width
                     card: ({ title: "Deploy to production", subtitle: "eu-west · 3 regions · 12 minutes ago",
                              badge: "v2.4", state: "ok" }) }
        StepsFlow { objectName: "steps"; width: parent.width
                    items: [{ text: "Fetched the branch", done: true }, { text: "Building", state: "working" },
                            { text: "Tests failed on two runners", state: "failed" }, { text: "Ship" }] }
        CanvasChart { objectName: "chart"; width: parent.width
                      points: [{ label: "Mon", value: 12 }, { label: "Tue", value: 30 }, { label: "Wed", value: -8 },
                               { label: "Thu", value: 22 }, { label: "Fri", value: 41 }] }
        CanvasTable { objectName: "table"; width: parent.width; columns: ["Service", "State", "Cost"]
                      rows: [["api", "**up**", "12"], ["web", "`degraded`", "7.50"], ["db", "up"]] }
    }
)";

// Pixels of the area between the outside's grey and the inside's: a curve
// drawn smoothly leaves a partly covered pixel or two in every row it
// crosses; one drawn without smoothing leaves none.
int partlyCoveredBetween(const QImage& picture, QRect area, int outside, int inside) {
    // The green channel stands for the grey. QRect's bottom() and right() are still inside the
    // area, hence <= in both loops.
    int partly = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int grey = picture.pixelColor(x, y).green();
            // One step at either end is put down to rounding, so fully outside and fully inside
            // pixels stay out. Between 0 and 13 the greys 2 to 11 count; with ends 3 or fewer
            // apart none can.
            if (grey > outside + 1 && grey < inside - 1) {
                ++partly;
            }
        }
    }
    return partly;
}

// Lets the tests name items by plain literals. The named() declared here would hide the base's, so
// the using declaration brings it back; the call with a QString below needs it.
class CanvasWindow : public BlockWindow {
protected:
    using BlockWindow::named;
    QQuickItem* named(const char* name) const { return named(QString::fromLatin1(name)); }
};

// Both slots are connected before the window is shown, so that early frames are not missed, but
// the rise is recorded once chart is set, after show(). The pictures come last because the checks
// on them need the chart at rest.
TEST_F(CanvasWindow, TheBlocksDrawAndTheChartRisesToItsValues) {
    // Each frame drawn: on which thread, and how far the chart had risen.
    std::atomic<bool> renderThread = false;
    // beforeRendering is emitted on the thread that renders, and the direct connection runs the
    // lambda right there; a queued one would run on the window's own thread and find no
    // difference. The flag is atomic because the test reads it from the main thread.
    QObject::connect(
        &window, &QQuickWindow::beforeRendering, &window,
        [&] { renderThread = QThread::currentThread() != QGuiApplication::instance()->thread(); },
        Qt::DirectConnection);
    QList<double> rises;
    QQuickItem* chart = nullptr;
    // With a render thread, frameSwapped is emitted over there too. The window as context object
    // makes the default connection queue the lambda to the main thread, so rises and chart need no
    // lock.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (chart) {
            rises << chart->property("rise").toDouble();
        }
    });
    show(QStringLiteral("Canvas blocks"), QSize(360, 720), blocks);
    ASSERT_FALSE(HasFatalFailure());
    chart = named("chart");
    ASSERT_TRUE(chart);
    // The rise runs to its end (1 once the spring has settled) through
    // frames between.
    ASSERT_TRUE(testsupport::runUntil([&] { return !rises.isEmpty() && rises.last() == 1; }, testsupport::realWork))
        << rises.size() << " frames";
    EXPECT_TRUE(renderThread) << "drawn on Qt's render thread";
    // Strictly between 0 and 1: a chart that jumped to its end would give no such frame, and
    // values past 1, where a spring can overshoot, are not counted.
    EXPECT_GE(std::count_if(rises.begin(), rises.end(), [](double rise) { return rise > 0 && rise < 1; }), 2)
        << "frames came while the values rose";
    // Two more frames, so that the last one shows the end of the rise.
    const qsizetype frames = rises.size();
    // A scene at rest asks for no new frames, so each round requests one with update(); without it
    // the count might never grow.
    ASSERT_TRUE(testsupport::runUntil([&] {
        window.update();
        return rises.size() >= frames + 2;
    }));

    const QImage screen = canvasdesktop::desktop().picture();
    ASSERT_FALSE(screen.isNull());
    screen.save(testsupport::artefactPath(QStringLiteral("canvas-window"), QStringLiteral("screen")));
    for (const char* name : {"card", "steps", "chart", "table"}) {
        screen.copy(onScreen(named(name)))
            .save(testsupport::artefactPath(QStringLiteral("canvas-window"), QString::fromLatin1(name)));
    }

    // The tallest bar (Friday, 41 of a 0 to 50 axis) stands risen in blue
    // near its top, and over it the window's black.
    const QRect plot = onScreen(chart);
    const QVariantMap axes = chart->property("axes").toMap();
    // A missing key or index gives an empty value at each step of this chain, so an absent bar
    // arrives as an empty map and stops at the assertion below.
    const QVariantMap bar = chart->property("marks").toMap().value(QStringLiteral("bars")).toList().value(4).toMap();
    ASSERT_FALSE(bar.isEmpty());
    const double plotHeight = axes.value(QStringLiteral("plotHeight")).toDouble();
    const double low = axes.value(QStringLiteral("low")).toDouble();
    const double high = axes.value(QStringLiteral("high")).toDouble();
    // The height is measured against the whole span of the axis, high - low, which also holds when
    // low lies under zero. On an axis from -10 to 50, for instance, 41 takes 41/60 of the plot's
    // height, about 0.683.
    EXPECT_NEAR(bar.value(QStringLiteral("height")).toDouble(), plotHeight * 41 / (high - low), 0.01);
    // The middle of the bar, 3 pixels under its top to keep clear of the edge. The bar's x and y
    // count from the chart's own corner, so the chart's place on the screen is added.
    const QPoint nearTop =
        plot.topLeft() +
        QPoint(int(bar.value(QStringLiteral("x")).toDouble() + bar.value(QStringLiteral("width")).toDouble() / 2),
               int(bar.value(QStringLiteral("y")).toDouble()) + 3);
    const QColor top = screen.pixelColor(nearTop);
    EXPECT_GT(top.blue(), 200) << "the bar's top";
    EXPECT_LT(top.red(), top.blue());
    // 8 up from a point 3 below the top is 5 above the bar; one drawn too tall would show its blue
    // here.
    EXPECT_LT(screen.pixelColor(nearTop - QPoint(0, 8)).blue(), 40) << "nothing over the bar";

    // The card's and the table's corners of 11 are smooth: the card's fill
    // is white at 5.5 % over black, the table's at 4 %.
    const QRect card = onScreen(named("card"));
    // White at 5.5 % over black is 0.055 × 255, about 14. With 13 as the inside the greys 2 to 11
    // count, so the fill and a pixel one step off it stay out.
    EXPECT_GT(partlyCoveredBetween(screen, QRect(card.topLeft(), QSize(11, 11)), 0, 13), 6) << "the card's corner";
    const QRect table = onScreen(named("table"));
    // bottomLeft() lies in the last row inside the rectangle, so 10 up and 11 high ends exactly on
    // it. The fainter fill, 0.04 × 255 or about 10, leaves the greys 2 to 8 to be counted.
    EXPECT_GT(partlyCoveredBetween(screen, QRect(table.bottomLeft() - QPoint(0, 10), QSize(11, 11)), 0, 10), 6)
        << "the table's corner";
}

const QByteArray conversation = R"(
    Column {
        x: 20; y: 20; width: 440; spacing: 18
        BubbleBlock { objectName: "bubbleBlock"; width: parent.width; context: canvasContext; tone: "idea"
                      text: "We could split the release in two: ship the **fixes** today and the new editor next week once the beta testers are back."
                      chips: ["Split it", "Ship everything Friday"] }
        IdeasBlock { objectName: "ideas"; width: parent.width; context: canvasContext; block: ideasBlock }
    }
)";

// The speech bubble and the ideas wall in a real window: the reveal, the
// pop-in, the chips' and the notes' entrances play frame by frame and
// settle; clicks through the X server's test extension reach the host.
TEST_F(CanvasWindow, TheBubbleAndTheIdeasPlayAndAnswerClicks) {
    // Shared and not captured by reference: each copy of the action, wherever the context keeps
    // it, holds the same list alive.
    auto sent = std::make_shared<QStringList>();
    CanvasActions actions;
    actions.send = [sent](const QString& text) { *sent << text; };
    const CanvasContext context({}, actions, {});
    canvasblocks::Ideas ideas;
    ideas.items = {
        {QStringLiteral("Plan B"), QStringLiteral("Move the launch to the **spring**."), QStringLiteral("fallback"), 3},
        {QStringLiteral("Beta first"), std::nullopt, QStringLiteral("quick win"), 5},
        {QStringLiteral("Ask the testers"), QStringLiteral("One short survey."), std::nullopt, std::nullopt}};
    engine->rootContext()->setContextProperty(QStringLiteral("canvasContext"), QVariant::fromValue(context));
    engine->rootContext()->setContextProperty(QStringLiteral("ideasBlock"),
                                              QVariant::fromValue(CanvasBlockValue(CanvasBlock(ideas))));
    // The text is written out and the notes come in on the program's clock,
    // which moves with the animations' here.
    const testsupport::FrameStepClock clock;
    // What each frame showed of the pop-in, the reveal and the entrances.
    QList<double> pops;
    // The three lists grow together, one entry a frame, so the check that pops is not empty covers
    // last() on revealed as well.
    QList<int> revealed;
    QList<int> notes;
    QQuickItem* bubble = nullptr;
    QQuickItem* wall = nullptr;
    QQuickItem* text = nullptr;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (bubble && wall && text) {
            pops << bubble->property("popOpacity").toDouble();
            revealed << int(text->property("visibleText").toString().size());
            notes << wall->property("shownNotes").toInt();
        }
    });
    show(QStringLiteral("Conversation blocks"), QSize(480, 520), conversation);
    ASSERT_FALSE(HasFatalFailure());
    bubble = named("bubbleBlock");
    wall = named("ideas");
    text = named("bubbleText");
    ASSERT_TRUE(bubble && wall && text);
    QQuickItem* chips = named("bubbleChips");
    QQuickItem* lastChip = blockscene::itemUnder(chips, QStringLiteral("replyChip1"));
    QQuickItem* lastNote = blockscene::itemUnder(wall, QStringLiteral("ideaNote2"));
    ASSERT_TRUE(lastChip && lastNote);
    // The length is that of the text as given, the asterisks around "fixes" included; the wait
    // ends when visibleText has grown to as many characters.
    const qsizetype whole = bubble->property("text").toString().size();
    ASSERT_TRUE(testsupport::runUntil(
        [&] {
            // The chip and the note must stand at exactly 1 before the clicks further down, which
            // aim at the centres of items that have finished coming in.
            return !pops.isEmpty() && pops.last() == 1 && revealed.last() == whole && lastChip->opacity() == 1 &&
                   lastNote->opacity() == 1 && lastNote->scale() == 1;
        },
        testsupport::realWork))
        << pops.size() << " frames";
    EXPECT_TRUE(std::any_of(pops.begin(), pops.end(), [](double pop) { return pop > 0 && pop < 1; }))
        << "frames came while the bubble popped in";
    EXPECT_TRUE(std::any_of(revealed.begin(), revealed.end(), [&](int shown) { return shown > 0 && shown < whole; }))
        << "frames came while the text was written out";
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [](int shown) { return shown > 0 && shown < 3; }))
        << "frames came while the notes came in";
    const qsizetype frames = pops.size();
    ASSERT_TRUE(testsupport::runUntil([&] {
        window.update();
        return pops.size() >= frames + 2;
    }));
    const QImage screen = canvasdesktop::desktop().picture();
    ASSERT_FALSE(screen.isNull());
    screen.save(testsupport::artefactPath(QStringLiteral("canvas-window"), QStringLiteral("conversation")));
    // The bubble's corner and its outline are smooth: between the black
    // outside and the brightest of its yellow outline lie partly covered
    // pixels in every row the curve crosses.
    const QRect corner(onScreen(named("bubble")).topRight() - QPoint(13, 0), QSize(14, 14));
    // The outline's brightness is measured from the picture and then serves as the inside of the
    // count. The check against 40 tells a missing outline apart from a jagged one: in an all black
    // corner the count would be 0 as well.
    int brightest = 0;
    for (int y = corner.top(); y <= corner.bottom(); ++y) {
        for (int x = corner.left(); x <= corner.right(); ++x) {
            brightest = std::max(brightest, screen.pixelColor(x, y).green());
        }
    }
    EXPECT_GT(brightest, 40) << "the outline";
    EXPECT_GT(partlyCoveredBetween(screen, corner, 0, brightest), 6) << "the bubble's corner";

    // The click aims at the chip's place on the screen, and its answer comes by way of the event
    // loop, hence the wait. The exact counts, 1 and then 2, tie each text to its own click.
    canvasdesktop::desktop().click(onScreen(lastChip).center());
    ASSERT_TRUE(testsupport::runUntil([&] { return sent->size() == 1; }));
    EXPECT_EQ(sent->last(), QStringLiteral("Ship everything Friday"));
    canvasdesktop::desktop().click(onScreen(blockscene::itemUnder(wall, QStringLiteral("ideaNote0"))).center());
    ASSERT_TRUE(testsupport::runUntil([&] { return sent->size() == 2; }));
    EXPECT_EQ(sent->last(), QStringLiteral("Develop this idea further: Plan B"));
}

// The highlight "login" is no branch's full name; feature/login contains it.
const QByteArray repository = R"(
    RepositoryTreeBlock { objectName: "repository"; x: 20; y: 20; width: 400
                          context: canvasContext; folder: canvasFolder; highlight: "login" }
)";

// Takes the graph by value, so that the coroutine's frame holds its own copy; a reference could
// outlive the caller's object. It returns without suspending.
QCoro::Task<std::optional<RepoGraph>> windowGraph(RepoGraph graph) {
    co_return graph;
}

TEST_F(CanvasWindow, TheRepositoryTreeLoadsAndItsLitBranchPulses) {
    QTemporaryDir roots;
    ASSERT_TRUE(QDir(roots.path()).mkpath(QStringLiteral("site")));
    RepoGraph graph;
    graph.github = QStringLiteral("acme/site");
    graph.uncommitted = 3;
    const auto branch = [](const QString& name, bool current, qint64 ahead, qint64 behind, const QString& subject) {
        RepoGraph::Branch made;
        made.name = name;
        made.current = current;
        made.ahead = ahead;
        made.behind = behind;
        made.when = QStringLiteral("3 hours ago");
        made.subject = subject;
        return made;
    };
    graph.branches = {branch(QStringLiteral("main"), true, 0, 0, QStringLiteral("Ship the new header")),
                      branch(QStringLiteral("feature/login"), false, 2, 1, QStringLiteral("Sign in with a passkey")),
                      branch(QStringLiteral("docs"), false, 0, 3, QStringLiteral("Explain the setup"))};
    graph.pullRequests = {{41, QStringLiteral("Passkey sign-in"), QStringLiteral("feature/login"), "1 failed", false},
                          {42, QStringLiteral("Setup guide"), QStringLiteral("docs"), "4 passed", true}};
    CanvasProvider provider;
    provider.repository = [graph](const QString&) { return windowGraph(graph); };
    const CanvasContext context(provider, {}, {roots.path()});
    engine->rootContext()->setContextProperty(QStringLiteral("canvasContext"), QVariant::fromValue(context));
    engine->rootContext()->setContextProperty(QStringLiteral("canvasFolder"), roots.filePath(QStringLiteral("site")));
    // The lit row beats on the program's clock, which moves with the
    // animations' here.
    const testsupport::FrameStepClock clock;
    // The lit row's scale in each frame drawn once the tree is in.
    QList<double> scales;
    QQuickItem* block = nullptr;
    QQuickItem* lit = nullptr;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (!block) {
            return;
        }
        // The rows may come some frames after the block itself, as the graph is loaded, so the
        // search is made again at each frame until it finds one. Should several rows be on and
        // visible, the last one wins.
        if (!lit) {
            for (QQuickItem* row : blockscene::namedUnder(block, QStringLiteral("branchRow"))) {
                if (row->property("on").toBool() && row->isVisible()) {
                    lit = row;
                }
            }
        }
        if (lit) {
            scales << lit->property("pulseScale").toDouble();
        }
    });
    show(QStringLiteral("Repository block"), QSize(440, 360), repository);
    ASSERT_FALSE(HasFatalFailure());
    block = named("repository");
    ASSERT_TRUE(block);
    ASSERT_TRUE(testsupport::runUntil(
        [&] {
            window.update();
            // A row at rest reads 1 as well, so the last value alone proves nothing: some frame
            // must have gone past 1.01, and the row must then be back at exactly 1.
            return scales.size() > 10 && std::any_of(scales.begin(), scales.end(), [](double s) { return s > 1.01; }) &&
                   scales.last() == 1;
        },
        testsupport::realWork))
        << scales.size() << " frames";
    EXPECT_TRUE(std::any_of(scales.begin(), scales.end(), [](double s) { return s > 1 && s < 1.02; }))
        << "frames came while the row swelled";
    const qsizetype frames = scales.size();
    ASSERT_TRUE(testsupport::runUntil([&] {
        window.update();
        return scales.size() >= frames + 2;
    }));
    const QImage screen = canvasdesktop::desktop().picture();
    ASSERT_FALSE(screen.isNull());
    screen.save(testsupport::artefactPath(QStringLiteral("canvas-window"), QStringLiteral("repository")));
    // The lit row's rounded corner is smooth.
    const QRect row = onScreen(lit);
    const QRect corner(row.topLeft(), QSize(9, 9));
    // Measured from the picture, as for the bubble. The smaller curve in its 9 by 9 square has to
    // leave at least 5 partly covered pixels, not 7.
    int brightest = 0;
    for (int y = corner.top(); y <= corner.bottom(); ++y) {
        for (int x = corner.left(); x <= corner.right(); ++x) {
            brightest = std::max(brightest, screen.pixelColor(x, y).green());
        }
    }
    EXPECT_GT(brightest, 40) << "the lit row's edge";
    EXPECT_GT(partlyCoveredBetween(screen, corner, 0, brightest), 4) << "the lit row's corner";
}

const QByteArray liveBlocks = R"(
    Column {
        x: 20; y: 20; width: 400; spacing: 16
        CostsBlock { objectName: "costs"; width: parent.width; context: canvasContext; project: "site" }
        MastersBlock { objectName: "masters"; width: parent.width; context: canvasContext; projectId: "site" }
        Row {
            spacing: 12
            HomePin { objectName: "datePin"; pin: "date" }
            HomePin { objectName: "clockPin"; pin: "clock" }
        }
    }
)";

// Three lines of JSON, one record each. Today's month is put in for %1, so the entries belong to
// the current month whenever the test runs. They hold 120 + 64.2 = 184.2 in USD, and 250000 in
// tokens on a line without vendor or source.
QCoro::Task<QString> windowLedger() {
    const QString month = QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
    co_return QStringList(
        {QStringLiteral(
             R"({"project":"site","at":"%1-01T10:00:00Z","amount":120,"currency":"USD","vendor":"Fly.io","source":"hosting"})")
             .arg(month),
         QStringLiteral(
             R"({"project":"site","at":"%1-09T10:00:00Z","amount":64.2,"currency":"USD","vendor":"OpenAI","source":"api"})")
             .arg(month),
         QStringLiteral(R"({"project":"site","at":"%1-02T10:00:00Z","amount":250000,"currency":"tokens"})").arg(month)})
        .join(u'\n');
}

// Answers each id with the same two messages. The test waits for exactly two bubbles, so a line
// added here changes the number it waits for.
QCoro::Task<QString> windowThread(QString) {
    co_return QStringList(
        {QStringLiteral(
             R"({"id":"1","from":"Ada's AI","type":"proposal","text":"Ship on Friday?","direction":"out","cost":"$1,200"})"),
         QStringLiteral(R"({"id":"2","from":"Sam's AI","type":"accept","text":"Friday works for us."})")})
        .join(u'\n');
}

// Unlike the bubble's and the tree's tests, this one makes no FrameStepClock: the clock tile has
// to turn by real time, which can take about a minute.
TEST_F(CanvasWindow, TheLiveBlocksLoadTheBarsRiseAndTheClockTurnsOnTheMinute) {
    CanvasProvider provider;
    provider.ledger = windowLedger;
    provider.mastersThread = windowThread;
    const CanvasContext context(provider, {}, {});
    engine->rootContext()->setContextProperty(QStringLiteral("canvasContext"), QVariant::fromValue(context));
    QList<double> rises;
    QQuickItem* costs = nullptr;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (costs) {
            rises << costs->property("rise").toDouble();
        }
    });
    show(QStringLiteral("Live blocks"), QSize(440, 640), liveBlocks);
    ASSERT_FALSE(HasFatalFailure());
    costs = named("costs");
    ASSERT_TRUE(costs);
    ASSERT_TRUE(testsupport::runUntil(
        [&] {
            window.update();
            // The costs and the thread are loaded by separate calls, so the wait asks for both.
            // The bubbles are looked up afresh in each round, as they appear once the thread has
            // arrived.
            return !rises.isEmpty() && rises.last() == 1 &&
                   blockscene::namedUnder(named("masters"), QStringLiteral("mastersBubble")).size() == 2;
        },
        testsupport::realWork))
        << rises.size() << " frames";
    EXPECT_TRUE(std::any_of(rises.begin(), rises.end(), [](double rise) { return rise > 0 && rise < 1; }))
        << "frames came while the bars rose";
    const qsizetype frames = rises.size();
    ASSERT_TRUE(testsupport::runUntil([&] {
        window.update();
        return rises.size() >= frames + 2;
    }));
    const QImage screen = canvasdesktop::desktop().picture();
    ASSERT_FALSE(screen.isNull());
    screen.save(testsupport::artefactPath(QStringLiteral("canvas-window"), QStringLiteral("live-blocks")));
    // The clock tile turns at the next real minute boundary.
    QQuickItem* time = blockscene::itemUnder(named("clockPin"), QStringLiteral("pinTime"));
    ASSERT_TRUE(time);
    const QString before = time->property("text").toString();
    // The next minute is at most 60 seconds away, which leaves 5 for the tile to follow. The text
    // before is read just ahead of the wait, so a minute that turned earlier in the test does not
    // count.
    ASSERT_TRUE(testsupport::runUntil([&] { return time->property("text").toString() != before; },
                                      std::chrono::milliseconds(65000)));
    const QImage turned = canvasdesktop::desktop().picture();
    turned.save(testsupport::artefactPath(QStringLiteral("canvas-window"), QStringLiteral("live-blocks-turned")));
}

}  // namespace
