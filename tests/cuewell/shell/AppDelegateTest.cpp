// The application against a temporary home, with no AI linked unless a test
// links one in memory: what the launch sets up and in which part of it a
// test mode takes over, the first screen it chooses, opening and toggling
// the prompter, and quitting during a call.

#include "Cuewell/shell/views/AppDelegate.h"
#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/onboarding/views/MeViewModel.h"
#include "Cuewell/onboarding/views/OnboardingViewModel.h"
#include "Cuewell/onboarding/views/SettingsPages.h"
#include "Cuewell/prompter/views/NotchPanel.h"
#include "Cuewell/settings/views/ConnectViewModel.h"
#include "Cuewell/settings/views/SettingsModel.h"
#include "Cuewell/shell/Brand.h"
#include "Cuewell/shell/HookTarget.h"
#include "Cuewell/shell/views/StatusMenu.h"
#include "Cuewell/works/views/WorkEditorModel.h"
#include "Cuewell/works/views/WorkRowModel.h"
#include "Cuewell/works/views/WorkWindow.h"
#include "FakeAgents.h"
#include "Platform/app/KeyedWindow.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/input/FakeKeyGrabs.h"
#include "Platform/log/AppLog.h"
#include "Platform/places/Places.h"
#include "Platform/places/UserAccount.h"
#include "QuietNarrator.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/SceneStill.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

using namespace std::chrono_literals;

