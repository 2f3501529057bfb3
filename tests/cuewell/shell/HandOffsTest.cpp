// The application's hand-offs on a temporary home with the AI linked in
// memory, a fake pointer and the fake clock: why an update waits, telling
// the user an update is ready (once per version), installing and
// restarting, the chain after setup and the replayed tour, the placement
// preview, and the settings window's actions.

#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/onboarding/IntroModel.h"
#include "Cuewell/shell/views/AppDelegate.h"
#include "Cuewell/style/TalkNotchModel.h"
#include "FakeHoverDesktop.h"
#include "Platform/app/KeyedWindow.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/log/AppLog.h"
#include "QuietNarrator.h"
#include "fakes/filemanager/FakeFileManager.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;

namespace {

using Page = UpdateNotch::Page;

UpdateRelease releaseOf(const QString& version) {
    return {version, {}, {}, {}, {}};
}

// Whether the notch came to be so in the real window (its page in place: the
// panel's first frame drawn, its outline grown to the page), with the walk
// that waits for it told: it hears of it through a queued call.
bool cameTo(const std::function<bool()>& state) {
    if (!testsupport::runUntil(state, std::chrono::seconds(20))) {
        return false;
    }
    QCoreApplication::sendPostedEvents();
    return true;
}
bool inPlace(const UpdateNotch& notch) {
    return cameTo([&] { return notch.onScreen() && notch.fitted(); });
}

class HandOffs : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("CUEWELL_BARE", "1");
        Connections::forgetBareMode();
        auto made = std::make_unique<FakeHoverDesktop>();
        desktop = made.get();
        delegate = std::make_unique<AppDelegate>(defaults, std::move(made));
        delegate->terminate = [this] { ++terminations; };
        delegate->openUrl = [this](const QUrl& url) {
            opened.append(url);
            return opens;
        };
        delegate->fullScreenInFront = [this] { return fullScreen; };
        delegate->warn = [this](const QString& title, const QString& text) { warnings.append(title + ": " + text); };
        delegate->exit = [this](int code) { exits.append(code); };
        // The pointer rests away from the update notch.
        delegate->updateNotch().pointer = [] { return QPointF(0, 900); };
        delegate->narrator = [this]() -> Narrator& { return quiet.narrator; };
    }
    void TearDown() override {
        delegate.reset();
        testsupport::drainEvents();
        PrompterHost::makePanel = nullptr;
        qunsetenv("CUEWELL_BARE");
        Connections::forgetBareMode();
    }

    // A user who finished setup and saw the tour, with Claude linked.
    void launchOnboarded(bool linked = true) {
        defaults.set("cuewell.onboarded", true);
        defaults.set("cuewell.tour.seen",
                     QStringList{"answers", "reading", "explain", "screen", "presentation", "yours"});
        if (linked) {
            ASSERT_TRUE(QCoro::waitFor(Connections::setKey(Provider::claude, QStringLiteral("sk-ant-test"))).ok());
        }
        QCoro::waitFor(delegate->launch({}));
        clock.advance(0ms);
    }
    Prompter& prompter() { return delegate->prompter(); }
    std::optional<QString> busy() { return delegate->updater().busyWith(); }
    void closeWindow(const QString& key) {
        delegate->windows().close(key);
        clock.advance(0ms);
        testsupport::drainEvents();
    }

    testsupport::FakeClock clock;
    QuietNarrator quiet;
    platform::Defaults& defaults = platform::Defaults::standard();
    FakeHoverDesktop* desktop = nullptr;
    std::unique_ptr<AppDelegate> delegate;
    int terminations = 0;
    QList<int> exits;
    bool opens = true;
    bool fullScreen = false;
    QList<QUrl> opened;
    QStringList warnings;
};

}  // namespace

