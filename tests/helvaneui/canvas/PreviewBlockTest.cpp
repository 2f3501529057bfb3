// The page preview block's rules and its still card: the address the
// status line shows, the status line, the navigation and new-window rules,
// the runner's messages and the failures the status reports, the probe
// line, the runner's template, and the card drawn dark and light, live
// (without a web engine it waits with its still card) and still.

#include "PreviewSteps.h"
#include "RichScene.h"

#include "HelvaneKit/canvas/CanvasBlock.h"
#include "HelvaneUI/canvas/PreviewBlock.h"
#include "HelvaneUI/canvas/PreviewCoordinator.h"
#include "HelvaneUI/canvas/PreviewSession.h"
#include "HelvaneUI/canvas/PreviewStatus.h"
#include "HelvaneUI/canvas/PreviewStepScript.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using platform::LoadFailure;
using platform::PageNavigation;
using Kind = PageNavigation::Kind;
using Navigation = PreviewCoordinator::Navigation;
using Effect = PreviewCoordinator::Effect;

CanvasPreview threeSteps() {
    CanvasPreview preview;
    preview.url = QStringLiteral("http://127.0.0.1:5173/");
    preview.steps = {previewsteps::click(QStringLiteral("text=Sign in")),
                     previewsteps::eval(QStringLiteral("window.seen = 1")),
                     previewsteps::waitFor(QStringLiteral("#done"))};
    return preview;
}

TEST(PreviewBlock, TheHostShowsHostPortAndPathOnly) {
    // A path of a lone slash is dropped, so the first two rows read the same; query and fragment
    // go as well. An IPv6 host loses its brackets, and an address that does not parse, here one
    // with a space in the host, comes back unchanged.
    const std::vector<std::pair<QString, QString>> cases{
        {"http://localhost:3000/", "localhost:3000"},
        {"http://localhost:3000", "localhost:3000"},
        {"http://localhost:3000/app/settings?tab=1#top", "localhost:3000/app/settings"},
        {"https://example.com/", "example.com"},
        {"http://[::1]:8080/", "::1:8080"},
        {"http://exa mple.com/", "http://exa mple.com/"},
        {"", ""},
    };
    for (const auto& [address, shown] : cases) {
        EXPECT_EQ(PreviewBlock::host(address), shown) << address.toStdString();
    }
}

// The rules in their order: an error wins over everything, then the opening words, then the steps,
// then the live line. Each row is given values that a later rule could also match, or sits at the
// border between two rules.
TEST(PreviewBlock, TheStatusLineTakesTheFirstRuleThatApplies) {
    struct Case {
        PreviewStatus::Fields fields;
        int total;
        QString line;
    };
    const QString opening = QStringLiteral("Opening localhost:3000\u2026");
    const QString live = QStringLiteral("Live \u00b7 localhost:3000 \u00b7 you can click and type in it");
    // The opening words hold only while the page loads at step 0: with step 1 of 3 a page that
    // loads again reads 2/3, because the line shows the step after the finished ones. That number
    // stops at the total, so step 3 of 3 that is not yet done reads 3/3 and not 4/3.
    const std::vector<Case> cases{
        {{true, 0, false, QStringLiteral("Bad address")}, 3, QStringLiteral("Bad address")},
        {{false, 2, true, QStringLiteral("Step 3 didn't work: x")}, 3, QStringLiteral("Step 3 didn't work: x")},
        {{true, 0, false, std::nullopt}, 3, opening},
        {{true, 0, true, std::nullopt}, 0, opening},
        {{false, 0, false, std::nullopt}, 3, QStringLiteral("Bringing it to that state \u00b7 1/3")},
        {{true, 1, false, std::nullopt}, 3, QStringLiteral("Bringing it to that state \u00b7 2/3")},
        {{false, 3, false, std::nullopt}, 3, QStringLiteral("Bringing it to that state \u00b7 3/3")},
        {{false, 3, true, std::nullopt}, 3, live},
        {{false, 0, true, std::nullopt}, 0, live},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PreviewStatus::line(c.fields, QStringLiteral("localhost:3000"), c.total), c.line)
            << c.line.toStdString();
    }
    PreviewStatus status;
    EXPECT_EQ(status.line(QStringLiteral("localhost:3000"), 3), opening) << "the first values";
    // The values are moved off their defaults first, so that reset has something to undo in each
    // field checked below.
    status.setLoading(false);
    status.setStep(2);
    status.setRunning(false);
    status.setDone(true);
    status.setError(QStringLiteral("x"));
    status.setCurrentURL(QStringLiteral("http://localhost:3000/b"));
    status.reset();
    EXPECT_TRUE(status.loading());
    EXPECT_EQ(status.step(), 0);
    EXPECT_TRUE(status.running());
    EXPECT_FALSE(status.done());
    EXPECT_FALSE(status.error());
    EXPECT_EQ(status.currentURL(), QStringLiteral("http://localhost:3000/b")) << "the address stays";
}

