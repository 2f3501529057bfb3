// The HTML block over the real web sandbox (QtWebEngine started before the
// application, drawn by OpenGL): the page's height and texts reach the
// block and the host's draft, the widget store keeps values per scope in
// the defaults file, an unchanged fragment keeps the page, Mermaid draws a
// diagram page, the probe line, and a window's eight live pages.

#include "LivePages.h"
#include "RichScene.h"

#include "HelvaneKit/canvas/Diagram.h"
#include "HelvaneUI/canvas/CanvasBlockViews.h"
#include "HelvaneUI/canvas/HTMLBlockLooks.h"
#include "HelvaneUI/canvas/SandboxCoordinator.h"
#include "HelvaneUI/canvas/WidgetStore.h"
#include "Platform/clock/ManualClock.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/web/SandboxView.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/ProgramAgain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <optional>

namespace {

using livepages::drawnOnce;
using livepages::evaluate;
using livepages::loaded;
using livepages::pageSays;

// Runs real pages in HTMLBlock items and checks them from both sides: scripts ask the page about
// its state, while the C++ side reads heights, drafted texts, stored values and drawn pixels. The
// page answers asynchronously, so the tests wait for it to load and then for a condition to come
// true. To show that something did not happen, they send a later message and wait for that one
// first. Two tests touch state outside their scene: the store test writes the defaults file that a
// second run of the program reads, and the probe test swaps the shared clock and sets an
// environment variable.
SandboxCoordinator* coordinatorUnder(QQuickItem* root, int index = 0) {
    return livepages::sandboxUnder(root, index);
}

// A scene with one HTML block. The same html and height go in twice, as the scene's block value
// and as htmlArguments, which the QML reads. A height of nullopt leaves the block to follow the
// page's size reports; a number fixes it.
struct LiveHTML : RichScene {
    LiveHTML(const QString& html, std::optional<double> height)
        : RichScene(R"(HTMLBlock { objectName: "block"; x: 16; y: 16; width: 380; context: canvasContext
                                   html: htmlArguments.html; htmlHeight: htmlArguments.htmlHeight })",
                    CanvasBlockValue(CanvasBlock(canvasblocks::Html{html, height})), {}, 420, 640,
                    {{QStringLiteral("htmlArguments"),
                      CanvasBlockViews::argumentsOf(CanvasBlock(canvasblocks::Html{html, height}), {}, {})}}) {}
    // Looked up anew on each call and not kept, so the answer fits the scene as it is now.
    SandboxCoordinator* sandbox() const { return coordinatorUnder(root()); }
    double contentHeight() const { return part(QStringLiteral("htmlContent"))->height(); }
};