TEST_F(HandOffs, AnUpdateWaitsForTheFirstThingThatHoldsIt) {
    defaults.set("cuewell.setupStep", 0);
    QCoro::waitFor(delegate->launch({}));
    // Setup on its welcome step holds nothing back; on a later step it does.
    ASSERT_EQ(delegate->windows().keys(), QStringList{"setup"});
    EXPECT_EQ(busy(), std::nullopt);
    delegate->onboarding()->setStep(OnboardingStep::connect);
    EXPECT_EQ(busy(), "Welcome to Tavro is open");
    // A hidden window holds nothing back.
    delegate->windows().hideAll();
    EXPECT_EQ(busy(), std::nullopt);
    closeWindow("setup");

    delegate->showNotes();
    EXPECT_EQ(busy(), "What's New is open");
    delegate->intro().play(false, {});
    EXPECT_EQ(busy(), "the introduction is playing");
    delegate->intro().model()->skip();
    EXPECT_FALSE(delegate->introShowing());
    closeWindow("notes");

    ASSERT_TRUE(QCoro::waitFor(Connections::setKey(Provider::claude, QStringLiteral("sk-ant-test"))).ok());
    delegate->openPrompter();
    clock.advance(0ms);
    EXPECT_EQ(busy(), "the prompter is open");
    delegate->showNotes();
    prompter().setActive(true);
    EXPECT_EQ(busy(), "a call is running") << "a call outranks an open window";
    prompter().setActive(false);
}

TEST_F(HandOffs, AReadyUpdateIsToldOncePerVersionWhenNothingElseHoldsTheNotch) {
    launchOnboarded();
    const auto waiting = [this](const QString& version) { delegate->updater().onWaiting(releaseOf(version)); };
    UpdateNotch& notch = delegate->updateNotch();

    // The prompter is shown: it hides and the notch follows 0.45 s later.
    ASSERT_TRUE(prompter().shown());
    waiting("1.2.0");
    EXPECT_FALSE(prompter().shown());
    EXPECT_FALSE(notch.showing());
    clock.advance(449ms);
    EXPECT_FALSE(notch.showing());
    clock.advance(1ms);
    ASSERT_TRUE(notch.showing());
    clock.advance(UpdateNotch::growAfter);
    EXPECT_EQ(notch.model()->page(), Page::ready(releaseOf("1.2.0")));
    EXPECT_EQ(defaults.string("cuewell.told"), "1.2.0");
    // It is held 20 s while the pointer stays away.
    clock.advance(20s - UpdateNotch::growAfter - 1ms);
    EXPECT_TRUE(notch.model()->open());
    clock.advance(1ms);
    EXPECT_FALSE(notch.model()->open());
    clock.advance(UpdateNotch::closing);
    EXPECT_FALSE(notch.showing());

    // The same version again: nothing.
    waiting("1.2.0");
    clock.advance(1s);
    EXPECT_FALSE(notch.showing());

    // Held back without storing anything, so a later call can still tell.
    fullScreen = true;
    waiting("1.3.0");
    fullScreen = false;
    prompter().setActive(true);
    waiting("1.3.0");
    prompter().setActive(false);
    defaults.set("cuewell.onboarded", false);
    waiting("1.3.0");
    defaults.set("cuewell.onboarded", true);
    delegate->tour().play({TourScene::answers}, false, false, std::nullopt, {});
    ASSERT_TRUE(delegate->tourShowing());
    EXPECT_EQ(busy(), "the introduction is playing");
    waiting("1.3.0");
    delegate->tour().model().close();
    clock.advance(420ms);
    EXPECT_FALSE(delegate->tourShowing());
    EXPECT_FALSE(notch.showing());
    EXPECT_EQ(defaults.string("cuewell.told"), "1.2.0");

    // The prompter hidden: the notch shows at once.
    waiting("1.3.0");
    ASSERT_TRUE(notch.showing());
    clock.advance(UpdateNotch::growAfter);
    EXPECT_EQ(notch.model()->page(), Page::ready(releaseOf("1.3.0")));
}

TEST_F(HandOffs, InstallingHidesThePrompterAndShowsOnlyWithoutAFullScreenApp) {
    launchOnboarded();
    fullScreen = true;
    delegate->updater().onInstalling({"2.0.0", {}, {}, {}, {}});
    EXPECT_FALSE(prompter().shown());
    EXPECT_FALSE(delegate->updateNotch().showing());
    fullScreen = false;
    delegate->updater().onInstalling({"2.0.0", {}, {}, {}, {}});
    clock.advance(UpdateNotch::growAfter);
    ASSERT_TRUE(delegate->updateNotch().showing());
    EXPECT_EQ(delegate->updateNotch().model()->page(), Page::installing("2.0.0"));
    // Installing is shown until the restart closes it.
    clock.advance(60s);
    EXPECT_TRUE(delegate->updateNotch().model()->open());
}