// An allowed address passes whatever the frame, the kind or the user's part in it. Another address
// goes outside only when a user-activated link in the main frame leads to plain http; otherwise
// the navigation is cancelled.
TEST(PreviewCoordinator, NavigationStaysOnAllowedAddresses) {
    struct Case {
        const char* address;
        bool mainFrame;
        Kind kind;
        bool userActivated;
        Navigation verdict;
    };
    const std::vector<Case> cases{
        {"about:blank", true, Kind::other, false, Navigation::allow},
        {"blob:http://127.0.0.1:5173/5c1e", false, Kind::other, false, Navigation::allow},
        {"data:text/html,<p>x</p>", true, Kind::link, false, Navigation::allow},
        {"http://127.0.0.1:5173/next", true, Kind::redirect, false, Navigation::allow},
        {"http://app.localhost/", false, Kind::other, false, Navigation::allow},
        {"https://example.com/docs", true, Kind::link, true, Navigation::allow},
        {"http://example.com/docs", true, Kind::link, true, Navigation::openOutside},
        {"http://example.com/docs", false, Kind::link, true, Navigation::cancel},
        {"http://example.com/docs", true, Kind::link, false, Navigation::cancel},
        {"http://example.com/docs", true, Kind::redirect, false, Navigation::cancel},
        {"http://example.com/docs", true, Kind::other, false, Navigation::cancel},
        {"http://example.com/docs", true, Kind::form, false, Navigation::cancel},
        {"file:///etc/passwd", true, Kind::link, true, Navigation::cancel},
        {"smb://server/share", true, Kind::link, true, Navigation::cancel},
        {"vscode://file/home", true, Kind::link, true, Navigation::cancel},
        {"", true, Kind::link, true, Navigation::cancel},
    };
    for (const Case& c : cases) {
        const PageNavigation navigation{QUrl(QString::fromUtf8(c.address)), c.mainFrame, c.kind, c.userActivated};
        EXPECT_EQ(PreviewCoordinator::navigationVerdict(navigation), c.verdict) << c.address;
    }
}

// Stricter than the navigation rule: about:blank may be navigated to, but a new window asking for
// it does not replace the page shown. What is left is https, and http on a local host.
TEST(PreviewCoordinator, ANewWindowLoadsInPlaceOnlyForAnAllowedAddress) {
    const std::vector<std::pair<const char*, bool>> cases{
        {"https://example.com/new", true},
        {"http://localhost:3000/new", true},
        {"http://example.com/new", false},
        {"file:///home/ada/notes.txt", false},
        {"about:blank", false},
        {"", false},
    };
    for (const auto& [address, inPlace] : cases) {
        EXPECT_EQ(PreviewCoordinator::loadsInPlace(QUrl(QString::fromUtf8(address))), inPlace) << address;
    }
}

// The text is optional, and no value means nothing to report: a load that was aborted, or one that
// failed after a response, leaves the status alone. For a local address the engine's own reason is
// dropped for a fixed sentence; for another it is put in brackets.
TEST(PreviewCoordinator, LoadFailuresBeforeAResponseAreReported) {
    const QString local = QStringLiteral("http://localhost:3000/");
    const QString web = QStringLiteral("https://example.com/");
    EXPECT_FALSE(PreviewCoordinator::failureText(LoadFailure::aborted, QString(), local));
    EXPECT_FALSE(PreviewCoordinator::failureText(LoadFailure::afterResponse, QStringLiteral("404"), web));
    EXPECT_EQ(PreviewCoordinator::failureText(LoadFailure::beforeResponse, QStringLiteral("x"), local),
              QStringLiteral("Couldn't reach your local dev server \u2014 it isn't running or is on another port."));
    EXPECT_EQ(
        PreviewCoordinator::failureText(LoadFailure::beforeResponse, QStringLiteral("No server has that name"), web),
        QStringLiteral("Couldn't open the page (No server has that name)"));
}

