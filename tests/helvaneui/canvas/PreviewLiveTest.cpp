// The page preview over the real web engine (QtWebEngine started before the
// application, drawn by OpenGL) against a local development server on
// 127.0.0.1: steps replayed across pages, relative go-tos, forms, late
// elements, text selectors, failures, Replay, pages that try to speak for
// the runner, script steps that wait for Run, unreachable servers, the
// phone's user agent, what a previewed page may not load, and the store
// and the probe line seen from a second and a third process.

#include "LivePreviews.h"
#include "PreviewSteps.h"
#include "RichScene.h"

#include "HelvaneKit/canvas/CanvasBlock.h"
#include "HelvaneUI/canvas/PreviewBlock.h"
#include "HelvaneUI/canvas/PreviewBlockLooks.h"
#include "Platform/clock/ManualClock.h"
#include "Platform/places/Places.h"
#include "Platform/web/PreviewStore.h"
#include "Platform/webengine/PreviewInterceptor.h"
#include "Platform/webengine/PreviewWebView.h"
#include "fakes/preview/PreviewSite.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using livepreviews::evaluate;
using livepreviews::livePageUnder;
using livepreviews::pageSays;
using livepreviews::settled;
using livepreviews::World;

using previewsteps::click;
using previewsteps::waitFor;

// Builds the preview a test describes. The steps are taken by value and moved in, so a braced list
// at the call site is handed over without a second copy.
CanvasPreview previewOf(const QString& url, std::vector<CanvasPreviewStep> steps, const QString& device = {}) {
    CanvasPreview preview;
    preview.url = url;
    preview.steps = std::move(steps);
    // An empty device name leaves the default of CanvasPreview in place instead of overwriting it
    // with nothing.
    if (!device.isEmpty()) {
        preview.device = device;
    }
    // A fixed height keeps the layout predictable; the drawing test at the end of the PreviewLive
    // tests expects its content to be exactly this tall.
    preview.height = 300;
    return preview;
}

// A preview block drawn offscreen with its live page.
struct LivePreview : RichScene {
    // The scene is 460 wide and the block 428, which leaves a margin of 16 on both sides (16 + 428
    // + 16). The desktop test relies on this 428 as the width of the page's content.
    explicit LivePreview(const CanvasPreview& preview)
        : RichScene(R"(PreviewBlock { objectName: "block"; x: 16; y: 16; width: 428; block: richBlock })",
                    CanvasBlockValue(CanvasBlock(preview)), {}, 460, 420) {}
    // Looked up afresh at every call and null when no live page sits under the root, so tests
    // assert on it, or on settled(), before they go further.
    LivePage* page() const { return livePageUnder(root()); }
    // Passes a missing page on as null rather than dereferencing it; callers that chain on the
    // result need a page.
    PreviewStatus* status() const { return page() ? page()->status() : nullptr; }
    // Reads the text the user sees, not the state behind it, so a test of the line also covers how
    // the block words a status.
    QString line() const { return part(QStringLiteral("previewLine"))->property("text").toString(); }
};

// Asks the interceptor's static rule directly, with no page loaded. Besides http and https, the
// websocket, data, blob and about schemes pass; file, the program's resources, ftp, chrome and smb
// do not.
TEST(PreviewEngine, APreviewedPageLoadsOnlyWebAddresses) {
    const std::vector<std::pair<const char*, bool>> cases{
        {"http://127.0.0.1:3000/a.js", true},
        {"https://example.com/", true},
        {"ws://localhost:3000/hmr", true},
        {"wss://example.com/live", true},
        {"data:text/plain,x", true},
        {"blob:http://127.0.0.1/1", true},
        {"about:blank", true},
        {"file:///etc/passwd", false},
        {"qrc:/qt/qml/HelvaneUI/x.qml", false},
        {"ftp://example.com/x", false},
        {"chrome://settings", false},
        {"smb://server/share", false},
    };
    // The address is added to the message, since a bare true or false would not tell which row
    // failed.
    for (const auto& [address, allowed] : cases) {
        EXPECT_EQ(platform::PreviewInterceptor::allows(QUrl(QString::fromUtf8(address))), allowed) << address;
    }
}