TEST(HTMLBlockLive, SizeReportsSetTheHeightAndTextsBecomeDrafts) {
    LiveHTML block(QStringLiteral("<p>Hi</p>"), std::nullopt);
    EXPECT_EQ(block.contentHeight(), 160) << "before the page's first report";
    ASSERT_TRUE(loaded(block.sandbox()));
    ASSERT_TRUE(drawnOnce(block.sandbox()));
    EXPECT_TRUE(testsupport::runUntil([&] { return block.contentHeight() == 80; }, testsupport::realWork))
        << "a page shorter than the least height takes the least, not the view it was drawn in: "
        << block.contentHeight();
    // Reports are held between 80 and 560: 400 passes through, 2000 becomes 560 and 30 becomes 80.
    // Starting from 80, each step changes the height, so no wait can end on the value left by the
    // one before.
    for (const auto& [report, height] : {std::pair{400, 400.0}, std::pair{2000, 560.0}, std::pair{30, 80.0}}) {
        // Posted straight to the handler for size reports, so the number does not depend on how
        // the page is laid out.
        block.sandbox()->web()->run(
            QStringLiteral("window.webkit.messageHandlers.helvaneSize.postMessage(%1)").arg(report));
        EXPECT_TRUE(testsupport::runUntil([&] { return block.contentHeight() == height; }, testsupport::realWork))
            << report << " gave " << block.contentHeight();
    }
    // Three texts are sent and two arrive: the empty one is dropped, the 5000 letters are cut to
    // 2000, and the last comes through whole. As the empty one went first, a draft made from it
    // would have been at position 0.
    block.sandbox()->web()->run(QStringLiteral("window.helvane.send('');window.helvane.send('x'.repeat(5000));"
                                               "window.helvane.send('last')"));
    // Stops the test when the drafts are missing, since both positions are read next.
    ASSERT_TRUE(testsupport::runUntil([&] { return block.drafted->size() == 2; }, testsupport::realWork));
    EXPECT_EQ(block.drafted->at(0), QString(2000, u'x'));
    EXPECT_EQ(block.drafted->at(1), QStringLiteral("last"));
    EXPECT_TRUE(block.sent->isEmpty()) << "a page never sends a message itself";

    LiveHTML fixed(QStringLiteral("<p>Hi</p>"), 300.0);
    ASSERT_TRUE(loaded(fixed.sandbox()));
    // The text is posted after the size report by the same script, so once it has arrived the
    // report has been handled too, and the height can be read without waiting for a change that
    // must not come.
    fixed.sandbox()->web()->run(QStringLiteral("window.webkit.messageHandlers.helvaneSize.postMessage(30);"
                                               "window.helvane.send('after')"));
    ASSERT_TRUE(testsupport::runUntil([&] { return fixed.drafted->size() == 1; }, testsupport::realWork));
    EXPECT_EQ(fixed.contentHeight(), 300);
}

TEST(HTMLBlockLive, TheSameFragmentKeepsThePageAndAChangedOneReloads) {
    LiveHTML block(QStringLiteral("<p>count</p>"), std::nullopt);
    SandboxCoordinator* sandbox = block.sandbox();
    ASSERT_TRUE(loaded(sandbox));
    // A mark in the page's own memory. A reload would lose it, so finding it again proves that the
    // page was kept.
    evaluate(sandbox, QStringLiteral("window.counter = 5"));
    // The same fragment is given once directly to the coordinator and once through the block's
    // property; neither way may load the page again.
    sandbox->setHtml(QStringLiteral("<p>count</p>"));
    block.root()->setProperty("html", QStringLiteral("<p>count</p>"));
    EXPECT_EQ(evaluate(sandbox, QStringLiteral("window.counter")).toInt(), 5);
    // The new fragment differs in one capital letter, which is enough to count as changed.
    block.root()->setProperty("html", QStringLiteral("<p>Count</p>"));
    // Both halves are needed: the missing mark shows that the page is a fresh one, and the text
    // shows that it is the new fragment.
    EXPECT_TRUE(pageSays(sandbox, QStringLiteral("window.counter === undefined && document.body.textContent.trim() "
                                                 "=== 'Count'")));
}