// Each line break of the page's text becomes a bar, the last one too, which is why the expected
// line ends in a bar and a space. An empty address and a missing text each show as a dash, so the
// line keeps its shape.
TEST(PreviewCoordinator, TheProbeLineNamesTheTagTheAddressAndThePageText) {
    EXPECT_EQ(PreviewCoordinator::probeLine(QStringLiteral("done (3 steps)"),
                                            QUrl(QStringLiteral("http://127.0.0.1:5/a")),
                                            QStringLiteral("Signed in\nWelcome\n")),
              QStringLiteral("preview done (3 steps) at http://127.0.0.1:5/a: Signed in | Welcome | "));
    EXPECT_EQ(PreviewCoordinator::probeLine(QStringLiteral("error: nothing matches #x"), QUrl(), QVariant()),
              QStringLiteral("preview error: nothing matches #x at -: -"));
}

// The runner's messages against a coordinator without a view: only the
// current run's generation and token on a local page count.
class PreviewMessages : public ::testing::Test {
protected:
    // Each test begins inside a started run at step 0, so there is a generation and a token for
    // body() to read.
    void SetUp() override { coordinator.start(threeSteps()); }
    // Adds what the current run's messages must carry, read at the moment of the call. A map built
    // before another start() holds the old token and would be ignored, so build it after the start
    // it is meant for. A gen or token among the given fields is overwritten; to send a wrong one,
    // change the map afterwards.
    QVariantMap body(QVariantMap fields) const {
        fields.insert(QStringLiteral("gen"), coordinator.generation());
        fields.insert(QStringLiteral("token"), coordinator.token());
        return fields;
    }
    // The second argument is the address of the page the message comes from, local unless a test
    // says otherwise.
    Effect send(const QVariant& message, const QUrl& shown = QUrl(QStringLiteral("http://127.0.0.1:5173/"))) {
        return coordinator.message(message, shown);
    }

    // Declared before the coordinator, which keeps to this order of members: the status is built
    // before its address is passed on and destroyed after the coordinator.
    PreviewStatus status;
    PreviewCoordinator coordinator{&status};
};

TEST_F(PreviewMessages, OnlyTheCurrentRunOnALocalPageMovesTheStatus) {
    const QString token = coordinator.token();
    EXPECT_EQ(token.size(), 32) << "128 random bits";
    // Each message in this group is right but for one thing, so it is that one check that has to
    // turn it away.
    QVariantMap wrongGeneration = body({{QStringLiteral("next"), 1}});
    wrongGeneration[QStringLiteral("gen")] = coordinator.generation() - 1;
    QVariantMap wrongToken = body({{QStringLiteral("next"), 1}});
    // As long as a real token, so that the content and not the length is what differs.
    wrongToken[QStringLiteral("token")] = QStringLiteral("0").repeated(32);
    QVariantMap noToken = body({{QStringLiteral("next"), 1}});
    noToken.remove(QStringLiteral("token"));
    const std::vector<std::pair<const char*, QVariant>> ignored{
        {"wrong generation", wrongGeneration},
        {"wrong token", wrongToken},
        {"no token", noToken},
        {"not an object", QVariant(QStringLiteral("next"))},
        {"generation as text", QVariantMap{{QStringLiteral("gen"), QString::number(coordinator.generation())},
                                           {QStringLiteral("token"), token},
                                           {QStringLiteral("done"), true}}},
    };
    for (const auto& [name, message] : ignored) {
        EXPECT_EQ(send(message), Effect::ignored) << name;
    }
    // The generation and token are right here. An https page may be shown in the preview, as the
    // navigation rules allow, but it cannot report on the run.
    EXPECT_EQ(send(body({{QStringLiteral("done"), true}}), QUrl(QStringLiteral("https://example.com/"))),
              Effect::ignored)
        << "a page elsewhere";
    // Several of the ignored messages said done or next, so an unchanged status shows that they
    // were dropped before they took effect.
    EXPECT_EQ(status.step(), 0);
    EXPECT_FALSE(status.done());

    PreviewStatus other;
    PreviewCoordinator unstarted(&other);
    EXPECT_EQ(unstarted.message(QVariantMap{{QStringLiteral("gen"), 0},
                                            {QStringLiteral("token"), QString()},
                                            {QStringLiteral("done"), true}},
                                QUrl(QStringLiteral("http://127.0.0.1:5173/"))),
              Effect::ignored)
        << "no payload";

    // The same preview started again gets a new token, so a late message from the run before no
    // longer counts.
    coordinator.start(threeSteps());
    EXPECT_NE(coordinator.token(), token) << "each run has its own";
}