namespace {

// The works whose chips the work row lights.
QStringList litChips(const WorkRowModel& row) {
    QStringList lit;
    for (const QVariant& chip : row.chips()) {
        if (chip.toMap().value("lit").toBool()) {
            lit.append(chip.toMap().value("label").toString());
        }
    }
    return lit;
}

QQuickItem* childNamed(QQuickItem* under, const QString& name) {
    for (QQuickItem* child : under->childItems()) {
        if (child->objectName() == name) {
            return child;
        }
        if (QQuickItem* found = childNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// How lit each work's chip is drawn on the setup card: its pearl's
// opacity, by the work's name; none while no chip is shown.
QMap<QString, double> chipPearls(QQuickItem* item) {
    QMap<QString, double> pearls;
    if (item->objectName() == "chip" && item->isVisible()) {
        const QQuickItem* label = childNamed(item, "chipLabel");
        const QQuickItem* pearl = childNamed(item, "pearl");
        if (label && pearl) {
            pearls.insert(label->property("text").toString(), pearl->opacity());
        }
        return pearls;
    }
    for (QQuickItem* child : item->childItems()) {
        if (child->isVisible()) {
            pearls.insert(chipPearls(child));
        }
    }
    return pearls;
}

class Launch : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("CUEWELL_BARE", "1");
        Connections::forgetBareMode();
        AppLog::useFile(folder.filePath("app.log"));
        auto fake = std::make_unique<platform::FakeKeyGrabs>();
        grabs = fake.get();
        delegate = std::make_unique<AppDelegate>(defaults, nullptr, std::move(fake));
        delegate->terminate = [this] { ++terminations; };
        delegate->exit = [this](int code) { exitCode = code; };
        delegate->openUrl = [this](const QUrl& url) {
            opened.append(url);
            return true;
        };
        delegate->narrator = [this]() -> Narrator& { return quiet.narrator; };
    }
    void TearDown() override {
        delegate.reset();
        testsupport::drainEvents();
        AppLog::useFile({});
        PrompterHost::makePanel = nullptr;
        qunsetenv("CUEWELL_BARE");
        Connections::forgetBareMode();
    }

    void launch(const QProcessEnvironment& environment = {}) {
        QCoro::waitFor(delegate->launch(environment));
        clock.advance(0ms);
    }
    // A launch of a user who is set up and has seen the tour, with an AI
    // linked: the prompter opens.
    void launchIntoThePrompter() {
        defaults.set("cuewell.onboarded", true);
        defaults.set("cuewell.tour.seen",
                     QStringList{"answers", "reading", "explain", "screen", "presentation", "yours"});
        linkClaudeByKey();
        launch();
        ASSERT_TRUE(delegate->prompter().shown());
    }
    void linkClaudeByKey() {
        ASSERT_TRUE(QCoro::waitFor(Connections::setKey(Provider::claude, QStringLiteral("sk-ant-test"))).ok());
    }
    QString log() {
        AppLog::flush();
        QFile file(folder.filePath("app.log"));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    testsupport::FakeClock clock;
    QuietNarrator quiet;
    QTemporaryDir folder;
    platform::Defaults& defaults = platform::Defaults::standard();
    std::unique_ptr<AppDelegate> delegate;
    platform::FakeKeyGrabs* grabs = nullptr;
    int terminations = 0;
    std::optional<int> exitCode;
    QList<QUrl> opened;
};

}  // namespace

TEST_F(Launch, MakingTheDelegateReadsAndShowsNothing) {
    EXPECT_EQ(AppDelegate::shared(), nullptr);
    EXPECT_EQ(delegate->status(), nullptr);
    EXPECT_TRUE(delegate->windows().keys().isEmpty());
    EXPECT_FALSE(delegate->hasShow() || delegate->hasWorks() || delegate->hasHover());
    EXPECT_EQ(delegate->onboarding(), nullptr);
    EXPECT_FALSE(delegate->prompter().shown());
    EXPECT_TRUE(defaults.keys().isEmpty());
}

TEST_F(Launch, AFirstLaunchSetsEverythingUpAndOpensSetup) {
    launch();
    EXPECT_EQ(AppDelegate::shared(), delegate.get());
    EXPECT_EQ(HookTarget::shared(), delegate.get());
    EXPECT_EQ(PrompterHost::appName, "Tavro");
    EXPECT_TRUE(PrompterHost::makePanel);
    EXPECT_EQ(delegate->prompter().home(),
              QUrl::fromLocalFile(QDir(platform::Places::xdgDataHome()).filePath(Brand::folder()) + "/"));
    EXPECT_TRUE(defaults.flag("cuewell.sonnetFirst"));
    EXPECT_TRUE(log().contains("Tavro " + Brand::version() + " started"));
    EXPECT_EQ(exitCode, std::nullopt);

    ASSERT_NE(delegate->status(), nullptr);
    EXPECT_EQ(delegate->status()->titles(), (QStringList{"Open Prompter", "", "Finish Setup…", "Settings…",
                                                         "What It Can Do", "What's New", "Work…", "", "Quit Tavro"}));
    // The open shortcut is taken at once, the explain one only in a call.
    EXPECT_TRUE(delegate->shortcuts().live());
    EXPECT_EQ(grabs->taken().keys(), QList<quint32>{1});
    EXPECT_TRUE(delegate->hasShow() && delegate->hasWorks() && delegate->hasHover());
    EXPECT_TRUE(delegate->hover().started());

    EXPECT_EQ(delegate->windows().keys(), QStringList{"setup"});
    EXPECT_EQ(delegate->windows().window("setup")->title(), "Welcome to Tavro");
    ASSERT_NE(delegate->onboarding(), nullptr);
    EXPECT_EQ(delegate->onboarding()->step(), OnboardingStep::welcome);
    EXPECT_FALSE(delegate->prompter().shown());
}

// The menu is filled again as the settings stop reaching their file and
// as they reach it again, so a menu that is open says so at once.
TEST_F(Launch, TheMenuSaysAtOnceWhenTheSettingsAreNotSavedAndWhenTheyAreAgain) {
    launch();
    ASSERT_NE(delegate->status(), nullptr);
    ASSERT_TRUE(defaults.flush());
    const QString file = defaults.filePath();
    ASSERT_TRUE(QFile::remove(file) && QDir().mkdir(file));
    defaults.set("prompter.model", "opus");
    ASSERT_FALSE(defaults.flush());
    const QStringList titles = delegate->status()->titles();
    ASSERT_GE(titles.size(), 3);
    EXPECT_EQ(titles[2], defaults.saveProblem());
    EXPECT_TRUE(titles[2].startsWith("Tavro couldn't save its settings")) << titles[2].toStdString();

    ASSERT_TRUE(QDir().rmdir(file));
    defaults.set("prompter.model", "haiku");
    ASSERT_TRUE(defaults.flush());
    EXPECT_EQ(delegate->status()->titles(), (QStringList{"Open Prompter", "", "Finish Setup…", "Settings…",
                                                         "What It Can Do", "What's New", "Work…", "", "Quit Tavro"}));
}

TEST_F(Launch, AnInAppTestModeTakesOverRightAfterTheLogLine) {
    defaults.set("prompter.model", "haiku");
    QProcessEnvironment environment;
    environment.insert("CUEWELL_INTRO", "1");
    launch(environment);
    // The steps up to the log line ran...
    EXPECT_EQ(AppDelegate::shared(), delegate.get());
    EXPECT_TRUE(defaults.flag("cuewell.sonnetFirst"));
    EXPECT_EQ(defaults.string("prompter.model"), "haiku");
    EXPECT_TRUE(log().contains(" started"));
    // ...the mode ended the run, and none of the later steps ran.
    EXPECT_EQ(exitCode, 2);
    EXPECT_EQ(delegate->status(), nullptr);
    EXPECT_FALSE(delegate->hasShow() || delegate->hasWorks() || delegate->hasHover());
    EXPECT_FALSE(delegate->shortcuts().live());
    EXPECT_TRUE(grabs->taken().isEmpty());
    EXPECT_TRUE(delegate->windows().keys().isEmpty());
}

TEST_F(Launch, TheTourTestModePlaysTheWholeTourAloudAndQuitsWhenItEnds) {
    QProcessEnvironment environment;
    environment.insert("CUEWELL_TOUR", "");
    launch(environment);
    ASSERT_TRUE(delegate->tourShowing());
    const TourModel& tour = delegate->tour().model();
    EXPECT_EQ(tour.scenes(), (QList<TourScene>{tourscene::allCases.begin(), tourscene::allCases.end()}));
    EXPECT_TRUE(tour.speaks);
    EXPECT_FALSE(tour.goesOn);
    EXPECT_FALSE(tour.from().has_value());
    EXPECT_FALSE(exitCode.has_value());
    EXPECT_EQ(delegate->status(), nullptr) << "the tour is all the run does";
    EXPECT_TRUE(delegate->windows().keys().isEmpty());
    clock.advance(1s);
    EXPECT_EQ(terminations, 0);
    delegate->tour().model().close();
    clock.advance(420ms);
    EXPECT_EQ(terminations, 1);
}

TEST_F(Launch, ASavedSetupStepIsWhereSetupResumes) {
    defaults.set("cuewell.setupStep", 3);
    launch();
    ASSERT_NE(delegate->onboarding(), nullptr);
    EXPECT_EQ(delegate->onboarding()->step(), OnboardingStep::languages);
}

TEST_F(Launch, RightAfterAnUpdateTheNotesComeAfterSetupIsDone) {
    defaults.set("cuewell.onboarded", true);
    defaults.set("cuewell.updatedFrom", "0.0.9");
    linkClaudeByKey();
    launch();
    EXPECT_TRUE(log().contains("back after the update from 0.0.9 to " + delegate->updater().current()));
    EXPECT_FALSE(defaults.contains("cuewell.updatedFrom"));
    EXPECT_EQ(delegate->backAfterUpdateFrom(), "0.0.9");
    EXPECT_TRUE(delegate->windows().keys().isEmpty());
    clock.advance(1s);
    EXPECT_FALSE(delegate->prompter().shown()) << "neither the tour nor the prompter opens";
}

TEST_F(Launch, RightAfterAnUpdateBeforeSetupIsDoneSetupOpens) {
    defaults.set("cuewell.updatedFrom", "0.0.9");
    launch();
    EXPECT_EQ(delegate->windows().keys(), QStringList{"setup"});
    EXPECT_EQ(delegate->backAfterUpdateFrom(), std::nullopt);
}

TEST_F(Launch, OnboardedWithUnseenScenesTheTourRunsThenThePrompterOpensAsIfByHover) {
    defaults.set("cuewell.onboarded", true);
    defaults.set("cuewell.tour.seen", QStringList{"answers", "reading"});
    linkClaudeByKey();
    const QList<TourScene> unseen{TourScene::explain, TourScene::screen, TourScene::presentation, TourScene::yours};
    EXPECT_EQ(delegate->tour().unseen(), unseen);
    launch();
    // The unseen scenes play silently, then the prompter opens.
    ASSERT_TRUE(delegate->tourShowing());
    EXPECT_EQ(delegate->tour().model().scenes(), unseen);
    EXPECT_FALSE(delegate->tour().model().speaks);
    EXPECT_FALSE(delegate->tour().model().goesOn);
    EXPECT_FALSE(delegate->prompter().shown());
    clock.advance(50ms);
    EXPECT_TRUE(delegate->tour().model().written());
    delegate->tour().model().close();
    clock.advance(420ms);
    EXPECT_FALSE(delegate->tourShowing());
    EXPECT_TRUE(delegate->tour().unseen().isEmpty()) << "the whole tour is recorded as seen";
    EXPECT_TRUE(delegate->prompter().shown());
    EXPECT_TRUE(delegate->hover().openedByHover());
    EXPECT_FALSE(delegate->hover().touched());
    EXPECT_TRUE(delegate->windows().keys().isEmpty());
}

TEST_F(Launch, OnboardedWithEverySceneSeenThePrompterOpensMarkedOnlyWhenHoverOpenIsOn) {
    defaults.set("cuewell.onboarded", true);
    defaults.set("cuewell.tour.seen", QStringList{"answers", "reading", "explain", "screen", "presentation", "yours"});
    defaults.set("cuewell.hoverOpen", false);
    linkClaudeByKey();
    launch();
    EXPECT_TRUE(delegate->prompter().shown());
    EXPECT_FALSE(delegate->hover().openedByHover());
}

TEST_F(Launch, OpeningWithNoAILinkedShowsTheAIPageOfTheSettings) {
    defaults.set("cuewell.onboarded", true);
    defaults.set("cuewell.tour.seen", QStringList{"answers", "reading", "explain", "screen", "presentation", "yours"});
    launch();
    EXPECT_FALSE(delegate->prompter().shown());
    EXPECT_EQ(delegate->windows().keys(), QStringList{"settings"});
    EXPECT_EQ(delegate->windows().window("settings")->title(), "Tavro Settings");
    EXPECT_EQ(delegate->settingsTab(), SettingsTab::ai);
}

TEST_F(Launch, OpeningWithTheSavedModelsProviderGoneTakesTheFirstOfferedModel) {
    defaults.set("prompter.model", "codex");
    linkClaudeByKey();
    launch();
    delegate->windows().close("setup");
    testsupport::drainEvents();
    delegate->openPrompter();
    clock.advance(0ms);
    EXPECT_EQ(delegate->prompter().model(), PrompterModel::haiku);
    EXPECT_EQ(defaults.string("prompter.model"), "haiku");
    EXPECT_TRUE(delegate->prompter().shown());
}

TEST_F(Launch, ToggleHoverAndReopenFollowSetupAndWhatIsOpen) {
    linkClaudeByKey();
    launch();
    delegate->windows().close("setup");
    testsupport::drainEvents();
    // Before setup is finished, resting on the notch opens nothing and a
    // second start of the program opens setup.
    delegate->hoverOpen();
    clock.advance(0ms);
    EXPECT_FALSE(delegate->prompter().shown());
    delegate->reopen();
    EXPECT_EQ(delegate->windows().keys(), QStringList{"setup"});
    delegate->windows().close("setup");
    testsupport::drainEvents();

    defaults.set("cuewell.onboarded", true);
    delegate->hoverOpen();
    clock.advance(0ms);
    EXPECT_TRUE(delegate->prompter().shown());
    delegate->togglePrompter();
    EXPECT_FALSE(delegate->prompter().shown());
    delegate->reopen();
    clock.advance(0ms);
    EXPECT_TRUE(delegate->prompter().shown());
}

TEST_F(Launch, QuittingDuringACallStopsItAndSavesTheSettingsOnce) {
    ASSERT_NO_FATAL_FAILURE(launchIntoThePrompter());
    Prompter& prompter = delegate->prompter();
    prompter.setBrief("Quarterly numbers with Dana");
    prompter.setActive(true);

    delegate->quit();
    EXPECT_FALSE(prompter.active());
    EXPECT_EQ(terminations, 1);
    EXPECT_EQ(defaults.string("prompter.brief"), "Quarterly numbers with Dana");

    // The end of the application comes after the menu's quit; it must not
    // write the settings again over what changed since.
    defaults.remove("prompter.brief");
    delegate->willTerminate();
    EXPECT_FALSE(defaults.contains("prompter.brief"));
}

TEST_F(Launch, TheStatusMenuChecksForUpdatesAtMostOnceAMinute) {
    launch();
    // The updater's own first check, 20 s after the launch.
    clock.advance(20s);
    const auto first = delegate->updater().lastCheck();
    ASSERT_TRUE(first.has_value());
    clock.advance(30s);
    delegate->menuNeedsUpdate();
    EXPECT_EQ(delegate->updater().lastCheck(), first);
    clock.advance(31s);
    delegate->menuNeedsUpdate();
    EXPECT_GT(*delegate->updater().lastCheck(), *first);
}

TEST_F(Launch, StartingACallMakesTheExplainKeyLiveAndEndingItTakesItAway) {
    const Shortcut keys{14, Shortcut::ctrl | Shortcut::shift, "E"};
    delegate->shortcuts().setKeys(Shortcuts::Action::explain, keys);
    launch();
    EXPECT_EQ(delegate->shortcuts().held(), QList{Shortcuts::Action::open});
    delegate->prompter().setActive(true);
    testsupport::drainEvents();
    EXPECT_EQ(delegate->shortcuts().held(), (QList{Shortcuts::Action::open, Shortcuts::Action::explain}));
    EXPECT_EQ(grabs->taken().value(2), keys.combination());
    delegate->prompter().setActive(false);
    testsupport::drainEvents();
    EXPECT_EQ(delegate->shortcuts().held(), QList{Shortcuts::Action::open});
}

TEST_F(Launch, TheExplainKeyOpensAndClosesTheExplanationOfACall) {
    launch();
    delegate->prompter().setActive(true);
    testsupport::drainEvents();
    const platform::KeyCombination explain = Shortcuts::defaultOf(Shortcuts::Action::explain).combination();
    grabs->press(explain);
    EXPECT_EQ(delegate->prompter().explanation(), QString());
    grabs->press(explain);
    EXPECT_EQ(delegate->prompter().explanation(), std::nullopt);
    delegate->prompter().setActive(false);
}

TEST_F(Launch, TheTraysWorkEntryOpensTheCurrentWorkOrANewOne) {
    launch();
    delegate->editWork();
    ASSERT_EQ(delegate->works().all().size(), 1) << "with no work yet, a new one is made";
    const QUuid made = delegate->works().all().at(0).id;
    platform::KeyedWindow* window = delegate->windows().window("work");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), "Work");
    auto* editor = qobject_cast<WorkEditorModel*>(window->rootObject()->property("editor").value<QObject*>());
    ASSERT_NE(editor, nullptr);
    editor->setName("Ferlo");