// Sorts codes into a load that was aborted, one that failed before the server answered, and one
// that failed after. Positive codes such as 404 and 500 count as answered.
TEST(PreviewEngine, LoadFailuresAreToldApartByTheEnginesCode) {
    using platform::LoadFailure;
    using platform::PreviewWebView;
    // The size of a negative code does not decide its kind: -7, -107 and -202 come before a
    // response, yet -320 comes after one and -3 is an abort. A new code therefore needs a row of
    // its own here.
    const std::vector<std::pair<int, LoadFailure>> cases{
        {-3, LoadFailure::aborted},        {-102, LoadFailure::beforeResponse}, {-105, LoadFailure::beforeResponse},
        {-7, LoadFailure::beforeResponse}, {-202, LoadFailure::beforeResponse}, {-107, LoadFailure::beforeResponse},
        {404, LoadFailure::afterResponse}, {500, LoadFailure::afterResponse},   {-320, LoadFailure::afterResponse},
    };
    for (const auto& [code, failure] : cases) {
        EXPECT_EQ(PreviewWebView::failureOf(code), failure) << code;
    }
    // A code with a sentence of its own replaces the engine's text, so the raw
    // net::ERR_NAME_NOT_RESOLVED never reaches the reader.
    EXPECT_EQ(PreviewWebView::describe(-105, QStringLiteral("net::ERR_NAME_NOT_RESOLVED")),
              QStringLiteral("No server has that name"));
    // The sentence comes from the code alone, so an empty engine text does no harm.
    EXPECT_EQ(PreviewWebView::describe(-202, QString()), QStringLiteral("The site's certificate isn't trusted"));
    // A code without a sentence falls back to the engine's text, unchanged.
    EXPECT_EQ(PreviewWebView::describe(-21, QStringLiteral("Network changed")), QStringLiteral("Network changed"));
}

// GoogleTest builds a new fixture for each test, so the pages and the recorded requests start
// empty. The previews are locals of the test bodies and are destroyed before the server they load
// from.
class PreviewLive : public ::testing::Test {
protected:
    fakes::PreviewSite site;
};

// The second step leaves the page; the next page goes on from the third.
TEST_F(PreviewLive, StepsGoOnOnTheNextPageAfterAClickLeavesIt) {
    // The first button changes only the page it is on, while the link leaves it. The run thus has
    // one step that stays and one that navigates before it must go on elsewhere.
    site.page(QStringLiteral("/"), "<button id=a onclick=\"document.getElementById('s').textContent='one'\">First"
                                   "</button><p id=s></p><a href='/second'>Go on</a>");
    site.page(QStringLiteral("/second"), "<h1 id=arrived>Second page</h1>");
    LivePreview block(
        previewOf(site.address(QStringLiteral("/")), {click(QStringLiteral("#a")), click(QStringLiteral("text=Go on")),
                                                      waitFor(QStringLiteral("#arrived"))}));
    ASSERT_TRUE(block.page());
    // Checked before the event loop has turned for the test: a run counts as running from the
    // moment the preview exists, not from the first answer of the server.
    EXPECT_TRUE(block.status()->running());
    ASSERT_TRUE(settled(block.page()));
    EXPECT_EQ(block.status()->error(), std::nullopt);
    EXPECT_TRUE(block.status()->done());
    // step() counts finished steps, so 3 of 3 means that the wait on the second page was counted
    // on top of the two clicks made on the first.
    EXPECT_EQ(block.status()->step(), 3);
    EXPECT_EQ(block.status()->currentURL(), site.address(QStringLiteral("/second")));
    // A single request shows that the run carried on in the page the click had opened, without
    // loading it again or repeating the click.
    EXPECT_EQ(site.requestsOf(QStringLiteral("/second")).size(), 1);
    // For the root page the line names host and port only; a longer path is appended, as the phone
    // test shows with /phone.
    EXPECT_EQ(block.line(),
              QStringLiteral("Live \u00b7 127.0.0.1:%1 \u00b7 you can click and type in it").arg(site.base().port()));
}

TEST_F(PreviewLive, ARelativeGoToResolvesAgainstThePage) {
    site.page(QStringLiteral("/app/start"), "<p>Start</p>");
    site.page(QStringLiteral("/app/settings"), "<h1 id=arrived>Settings</h1>");
    // "settings" replaces the last segment of /app/start and gives /app/settings. Resolved against
    // the server's root it would give /settings, where the site has no page and #arrived would not
    // turn up.
    LivePreview block(previewOf(site.address(QStringLiteral("/app/start")),
                                {previewsteps::goTo(QStringLiteral("settings")), waitFor(QStringLiteral("#arrived"))}));
    ASSERT_TRUE(settled(block.page()));
    EXPECT_TRUE(block.status()->done());
    EXPECT_EQ(block.status()->currentURL(), site.address(QStringLiteral("/app/settings")));
}