// One run followed message by message; each expectation builds on the cursor the line before left,
// so the order of the sends matters.
TEST_F(PreviewMessages, NextGoToDoneAndErrorMoveTheRun) {
    EXPECT_EQ(send(body({{QStringLiteral("next"), 1.0}})), Effect::next) << "numbers come as doubles";
    EXPECT_EQ(coordinator.cursor(), 1);
    EXPECT_EQ(status.step(), 1);
    // A fraction is no step index, and the cursor stays at 1.
    EXPECT_EQ(send(body({{QStringLiteral("next"), 1.5}})), Effect::ignored);
    // A goto may carry next as well: the cursor moves on to 2 together with the navigation, so the
    // step that caused it is counted as finished.
    EXPECT_EQ(send(body({{QStringLiteral("goto"), QStringLiteral("second.html")}, {QStringLiteral("next"), 2}})),
              Effect::navigate);
    EXPECT_EQ(coordinator.cursor(), 2);
    EXPECT_EQ(send(body({{QStringLiteral("goto"), QStringLiteral("second.html")}}), QUrl()), Effect::ignored)
        << "no address to resolve against";
    EXPECT_TRUE(status.running());
    // Done takes the cursor from 2 to the number of steps, 3, without a next for the last one.
    EXPECT_EQ(send(body({{QStringLiteral("done"), true}})), Effect::done);
    EXPECT_EQ(coordinator.cursor(), 3);
    EXPECT_EQ(status.step(), 3);
    EXPECT_TRUE(status.done());
    EXPECT_FALSE(status.running());

    coordinator.start(threeSteps());
    EXPECT_EQ(status.step(), 0);
    EXPECT_TRUE(status.running());
    EXPECT_FALSE(status.done());
    send(body({{QStringLiteral("next"), 1}}));
    // The number in the text is the cursor plus one: after next 1 it is step 2 that failed. The
    // page's message is cut, here from 200 characters to 120, so a page cannot flood the status
    // line.
    EXPECT_EQ(send(body({{QStringLiteral("error"), QString(200, u'e')}})), Effect::failed);
    EXPECT_EQ(status.error(), QStringLiteral("Step 2 didn't work: ") + QString(120, u'e'));
    EXPECT_FALSE(status.running());
}

// A script is not run on the page's word alone. The page asks with the step's index, and the
// coordinator takes the ask only when that step is a script; it then stops the run, keeps the
// script's text as waiting and uses the error field for the prompt.
TEST_F(PreviewMessages, AScriptStepWaitsForRun) {
    send(body({{QStringLiteral("next"), 1}}));
    EXPECT_EQ(send(body({{QStringLiteral("ask"), 0}})), Effect::ignored) << "the first step is a click";
    EXPECT_EQ(send(body({{QStringLiteral("ask"), 1}})), Effect::askedToRun);
    EXPECT_EQ(status.error(), QStringLiteral("Step 2 runs a script \u2014 press Run to allow it"));
    EXPECT_FALSE(status.running());
    EXPECT_EQ(coordinator.waitingScript(), QStringLiteral("window.seen = 1"));
    coordinator.start(threeSteps());
    EXPECT_EQ(coordinator.waitingScript(), QString()) << "Replay starts over";
    EXPECT_FALSE(status.error());
}

// The failure shows only in the error: loading and running keep their starting values. The status
// line still reads right because an error comes before the opening words.
TEST(PreviewCoordinator, AnAddressThatDoesNotParseIsABadAddress) {
    PreviewStatus status;
    PreviewCoordinator coordinator(&status);
    CanvasPreview preview;
    preview.url = QStringLiteral("http://exa mple.com/");
    coordinator.start(preview);
    EXPECT_EQ(status.error(), QStringLiteral("Bad address"));
    EXPECT_TRUE(status.loading());
    EXPECT_TRUE(status.running());
    EXPECT_TRUE(status.done()) << "no steps";
}

