/*
 * Drives Subscription through connecting, installing, signing in, cancelling and status checks,
 * with fake command-line tools in place of the real ones. The fakes take their orders from marker
 * files in the home folder and from environment variables, and log their arguments and the codes
 * they receive. They run as real processes, so tests wait for them with runUntil(), while the page
 * looks and deadlines move only when the fake clock is advanced. Pages that would open in a
 * browser are recorded instead. The last tests check the page parser and the browser script by
 * themselves.
 */
#include "Cuewell/ai/Subscription.h"
#include "FakeAgents.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using agenttests::FakeAgents;
using testsupport::runUntil;
using Kind = Subscription::Phase::Kind;

namespace {

class SubscriptionTest : public testing::Test {
protected:
    void SetUp() override {
        // show is static, so the old function is kept and put back in TearDown. The replacement
        // captures this fixture and must not outlive it.
        savedShow = Subscription::show;
        Subscription::show = [this](const QUrl& page) { shown.append(page); };
    }
    void TearDown() override {
        Subscription::show = savedShow;
        // The marker files and installed tools would otherwise change the next test, for example
        // by making it start out signed in.
        for (const char* name : {".fake-claude-signed-in", ".fake-codex-signed-in", ".fake-codex-approve",
                                 ".local/bin/claude", ".local/bin/codex"}) {
            QFile::remove(QDir::home().filePath(name));
        }
    }

    // Call this before connect(), so that the first phase is recorded too. The kind is read at the
    // moment of the signal, which gives the exact order of phases.
    void watch(Subscription& subscription) {
        QObject::connect(&subscription, &Subscription::phaseChanged,
                         [this, &subscription] { phases.append(subscription.phase().kind); });
    }
    // Only the existence of the file matters. The temporary QFile creates it empty and closes it
    // at the end of the statement.
    static void mark(const char* name) { QFile(QDir::home().filePath(name)).open(QIODevice::WriteOnly); }
    QStringList commands() const {
        QStringList seen;
        for (const QJsonObject& entry : fakes.log()) {
            // The same log also holds entries for codes and browsers, which have no argv and are
            // passed over.
            if (entry.contains("argv")) {
                seen.append(entry.value("argv").toVariant().toStringList().join(' '));
            }
        }
        return seen;
    }

    testsupport::FakeClock clock;
    FakeAgents fakes;
    QList<QUrl> shown;
    QList<Kind> phases;
    std::function<void(const QUrl&)> savedShow;
};

}  // namespace

// The status check finds the tool signed in, so the phases go from opening straight to idle, and
// login status is the only command run.
TEST_F(SubscriptionTest, AToolAlreadySignedInConnectsWithoutSigningIn) {
    fakes.install("codex-login", "codex");
    mark(".fake-codex-signed-in");
    Subscription subscription(Provider::openai);
    watch(subscription);
    int ran = 0;
    subscription.connect([&] { ++ran; });
    subscription.connect([&] { ++ran; });  // an attempt is under way: ignored
    ASSERT_TRUE(runUntil([&] { return ran > 0; }));
    // A wrongly accepted second connect() could call back a little later; handling the pending
    // events gives it the chance to show up before ran is checked.
    testsupport::drainEvents();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(phases, (QList<Kind>{Kind::opening, Kind::idle}));
    EXPECT_EQ(subscription.signedIn(), true);
    EXPECT_EQ(commands(), QStringList{"login status"});
}

TEST_F(SubscriptionTest, CodexSignsInOnThePageItPrints) {
    fakes.install("codex-login", "codex");
    Subscription subscription(Provider::openai);
    watch(subscription);
    bool connected = false;
    subscription.connect([&] { connected = true; });
    ASSERT_TRUE(runUntil([&] { return subscription.phase().kind == Kind::waiting; }));
    EXPECT_EQ(subscription.page()->host(), "auth.openai.com");
    EXPECT_TRUE(shown.isEmpty());     // Codex opens its page itself
    subscription.give("typed-code");  // nothing types into Codex
    // The fake waits for this file, which stands for the user approving on the page. The sign-in
    // can't complete before it exists.
    mark(".fake-codex-approve");
    ASSERT_TRUE(runUntil([&] { return connected; }));
    EXPECT_EQ(phases, (QList<Kind>{Kind::opening, Kind::waiting, Kind::idle}));
    EXPECT_EQ(subscription.signedIn(), true);
    // Giving a code was harmless to the attempt, and the log shows that the tool did not receive
    // it.
    EXPECT_FALSE(fakes.log().contains(QJsonObject{{"code", "typed-code"}}));
}