TEST_F(PreviewLive, FillAndEnterSubmitTheForm) {
    site.page(QStringLiteral("/form"), "<form method=post action='/submitted'><input name=who id=who></form>");
    site.page(QStringLiteral("/submitted"), "<p>Thanks</p>");
    // Enter is pressed without a selector, so it has to land in the field that the fill step has
    // just used for the form to be submitted.
    LivePreview block(previewOf(site.address(QStringLiteral("/form")),
                                {previewsteps::fill(QStringLiteral("#who"), QStringLiteral("Ada L")),
                                 previewsteps::press(QStringLiteral("Enter"))}));
    // Waits for the request itself, because the lines below take the first recorded one and an
    // empty list has none.
    ASSERT_TRUE(testsupport::runUntil([&] { return !site.requestsOf(QStringLiteral("/submitted")).isEmpty(); },
                                      testsupport::realWork));
    const fakes::PreviewSite::Request posted = site.requestsOf(QStringLiteral("/submitted")).first();
    EXPECT_EQ(posted.method, QByteArrayLiteral("POST"));
    // The form's own encoding turns the space into a plus, so "Ada L" arrives as Ada+L. The body
    // shows that the value typed by the step is what the form really held.
    EXPECT_EQ(posted.body, QByteArrayLiteral("who=Ada+L"));
    ASSERT_TRUE(settled(block.page()));
    EXPECT_TRUE(block.status()->done());
    EXPECT_EQ(block.status()->error(), std::nullopt);
}

TEST_F(PreviewLive, WaitForTakesAnElementThatComesLate) {
    // The paragraph is added 700 ms after the script runs, so a single look at the freshly loaded
    // page would miss it and the step has to keep looking.
    site.page(QStringLiteral("/"), "<script>setTimeout(function(){var p=document.createElement('p');p.id='late';"
                                   "p.textContent='Here';document.body.appendChild(p)},700)</script>");
    LivePreview block(previewOf(site.address(QStringLiteral("/")), {waitFor(QStringLiteral("#late"))}));
    ASSERT_TRUE(settled(block.page()));
    EXPECT_TRUE(block.status()->done());
    EXPECT_TRUE(evaluate(block.page(), QStringLiteral("!!document.getElementById('late')")).toBool());
}

// The exact text wins over an earlier, longer one; without an exact one the
// shortest text that holds it.
TEST_F(PreviewLive, TextSelectorsPreferTheExactTextThenTheShortest) {
    // The decoys come first in the document, so taking the first match would click the wrong
    // element both times. Each element records its own name in window.clicks, which keeps the
    // order of the clicks as well.
    site.page(QStringLiteral("/"), "<script>window.clicks=[]</script>"
                                   "<div onclick=\"clicks.push('long save')\">Save all your changes now</div>"
                                   "<button onclick=\"clicks.push('exact')\"> SAVE </button>"
                                   "<div onclick=\"clicks.push('long ship')\">Ship it to everyone today</div>"
                                   "<span onclick=\"clicks.push('short')\">Ship it now</span>");
    // "save" finds " SAVE " as an exact text, since case and outer spaces are ignored. " Ship it "
    // has no exact match, so the 11 characters of "Ship it now" win over the 25 of "Ship it to
    // everyone today".
    LivePreview block(previewOf(site.address(QStringLiteral("/")),
                                {click(QStringLiteral("text=save")), click(QStringLiteral("text= Ship it "))}));
    ASSERT_TRUE(settled(block.page()));
    EXPECT_TRUE(block.status()->done());
    EXPECT_EQ(evaluate(block.page(), QStringLiteral("clicks.join(',')")).toString(), QStringLiteral("exact,short"));
}

TEST_F(PreviewLive, ASelectorThatMatchesNothingStopsTheRun) {
    site.page(QStringLiteral("/"), "<button id=a>A</button>");
    // The third step would succeed, as #a is on the page. A run that skipped over the failed
    // second step would therefore end as done, which is ruled out below.
    LivePreview block(
        previewOf(site.address(QStringLiteral("/")),
                  {click(QStringLiteral("#a")), click(QStringLiteral("text=Nope")), waitFor(QStringLiteral("#a"))}));
    ASSERT_TRUE(settled(block.page()));
    EXPECT_EQ(block.status()->error(), QStringLiteral("Step 2 didn't work: nothing matches text=Nope"));
    // The block shows the error word for word, in place of the usual line about the live page.
    EXPECT_EQ(block.line(), QStringLiteral("Step 2 didn't work: nothing matches text=Nope"));
    EXPECT_FALSE(block.status()->done());
    // A failed run gives the dot a colour of its own and ends its activity, so the failure can be
    // seen without reading the line.
    EXPECT_EQ(block.part(QStringLiteral("previewDot"))->property("color").value<QColor>(), QColor(255, 179, 64));
    EXPECT_FALSE(block.part(QStringLiteral("previewDot"))->property("active").toBool());
}