// The step's value holds the names of placeholders on purpose. Filling them one after another over
// the whole script would also rewrite the user's text once the steps are in, so this fails if the
// filling ever passes over inserted text again.
TEST(PreviewStepScript, PlaceholdersAreFilledOnceAndNeverInAStep) {
    const QString steps = QStringLiteral(R"([{"fill":"#name","value":"__GEN__ __BASE__ __TOKEN__"}])");
    const QString script = PreviewStepScript::runner(steps, 2, 7, QStringLiteral("ab12"), -1);
    EXPECT_TRUE(script.contains(steps)) << "a step's text is left as it was";
    // The steps go in as a bare argument of the runner's closing call, followed by the two numbers
    // 2 and 7 in the order they were given.
    EXPECT_TRUE(script.endsWith(QStringLiteral("})(") + steps + QStringLiteral(", 2, 7);\n")));
    EXPECT_TRUE(script.contains(QStringLiteral("var token = 'ab12';")));
    EXPECT_TRUE(script.contains(QStringLiteral("var allowed = -1;")));
    EXPECT_FALSE(script.contains(QStringLiteral("__STEPS__")));
    EXPECT_EQ(PreviewStepScript::runnerTemplate().count(QStringLiteral("__STEPS__")), 1);
    // The script contains %1, which QString::arg would take for its own marker; it has to reach
    // the page as it was written.
    const QString page = PreviewStepScript::pageScript(QStringLiteral("return '%1'"), QStringLiteral("ab12"));
    EXPECT_TRUE(page.contains(QStringLiteral("return '%1'\n"))) << "the script as written";
    EXPECT_TRUE(page.contains(QStringLiteral("\"helvane-preview-ab12\"")));
}

TEST(PreviewSession, TheStoreIsAPrivateFolderPerDevice) {
    const platform::Result<QString> desktop = PreviewSession::store();
    const platform::Result<QString> mobile = PreviewSession::store(true);
    ASSERT_TRUE(desktop.ok());
    ASSERT_TRUE(mobile.ok());
    EXPECT_NE(*desktop, *mobile);
    EXPECT_EQ(QFileInfo(*desktop).fileName(), QStringLiteral("preview"));
    EXPECT_EQ(QFileInfo(*mobile).fileName(), QStringLiteral("preview-mobile"));
    // The mask covers the read, write and run bits of the group and of others in Qt's permission
    // flags; the owner's bits lie above it and are not looked at.
    EXPECT_EQ(QFileInfo(*desktop).permissions() & 0x0077, 0) << "no one else reads it";
}

// The block drawn offscreen.
struct PreviewScene : RichScene {
    // The block is 428 wide in a window of 460, which leaves a margin of 16 on both sides. The
    // drawing test takes its background colour from that margin.
    PreviewScene(const CanvasPreview& preview, OffscreenWindow::Look look = {})
        : RichScene(R"(PreviewBlock { objectName: "block"; x: 16; y: 16; width: 428; block: richBlock })",
                    CanvasBlockValue(CanvasBlock(preview)), look, 460, 720) {}
    QString line() const { return part(QStringLiteral("previewLine"))->property("text").toString(); }
    // False both for an item that does not exist and for one that is hidden, itself or through a
    // parent.
    bool shows(const QString& name) const {
        QQuickItem* item = blockscene::itemUnder(root(), name);
        return item && item->isVisible();
    }
};

TEST(PreviewBlockView, TheStillCardListsTheAddressAndTheSteps) {
    CanvasPreview preview = threeSteps();
    // A path is added so that the two places differ: the status line shows the short form without
    // the scheme, the address row the whole address.
    preview.url = QStringLiteral("http://localhost:3000/app");
    PreviewScene scene(preview, {true, platform::DesktopAppearance::ColorScheme::dark, true, false});
    EXPECT_EQ(scene.part(QStringLiteral("previewTitle"))->property("text").toString(), QStringLiteral("Live preview"));
    EXPECT_EQ(scene.line(), QStringLiteral("Opening localhost:3000/app\u2026"));
    EXPECT_EQ(scene.part(QStringLiteral("previewAddress"))->property("text").toString(), preview.url);
    const QList<QQuickItem*> rows = blockscene::allNamed(scene.root(), QStringLiteral("previewStep"));
    ASSERT_EQ(rows.size(), 3);
    QStringList texts;
    for (QQuickItem* row : rows) {
        texts << textsUnder(row).join(u' ');
    }
    // A click's target loses its "text=" prefix, a script is named without its source, and a wait
    // shows its selector.
    EXPECT_EQ(texts, (QStringList{"1 Click Sign in", "2 Run a script", "3 Wait for #done"}));
    EXPECT_TRUE(scene.shows(QStringLiteral("previewReplay")));
    EXPECT_TRUE(scene.shows(QStringLiteral("previewOpen")));
    EXPECT_FALSE(scene.shows(QStringLiteral("previewBigger")));
    EXPECT_FALSE(scene.shows(QStringLiteral("previewRun")));
    QQuickItem* content = scene.part(QStringLiteral("previewContent"));
    // The window is 720 high, so a card that stretched to fill it would fail here; the lower bound
    // of 42 fails one that collapsed.
    EXPECT_LT(content->height(), 200) << "a still card takes its natural height";
    EXPECT_GT(content->height(), 3 * 14);
}

TEST(PreviewBlockView, ChipsFollowTheStepsAndTheHostsHook) {
    CanvasPreview plain;
    plain.url = QStringLiteral("https://example.com/");
    plain.title = QStringLiteral("The docs");
    {
        PreviewScene scene(plain);
        EXPECT_FALSE(scene.shows(QStringLiteral("previewReplay"))) << "no steps";
        EXPECT_FALSE(scene.shows(QStringLiteral("previewBigger"))) << "no hook";
        EXPECT_EQ(scene.part(QStringLiteral("previewTitle"))->property("text").toString(), QStringLiteral("The docs"));
        EXPECT_EQ(scene.line(), QStringLiteral("Opening example.com\u2026"));
    }
    QList<QUrl> expanded;
    // The hook is static and so shared by all blocks of the program. It is set before the second
    // scene is made, and the lambda holds a reference to the local list, so it must be reset
    // before this test returns.
    PreviewBlock::expand = [&](const QUrl& address) { expanded << address; };
    {
        PreviewScene scene(plain);
        ASSERT_TRUE(scene.shows(QStringLiteral("previewBigger")));
        blockscene::click(scene.part(QStringLiteral("previewBigger")));
        // Events still queued after the click run here, while the scene is alive.
        testsupport::drainEvents();
    }
    PreviewBlock::expand.reset();
    EXPECT_EQ(expanded, (QList<QUrl>{QUrl(QStringLiteral("https://example.com/"))})) << "no page has loaded yet";
    // The address of the page now shown goes before the block's own; when there is none and the
    // block's does not parse, there is nothing to open.
    EXPECT_EQ(PreviewBlock::addressToOpen(QStringLiteral("https://example.com/b"), plain.url),
              QUrl(QStringLiteral("https://example.com/b")));
    EXPECT_FALSE(PreviewBlock::addressToOpen(std::nullopt, QStringLiteral("http://exa mple.com/")));
}

class PreviewRender : public ::testing::TestWithParam<blockscene::BlockLook> {};

TEST_P(PreviewRender, TheCardDrawsWithoutAWarning) {
    CanvasPreview preview = threeSteps();
    preview.title = QStringLiteral("Sign-in page");
    PreviewScene scene(preview, {true, GetParam().scheme, GetParam().isStatic, false});
    testsupport::drainEvents();
    const QImage image = scene.scene.grab();
    ASSERT_FALSE(image.isNull());
    // The look's name is part of the picture's name, so the looks do not overwrite one another.
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        QStringLiteral("helvaneui-canvas"), QStringLiteral("preview-%1").arg(QString::fromLatin1(GetParam().name)))));
    for (const QString& text : textsUnder(scene.root())) {
        EXPECT_FALSE(namesAnotherSystem(text)) << text.toStdString();
    }
    // The step rows are drawn: their texts are lighter (dark) or darker
    // (light) than the card around them.
    QQuickItem* row = blockscene::allNamed(scene.root(), QStringLiteral("previewStep")).value(0);
    ASSERT_TRUE(row);
    // The grabbed picture counts device pixels and the items logical ones. At a ratio of 2, a row
    // at x 30 is found at pixel 60.
    const qreal ratio = image.devicePixelRatio();
    const QRect drawn = QRectF(row->mapToScene(QPointF(0, 0)) * ratio, row->size() * ratio).toRect();
    // This pixel lies in the margin outside the block, which begins at 16, 16.
    const QColor background = image.pixelColor(2, 2);
    int differing = 0;
    for (int x = drawn.left(); x < drawn.right(); ++x) {
        // Counts along one line through the middle of the row. The difference is taken without its
        // sign, so light text on dark and dark text on light both count, and the threshold of 40
        // passes over faint shades.
        differing += std::abs(image.pixelColor(x, drawn.center().y()).lightness() - background.lightness()) > 40;
    }
    EXPECT_GT(differing, 10);
}

INSTANTIATE_TEST_SUITE_P(Looks, PreviewRender, ::testing::ValuesIn(blockscene::fourLooks()), blockscene::lookName);

}  // namespace