// Two pages of one scope share their keys, another scope keeps its own,
// a page outside any scope has no store, and what was stored comes back to
// the pages of the next start: this test program started again in the
// same home, on the same defaults file.
TEST(HTMLBlockLive, TheStoreKeepsValuesPerScope) {
    // Four pages in the order they are found below: 0 and 1 share the scope "tab-a", 2 is in
    // "tab-b/board", and 3 is outside any scope.
    RichScene scene(R"(Column {
            objectName: "block"; width: 380; spacing: 4
            WidgetScope { width: 380; height: 200; widgetScope: "tab-a"
                Column {
                    HTMLBlock { width: 380; html: "<p>a1</p>"; context: canvasContext }
                    HTMLBlock { width: 380; html: "<p>a2</p>"; context: canvasContext } } }
            WidgetScope { width: 380; height: 100; widgetScope: "tab-b/board"
                HTMLBlock { width: 380; html: "<p>b</p>"; context: canvasContext } }
            HTMLBlock { width: 380; html: "<p>none</p>"; context: canvasContext }
        })",
                    CanvasBlockValue(), {}, 420, 800);
    std::vector<SandboxCoordinator*> pages;
    for (int i = 0; i < 4; ++i) {
        pages.push_back(coordinatorUnder(scene.root(), i));
        ASSERT_TRUE(loaded(pages.back())) << i;
    }
    // The store answers with promises, whose result a script cannot return directly. The script
    // therefore leaves its result in window.got and sets window.done, which this waits for. A
    // script passed in must set done itself, or the wait fails; one that leaves got alone gives
    // back "waiting".
    const auto call = [&](SandboxCoordinator* at, const QString& script) {
        evaluate(at, QStringLiteral("window.done=false;window.got='waiting';") + script);
        EXPECT_TRUE(pageSays(at, QStringLiteral("window.done"))) << script.toStdString();
        return evaluate(at, QStringLiteral("window.got")).toString();
    };
    // The value is turned into JSON text, so an object can be compared as a string and a missing
    // key reads as "null".
    const QString get = QStringLiteral(
        "window.helvane.store.get('plan').then(function(v){window.got=JSON.stringify(v);window.done=true})");
    EXPECT_EQ(call(pages[0], get), QStringLiteral("null")) << "a key never set";
    // An object with a list and accented letters, so that structure as well as text beyond ASCII
    // has to survive the store.
    call(pages[0], QStringLiteral("window.helvane.store.set('plan',{steps:[1,2],name:'\u00e9t\u00e9'}).then("
                                  "function(){window.done=true})"));
    EXPECT_EQ(call(pages[1], get), QStringLiteral("{\"steps\":[1,2],\"name\":\"\u00e9t\u00e9\"}"))
        << "two pages of one scope share";
    EXPECT_EQ(call(pages[2], get), QStringLiteral("null")) << "another scope keeps its own";
    // Too long a value is not stored, and the page's promise settles.
    call(pages[0], QStringLiteral("window.helvane.store.set('plan','x'.repeat(200000)).then(function(){window.done="
                                  "true})"));
    // The value from before is still there: the one that was too long neither replaced nor cleared
    // it.
    EXPECT_EQ(call(pages[1], get), QStringLiteral("{\"steps\":[1,2],\"name\":\"\u00e9t\u00e9\"}"));
    call(pages[2], QStringLiteral("window.helvane.store.set('plan',1).then(function(){window.done=true})"));
    EXPECT_EQ(call(pages[2], get), QStringLiteral("1")) << "a scope with a \"/\"";

    // No scope, and a key of 121 characters: the promise never settles. A
    // text sent after the request comes back after it was handled, and a
    // script run after that sees the promise still waiting.
    for (const auto& [at, key] :
         {std::pair{pages[3], QStringLiteral("plan")}, std::pair{pages[0], QString(121, u'k')}}) {
        // The drafts of the four pages land in one list, so the wait below is for growth from this
        // count and not for a fixed size.
        const qsizetype before = scene.drafted->size();
        evaluate(at, QStringLiteral("window.settled=false;window.helvane.store.get('%1').then(function(){window."
                                    "settled=true});window.helvane.send('asked')")
                         .arg(key));
        ASSERT_TRUE(testsupport::runUntil([&] { return scene.drafted->size() > before; }, testsupport::realWork));
        EXPECT_FALSE(evaluate(at, QStringLiteral("window.settled")).toBool());
    }

    // The next start reads the same file.
    ASSERT_TRUE(platform::Defaults::standard().flush());
    // The filter picks the disabled test below, which makes sense only in a program started after
    // the values were stored.
    const testsupport::ProgramRun next =
        testsupport::runAgainInThisHome(QStringLiteral("HTMLBlockLiveInANewProgram.*"), std::chrono::minutes(2));
    ASSERT_TRUE(next.ended);
    const QByteArray& said = next.said;
    EXPECT_EQ(next.status, QProcess::NormalExit);
    EXPECT_EQ(next.code, 0) << said.toStdString();
    // An exit code of 0 is not proof enough, because GoogleTest can also end with 0 when the
    // filter ran no test. The line with OK shows that the test really ran.
    EXPECT_TRUE(said.contains("[       OK ] HTMLBlockLiveInANewProgram.")) << said.toStdString();
}