TEST_F(HandOffs, AnInstallThatFailedTakesItsInstallingPageAway) {
    launchOnboarded();
    UpdateNotch& notch = delegate->updateNotch();
    // Failing before the panel has grown into the page, and after.
    for (const platform::Milliseconds grown : {0ms, UpdateNotch::growAfter}) {
        delegate->updater().onInstalling({"2.0.0", {}, {}, {}, {}});
        clock.advance(grown);
        ASSERT_TRUE(notch.showing());
        delegate->updater().onInstallFailed({"2.0.0", {}, {}, {}, {}}, "the installed app couldn't be replaced");
        EXPECT_FALSE(notch.model()->open());
        clock.advance(UpdateNotch::closing);
        EXPECT_FALSE(notch.showing());
    }
    // Another page stays: the ready page of a later release.
    delegate->updater().onWaiting(releaseOf("2.1.0"));
    clock.advance(UpdateNotch::growAfter);
    ASSERT_TRUE(notch.showing());
    delegate->updater().onInstallFailed({"2.0.0", {}, {}, {}, {}}, "the installed app couldn't be replaced");
    EXPECT_TRUE(notch.model()->open());
    EXPECT_EQ(notch.model()->page(), Page::ready(releaseOf("2.1.0")));
}

TEST_F(HandOffs, ThePrompterOpensOnceTheUpdateNotchHasClosed) {
    launchOnboarded();
    prompter().hide();
    delegate->updater().onWaiting(releaseOf("1.2.0"));
    clock.advance(UpdateNotch::growAfter);
    ASSERT_TRUE(delegate->updateNotch().showing());
    delegate->openPrompter();
    EXPECT_FALSE(delegate->updateNotch().model()->open());
    EXPECT_FALSE(prompter().shown());
    clock.advance(UpdateNotch::closing);
    EXPECT_FALSE(delegate->updateNotch().showing());
    EXPECT_TRUE(prompter().shown());
}

// The update walk over a notes file of five versions, seen through the
// notch's model on the fake clock: ready, installing, closed, back, the
// first two versions' notes, closed, and the exit. Each page is held once
// it is in place in the real window.
TEST_F(HandOffs, TheUpdateWalkPlaysEveryPageOfTheNotchAndExits) {
    QTemporaryDir folder;
    const QString path = folder.filePath("notes.md");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# Notes\n## 1.9\n- Faster answers\n## 1.8\n- Calmer notch\n## 1.7\n- One\n## 1.6\n## 1.5\n- Two\n");
    file.close();
    QProcessEnvironment environment;
    environment.insert("CUEWELL_UPDATE", path);
    QCoro::waitFor(delegate->launch(environment));
    UpdateNotch& notch = delegate->updateNotch();
    // Nothing of a normal start: no tray item, no first screen.
    EXPECT_EQ(delegate->status(), nullptr);
    EXPECT_FALSE(notch.showing());

    const UpdateRelease release{"1.9", {}, {}, QStringList{"Faster answers"}, {}};
    clock.advance(1000ms + UpdateNotch::growAfter);
    ASSERT_TRUE(notch.showing());
    EXPECT_EQ(notch.model()->page(), Page::ready(release));
    ASSERT_TRUE(inPlace(notch));
    // "Update" only prints.
    notch.model()->update();
    clock.advance(4000ms);
    EXPECT_EQ(notch.model()->page(), Page::installing("1.9"));
    ASSERT_TRUE(inPlace(notch));
    clock.advance(1600ms);
    EXPECT_FALSE(notch.model()->open());
    clock.advance(UpdateNotch::closing);
    EXPECT_FALSE(notch.showing());
    clock.advance(1000ms + UpdateNotch::growAfter);
    ASSERT_TRUE(notch.showing());
    EXPECT_EQ(notch.model()->page(), Page::back());
    ASSERT_TRUE(inPlace(notch));
    clock.advance(UpdateNotch::backFor);
    EXPECT_EQ(notch.model()->page(), Page::whatsNew({{"1.9", {"Faster answers"}}, {"1.8", {"Calmer notch"}}}));
    clock.advance(9000ms - UpdateNotch::backFor);
    EXPECT_FALSE(notch.model()->open());
    clock.advance(UpdateNotch::closing);
    EXPECT_FALSE(notch.showing());
    EXPECT_TRUE(exits.isEmpty());
    clock.advance(600ms);
    EXPECT_EQ(exits, QList<int>{0});
    EXPECT_FALSE(delegate->updater().lastCheck()) << "the updater never started";
}