TEST_F(SubscriptionTest, AnUnfinishedSignInFails) {
    fakes.install("codex-login", "codex");
    fakes.setEnv("FAKE_CODEX_LOGIN", "unfinished");
    Subscription subscription(Provider::openai);
    // The callback is optional; this test follows the phase instead.
    subscription.connect(nullptr);
    ASSERT_TRUE(runUntil([&] { return subscription.phase().kind == Kind::failed; }));
    EXPECT_EQ(subscription.phase().failure, "That sign-in wasn't finished. Try again.");
    // A failed attempt leaves the answer unknown, not false.
    EXPECT_EQ(subscription.signedIn(), std::nullopt);
}

TEST_F(SubscriptionTest, ClaudeOpensThePageItsBrowserScriptCaughtAndTakesTheCode) {
    fakes.install("claude-login", "claude");
    Subscription subscription(Provider::claude);
    bool connected = false;
    subscription.connect([&] { connected = true; });
    ASSERT_TRUE(runUntil([&] {
        // The looks for the caught page run on the fake clock, so each round of waiting has to
        // move it on by one interval.
        clock.advance(Subscription::pageLookEvery);
        return subscription.phase().kind == Kind::waiting;
    }));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].toString(), "https://claude.ai/oauth/authorize?code=true&client_id=fake");
    // The page came through the browser script, so the user isn't asked for a code, though one
    // given later is still taken.
    EXPECT_FALSE(subscription.asksCode());

    // The tool logs the path of the browser script it was told to use. Its folder is needed below
    // to see that it gets removed.
    QString browser;
    for (const QJsonObject& entry : fakes.log()) {
        if (entry.value("browser").isString()) {
            browser = entry.value("browser").toString();
        }
    }
    const QString folder = QFileInfo(browser).absolutePath();
    EXPECT_TRUE(QFileInfo(folder).fileName().startsWith("tavro-page-"));

    // A code with a line break inside must not end the attempt. The next one is trimmed, and the
    // tool receives exactly good-code.
    subscription.give("bad\ncode");
    subscription.give("  good-code \n");
    ASSERT_TRUE(runUntil([&] { return connected; }));
    EXPECT_TRUE(fakes.log().contains(QJsonObject{{"code", "good-code"}}));
    // The script's folder lasts only as long as the attempt.
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(subscription.signedIn(), true);
}

TEST_F(SubscriptionTest, WithoutABrowserTheByHandPageAsksForACodeAfter27Looks) {
    fakes.install("claude-login", "claude");
    fakes.setEnv("FAKE_CLAUDE_BROWSER", "none");
    Subscription subscription(Provider::claude);
    subscription.connect(nullptr);
    // The page for signing in by hand must have been read from the tool before time moves, so that
    // only the looks decide when it is shown.
    ASSERT_TRUE(runUntil([&] { return subscription.byHand().has_value(); }));
    // After 26 looks the connector still hopes for a page from the browser script; the next
    // interval makes it 27 and it turns to the page by hand, which is then shown once.
    clock.advance(Subscription::pageLookEvery * 26);
    EXPECT_EQ(subscription.phase().kind, Kind::opening);
    EXPECT_FALSE(subscription.takesCode());
    clock.advance(Subscription::pageLookEvery);
    EXPECT_EQ(subscription.phase().kind, Kind::waiting);
    EXPECT_TRUE(subscription.asksCode());
    EXPECT_TRUE(subscription.takesCode());
    EXPECT_EQ(shown, QList<QUrl>{*subscription.byHand()});

    subscription.give("bad-code");
    ASSERT_TRUE(runUntil([&] { return subscription.phase().kind == Kind::failed; }));
    EXPECT_EQ(subscription.phase().failure, "Anthropic didn't accept that sign-in. Try again.");
}