// Run by the test above in a program of its own, started in the home of
// the program that stored the values: its pages get them back.
TEST(HTMLBlockLiveInANewProgram, DISABLED_PagesGetWhatTheProgramBeforeStored) {
    // Nothing is set in this program, so whatever its pages get was read from the file. The scopes
    // have the same names as before, since the values are kept under them.
    RichScene scene(R"(Column {
            objectName: "block"; width: 380; spacing: 4
            WidgetScope { width: 380; height: 100; widgetScope: "tab-a"
                HTMLBlock { width: 380; html: "<p>a again</p>"; context: canvasContext } }
            WidgetScope { width: 380; height: 100; widgetScope: "tab-b/board"
                HTMLBlock { width: 380; html: "<p>b again</p>"; context: canvasContext } }
        })",
                    CanvasBlockValue(), {}, 420, 400);
    // The object stored by the first page of "tab-a" and the number stored in "tab-b/board", each
    // expected in its own scope.
    for (const auto& [index, expected] : {std::pair{0, QStringLiteral("{\"steps\":[1,2],\"name\":\"\u00e9t\u00e9\"}")},
                                          std::pair{1, QStringLiteral("1")}}) {
        SandboxCoordinator* page = coordinatorUnder(scene.root(), index);
        ASSERT_TRUE(loaded(page)) << index;
        // A missing key would give the text "null" and not undefined, so the wait below still ends
        // and the comparison reports what was found.
        evaluate(page, QStringLiteral("window.got=undefined;window.helvane.store.get('plan').then(function(v){"
                                      "window.got=JSON.stringify(v)})"));
        EXPECT_TRUE(pageSays(page, QStringLiteral("window.got !== undefined")));
        EXPECT_EQ(evaluate(page, QStringLiteral("window.got")).toString(), expected) << index;
    }
    EXPECT_FALSE(platform::Defaults::standard().contains(WidgetStore::defaultsKey(QString())))
        << "a page outside any scope stored nothing";
}

TEST(HTMLBlockLive, ADiagramPageDrawsWithMermaidAndReachesNoServer) {
    // Stands in for the network: the diagram's addresses point at this server, so any attempt to
    // load them becomes a connection that can be counted.
    QTcpServer counting;
    ASSERT_TRUE(counting.listen(QHostAddress::LocalHost));
    int requests = 0;
    QObject::connect(&counting, &QTcpServer::newConnection, [&] {
        // One signal may stand for several waiting connections, so they are taken until none is
        // left.
        while (QTcpSocket* connection = counting.nextPendingConnection()) {
            ++requests;
            connection->deleteLater();
        }
    });
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(counting.serverPort());
    LiveHTML block(Diagram::page(u"flowchart TD\n  Start-->Done"), std::nullopt);
    SandboxCoordinator* sandbox = block.sandbox();
    ASSERT_TRUE(sandbox);
    // The fragment holds the diagram as text; an svg element is there only after Mermaid has drawn
    // it.
    EXPECT_TRUE(pageSays(sandbox, QStringLiteral("!!document.querySelector('.mermaid svg')")));
    EXPECT_TRUE(sandbox->hasMermaid());
    // A later plain page in the same view still has the library.
    block.root()->setProperty("html", QStringLiteral("<p>plain</p>"));
    EXPECT_TRUE(pageSays(sandbox, QStringLiteral("document.body.textContent.trim() === 'plain' && "
                                                 "typeof window.mermaid === 'object'")));
    // An AI-written diagram with a picture in a label and a theme style
    // that loads from the network.
    block.root()->setProperty("html",
                              Diagram::page(QStringLiteral("%%{init: {\"themeCSS\": \".node rect { fill: url(") + base +
                                            QStringLiteral("theme.png) }\"}}%%\nflowchart TD\n  A[\"<img src='") +
                                            base + QStringLiteral("label.png'>\"]-->B")));
    // Drawing the diagram and reporting an error are both accepted, for the point here is the
    // network. Either one shows that the page has finished its work. The plain page came in
    // between, so an svg cannot be left from the first diagram. Without an "err" element the text
    // is undefined, the comparison is false and the wait goes on.
    EXPECT_TRUE(pageSays(sandbox, QStringLiteral("!!document.querySelector('.mermaid svg') || "
                                                 "(document.getElementById('err')||{}).textContent > ''")));
    // Connections are announced through the event loop, so pending ones are let in before the
    // count is read.
    testsupport::drainEvents();
    EXPECT_EQ(requests, 0);
}