TEST_F(HandOffs, AnUpdateWalkWithoutItsNotesFileShowsVersion999AndNoNotes) {
    QProcessEnvironment environment;
    environment.insert("CUEWELL_UPDATE", "/nonexistent/notes.md");
    QCoro::waitFor(delegate->launch(environment));
    UpdateNotch& notch = delegate->updateNotch();
    clock.advance(1000ms + UpdateNotch::growAfter);
    ASSERT_TRUE(notch.showing());
    EXPECT_EQ(notch.model()->page(), Page::ready({"9.9.9", {}, {}, {}, {}}));
    EXPECT_EQ(notch.model()->readyNotes(), QStringList());
    ASSERT_TRUE(inPlace(notch));
    // After its 4 s the ready page waits for its answer.
    clock.advance(4000ms + 10s);
    EXPECT_EQ(notch.model()->page(), Page::ready({"9.9.9", {}, {}, {}, {}}));
    notch.model()->update();
    clock.advance(UpdateNotch::tick);
    EXPECT_EQ(notch.model()->page(), Page::installing("9.9.9"));
    ASSERT_TRUE(inPlace(notch));
    clock.advance(1600ms + UpdateNotch::closing + 1000ms);
    ASSERT_TRUE(notch.showing());
    clock.advance(UpdateNotch::growAfter);
    EXPECT_EQ(notch.model()->page(), Page::back());
    ASSERT_TRUE(inPlace(notch));
    // No notes: the back page closes after its 2.2 s.
    clock.advance(UpdateNotch::backFor);
    EXPECT_FALSE(notch.model()->open());
    EXPECT_EQ(notch.model()->page(), Page::back());
    clock.advance(10s);
    EXPECT_EQ(exits, QList<int>{0});
}

TEST_F(HandOffs, BeforeTheRestartAShowingUpdateNotchStaysLonger) {
    launchOnboarded();
    QCoro::Task<> quick = delegate->updater().beforeRestart();
    EXPECT_FALSE(prompter().shown());
    clock.advance(399ms);
    EXPECT_FALSE(quick.isReady());
    clock.advance(1ms);
    EXPECT_TRUE(quick.isReady());

    UpdateNotch& notch = delegate->updateNotch();
    delegate->updater().onInstalling({"2.0.0", {}, {}, {}, {}});
    ASSERT_TRUE(notch.showing());
    QCoro::Task<> slow = delegate->updater().beforeRestart();
    clock.advance(1399ms);
    EXPECT_FALSE(slow.isReady());
    EXPECT_TRUE(notch.model()->open());
    // Then the notch closes, and the restart waits for it to go.
    clock.advance(1ms);
    EXPECT_FALSE(notch.model()->open());
    EXPECT_FALSE(slow.isReady());
    clock.advance(UpdateNotch::closing);
    EXPECT_TRUE(slow.isReady());
    EXPECT_FALSE(notch.showing());
}

TEST_F(HandOffs, AfterSetupTheIntroductionTourAndTalkNotchRunInTurnThenThePrompterOpens) {
    launchOnboarded();

    delegate->afterSetup(true);
    EXPECT_FALSE(prompter().shown());
    ASSERT_TRUE(delegate->introShowing());
    IntroModel& intro = *delegate->intro().model();
    EXPECT_TRUE(intro.goesOn);
    EXPECT_FALSE(delegate->tourShowing());

    // Skipped while it asks, it hands its open panel over to the tour.
    clock.advance(3s);
    ASSERT_TRUE(intro.asking());
    const QSizeF introSize = intro.openSize();
    intro.skip();
    EXPECT_FALSE(delegate->introShowing());
    ASSERT_TRUE(delegate->tourShowing());
    TourModel& tour = delegate->tour().model();
    EXPECT_EQ(tour.scenes(), (QList<TourScene>{tourscene::allCases.begin(), tourscene::allCases.end()}));
    EXPECT_TRUE(tour.goesOn);
    EXPECT_TRUE(tour.speaks);
    EXPECT_EQ(tour.from(), introSize) << "the tour grows out of the introduction's panel";
    EXPECT_EQ(introSize.width(), 540);
    EXPECT_FALSE(delegate->talkNotchShowing());

    clock.advance(1s);
    tour.close();
    clock.advance(180ms);
    ASSERT_TRUE(delegate->talkNotchShowing());
    EXPECT_EQ(delegate->talkNotch().model()->shape(), tour.openSize())
        << "the talk notch grows out of the tour's panel";
    EXPECT_EQ(tour.openSize().width(), 600);
    clock.advance(0ms);
    EXPECT_FALSE(prompter().shown());
    // While it shows, opening the prompter unfolds it instead.
    clock.advance(TalkNotchModel::arriveAfter);
    delegate->talkNotch().model()->fold();
    ASSERT_TRUE(delegate->talkNotch().model()->folded());
    delegate->togglePrompter();
    EXPECT_FALSE(delegate->talkNotch().model()->folded());
    EXPECT_FALSE(prompter().shown());

    delegate->talkNotch().goOn();
    delegate->talkNotch().goOn();
    clock.advance(TalkNotch::closing);
    EXPECT_FALSE(delegate->talkNotchShowing());
    clock.advance(0ms);
    EXPECT_TRUE(prompter().shown());
}