// A step that leads off the computer's own pages stops the run and says so.
TEST_F(PreviewLive, StepsStopWhereThePageIsNoLongerLocal) {
    site.page(QStringLiteral("/"), "<p>Page</p>");
    // The go-to itself is carried out and counts as step 1. Only then is the page at about:blank,
    // which is not local, and the second step is refused.
    LivePreview block(previewOf(site.address(QStringLiteral("/")),
                                {previewsteps::goTo(QStringLiteral("about:blank")), waitFor(QStringLiteral("#a"))}));
    ASSERT_TRUE(settled(block.page()));
    EXPECT_EQ(block.line(), QStringLiteral("Step 2 stopped: steps only run on local pages"));
    // The line speaks of step 2 while the count stays at 1: the message names the step that was
    // due, and step() the ones that were finished.
    EXPECT_EQ(block.status()->step(), 1);
    EXPECT_FALSE(block.part(QStringLiteral("previewDot"))->property("active").toBool());
}

// Replay starts over with a new generation and token; what the earlier run
// would still post counts for nothing.
TEST_F(PreviewLive, ReplayStartsOverAndTheEarlierRunIsNotHeard) {
    site.page(QStringLiteral("/"), "<p id=p>Page</p>");
    // Nothing on the page has the id go, so after the short wait the run stays at step 1 until the
    // test adds that element itself. This gives a steady point at which to replay.
    LivePreview block(
        previewOf(site.address(QStringLiteral("/")), {previewsteps::wait(200), waitFor(QStringLiteral("#go"))}));
    LivePage* page = block.page();
    ASSERT_TRUE(testsupport::runUntil([&] { return block.status()->step() == 1; }, testsupport::realWork));
    // Both numbers are taken before Replay, because they are needed later to post a message
    // exactly as the earlier run would have.
    const int generation = page->coordinator()->generation();
    const QString token = page->coordinator()->token();
    QMetaObject::invokeMethod(block.root(), "replay");
    // Replay resets the status within the call: the count and the loading state are checked before
    // any event has been handled.
    EXPECT_EQ(block.status()->step(), 0);
    EXPECT_TRUE(block.status()->loading());
    EXPECT_EQ(page->coordinator()->generation(), generation + 1);
    // The second request proves that the page was loaded again. Waiting for it first also keeps
    // the next wait, for step 1, tied to the new run.
    ASSERT_TRUE(
        testsupport::runUntil([&] { return site.requestsOf(QStringLiteral("/")).size() == 2; }, testsupport::realWork));
    ASSERT_TRUE(testsupport::runUntil([&] { return block.status()->step() == 1; }, testsupport::realWork));
    // The earlier run's last words, through the runner's own channel.
    evaluate(page,
             QStringLiteral("window.helvanePreviewPost({gen:%1,token:'%2',done:true});1").arg(generation).arg(token),
             World::host);
    // Adding the element the second step waits for lets the new run finish by itself. It is done
    // after the stale message, so that message has had its chance to end the run early.
    evaluate(page, QStringLiteral("var g=document.createElement('p');g.id='go';g.textContent='go';"
                                  "document.body.appendChild(g);1"));
    ASSERT_TRUE(settled(block.page()));
    EXPECT_TRUE(block.status()->done());
    // Both steps are counted, so the end was reached through the run's own wait and not through
    // the done posted with the old generation and token.
    EXPECT_EQ(block.status()->step(), 2);
}

// The page's own scripts cannot reach the runner's channel, so what they
// post changes nothing.
TEST_F(PreviewLive, ThePageCannotSpeakForTheRunner) {
    // The script runs while the page loads and keeps what it could see in window.reach, so the
    // test can read later what was within the page's reach at that time. It also tries an event
    // and a message handler as ways in.
    site.page(QStringLiteral("/"),
              "<script>window.reach=[typeof qt, typeof window.helvanePreviewPost, typeof QWebChannel].join(',');"
              "document.dispatchEvent(new CustomEvent('helvane-preview', {detail:'o'}));"
              "try{window.webkit.messageHandlers.helvanePreview.postMessage({gen:1,next:2,done:true})}catch(e){}"
              "</script><p>Page</p>");
    // As no element with the id go is ever added, the run should hold at step 1. Any progress past
    // it would have to come from a message of the page.
    LivePreview block(
        previewOf(site.address(QStringLiteral("/")), {previewsteps::wait(100), waitFor(QStringLiteral("#go"))}));
    LivePage* page = block.page();
    ASSERT_TRUE(testsupport::runUntil([&] { return block.status()->step() == 1; }, testsupport::realWork));
    // Evaluated in the page's own world, where neither the transport, nor the post function, nor
    // the channel class exists.
    EXPECT_EQ(evaluate(page, QStringLiteral("window.reach")).toString(),
              QStringLiteral("undefined,undefined,undefined"));
    // A page that knows the run's numbers still has no way to post them.
    evaluate(page, QStringLiteral("try{qt.webChannelTransport.send(JSON.stringify({gen:%1,token:'%2',done:true}))}"
                                  "catch(e){};1")
                       .arg(page->coordinator()->generation())
                       .arg(page->coordinator()->token()));
    // The same function is there in the host's world. Without this check the undefined above could
    // also mean that the runner had not been set up at all.
    EXPECT_TRUE(evaluate(page, QStringLiteral("typeof window.helvanePreviewPost"), World::host).toString() ==
                QStringLiteral("function"));
    // Lets anything already queued be delivered first; otherwise the checks below could pass
    // merely because a message had not been handled yet.
    testsupport::drainEvents();
    EXPECT_FALSE(block.status()->done());
    EXPECT_EQ(block.status()->step(), 1);
    EXPECT_TRUE(block.status()->running());
}