TEST(HTMLBlockLive, TheProbeLineComesOnlyWithItsVariable) {
    // A clock moved by hand replaces the shared one before any block is built, so the probe's
    // delay passes without real waiting.
    platform::ManualClock clock;
    platform::Clock::setShared(&clock);
    for (const bool probing : {true, false}) {
        SCOPED_TRACE(probing ? "with the variable" : "without");
        if (probing) {
            qputenv("HELVANE_MOTION_PROBE", "");
        } else {
            qunsetenv("HELVANE_MOTION_PROBE");
        }
        ::testing::internal::CaptureStderr();
        // The page's whole text is "shown the result", but the line expected below has just the
        // text of the element with the id "r".
        LiveHTML block(QStringLiteral("<p>shown <span id=r>the result</span></p>"), std::nullopt);
        ASSERT_TRUE(loaded(block.sandbox()));
        // The two steps add up to 3000 ms, by which time the probe has to be due.
        clock.advance(std::chrono::milliseconds(2999));
        clock.advance(std::chrono::milliseconds(1));
        // A script run after the probe's comes back after it.
        evaluate(block.sandbox(), QStringLiteral("1"));
        testsupport::drainEvents();
        // This also ends the capture, which has to happen before the next round starts its own.
        const QString printed = QString::fromStdString(::testing::internal::GetCapturedStderr());
        EXPECT_EQ(printed.count(QStringLiteral("canvas sandbox page: the result\n")), probing ? 1 : 0)
            << printed.toStdString();
    }
    qunsetenv("HELVANE_MOTION_PROBE");
    // The clock is a local of this test, so the shared pointer must not outlive it.
    platform::Clock::setShared(nullptr);
}

TEST(HTMLBlockLive, AWindowHoldsEightLivePagesAndTheNinthShowsItsText) {
    // Nine blocks, numbered from 0, one more than a window keeps live.
    QByteArray blocks;
    for (int i = 0; i < 9; ++i) {
        blocks += "HTMLBlock { width: 380; html: \"<p>page " + QByteArray::number(i) + "</p>\" }\n";
    }
    RichScene scene("Column { objectName: \"block\"; width: 380\n" + blocks + "}", CanvasBlockValue(), {}, 420, 900);
    // A block that shows still text has no coordinator, so counting coordinators counts the live
    // pages.
    EXPECT_EQ(blockscene::allNamed(scene.root(), QStringLiteral("sandboxCoordinator")).size(), 8);
    const QList<QQuickItem*> stills = blockscene::allNamed(scene.root(), QStringLiteral("htmlStaticText"));
    ASSERT_EQ(stills.size(), 1);
    // Counted from 0, "page 8" is the ninth block: the last to come is the one that waits. Its
    // text is shown without the tags.
    EXPECT_EQ(stills[0]->property("text").toString(), QStringLiteral("page 8"));
    // One live page goes: the waiting one takes its place.
    QQuickItem* first = scene.root()->childItems().first();
    // Taken out of the column at once, while deleteLater destroys it when the event loop gets to
    // it.
    first->setParentItem(nullptr);
    first->deleteLater();
    testsupport::drainEvents();
    EXPECT_TRUE(testsupport::runUntil(
        [&] { return blockscene::allNamed(scene.root(), QStringLiteral("htmlStaticText")).isEmpty(); }));
    // Seven pages were left and the waiting one joined them, so the window is at its limit again
    // and not above it.
    EXPECT_EQ(blockscene::allNamed(scene.root(), QStringLiteral("sandboxCoordinator")).size(), 8);
}