    const QUuid other = delegate->works().make();
    delegate->works().change(other, [](Work& work) { work.name = "Oskar"; });
    delegate->works().pick(other);
    delegate->editWork();
    EXPECT_EQ(delegate->works().all().size(), 2) << "the current work opens, no new one";
    window = delegate->windows().window("work");
    ASSERT_NE(window, nullptr);
    editor = qobject_cast<WorkEditorModel*>(window->rootObject()->property("editor").value<QObject*>());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->name(), "Oskar");
    EXPECT_EQ(delegate->works().find(made)->name, "Ferlo");
}

// The tray's "Work…" during a call: the work made there and finished with
// "Done" is not the running call's, which keeps its own, but is current as
// soon as the call ends, so the next call is for it.
TEST_F(Launch, AWorkMadeFromTheTrayDuringACallIsTheNextCallsWork) {
    launch();
    delegate->prompter().setActive(true);
    testsupport::drainEvents();
    delegate->editWork();
    ASSERT_EQ(delegate->works().all().size(), 1);
    const QUuid made = delegate->works().all().at(0).id;
    platform::KeyedWindow* window = delegate->windows().window("work");
    ASSERT_NE(window, nullptr);
    auto* editor = qobject_cast<WorkEditorModel*>(window->rootObject()->property("editor").value<QObject*>());
    ASSERT_NE(editor, nullptr);
    editor->setName("Acme");
    editor->pressDone();
    testsupport::drainEvents();
    EXPECT_EQ(delegate->windows().window("work"), nullptr);
    EXPECT_EQ(delegate->works().current(), std::nullopt) << "the running call changed its work";
    EXPECT_FALSE(delegate->prompter().work().has_value());
    delegate->prompter().setActive(false);
    testsupport::drainEvents();
    EXPECT_EQ(delegate->works().current(), made);
    ASSERT_TRUE(delegate->prompter().work().has_value());
    EXPECT_EQ(delegate->prompter().work()->name, "Acme");
}