TEST_F(PreviewLive, AScriptStepWaitsForRunThenRunsInThePage) {
    site.page(QStringLiteral("/"), "<script>var secret='page value'</script><p id=out></p>");
    // The script uses await at its top level, reads a variable of the page and ends in a line
    // comment. It must therefore run inside an async function, in the page's world, with whatever
    // closes that function on a new line, or the comment would swallow it.
    LivePreview block(previewOf(
        site.address(QStringLiteral("/")),
        {previewsteps::eval(QStringLiteral("await new Promise(function(r){setTimeout(r,50)});\n"
                                           "document.getElementById('out').textContent = secret // the page's")),
         waitFor(QStringLiteral("text=page value"))}));
    LivePage* page = block.page();
    // A run that is waiting for permission counts as settled too, which is why this returns before
    // the script has run.
    ASSERT_TRUE(settled(page));
    EXPECT_EQ(block.line(), QStringLiteral("Step 1 runs a script \u2014 press Run to allow it"));
    // Still empty, so the script was held back and not merely reported. The variable it would
    // write is already set by then.
    EXPECT_EQ(evaluate(page, QStringLiteral("document.getElementById('out').textContent")).toString(), QString());
    QQuickItem* run = block.part(QStringLiteral("previewRun"));
    ASSERT_TRUE(run->isVisible());
    blockscene::click(run);
    // Waits for done() instead of settled(), because settled() also accepts the state in which the
    // run was waiting for the click.
    ASSERT_TRUE(testsupport::runUntil([&] { return block.status()->done(); }, testsupport::realWork));
    EXPECT_EQ(block.status()->error(), std::nullopt);
    EXPECT_FALSE(run->isVisible());
    EXPECT_EQ(evaluate(page, QStringLiteral("document.getElementById('out').textContent")).toString(),
              QStringLiteral("page value"));
}

TEST_F(PreviewLive, AScriptThatFailsOrCannotBeReadStopsTheRun) {
    site.page(QStringLiteral("/"), "<p>Page</p>");
    // The first script parses and then throws, and the error's own message becomes the reason. The
    // second does not parse, so a fixed sentence stands in for it.
    for (const auto& [script, reason] :
         {std::pair{QStringLiteral("throw new Error('boom')"), QStringLiteral("boom")},
          std::pair{QStringLiteral("if ("), QStringLiteral("the script could not be read")}}) {
        LivePreview block(previewOf(site.address(QStringLiteral("/")), {previewsteps::eval(script)}));
        ASSERT_TRUE(settled(block.page()));
        ASSERT_FALSE(block.page()->coordinator()->waitingScript().isEmpty());
        // Gives the permission through the coordinator, without the Run button that the test above
        // has covered.
        block.page()->coordinator()->runWaitingScript();
        ASSERT_TRUE(testsupport::runUntil([&] { return !block.status()->running(); }, testsupport::realWork));
        EXPECT_EQ(block.status()->error(), QStringLiteral("Step 1 didn't work: ") + reason);
    }
}

TEST_F(PreviewLive, AnUnusedPortIsALocalServerThatIsNotRunning) {
    // Listening without a port number lets the system pick a free one. Once the server is closed
    // again nothing answers there, so the connection is refused rather than left waiting.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    LivePreview block(previewOf(QStringLiteral("http://127.0.0.1:%1/").arg(port), {waitFor(QStringLiteral("#a"))}));
    ASSERT_TRUE(settled(block.page()));
    EXPECT_EQ(block.line(),
              QStringLiteral("Couldn't reach your local dev server \u2014 it isn't running or is on another port."));
    EXPECT_FALSE(block.status()->loading());
}