// Drawn by the hardware renderer: the page's colours inside the card, and
// the card's corners cut round.
TEST(HTMLBlockLive, ThePageDrawsInsideItsCard) {
    // Without the body's padding the red reaches the edges of the page, so it would show in the
    // card's corner if that were not cut.
    LiveHTML block(QStringLiteral("<style>body{padding:0}</style><div style='height:200px;background:#ff0000'></div>"),
                   std::nullopt);
    ASSERT_TRUE(loaded(block.sandbox()));
    QQuickItem* content = block.part(QStringLiteral("htmlContent"));
    // 40 below the top is inside the block even at its least height of 80, and inside the 200 of
    // red, so the point is right whatever height has been reported so far.
    const QPoint middle = content->mapToScene(QPointF(content->width() / 2, 40)).toPoint();
    // The page's picture can reach the window later than the end of loading, so new pictures are
    // taken until the red appears. A difference of 8 allows for small shifts in colour.
    EXPECT_TRUE(testsupport::runUntil([&] {
        const QImage picture = block.scene.grab();
        return nearColour(picture.pixelColor(middle), QColor(255, 0, 0), 8);
    }));
    const QImage picture = block.scene.grab();
    // Saved before the corner is checked, so the picture is there to look at when that check
    // fails.
    picture.save(testsupport::artefactPath(QStringLiteral("helvaneui-canvas"), QStringLiteral("html-live-opengl")));
    QQuickItem* card = block.part(QStringLiteral("htmlCard"));
    // One less than the width and the height, to land on the last pixel inside the card and not
    // next to it.
    const QPoint corner = card->mapToScene(QPointF(card->width() - 1, card->height() - 1)).toPoint();
    // The limit is much wider than the 8 used for the middle, so a corner pixel that is still
    // mostly red counts as a failure too.
    EXPECT_FALSE(nearColour(picture.pixelColor(corner), QColor(255, 0, 0), 60)) << "the corner is cut round";
}

// How much one live page costs: its renderer's memory, and the time from
// the load to the page's first size report.
TEST(HTMLBlockLive, Benchmark) {
    for (const auto& [name, html] : {std::pair{"plain", QStringLiteral("<p>Hello</p><button>Tap</button>")},
                                     std::pair{"diagram", Diagram::page(u"flowchart TD\n  A-->B\n  B-->C")}}) {
        QElapsedTimer timer;
        // Started before the scene is built, so the time printed includes building it as well as
        // loading the page.
        timer.start();
        LiveHTML block(html, std::nullopt);
        SandboxCoordinator* sandbox = block.sandbox();
        ASSERT_TRUE(sandbox);
        std::optional<qint64> firstReport;
        QObject::connect(sandbox, &SandboxCoordinator::sized, [&] {
            // The page may report its size again later; the first report alone is kept.
            if (!firstReport) {
                firstReport = timer.elapsed();
            }
        });
        ASSERT_TRUE(testsupport::runUntil([&] { return firstReport.has_value(); }, testsupport::realWork));
        ASSERT_TRUE(loaded(sandbox));
        // Linux keeps a process's memory figures in this file, so the measurement depends on
        // /proc.
        QFile status(QStringLiteral("/proc/%1/status").arg(sandbox->web()->rendererProcess()));
        qint64 kilobytes = 0;
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("VmRSS:")) {
                    // A line such as "VmRSS:   122880 kB" loses its first six characters and the
                    // blanks, and the first word is the number: 122880, printed as 122880 / 1024 =
                    // 120 MB.
                    kilobytes = line.mid(6).trimmed().split(' ').first().toLongLong();
                }
            }
        }
        // The figure stays 0 when the file cannot be opened or has no such line, so this catches a
        // failed measurement. No upper limit is set for memory or time; both are just printed and
        // recorded.
        EXPECT_GT(kilobytes, 0);
        std::printf("web sandbox %s page: first size report %lld ms after the load, renderer %lld MB resident\n", name,
                    static_cast<long long>(*firstReport), static_cast<long long>(kilobytes / 1024));
        ::testing::Test::RecordProperty(std::string(name) + "_first_report_ms", std::to_string(*firstReport));
        ::testing::Test::RecordProperty(std::string(name) + "_renderer_mb", std::to_string(kilobytes / 1024));
    }
}

}  // namespace