// A work picked during a call for the next one is lit on the setup card
// from the moment the call ends: the row and the card read it as the end of
// the call is told, and no frame the panel draws after that shows the
// ended call's work lit.
TEST_F(Launch, TheWorkPickedForTheNextCallIsLitOnTheCardFromTheCallsEnd) {
    ASSERT_NO_FATAL_FAILURE(launchIntoThePrompter());
    Prompter& prompter = delegate->prompter();
    Works& works = delegate->works();
    const QUuid ferlo = works.make();
    works.change(ferlo, [](Work& work) { work.name = "Ferlo"; });
    const QUuid acme = works.make();
    works.change(acme, [](Work& work) { work.name = "Acme"; });
    works.pick(ferlo);
    auto* row = qobject_cast<WorkRowModel*>(PrompterHost::workRow(prompter).model.data());
    ASSERT_NE(row, nullptr);
    QQuickWindow& window = static_cast<NotchPanel*>(prompter.panel())->window();
    ASSERT_TRUE(testsupport::runUntil([&] { return window.isExposed(); }));
    ASSERT_TRUE(testsupport::settle(window));
    ASSERT_EQ(chipPearls(window.contentItem()).value("Ferlo"), 1.0) << "the card shows the current work lit";

    prompter.setActive(true);
    works.pickForNextCall(acme);
    EXPECT_EQ(works.current(), ferlo) << "the running call keeps its work";
    ASSERT_TRUE(testsupport::settle(window));
    ASSERT_TRUE(chipPearls(window.contentItem()).isEmpty()) << "the live strip shows no work row";

    QStringList litOnTheRow;
    QStringList litOnTheCard;
    std::atomic<bool> ended = false;
    std::mutex mutex;
    QList<QMap<QString, double>> frames;
    QObject watch;
    QObject::connect(&prompter, &Prompter::activeChanged, &watch, [&] {
        litOnTheRow = litChips(*row);
        const QMap<QString, double> pearls = chipPearls(window.contentItem());
        for (auto chip = pearls.cbegin(); chip != pearls.cend(); ++chip) {
            if (chip.value() > 0) {
                litOnTheCard.append(chip.key());
            }
        }
        ended = true;
    });
    // What each frame drawn after the call's end takes from the scene.
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &watch,
        [&] {
            if (ended) {
                const std::lock_guard lock(mutex);
                frames.append(chipPearls(window.contentItem()));
            }
        },
        Qt::DirectConnection);
    // A frame is due as the call ends, as one is at every refresh while
    // the panel moves: it is drawn from the first turn after the end.
    QCoreApplication::postEvent(&window, new QEvent(QEvent::UpdateRequest));
    prompter.stop();
    EXPECT_EQ(litOnTheRow, QStringList{"Acme"});
    EXPECT_EQ(litOnTheCard, QStringList{"Acme"});
    ASSERT_TRUE(testsupport::settle(window));
    ended = false;

    const std::lock_guard lock(mutex);
    ASSERT_FALSE(frames.isEmpty());
    for (qsizetype frame = 0; frame < frames.size(); ++frame) {
        EXPECT_EQ(frames.at(frame).value("Ferlo", 0.0), 0.0) << "frame " << frame;
    }
    EXPECT_EQ(frames.last().value("Acme"), 1.0);
    EXPECT_EQ(works.current(), acme);
}