// A server that takes the request and never answers: the request's limit
// ends the load as a server that could not be reached.
TEST_F(PreviewLive, ARequestWithoutAnAnswerEndsAtItsLimit) {
    // Connections are accepted by the system and queued here, but nothing reads or answers them,
    // so the load stays open until its limit.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    platform::ManualClock clock;
    // The manual clock has to be in place before the preview is made, so that the request's limit
    // is measured on it and no real time has to pass.
    platform::Clock::setShared(&clock);
    // Declared after the clock and before the preview, so on leaving the preview goes first, then
    // the shared clock is reset, and only then does the manual clock end. In another order
    // something could still hold a clock that is gone.
    const auto restore = qScopeGuard([] { platform::Clock::setShared(nullptr); });
    LivePreview block(
        previewOf(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()), {waitFor(QStringLiteral("#a"))}));
    // A pending connection shows that the load is really under way before the clock is moved.
    ASSERT_TRUE(testsupport::runUntil([&] { return silent.hasPendingConnections(); }, testsupport::realWork));
    testsupport::drainEvents();
    // One second short of the limit nothing may have changed; the single second added afterwards
    // reaches it exactly. The pair of checks pins the limit from both sides.
    clock.advance(std::chrono::seconds(platform::PreviewView::requestLimitSeconds - 1));
    EXPECT_EQ(block.status()->error(), std::nullopt);
    EXPECT_TRUE(block.status()->loading());
    clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(block.line(),
              QStringLiteral("Couldn't reach your local dev server \u2014 it isn't running or is on another port."));
    EXPECT_FALSE(block.status()->running());
}

TEST_F(PreviewLive, APhonePreviewSpeaksAsThePhonesBrowser) {
    site.page(QStringLiteral("/phone"), "<p>Phone</p>");
    site.page(QStringLiteral("/desk"), "<p>Desk</p>");
    {
        // Without steps the run is done as soon as the page has loaded, which is enough for the
        // server to have recorded the user agent.
        LivePreview phone(previewOf(site.address(QStringLiteral("/phone")), {}, QStringLiteral("mobile")));
        ASSERT_TRUE(settled(phone.page()));
        // The block offers 428, but a phone's page is held to at most 390; the desktop preview
        // below fills the full width.
        EXPECT_LE(phone.part(QStringLiteral("previewContent"))->width(), 390);
        EXPECT_TRUE(phone.status()->done());
        EXPECT_EQ(phone.line(), QStringLiteral("Live \u00b7 127.0.0.1:%1/phone \u00b7 you can click and type in it")
                                    .arg(site.base().port()));
    }
    {
        LivePreview desk(previewOf(site.address(QStringLiteral("/desk")), {}));
        ASSERT_TRUE(settled(desk.page()));
        EXPECT_EQ(desk.part(QStringLiteral("previewContent"))->width(), 428);
    }
    // One request for each path makes sure that the user agents compared below belong to the phone
    // and the desktop preview respectively.
    ASSERT_EQ(site.requestsOf(QStringLiteral("/phone")).size(), 1);
    ASSERT_EQ(site.requestsOf(QStringLiteral("/desk")).size(), 1);
    EXPECT_EQ(QString::fromUtf8(site.requestsOf(QStringLiteral("/phone")).first().userAgent),
              platform::PreviewStore::userAgent(true));
    const QByteArray desk = site.requestsOf(QStringLiteral("/desk")).first().userAgent;
    EXPECT_FALSE(desk.contains("iPhone"));
    EXPECT_TRUE(desk.contains("Chrome")) << desk.toStdString();
}