TEST_F(SubscriptionTest, ACodeTheToolKeepsAskingAboutGetsAVerdictAndTheCodePageStaysTheOneShown) {
    fakes.install("claude-login", "claude");
    fakes.setEnv("FAKE_CLAUDE_BROWSER", "none");
    fakes.setEnv("FAKE_CLAUDE_CODES", "again");
    Subscription subscription(Provider::claude);
    subscription.connect(nullptr);
    ASSERT_TRUE(runUntil([&] { return subscription.byHand().has_value(); }));
    clock.advance(Subscription::pageLookEvery * 27);
    ASSERT_TRUE(subscription.asksCode());
    EXPECT_EQ(subscription.page(), subscription.byHand()) << "the page to sign in on gives the code";

    subscription.give("made-up");
    // Waiting for the log entry makes sure the code has reached the tool. Only then does an
    // unchanged phase mean that the tool keeps asking.
    ASSERT_TRUE(runUntil([&] { return fakes.log().contains(QJsonObject{{"code", "made-up"}}); }));
    testsupport::drainEvents();
    EXPECT_EQ(subscription.phase().kind, Kind::waiting) << "the tool still waits for a code";
    // The tool itself never reports a failure here, so this time limit is what ends the attempt.
    clock.advance(Subscription::codeVerdictAfter);
    EXPECT_EQ(subscription.phase().kind, Kind::failed);
    EXPECT_EQ(subscription.phase().failure, "Anthropic didn't take that code. Sign in again for a new one.");
}

TEST_F(SubscriptionTest, CancelEndsTheToolAndGoesBackToIdle) {
    fakes.install("codex-login", "codex");
    Subscription subscription(Provider::openai);
    subscription.connect(nullptr);
    ASSERT_TRUE(runUntil([&] { return subscription.phase().kind == Kind::waiting; }));
    // The phase is idle as soon as cancel() returns, without waiting for events.
    subscription.cancel();
    EXPECT_EQ(subscription.phase().kind, Kind::idle);
    EXPECT_TRUE(agenttests::allAgentsGone(fakes));
    // The end of the stopped tool may be reported late. It must not turn the cancelled attempt
    // into a failed one.
    testsupport::drainEvents();
    EXPECT_EQ(subscription.phase().kind, Kind::idle);
    EXPECT_TRUE(subscription.page().has_value());
}

TEST_F(SubscriptionTest, NoToolOutlivesItsConnector) {
    fakes.install("codex-login", "codex");
    {
        // The inner block destroys the subscription in the middle of a sign-in, without a call to
        // cancel().
        Subscription subscription(Provider::openai);
        subscription.connect(nullptr);
        ASSERT_TRUE(runUntil([&] { return subscription.phase().kind == Kind::waiting; }));
    }
    EXPECT_TRUE(agenttests::allAgentsGone(fakes));
}

TEST_F(SubscriptionTest, InstallsAMissingToolFromTheRegistryIntoTheUsersPrefix) {
    // Only npm is present, so the connector has to install Codex first. The marker makes the new
    // tool signed in already, which is why the phases go from installing to idle without waiting.
    fakes.install("npm");
    mark(".fake-codex-signed-in");
    Subscription subscription(Provider::openai);
    watch(subscription);
    bool connected = false;
    subscription.connect([&] { connected = true; });
    ASSERT_TRUE(runUntil([&] { return connected; }));
    EXPECT_EQ(phases, (QList<Kind>{Kind::opening, Kind::installing, Kind::idle}));
    EXPECT_EQ(commands().value(0), "install --global --prefix " + QDir::homePath() + "/.local @openai/codex");

    // With the tool gone again, the same subscription must attempt a second install, and this one
    // fails.
    QFile::remove(QDir::home().filePath(".local/bin/codex"));
    fakes.setEnv("FAKE_NPM", "fail");
    subscription.connect(nullptr);
    ASSERT_TRUE(runUntil([&] { return subscription.phase().kind == Kind::failed; }));
    EXPECT_EQ(subscription.phase().failure, "Codex didn't install. Is there room on the disk? Try again.");
}

TEST_F(SubscriptionTest, LooksAtTheSignInWithoutSigningIn) {
    Subscription subscription(Provider::claude);
    bool done = false;
    // The coroutine uses the captures of this lambda after its first suspension, so the lambda
    // needs a name and has to live until done is set. A QCoro task starts at once and runs on when
    // the returned task is dropped.
    auto looking = [&]() -> QCoro::Task<> {
        co_await subscription.look();
        done = true;
    };
    looking();
    ASSERT_TRUE(runUntil([&] { return done; }));
    // Without a tool there is nobody to ask, so the answer stays unknown.
    EXPECT_EQ(subscription.signedIn(), std::nullopt);

    fakes.install("claude-login", "claude");
    mark(".fake-claude-signed-in");
    done = false;
    looking();
    ASSERT_TRUE(runUntil([&] { return done; }));
    EXPECT_EQ(subscription.signedIn(), true);

    fakes.setEnv("FAKE_CLAUDE_STATUS", "garbage");
    done = false;
    looking();
    ASSERT_TRUE(runUntil([&] { return done; }));
    // The tool is there but its status can't be read. That counts as not signed in and replaces
    // the earlier true.
    EXPECT_EQ(subscription.signedIn(), false);
}

