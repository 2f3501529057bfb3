/*
 * Drives a prompter session from start to stop with fake AI back-ends, fake hearing and a clock
 * the tests move by hand. start() makes the chosen model's back-end and falls back to others if it
 * fails; once the chosen one is live a check is sent, and its answer and the microphone decide the
 * status line. Time passes only through clock.advance(), so a status is compared just before and
 * just after the moment it should change. The tests also read the log file, since some outcomes
 * show only there. PrompterHost's hooks are static, so a test or TearDown that sets one also
 * clears it.
 */
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/Microphone.h"
#include "Cuewell/prompter/Prompter.h"
#include "FakeBackEnds.h"
#include "FakeEars.h"
#include "LoggedLines.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/log/AppLog.h"
#include "Platform/places/Places.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using promptertests::FakeBackEnds;

namespace {

// Ends the ready line when both the microphone and the call gave sound. With listening off the
// line stops after the answer time.
const QString heardBoth = QStringLiteral(", you and the call are heard");

// The order of the members matters: defaults needs the folder's path and prompter needs defaults.
// As members are destroyed in reverse, the prompter goes while its store, the fake back-ends and
// the clock still exist.
class PrompterStart : public ::testing::Test {
protected:
    void SetUp() override {
        AppLog::useFile(folder.filePath(QStringLiteral("app.log")));
        // A fixed list, so the fallback doesn't depend on which AI tools the computer running the
        // tests has.
        PrompterHost::choices = [] {
            return QList<PrompterModel>{PrompterModel::haiku, PrompterModel::sonnet, PrompterModel::opus,
                                        PrompterModel::gemini, PrompterModel::codex};
        };
        prompter.home = [this] { return QUrl::fromLocalFile(folder.filePath(QStringLiteral("home"))); };
        // The call is heard by fake engines, and the microphone reports a
        // quiet room every 50 ms.
        ears.install(prompter);
        // Does nothing in place of the real microphone test. What the microphone hears comes from
        // room below.
        prompter.testMic = [](Prompter::MicrophoneInput) {};
        // The reports are very quiet, yet the check calls the microphone ok: it needs reports, not
        // speech. Cancelling room is how a test makes a silent microphone.
        room = clock.every(50ms, &context, [this] {
            if (prompter.micOn()) {
                prompter.hearing().microphone().heard(0.001f, false);
            }
        });
    }
    void TearDown() override {
        // Written out first, then the log leaves the temporary folder before that is removed.
        AppLog::flush();
        AppLog::useFile(QString());
        // Static, so it would otherwise reach the tests that run after this one.
        PrompterHost::choices = nullptr;
    }

    // The log lines written so far that begin with the text.
    QStringList logged(const QString& beginning) const {
        return promptertests::loggedLines(folder.filePath(QStringLiteral("app.log")), beginning);
    }

    // Picks the checks out of everything the back-ends were sent. They carry the turn number -1,
    // which keeps them apart from the other messages.
    QStringList checksSent() const {
        QStringList checks;
        for (const auto& [turn, text] : fakes.sent) {
            if (turn == -1) {
                checks.append(text);
            }
        }
        return checks;
    }