// Neither the user's files nor the program's resources: pictures, a style's
// background and a fetch load nothing, while a picture made in the page
// shows.
TEST_F(PreviewLive, APreviewedPageReadsNoFileAndNoResource) {
    // The picture is copied to a real file, so when the page fails to show it the reason cannot be
    // that the file is missing.
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/preview-probe/preview-probe-red.png"),
                            folder.filePath(QStringLiteral("red.png"))));
    QFile red(QStringLiteral(":/preview-probe/preview-probe-red.png"));
    ASSERT_TRUE(red.open(QIODevice::ReadOnly));
    // The same bytes as a data address. This picture has to appear, which proves that the image
    // itself can be decoded and that only its source makes the difference.
    const QByteArray data = "data:image/png;base64," + red.readAll().toBase64();
    const QByteArray file = QUrl::fromLocalFile(folder.filePath(QStringLiteral("red.png"))).toEncoded();
    site.page(QStringLiteral("/"),
              "<style>body{margin:0;background:#fff}i{display:block;position:absolute;top:0;width:40px;height:40px}"
              "</style><img id=shown style='position:absolute;left:0;top:0' src='" +
                  data + "'><img id=file style='position:absolute;left:60px;top:0' src='" + file +
                  "'><img id=resource style='position:absolute;left:120px;top:0' "
                  "src='qrc:/preview-probe/preview-probe-red.png'>"
                  "<i style='left:180px;background:url(qrc:/preview-probe/preview-probe-red.png)'></i>"
                  "<script>window.fetched='waiting';fetch('qrc:/preview-probe/preview-probe-red.png').then(function(){"
                  "window.fetched='loaded'},function(){window.fetched='rejected'})</script>");
    LivePreview block(previewOf(site.address(QStringLiteral("/")), {}));
    LivePage* page = block.page();
    ASSERT_TRUE(settled(page));
    // With no steps the run can settle while the fetch is still open, so its outcome is waited for
    // separately.
    ASSERT_TRUE(pageSays(page, QStringLiteral("window.fetched !== 'waiting'")));
    EXPECT_EQ(evaluate(page, QStringLiteral("window.fetched")).toString(), QStringLiteral("rejected"));
    // A picture that did not load has a natural width of 0. The names shown, file and resource are
    // the elements' ids, which the browser offers as globals.
    EXPECT_EQ(evaluate(page, QStringLiteral("[shown,file,resource].map(function(i){return i.naturalWidth}).join()"))
                  .toString(),
              QStringLiteral("40,0,0"));
    // The picture of the page: red only where the page made it.
    const QPointF origin = page->mapToScene(QPointF(0, 0));
    QImage picture;
    // The frame can reach the scene later than the page settles, so grabbing is repeated until the
    // permitted picture is red. Only then does the absence of red elsewhere mean anything.
    ASSERT_TRUE(testsupport::runUntil(
        [&] {
            picture = block.scene.grab();
            // Positions are in scene units while the grabbed image is in device pixels, hence the
            // factor.
            const QColor shown = picture.pixelColor((origin + QPointF(20, 20)).toPoint() * picture.devicePixelRatio());
            return shown.red() > 200 && shown.green() < 60;
        },
        testsupport::realWork));
    picture.save(testsupport::artefactPath(QStringLiteral("helvaneui-canvas"), QStringLiteral("preview-probe")));
    // The middles of the three 40 pixel squares that start at 60, 120 and 180. The white
    // background has a green of 255, while a red picture would fall below the limit.
    for (const int x : {80, 140, 200}) {
        const QColor at = picture.pixelColor((origin + QPointF(x, 20)).toPoint() * picture.devicePixelRatio());
        EXPECT_GT(at.green(), 200) << "nothing red at " << x;
    }
}

// A live preview drawn by the hardware renderer, page and header.
TEST_F(PreviewLive, ALivePreviewDrawsWithoutAWarning) {
    site.page(QStringLiteral("/"), "<body style='margin:0;background:linear-gradient(90deg,#6ea8fe,#c4a1ff)'>"
                                   "<h1 style='font:24px sans-serif;color:#fff;padding:20px'>Dashboard</h1></body>");
    LivePreview block(previewOf(site.address(QStringLiteral("/")), {}));
    ASSERT_TRUE(settled(block.page()));
    QQuickItem* content = block.part(QStringLiteral("previewContent"));
    // Half way across and 30 above the lower edge, clear of the heading, so the sample falls on
    // the gradient.
    const QPointF middle = content->mapToScene(QPointF(content->width() / 2, content->height() - 30));
    QImage picture;
    ASSERT_TRUE(testsupport::runUntil(
        [&] {
            picture = block.scene.grab();
            return picture.pixelColor((middle * picture.devicePixelRatio()).toPoint()).blue() > 200;
        },
        testsupport::realWork));
    EXPECT_TRUE(
        picture.save(testsupport::artefactPath(QStringLiteral("helvaneui-canvas"), QStringLiteral("preview-live"))));
    EXPECT_EQ(content->height(), 300);
}