// A status check that hangs has a deadline: it counts as not signed in and
// leaves nothing running, its helpers included.
TEST_F(SubscriptionTest, AStatusCheckThatHangsEndsAtItsDeadline) {
    fakes.install("claude-login", "claude");
    fakes.setEnv("FAKE_CLAUDE_STATUS", "hang");
    std::optional<bool> answer;
    auto asking = [&]() -> QCoro::Task<> {
        answer = co_await Subscription::signedIn(Provider::claude, QDir::home().filePath(".local/bin/claude"));
    };
    asking();
    // A logged process id proves that the check is running; moving the clock before that would not
    // test a hanging tool.
    ASSERT_TRUE(runUntil([&] { return !fakes.pids().isEmpty(); }));
    // One millisecond before the limit there is still no answer, and the last millisecond brings
    // it.
    clock.advance(Subscription::statusLimit - 1ms);
    testsupport::drainEvents();
    EXPECT_FALSE(answer.has_value());
    clock.advance(1ms);
    ASSERT_TRUE(runUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer, false);
    EXPECT_TRUE(agenttests::allAgentsGone(fakes));
}

TEST(SubscriptionPage, TakesOnlyCompleteLinesWithAnAllowedSignInAddress) {
    struct Case {
        const char* text;
        Provider provider;
        const char* expected;
    };
    // The first two rows differ only in the closing line feed: without it the address may still be
    // growing. The other rows vary one thing at a time, such as the scheme, the host, a user name
    // before the host, the path, or the provider that is asked for.
    const Case cases[] = {
        {"visit https://claude.ai/oauth/authorize?x=1\n", Provider::claude, "https://claude.ai/oauth/authorize?x=1"},
        {"visit https://claude.ai/oauth/authorize?x=1", Provider::claude, ""},
        {"a\nhttps://console.anthropic.com/oauth/authorize now\nmore", Provider::claude,
         "https://console.anthropic.com/oauth/authorize"},
        {"https://evil.example/oauth/authorize\n", Provider::claude, ""},
        {"http://claude.ai/oauth/authorize\n", Provider::claude, ""},
        {"https://me@claude.ai/oauth/authorize\n", Provider::claude, ""},
        {"https://claude.ai/login\n", Provider::claude, ""},
        {"https://claude.ai/oauth/authorize\n", Provider::openai, ""},
        {"go to https://auth.openai.com/oauth/authorize?a=b\n", Provider::openai,
         "https://auth.openai.com/oauth/authorize?a=b"},
    };
    for (const Case& c : cases) {
        const auto found = Subscription::page(c.text, c.provider);
        EXPECT_EQ(found ? found->toString() : QString(), QString(c.expected)) << c.text;
    }
}

TEST(SubscriptionBrowser, TheScriptNotesThePageAtomically) {
    const auto script = Subscription::notingBrowser();
    ASSERT_TRUE(script.ok());
    QFile file(script.value());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.size(), 107);
    // The comparison is exact, so group and others may have no rights. On Unix Qt reports the
    // owner's rights a second time as User rights when the owner is the current user, hence both
    // sets.
    EXPECT_EQ(file.permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    QProcess browser;
    // The address is passed as one argument without a shell, so its question mark arrives
    // unchanged.
    browser.start(script.value(), {"https://claude.ai/oauth/authorize?x=1"});
    ASSERT_TRUE(browser.waitForFinished(10000));
    QFile page(QFileInfo(script.value()).absoluteDir().filePath("page"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_EQ(page.readAll(), "https://claude.ai/oauth/authorize?x=1\n");
    // The page may be read at any moment, so it should appear complete under its final name, with
    // no file called new left beside it.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(script.value()).absoluteDir().filePath("new")));
    // No Subscription owns this folder, so the test removes it itself.
    QFileInfo(script.value()).absoluteDir().removeRecursively();
}