    static AIFailure missing(const QString& tool) { return PrompterAIError::notInstalled(tool); }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    FakeBackEnds fakes;
    Prompter prompter{defaults};
    promptertests::FakeEars ears;
    QObject context;
    platform::ScheduledWork room;
};

TEST_F(PrompterStart, TheChosenModelStartsAndTheCheckReportsItsAnswerTime) {
    fakes.behaviour[PrompterModel::sonnet].startTakes = 2s;
    prompter.start();
    EXPECT_TRUE(prompter.starting());
    EXPECT_FALSE(prompter.active());
    EXPECT_EQ(prompter.status(), QStringLiteral("Starting Claude Sonnet…"));

    // Exactly the time the back-end takes, so the session goes live on this step and the check is
    // sent at once.
    clock.advance(2s);
    EXPECT_TRUE(prompter.active());
    EXPECT_FALSE(prompter.starting());
    EXPECT_EQ(prompter.running(), PrompterModel::sonnet);
    EXPECT_EQ(fakes.made, (QList<PrompterModel>{PrompterModel::sonnet}));
    EXPECT_EQ(checksSent(), QStringList{QStringLiteral("→ CHECK: a test before the call begins. Reply only: ready")});
    EXPECT_EQ(prompter.status(), QStringLiteral("Checking…"));

    // Answered after 0.4 s, reported 1.5 s after sending.
    clock.advance(1450ms);
    // 1.45 s after sending, the 0.4 s answer has long arrived but isn't shown yet. The next step,
    // to 1.55 s, passes the report.
    EXPECT_EQ(prompter.status(), QStringLiteral("Checking…"));
    clock.advance(100ms);
    EXPECT_EQ(prompter.status(), QStringLiteral("Ready: Claude Sonnet answers in 0.4 s") + heardBoth);
    EXPECT_EQ(logged(QStringLiteral("prompter check: AI ")),
              QStringList{QStringLiteral("prompter check: AI 0.4 s, microphone ok, call ok")});

    // The ready line stays for 5 s. Reported at 1.5 s, it should go at 6.5 s: this step ends at
    // 6.45 s and the next one at 6.55 s.
    clock.advance(4900ms);
    EXPECT_TRUE(prompter.status()->startsWith(QStringLiteral("Ready: ")));
    clock.advance(100ms);
    EXPECT_EQ(prompter.status(), QStringLiteral("Listening to the call"));
    EXPECT_EQ(logged(QStringLiteral("prompter started")),
              QStringList{QStringLiteral(
                  "prompter started (en-US, sonnet, assist, listen true, watch true, 0 files, brief 0 chars)")});
    EXPECT_EQ(logged(QStringLiteral("prompter files: ")),
              QStringList{QStringLiteral("prompter files: 0, 0 chars, 0 passages, whole")});
}

TEST_F(PrompterStart, TheAgentsWorkInAPrivateFolderOfTheHomeOrOfTheDataFolder) {
    prompter.start();
    // Moving by nothing runs the work that is already due. A fake back-end with no start time set
    // goes live here, not inside start().
    clock.advance(0ms);
    const QString inHome = folder.filePath(QStringLiteral("home/prompter"));
    EXPECT_EQ(prompter.workingFolder(), inHome);
    EXPECT_EQ(fakes.all.front()->home, inHome);
    // In Qt's permission flags these bits cover the group and all other users. None may be set,
    // while the owner needs the execute bit to enter the folder.
    EXPECT_EQ(QFileInfo(inHome).permissions() & 0x0077, QFileDevice::Permissions());
    EXPECT_TRUE(QFileInfo(inHome).permissions().testFlag(QFileDevice::ExeOwner));
    prompter.stop();

    // No home is set on this one, so its folder has to come from the platform's data folder, which
    // it makes if needed.
    Prompter homeless(defaults);
    homeless.start();
    clock.advance(0ms);
    const auto data = platform::Places::data();
    ASSERT_TRUE(data.ok());
    EXPECT_EQ(homeless.workingFolder(), QDir(data.value()).filePath(QStringLiteral("prompter")));
    EXPECT_TRUE(QFileInfo(homeless.workingFolder()).isDir());
}

// The chosen model and the next one fail; the third starts. The status keeps
// the first reason, names the model that answers, and no check is sent.
TEST_F(PrompterStart, AFailedStartFallsBackInOrderAndSaysWhoAnswers) {
    fakes.behaviour[PrompterModel::sonnet].failure = missing(QStringLiteral("Claude Code"));
    fakes.behaviour[PrompterModel::opus].failure = AIFailure(PrompterAIError::failed(QStringLiteral("Opus broke.")));
    prompter.start();
    clock.advance(0ms);

    EXPECT_EQ(fakes.made, (QList<PrompterModel>{PrompterModel::sonnet, PrompterModel::opus, PrompterModel::gemini}));
    EXPECT_TRUE(prompter.active());
    EXPECT_EQ(prompter.running(), PrompterModel::gemini);
    EXPECT_EQ(prompter.status(),
              QStringLiteral("Claude Code isn't installed on this computer. Gemini answers this call."));
    EXPECT_TRUE(checksSent().isEmpty());
    // The two back-ends that failed are stopped as well, not just left behind.
    EXPECT_EQ(fakes.stopped(), 2);
    // The colon in the prefix matters: it leaves out lines such as "prompter started" and
    // "prompter check", so the full list and its order can be compared.
    EXPECT_EQ(
        logged(QStringLiteral("prompter: ")),
        (QStringList{QStringLiteral("prompter: sonnet couldn't start (Claude Code isn't installed on this computer.)"),
                     QStringLiteral("prompter: opus couldn't start (Opus broke.)"),
                     QStringLiteral("prompter: following the reader with the on-device recognizer (en-US, on this "
                                    "computer)"),
                     QStringLiteral("prompter: hearing the call and the microphone (on-device transcriber), en-US")}));
    // Unlike the ready line, the reason for a fallback doesn't go after 5 s.
    clock.advance(10s);
    EXPECT_EQ(prompter.status(),
              QStringLiteral("Claude Code isn't installed on this computer. Gemini answers this call."));
}

TEST_F(PrompterStart, WhenEveryModelFailsTheFirstReasonIsShownAndNothingRuns) {
    // Two models only, so the fallback runs out after the second failure.
    PrompterHost::choices = [] { return QList<PrompterModel>{PrompterModel::sonnet, PrompterModel::codex}; };
    fakes.behaviour[PrompterModel::sonnet].failure = AIFailure(PrompterAIError::signInNeeded(ProviderKind::claude));
    fakes.behaviour[PrompterModel::codex].failure = missing(QStringLiteral("Codex"));
    prompter.start();
    clock.advance(0ms);
    EXPECT_EQ(fakes.made, (QList<PrompterModel>{PrompterModel::sonnet, PrompterModel::codex}));
    EXPECT_FALSE(prompter.active());
    EXPECT_FALSE(prompter.starting());
    EXPECT_EQ(prompter.running(), std::nullopt);
    // The sign-in request belongs to the first failure. The later one, a tool that isn't
    // installed, doesn't replace it.
    EXPECT_EQ(prompter.signInNeeded(), ProviderKind::claude);
    EXPECT_TRUE(prompter.status()->startsWith(QStringLiteral("Couldn't start the prompter's AI: ")));
    EXPECT_EQ(fakes.alive(), 0);
}

TEST_F(PrompterStart, ASignInErrorOfTheChosenModelStaysWhenAnotherAnswers) {
    prompter.setModel(PrompterModel::gemini);
    fakes.behaviour[PrompterModel::gemini].failure =
        AIFailure(PrompterAIError::signInNeeded(ProviderKind::antigravity));
    prompter.start();
    clock.advance(0ms);
    // The fallback isn't simply the next entry of the list: codex follows gemini there, but haiku
    // is the one that answers. The need to sign in to the chosen provider remains.
    EXPECT_EQ(prompter.running(), PrompterModel::haiku);
    EXPECT_EQ(prompter.signInNeeded(), ProviderKind::antigravity);
}

TEST_F(PrompterStart, WithoutListeningTheCheckSaysNothingOfHearing) {
    prompter.setListen(false);
    prompter.start();
    clock.advance(0ms);
    EXPECT_EQ(prompter.status(), QStringLiteral("Checking…"));
    clock.advance(1550ms);
    // The answer time is still measured, but heardBoth is missing.
    EXPECT_EQ(prompter.status(), QStringLiteral("Ready: Claude Sonnet answers in 0.4 s"));
    clock.advance(5s);
    // After the 5 s of the ready line the status says that nothing is heard, in place of
    // "Listening to the call".
    EXPECT_EQ(prompter.status(), QStringLiteral("Not listening — ask anything below"));
}

TEST_F(PrompterStart, ABackEndThatNeverAnswersTheCheckIsReportedAfterThreeSeconds) {
    // No answer time at all, so the fake never replies to the check.
    fakes.behaviour[PrompterModel::sonnet].checkAnswer.reset();
    prompter.start();
    clock.advance(0ms);
    // The spares of the rescue that follows take a second to start.
    for (const PrompterModel model : {PrompterModel::sonnet, PrompterModel::opus, PrompterModel::gemini}) {
        // Set only after the first sonnet is live, so the delay falls on the spares alone. sonnet
        // is in the list because the rescue makes a second one.
        fakes.behaviour[model].startTakes = 1s;
    }
    // 2.95 s after sending the check is still waiting, and the 50 ms that follow bring it to the 3
    // s limit.
    clock.advance(2950ms);
    EXPECT_EQ(prompter.status(), QStringLiteral("Checking…"));
    EXPECT_TRUE(logged(QStringLiteral("prompter check:")).isEmpty());
    EXPECT_EQ(prompter.running(), PrompterModel::sonnet);
    clock.advance(50ms);
    EXPECT_EQ(prompter.status(), QStringLiteral("Claude Sonnet isn't answering; switching to another AI…"));
    EXPECT_EQ(logged(QStringLiteral("prompter check: AI ")),
              QStringList{QStringLiteral("prompter check: AI no answer, microphone ok, call ok")});
    // The silent back-end is not called running while the spares start.
    EXPECT_EQ(prompter.running(), std::nullopt);
    // The first entry is the back-end that fell silent. The three spares after it are made
    // together, without waiting for one to fail.
    EXPECT_EQ(fakes.made, (QList<PrompterModel>{PrompterModel::sonnet, PrompterModel::sonnet, PrompterModel::opus,
                                                PrompterModel::gemini}));
    // Nothing waits for an answer: the first spare ready replaces the
    // silent back-end and the status goes.
    clock.advance(1s);
    EXPECT_EQ(prompter.status(), std::nullopt);
    // One spare is left: the silent back-end and the two spares that weren't taken have been
    // stopped.
    EXPECT_EQ(fakes.alive(), 1);
    EXPECT_TRUE(prompter.running().has_value());
}

// What the check found is all said: a microphone without sound and an
// answer that isn't the word asked for are both shown, the microphone first
// as the user can mend it now, and neither hides the other. A warning stays
// until something else is said; the ready line goes after 5 s.
namespace {

// One case of the check. status is expected when the report comes and later 5 s after that, so a
// warning has the same text in both and the ready line doesn't. logged holds only the microphone's
// part of the log line, as an unexpected reply isn't mentioned there.
struct CheckFindings {
    const char* what;
    const char* reply;
    bool microphoneHeard;
    QString status;
    QString later;
    const char* logged;
};

const QString silentFinding =
    QStringLiteral("No sound from your microphone. Answers still come; the words won't follow your voice.");
const QString notKeptFinding = QStringLiteral(
    "Claude Sonnet didn't answer the test before the call as asked. Its answers may not keep to the prompter's rules.");
const QString answersInTime = QStringLiteral("Ready: Claude Sonnet answers in 0.4 s") + heardBoth;
// Contains the word that was asked for, so a check that merely searched the reply for "ready"
// would let it through.
const char* const notReady = "Sure, I am ready to help with your call!";

// Takes the clock, the fakes and SetUp from PrompterStart and adds the parameter that TEST_P
// needs.
class PrompterCheckFindings : public PrompterStart, public testing::WithParamInterface<CheckFindings> {};

}  // namespace

TEST_P(PrompterCheckFindings, TheCheckSaysEachOfItsFindings) {
    const CheckFindings& c = GetParam();
    fakes.behaviour[PrompterModel::sonnet].checkReply = QString::fromUtf8(c.reply);
    if (!c.microphoneHeard) {
        // Stopped before the start, so the microphone gives no report during the whole check.
        room.cancel();
    }
    prompter.start();
    clock.advance(0ms);
    // Just past the report at 1.5 s. All the cases answer in time, so the log shows 0.4 s for
    // each.
    clock.advance(1550ms);
    EXPECT_EQ(prompter.status(), c.status);
    EXPECT_EQ(logged(QStringLiteral("prompter check: AI ")),
              QStringList{QStringLiteral("prompter check: AI 0.4 s, %1, call ok").arg(QString::fromUtf8(c.logged))});
    // 6.55 s after the check was sent, beyond the end of the ready line at 6.5 s. A warning must
    // still be there.
    clock.advance(5s);
    EXPECT_EQ(prompter.status(), c.later);
}

// With two findings the microphone's comes first and a line break separates them. The last
// argument names each case from its what field; GoogleTest allows no spaces in such names, hence
// the joined words.
INSTANTIATE_TEST_SUITE_P(
    PrompterStart, PrompterCheckFindings,
    testing::Values(CheckFindings{"AllIsWell", "ready", true, answersInTime, QStringLiteral("Listening to the call"),
                                  "microphone ok"},
                    CheckFindings{"AnotherAnswer", notReady, true, notKeptFinding, notKeptFinding, "microphone ok"},
                    CheckFindings{"ASilentMicrophone", "ready", false, silentFinding, silentFinding,
                                  "microphone silent"},
                    CheckFindings{"Both", notReady, false, silentFinding + u'\n' + notKeptFinding,
                                  silentFinding + u'\n' + notKeptFinding, "microphone silent"}),
    [](const testing::TestParamInfo<CheckFindings>& info) { return std::string(info.param.what); });

TEST_F(PrompterStart, ALateCheckAnswerIsReportedAtTheLastTickWithItsOwnTime) {
    // Later than the 1.5 s at which a quick answer is reported but inside the 3 s limit, so the
    // check has to go on waiting.
    fakes.behaviour[PrompterModel::sonnet].checkAnswer = 2200ms;
    prompter.start();
    clock.advance(0ms);
    clock.advance(2250ms);
    // 2.25 s have passed, but the line shows 2.2 s: the time is taken when the answer comes, not
    // when it is reported.
    EXPECT_EQ(prompter.status(), QStringLiteral("Ready: Claude Sonnet answers in 2.2 s") + heardBoth);
}

TEST_F(PrompterStart, TheHostTitleNamesTheModel) {
    // Gives a title for sonnet alone. The host's title replaces the built-in "Claude Sonnet" in
    // the status.
    PrompterHost::title = [](PrompterModel model) -> std::optional<QString> {
        return model == PrompterModel::sonnet ? std::optional(QStringLiteral("Sonnet 4.5")) : std::nullopt;
    };
    fakes.behaviour[PrompterModel::sonnet].startTakes = 1s;
    prompter.start();
    EXPECT_EQ(prompter.status(), QStringLiteral("Starting Sonnet 4.5…"));
    // TearDown resets only the choices, so this hook has to be cleared here.
    PrompterHost::title = nullptr;
}

// Stop and hide in each phase of a start: nothing goes live afterwards and
// every back-end the start made is stopped.
TEST_F(PrompterStart, StopDuringAStartCancelsItInEveryPhase) {
    struct Phase {
        const char* name;
        std::chrono::milliseconds stopAt;
        bool hide;
    };
    // sonnet fails after 1 s, opus takes 3 s more to start.
    for (const Phase& phase : {Phase{"first back-end", 500ms, false}, Phase{"fallback back-end", 2s, false},
                               Phase{"hidden during fallback", 2s, true}}) {
        SCOPED_TRACE(phase.name);
        // Each phase has its own fakes, so made and alive() count that phase alone. They are
        // declared before the session and so outlive it.
        FakeBackEnds local;
        local.behaviour[PrompterModel::sonnet] = {1s, missing(QStringLiteral("Claude Code")), 400ms};
        local.behaviour[PrompterModel::opus].startTakes = 3s;
        Prompter session(defaults);
        QSignalSpy activated(&session, &Prompter::activeChanged);
        session.start();
        clock.advance(phase.stopAt);
        ASSERT_TRUE(session.starting());
        if (phase.hide) {
            session.hide();
        } else {
            session.stop();
        }
        EXPECT_FALSE(session.starting());
        EXPECT_EQ(session.status(), std::nullopt);
        // Far beyond the 4 s at which opus would have been ready, so a start that was only hidden
        // from view would show up here.
        clock.advance(20s);
        EXPECT_EQ(activated.count(), 0);
        EXPECT_FALSE(session.active());
        EXPECT_EQ(session.running(), std::nullopt);
        EXPECT_EQ(local.alive(), 0);
        // sonnet and opus at the most: being stopped must not count as a failure that brings in a
        // third model.
        EXPECT_LE(local.made.size(), 2);
        testsupport::drainEvents();
    }
}

TEST_F(PrompterStart, StopDuringTheCheckEndsItWithoutAReport) {
    prompter.start();
    clock.advance(0ms);
    ASSERT_EQ(prompter.status(), QStringLiteral("Checking…"));
    prompter.stop();
    // Passes both the report at 1.5 s and the limit at 3 s, so a check still running would have
    // written its line.
    clock.advance(5s);
    EXPECT_EQ(prompter.status(), std::nullopt);
    EXPECT_TRUE(logged(QStringLiteral("prompter check:")).isEmpty());
    EXPECT_EQ(fakes.alive(), 0);
}

TEST_F(PrompterStart, AStartWhileOneIsUnderWayIsRefusedAndAfterAStopAllowed) {
    fakes.behaviour[PrompterModel::sonnet].startTakes = 5s;
    prompter.start();
    // Ignored while the first start is under way: one back-end is made, not two.
    prompter.start();
    clock.advance(1s);
    EXPECT_EQ(fakes.made.size(), 1);
    prompter.stop();
    // Right after a stop a new start is taken at once, although the cancelled one would have
    // needed 4 s more.
    prompter.start();
    EXPECT_EQ(fakes.made.size(), 2);
    // Both start times are over by now. Only the second back-end is alive, so the cancelled start
    // hasn't gone live beside it.
    clock.advance(5s);
    EXPECT_TRUE(prompter.active());
    EXPECT_EQ(fakes.alive(), 1);
    // A start while the call runs changes nothing.
    prompter.start();
    EXPECT_EQ(fakes.made.size(), 2);
    EXPECT_TRUE(prompter.active());
}

TEST_F(PrompterStart, TheStartSavesTheSettingsAndKeepsTheBrief) {
    // Needed for the save: settings aren't written before they have been restored.
    prompter.restore();
    prompter.setBrief(QStringLiteral("  Sell the boat "));
    prompter.start();
    clock.advance(0ms);
    // The list of earlier briefs gets the trimmed text, while the brief itself is stored as it was
    // typed, spaces included.
    EXPECT_EQ(prompter.briefs(), QStringList{QStringLiteral("Sell the boat")});
    EXPECT_EQ(defaults.strings(QStringLiteral("prompter.briefs")), QStringList{QStringLiteral("Sell the boat")});
    EXPECT_EQ(defaults.string(QStringLiteral("prompter.brief")), QStringLiteral("  Sell the boat "));
}

TEST_F(PrompterStart, AStartInScriptModeHandsOverToTheScript) {
    prompter.setMode(PrompterMode::script);
    prompter.start();
    EXPECT_EQ(prompter.status(), QStringLiteral("Paste or drop the text to read first."));
    // Without a text to read the start ends there, before a back-end is made.
    EXPECT_TRUE(fakes.made.isEmpty());
    EXPECT_FALSE(prompter.starting());
}

TEST_F(PrompterStart, StopResetsTheSessionButKeepsTheRows) {
    QList<std::optional<int>> parts;
    // Records each report of the part being read. Stopping has to report nullopt exactly once.
    prompter.onPart = [&](std::optional<int> part) { parts.append(part); };
    prompter.start();
    clock.advance(0ms);
    const PrompterLine line = PrompterLine::make(QStringLiteral("Them: hello"), PrompterKind::note);
    prompter.setLines({line});
    prompter.note(QStringLiteral("Them: hello"));
    prompter.setThinking(true);
    prompter.setDocked(true);
    prompter.setOpen(Prompter::Side::left);
    // The same row is on stage, waited for and the talk answer. stop() has to clear these three
    // references even though the row itself stays.
    prompter.setStage(line.id);
    prompter.setWaiting(line.id);
    prompter.setTalkAnswer(line.id);
    // The mode changes during the session, so stop() also has to end a call properly when it is no
    // longer in meeting mode.
    prompter.setMode(PrompterMode::script);

    prompter.stop();
    EXPECT_FALSE(prompter.active());
    EXPECT_EQ(prompter.running(), std::nullopt);
    EXPECT_FALSE(prompter.thinking());
    EXPECT_EQ(prompter.status(), std::nullopt);
    EXPECT_FALSE(prompter.docked());
    EXPECT_EQ(prompter.open(), std::nullopt);
    EXPECT_EQ(prompter.stage(), std::nullopt);
    EXPECT_EQ(prompter.waiting(), std::nullopt);
    EXPECT_EQ(prompter.talkAnswer(), std::nullopt);
    EXPECT_TRUE(prompter.callLog().isEmpty());
    EXPECT_EQ(prompter.lines(), QList<PrompterLine>{line});
    EXPECT_EQ(parts, QList<std::optional<int>>{std::nullopt});
    EXPECT_EQ(fakes.alive(), 0);
    EXPECT_EQ(logged(QStringLiteral("prompter stopped")).size(), 1);

    // A second stop finds nothing running: it writes no log line and doesn't report a part again.
    prompter.stop();
    EXPECT_EQ(logged(QStringLiteral("prompter stopped")).size(), 1);
    EXPECT_EQ(parts.size(), 1);
}

TEST_F(PrompterStart, ANewStartEmptiesTheRowsOfTheLastCall) {
    // The rows of the last call survive a stop, so it is the next start that has to empty them.
    prompter.setLines({PrompterLine::make(QStringLiteral("old"), PrompterKind::say)});
    prompter.start();
    clock.advance(0ms);
    EXPECT_TRUE(prompter.lines().isEmpty());
}

TEST_F(PrompterStart, HideStopsTheCallSavesAndOrdersOutOnTheClock) {
    prompter.restore();
    prompter.setShown(true);
    prompter.start();
    clock.advance(0ms);
    // Set after start() has saved the settings, so the value checked below isn't one that start()
    // wrote.
    prompter.setInstant(true);
    prompter.hide();
    EXPECT_FALSE(prompter.active());
    EXPECT_FALSE(prompter.shown());
    EXPECT_TRUE(defaults.flag(QStringLiteral("prompter.instant")));

    // Docked again by the pointer before the panel leaves the screen.
    prompter.setDocked(true);
    // The panel leaves a little after hide(): it is still docked at 410 ms and no longer at 420
    // ms. The docking made in between is cleared at that moment too.
    clock.advance(410ms);
    EXPECT_TRUE(prompter.docked());
    clock.advance(10ms);
    EXPECT_FALSE(prompter.docked());
}

TEST_F(PrompterStart, AShowWithinTheHideDelayKeepsThePanel) {
    prompter.setShown(true);
    prompter.hide();
    // Serves as a marker: if the hide were carried out after all, it would be cleared.
    prompter.setDocked(true);
    prompter.setShown(true);
    // Well past the delay of about 0.4 s, so showing the panel again must have called the pending
    // hide off.
    clock.advance(1s);
    EXPECT_TRUE(prompter.docked());
}

TEST_F(PrompterStart, OnlyTheSessionsOwnBackEndReportsAFailure) {
    prompter.start();
    clock.advance(0ms);
    ASSERT_EQ(fakes.all.size(), 1);
    // Becomes null if the back-end is deleted, which lets the test make sure it still exists
    // before calling it after the stop.
    const QPointer<promptertests::FakeBackEnd> first = fakes.all.front();
    first->onFail(QStringLiteral("the pipe broke"));
    EXPECT_EQ(logged(QStringLiteral("prompter: the AI failed")),
              QStringList{QStringLiteral("prompter: the AI failed in the call (the pipe broke)")});

    prompter.stop();
    ASSERT_TRUE(first);
    // The back-end is still there but no longer belongs to a session, so its failure is not logged
    // and the count stays at one.
    first->onFail(QStringLiteral("too late"));
    EXPECT_EQ(logged(QStringLiteral("prompter: the AI failed")).size(), 1);
}

// A view starts the session from QML.
TEST_F(PrompterStart, AViewStartsTheSessionFromQml) {
    QQmlEngine engine;
    // Has to be set before the component is created, because its code looks the name up while it
    // loads. The engine doesn't take ownership of the prompter.
    engine.rootContext()->setContextProperty(QStringLiteral("prompter"), &prompter);
    QQmlComponent component(&engine);
    // onCompleted runs inside create(), so the start has been asked for when create() returns.
    // startSession is found by name at run time, so the compiler won't notice if it is renamed.
    component.setData("import QtQml\nQtObject { Component.onCompleted: prompter.startSession() }", QUrl());
    std::unique_ptr<QObject> view(component.create());
    ASSERT_TRUE(view) << component.errorString().toStdString();
    clock.advance(0ms);
    EXPECT_TRUE(prompter.active());
}

}  // namespace