TEST_F(HandOffs, SkippingTheIntroductionOrACallOpensThePrompterAtOnce) {
    launchOnboarded();
    prompter().hide();
    delegate->afterSetup(false);
    clock.advance(0ms);
    EXPECT_TRUE(prompter().shown());
    prompter().setActive(true);
    delegate->afterSetup(true);
    EXPECT_FALSE(delegate->introShowing());
    EXPECT_FALSE(delegate->tourShowing());
    EXPECT_TRUE(prompter().active()) << "the call goes on";
    prompter().setActive(false);
}

TEST_F(HandOffs, TheTourOnRequestPlaysWithoutTheTalkNotchAndNotOverACallOrAShow) {
    launchOnboarded();
    delegate->talkNotch().open(delegate->talk(), std::nullopt, {});
    delegate->playTour();
    prompter().setActive(true);
    delegate->playTour();
    prompter().setActive(false);
    EXPECT_FALSE(delegate->introShowing());
    delegate->talkNotch().goOn();
    delegate->talkNotch().goOn();
    clock.advance(TalkNotch::closing);

    delegate->playTour();
    ASSERT_TRUE(delegate->introShowing());
    EXPECT_TRUE(delegate->intro().model()->goesOn) << "the tour follows the introduction";
    // The open-or-hide action skips the introduction before it opened.
    delegate->togglePrompter();
    EXPECT_FALSE(delegate->introShowing());
    clock.advance(0ms);
    ASSERT_TRUE(delegate->tourShowing());
    EXPECT_FALSE(delegate->tour().model().goesOn);
    EXPECT_TRUE(delegate->tour().model().speaks);
    EXPECT_FALSE(delegate->tour().model().from().has_value()) << "the introduction showed nothing";
    delegate->playTour();
    EXPECT_FALSE(delegate->introShowing()) << "not again while the tour shows";
    // While the tour shows, hover-open opens nothing and the open-or-hide
    // action closes the tour.
    delegate->hoverOpen();
    clock.advance(1s);
    EXPECT_FALSE(prompter().shown());
    delegate->togglePrompter();
    clock.advance(420ms);
    EXPECT_FALSE(delegate->tourShowing());
    EXPECT_FALSE(delegate->talkNotchShowing()) << "no talk notch after a tour on request";
    EXPECT_TRUE(prompter().shown());
}

TEST_F(HandOffs, APlacementChangeShowsThePanelOnceAfterTheLastChangeForAWhile) {
    launchOnboarded();
    ASSERT_TRUE(prompter().shown());
    delegate->showPlacement();
    EXPECT_FALSE(prompter().shown());
    clock.advance(300ms);
    delegate->showPlacement();
    clock.advance(300ms);
    EXPECT_FALSE(prompter().shown()) << "the second change started the lead-in again";
    clock.advance(150ms);
    EXPECT_TRUE(prompter().shown());
    clock.advance(2599ms);
    EXPECT_TRUE(prompter().shown());
    clock.advance(1ms);
    EXPECT_FALSE(prompter().shown());
    EXPECT_FALSE(delegate->previewing());

    // Resting on the previewed panel keeps it.
    delegate->showPlacement();
    clock.advance(450ms);
    desktop->at = prompter().panel()->frame().center();
    clock.advance(2600ms);
    EXPECT_TRUE(prompter().shown());

    // A call that starts during the preview keeps the panel.
    desktop->at = QPointF(5, 800);
    prompter().hide();
    delegate->showPlacement();
    clock.advance(450ms);
    prompter().setActive(true);
    clock.advance(2600ms);
    EXPECT_TRUE(prompter().shown());

    // During a call the open panel moves and stays.
    delegate->showPlacement();
    EXPECT_TRUE(prompter().shown());
    EXPECT_FALSE(delegate->previewing());
    prompter().setActive(false);
}