// Run in a process of its own by the tests below: previews the address
// given with the steps given until the run settles.
TEST(PreviewChild, DISABLED_PreviewsTheAddressGiven) {
    // A JSON array of selectors, each of which becomes a wait step. A missing or unreadable value
    // gives an empty array and so a preview without steps.
    const QJsonArray given = QJsonDocument::fromJson(qgetenv("TAVRO_PREVIEW_STEPS")).array();
    std::vector<CanvasPreviewStep> steps;
    for (const QJsonValue& step : given) {
        steps.push_back(previewsteps::waitFor(step.toString()));
    }
    // Must come before the preview is made, so that the store opens in the folder given and not
    // among the user's own data.
    platform::Places::redirectBases(qEnvironmentVariable("TAVRO_PREVIEW_HOME"));
    {
        // The inner scope ends the preview before the places are set back, so the store is not in
        // use while its base changes.
        LivePreview block(previewOf(qEnvironmentVariable("TAVRO_PREVIEW_ADDRESS"), steps));
        ASSERT_TRUE(block.page());
        ASSERT_TRUE(settled(block.page()));
        EXPECT_TRUE(block.status()->done()) << block.line().toStdString();
        // The page runs the host's scripts in order: the probe's has
        // answered once this one has.
        evaluate(block.page(), QStringLiteral("1"), World::host);
    }
    platform::Places::redirectBases(QString());
}

// Runs previews in processes of their own while the server stays in this one, so requests from
// both children end up in the same record.
class PreviewRestart : public PreviewLive {
protected:
    // Runs the child with its data folder in `home`; its standard error.
    QByteArray child(const QString& path, const QStringList& steps, bool probe) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TAVRO_PREVIEW_HOME"), home.path());
        environment.insert(QStringLiteral("TAVRO_PREVIEW_ADDRESS"), site.address(path));
        environment.insert(QStringLiteral("TAVRO_PREVIEW_STEPS"),
                           QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(steps)).toJson()));
        // The variable may be set in the environment this test was started from. Removing it first
        // makes the argument alone decide whether the probe speaks.
        environment.remove(QStringLiteral("HELVANE_MOTION_PROBE"));
        if (probe) {
            environment.insert(QStringLiteral("HELVANE_MOTION_PROBE"), QStringLiteral("1"));
        }
        process.setProcessEnvironment(environment);
        // Starts this same test program again, narrowed to the one disabled test, so the child has
        // the same engine set-up as its parent.
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_also_run_disabled_tests"),
                       QStringLiteral("--gtest_filter=PreviewChild.DISABLED_PreviewsTheAddressGiven")});
        // Keeps this process's event loop turning while the child loads its pages from here; a
        // blocking wait for the exit could leave the requests unanswered.
        EXPECT_TRUE(
            testsupport::runUntil([&] { return process.state() == QProcess::NotRunning; }, testsupport::realWork));
        const QByteArray said = process.readAllStandardError();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        // On a failure both outputs are printed, as the child's own failed checks would otherwise
        // be lost.
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardOutput().toStdString() << said.toStdString();
        return said;
    }

    // Shared by the children of one test and new for the next, so a cookie can pass from one child
    // to another but not between tests.
    QTemporaryDir home;
};

// A cookie a page set (for the session only) is still sent by the next
// process on the same store; the probe line comes only with its variable.
TEST_F(PreviewRestart, CookiesSurviveARestartAndTheProbeSpeaksOnlyWhenAsked) {
    // The cookie is set while the page loads and the element added only at onload. Waiting for
    // #set therefore means that the cookie has been written.
    site.page(QStringLiteral("/set"), "<script>document.cookie='kept=yes; path=/';"
                                      "onload=function(){var p=document.createElement('p');p.id='set';"
                                      "document.body.appendChild(p)}</script><p>Setting</p>");
    site.page(QStringLiteral("/read"), "<p id=a>Reading</p>\n<p id=b>second line</p>");
    const QByteArray first = child(QStringLiteral("/set"), {QStringLiteral("#set")}, false);
    EXPECT_FALSE(first.contains("preview ")) << first.toStdString();
    ASSERT_EQ(site.requestsOf(QStringLiteral("/set")).size(), 1);
    // The store began empty, so the cookie seen in the second process can only come from the page
    // shown in the first.
    EXPECT_TRUE(site.requestsOf(QStringLiteral("/set")).first().cookie.isEmpty());

    // #a is asked for twice and counts each time, which makes the 3 steps named in the probe's
    // line.
    const QByteArray second =
        child(QStringLiteral("/read"), {QStringLiteral("#a"), QStringLiteral("#b"), QStringLiteral("#a")}, true);
    ASSERT_EQ(site.requestsOf(QStringLiteral("/read")).size(), 1);
    EXPECT_EQ(site.requestsOf(QStringLiteral("/read")).first().cookie, QByteArrayLiteral("kept=yes"));
    // After the address comes the page's text with its line break written as " | ", so the two
    // paragraphs stay on one line of the output.
    const QByteArray line =
        "preview done (3 steps) at " + site.address(QStringLiteral("/read")).toUtf8() + ": Reading | ";
    EXPECT_TRUE(second.contains(line)) << second.toStdString();
    // One line for the whole run, not one for each step.
    EXPECT_EQ(second.count("preview "), 1);
}

}  // namespace