TEST_F(Launch, TheWorkRowOpensTheWorkWindowAndItsEditorActsOnTheOneStore) {
    defaults.set("prompter.brief", "plain");
    launch();
    const PrompterHost::View view = PrompterHost::workRow(delegate->prompter());
    EXPECT_EQ(view.source, WorkWindow::rowView());
    auto* row = qobject_cast<WorkRowModel*>(view.model.data());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(PrompterHost::workRow(delegate->prompter()).model, view.model) << "one row for the run";

    row->add();
    ASSERT_EQ(delegate->works().all().size(), 1);
    const QUuid id = delegate->works().all().at(0).id;
    platform::KeyedWindow* window = delegate->windows().window("work");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), "Work");
    EXPECT_EQ(window->size(), QSize(600, 600));
    EXPECT_EQ(window->loadErrors(), "");
    auto* editor = qobject_cast<WorkEditorModel*>(window->rootObject()->property("editor").value<QObject*>());
    ASSERT_NE(editor, nullptr);
    editor->setName("Ferlo");
    editor->pressDone();
    testsupport::drainEvents();
    EXPECT_EQ(delegate->windows().window("work"), nullptr);
    EXPECT_EQ(delegate->works().current(), id);
    ASSERT_TRUE(delegate->prompter().work().has_value());
    EXPECT_EQ(delegate->prompter().work()->name, "Ferlo");
    // The prompter had not been opened: its saved brief became the plain
    // brief, and the work's own (empty) brief is what it saves now.
    EXPECT_EQ(defaults.string("cuewell.plainBrief"), "plain");
    EXPECT_EQ(defaults.string("prompter.brief"), "");
    delegate->openPrompter();
    EXPECT_EQ(delegate->prompter().brief(), "");

    // A new work closed while still blank leaves no trace.
    row->add();
    ASSERT_EQ(delegate->works().all().size(), 2);
    delegate->windows().close("work");
    testsupport::drainEvents();
    EXPECT_EQ(delegate->works().all().size(), 1);
}