TEST_F(HandOffs, AWindowThatHidesThePreviewCancelsItButNotDuringTheLeadIn) {
    launchOnboarded();
    delegate->showPlacement();
    clock.advance(100ms);
    // The panel is hidden in the lead-in: the window does not stop it.
    delegate->showNotes();
    clock.advance(350ms);
    EXPECT_TRUE(prompter().shown());
    closeWindow("notes");

    delegate->showNotes();
    EXPECT_FALSE(prompter().shown());
    EXPECT_FALSE(delegate->previewing());
    clock.advance(3s);
    EXPECT_FALSE(prompter().shown());
}

TEST_F(HandOffs, WithoutAnAIAPlacementChangeOnlyMovesAShownPanel) {
    launchOnboarded(false);
    closeWindow("settings");
    delegate->showPlacement();
    EXPECT_FALSE(delegate->previewing());
    clock.advance(3s);
    EXPECT_FALSE(prompter().shown());
}

TEST_F(HandOffs, TheSettingsActionsCloseTheWindowBeforeWhatTheyOpen) {
    launchOnboarded();
    AppActions actions = delegate->actions();
    delegate->showSettings(SettingsTab::general);
    actions.showSetup();
    EXPECT_EQ(delegate->windows().keys(), QStringList{"setup"});
    closeWindow("setup");

    delegate->showSettings(SettingsTab::general);
    actions.showTour();
    clock.advance(0ms);
    EXPECT_TRUE(delegate->windows().keys().isEmpty());
    ASSERT_TRUE(delegate->introShowing());
    delegate->intro().model()->skip();
    EXPECT_TRUE(delegate->tourShowing());
    delegate->tour().model().close();
    clock.advance(420ms);

    actions.showNotes();
    EXPECT_EQ(delegate->windows().keys(), QStringList{"notes"});
    closeWindow("notes");
    actions.placementChanged();
    EXPECT_TRUE(delegate->previewing());

    // Once the application is gone the actions do nothing.
    delegate.reset();
    actions.showNotes();
    actions.removeEverything();
    EXPECT_EQ(terminations, 0);
}

TEST_F(HandOffs, TheLogIsShownInTheFileManagerElseItsFolderElseTheUserIsTold) {
    launchOnboarded();
    const QString log = AppLog::url();
    {
        fakes::FakeFileManager manager;
        ASSERT_TRUE(manager.isServing());
        QCoro::waitFor(delegate->showLog());
        EXPECT_EQ(manager.shown, (QList<QStringList>{{QUrl::fromLocalFile(log).toString()}}));
    }
    // Without a file manager on the bus, the folder goes to the desktop's
    // application for folders, named by its `xdg-mime`.
    QTemporaryDir tools;
    QFile tool(tools.filePath(QStringLiteral("xdg-mime")));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\necho files.desktop\n");
    tool.close();
    tool.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tools.path()) + ":" + savedPath);
    const QString applications = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/applications");
    ASSERT_TRUE(QDir().mkpath(applications));
    QFile entry(applications + QStringLiteral("/files.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Files\nExec=files %U\n");
    entry.close();
    QCoro::waitFor(delegate->showLog());
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(log).absolutePath())});
    EXPECT_TRUE(warnings.isEmpty());
    opens = false;
    QCoro::waitFor(delegate->showLog());
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains(log));
    // A desktop with no application for folders: the opener would start and
    // show nothing, so it is not asked, and the user is told where the log is.
    entry.remove();
    opened.clear();
    warnings.clear();
    opens = true;
    QCoro::waitFor(delegate->showLog());
    qputenv("PATH", savedPath);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains(log));
}