TEST_F(Launch, TheClaudeAndChatGPTCardsOfBothWindowsOfferTheSubscriptionAndGeminiKeepsItsOwnSignIn) {
    // The apps are looked for on this machine, where a signed-out Claude
    // Code and Antigravity stand ready and Codex is missing.
    qunsetenv("CUEWELL_BARE");
    Connections::forgetBareMode();
    agenttests::FakeAgents fakes;
    fakes.install("claude-login", "claude");
    fakes.install("acp-agent", "agy");

    const auto check = [](QObject* window) {
        auto* view = window->property("connectView").value<ConnectViewModel*>();
        ASSERT_NE(view, nullptr);
        ProviderCardModel* claude = view->card(Provider::claude);
        ProviderCardModel* chatgpt = view->card(Provider::openai);
        ProviderCardModel* gemini = view->card(Provider::gemini);
        ASSERT_TRUE(testsupport::runUntil([&] { return claude->signInButton() == "Use my Claude subscription"; }));
        EXPECT_TRUE(claude->signInNote().startsWith("Opens Anthropic's page for you to sign in."))
            << qPrintable(claude->signInNote());
        EXPECT_EQ(claude->planNote(), "");
        EXPECT_EQ(chatgpt->signInButton(), "Use my ChatGPT subscription");
        EXPECT_TRUE(chatgpt->signInNote().startsWith("Gets OpenAI's own app, Codex, then opens their page"))
            << qPrintable(chatgpt->signInNote());
        EXPECT_EQ(gemini->signInButton(), "");
        EXPECT_TRUE(gemini->planNote().startsWith("Uses Antigravity's own sign-in")) << qPrintable(gemini->planNote());
    };

    delegate->showSettings(SettingsTab::ai);
    platform::KeyedWindow* settings = delegate->windows().window("settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->loadErrors(), "");
    check(settings->rootObject()->property("settings").value<SettingsModel*>());
    // The button shows before the answer, as the plan counts as linked only
    // once the app says it is signed in; the app is asked all the same.
    EXPECT_TRUE(testsupport::runUntil([&] {
        return fakes.arguments() == QStringList{"auth", "status"};
    })) << fakes.arguments().join(u' ').toStdString();

    delegate->showSetup();
    platform::KeyedWindow* setup = delegate->windows().window("setup");
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->loadErrors(), "");
    check(setup->rootObject()->property("setup").value<OnboardingViewModel*>());
}

TEST_F(Launch, TheYouPageOfTheSettingsTellsThePrompterWhoTheUserIs) {
    delegate->openYou();
    platform::KeyedWindow* settings = delegate->windows().window("settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->loadErrors(), "");
    auto* pages = settings->rootObject()->property("pages").value<SettingsPages*>();
    ASSERT_NE(pages, nullptr);
    const QString account = platform::UserAccount::fullName();
    EXPECT_EQ(pages->me()->name(), account);
    pages->me()->setWork("Engineer");
    EXPECT_EQ(delegate->prompter().whoIAm(), MeViewModel::text(account, "Engineer", ""));
    EXPECT_EQ(defaults.string("cuewell.me.work"), "Engineer");
}
