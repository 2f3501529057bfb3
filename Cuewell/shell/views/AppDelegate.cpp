/*
 * Joins the prompter, shortcuts, tray menu, windows, notch shows and updater into one running
 * program. The constructor sets the replaceable actions and describes the windows; launch() then
 * loads the connections and either runs one harness mode or restores the talk, connects the parts
 * and picks the first screen. Larger parts such as the talk, the works and the tour are made by
 * their accessors on first use. The shortcut, the tray, hovering, a second start and the end of
 * setup meet in openPrompter(), which gives way to a notch that is showing.
 */
#include "Cuewell/shell/views/AppDelegate.h"

#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/LocalProviderHosts.h"
#include "Cuewell/ai/PrompterHostViews.h"
#include "Cuewell/harness/AskBenchmark.h"
#include "Cuewell/harness/Demonstration.h"
#include "Cuewell/harness/FailureScenario.h"
#include "Cuewell/harness/FileDropCheck.h"
#include "Cuewell/harness/GiveWayWalk.h"
#include "Cuewell/harness/HarnessKit.h"
#include "Cuewell/harness/PanelReadout.h"
#include "Cuewell/harness/PlacementWalk.h"
#include "Cuewell/harness/SetupWalk.h"
#include "Cuewell/harness/WindowWalk.h"
#include "Cuewell/harness/views/BasicInputChecks.h"
#include "Cuewell/harness/views/ConnectShots.h"
#include "Cuewell/harness/views/DeckToTalk.h"
#include "Cuewell/harness/views/Film.h"
#include "Cuewell/harness/views/SeeThroughFilm.h"
#include "Cuewell/harness/views/UpdateWalk.h"
#include "Cuewell/hearing/ElevenLabsHost.h"
#include "Cuewell/onboarding/IntroModel.h"
#include "Cuewell/onboarding/Narrator.h"
#include "Cuewell/onboarding/views/OnboardingViewModel.h"
#include "Cuewell/onboarding/views/SettingsPages.h"
#include "Cuewell/onboarding/views/SetupWindow.h"
#include "Cuewell/prompter/views/NotchPanel.h"
#include "Cuewell/prompter/views/ScreenGrab.h"
#include "Cuewell/settings/SubscriptionSignIn.h"
#include "Cuewell/settings/views/GeneralTab.h"
#include "Cuewell/settings/views/PrivacyTab.h"
#include "Cuewell/settings/views/SettingsModel.h"
#include "Cuewell/settings/views/SettingsWindow.h"
#include "Cuewell/shell/Brand.h"
#include "Cuewell/shell/LaunchRules.h"
#include "Cuewell/shell/RemoveEverything.h"
#include "Cuewell/shell/ShellHooks.h"
#include "Cuewell/shell/ShellLogging.h"
#include "Cuewell/shell/ShellTexts.h"
#include "Cuewell/shell/SpeechTiming.h"
#include "Cuewell/shell/StatusMenuModel.h"
#include "Cuewell/shell/UpdateHold.h"
#include "Cuewell/shell/views/StatusMenu.h"
#include "Cuewell/shell/views/X11HoverDesktop.h"
#include "Cuewell/style/TalkNotchModel.h"
#include "Cuewell/style/views/DesktopTalkDesk.h"
#include "Cuewell/talks/views/DeckCardModel.h"
#include "Cuewell/talks/views/DeckChipModel.h"
#include "Cuewell/talks/views/DeckSourcesModel.h"
#include "Cuewell/talks/views/DeckViews.h"
#include "Cuewell/talks/views/FlowEditorModel.h"
#include "Cuewell/talks/views/FlowWindow.h"
#include "Cuewell/tour/views/Snapshots.h"
#include "Cuewell/updater/ReleaseKeys.h"
#include "Cuewell/updater/views/UpdateNotchLook.h"
#include "Cuewell/works/views/WorkEditorModel.h"
#include "Cuewell/works/views/WorkRowModel.h"
#include "Cuewell/works/views/WorkWindow.h"
#include "Platform/app/KeyedWindow.h"
#include "Platform/clock/Clock.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/desktop/ActiveWindow.h"
#include "Platform/desktop/FileManager.h"
#include "Platform/input/SyntheticPointer.h"
#include "Platform/input/X11KeyGrabs.h"
#include "Platform/log/AppLog.h"
#include "Platform/places/Places.h"
#include "Platform/power/WakeWatcher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPropertyAnimation>
#include <QScreen>

#include <chrono>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The delegate that shared() gives. launch() sets it and the destructor of that same delegate
// clears it, so it is null before the launch and after the delegate is gone.
AppDelegate* running = nullptr;

// The height of the primary screen, from whose bottom the harness's
// frames are given; 0 without a screen.
double primaryHeight() {
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the height: a
    // screen at y 0 that is 1080 high has its bottom at 1079 and gives 1080. This holds for a
    // primary screen whose top is at 0.
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry().bottom() + 1 : 0;
}

QList<TourScene> allTourScenes() {
    return {tourscene::allCases.begin(), tourscene::allCases.end()};
}

// The setup window fades out over this long when setup ends.
constexpr int setupFadeMilliseconds = 200;
// The update notes show this long after the launch.
constexpr platform::Milliseconds notesDelay{800};

// The settings' General page, over this program's login entry and the
// screens the prompter's panel sees.
GeneralTab* generalPage(platform::Defaults& defaults, Shortcuts& shortcuts, UpdatesCard* updates, const AppActions& app,
                        QObject* parent) {
    return new GeneralTab(
        defaults, shortcuts, updates, platform::LoginItem::forProgram(Brand::folder()),
        [&defaults] { return NotchPanel::screensOf(defaults); }, {app.placementChanged, app.showSetup, app.showTour},
        parent);
}

}  // namespace

// A null desktop or null grabs is replaced by the X11 one; one that is passed in becomes owned
// here. Members are built in the order they are declared, whatever the order written below.
// shortcuts_ borrows *grabs_, and windows_ and workSession_ borrow prompter_, so the borrowed
// parts must be declared before the borrowers and are then also destroyed after them.
AppDelegate::AppDelegate(platform::Defaults& defaults, std::unique_ptr<HoverDesktop> desktop,
                         std::unique_ptr<platform::KeyGrabs> grabs, QObject* parent)
    : QObject(parent),
      defaults_(defaults),
      grabs_(grabs ? std::move(grabs) : std::make_unique<platform::X11KeyGrabs>()),
      shortcuts_(defaults, *grabs_),
      prompter_(defaults),
      updater_(defaults, {Brand::updates(), InstalledBundle::running(Brand::version()), ReleaseKeys::trusted()}),
      windows_(prompter_, engine_),
      updateNotch_(defaults),
      workSession_(prompter_),
      desktop_(desktop ? std::move(desktop) : std::make_unique<X11HoverDesktop>(defaults)),
      oldName_(defaults, QCoreApplication::applicationFilePath(), QCoreApplication::applicationPid()) {
    terminate = [] { QCoreApplication::quit(); };
    // Looks terminate up when it is called, so an action put in its place after construction is
    // used here too.
    oldName_.terminate = [this] { terminate(); };
    openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    exit = [](int code) { QCoreApplication::exit(code); };
    fullScreenInFront = [] { return platform::ActiveWindow::fullScreen(); };
    updateNotch_.fullScreenInFront = [this] { return fullScreenInFront(); };
    // The text can be selected, so that a path it gives can be copied.
    warn = [](const QString& title, const QString& text) {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box.exec();
    };
    narrator = []() -> Narrator& { return Narrator::shared(); };
    // The QML modules are built into the program; Qt 6.4 does not look in
    // their resource folder by itself.
    engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
    defineWindows();
}

AppDelegate::~AppDelegate() {
    // A delegate that was never launched must not take the shared pointer away from one that was,
    // so the test comes first. launch() sets both pointers together, and they are cleared
    // together.
    if (running == this) {
        running = nullptr;
        HookTarget::setShared(nullptr);
    }
}

AppDelegate* AppDelegate::shared() {
    return running;
}

void AppDelegate::installHooks() {
    ShellHooks::install();
    PrompterHost::makePanel = &NotchPanel::make;
    PrompterHost::grabScreen = [] { return ScreenGrab::take(); };
}

// The desk is made first because the show is built from its parts; drive() then gives the desk the
// finished show. talkDesk_ is null until this has run, so code that needs the desk calls show()
// before it.
TalkShow& AppDelegate::show() {
    if (!show_) {
        talkDesk_ = std::make_unique<TalkShowDesk>(&engine_);
        show_ = std::make_unique<TalkShow>(prompter_, talkDesk_->parts(prompter_), talkDesk_->desktop());
        talkDesk_->drive(*show_);
        // The prompter's setup shows the deck's chip while the talk has a
        // deck or reads one.
        for (const auto signal : {&TalkShow::deckChanged, &TalkShow::readingChanged}) {
            connect(show_.get(), signal, &PrompterHostViews::shared(), &PrompterHostViews::changed);
        }
    }
    return *show_;
}

// Takes the narrator that the narrator function gives at the first call and does not ask for it
// again. A different narrator must therefore be set before the introduction, the tour or the talk
// notch is first asked for.
Intro& AppDelegate::intro() {
    if (!intro_) {
        intro_ = std::make_unique<Intro>(defaults_, narrator(), platform::Clock::shared());
    }
    return *intro_;
}

Tour& AppDelegate::tour() {
    if (!tour_) {
        tour_ = std::make_unique<Tour>(defaults_, narrator(), &shortcuts_, platform::Clock::shared());
    }
    return *tour_;
}

Works& AppDelegate::works() {
    if (!works_) {
        works_ = std::make_unique<Works>(defaults_, workSession_);
    }
    return *works_;
}

PrompterHost::View AppDelegate::deckCard() {
    if (!deckCard_) {
        deckCard_ = new DeckCardModel(show(), this);
    }
    return {DeckViews::card(), deckCard_.data()};
}

PrompterHost::View AppDelegate::deckChip() {
    if (!deckChip_) {
        deckChip_ = new DeckChipModel(show(), this);
    }
    return {DeckViews::chip(), deckChip_.data()};
}

PrompterHost::View AppDelegate::deckSources() {
    if (!deckSources_) {
        deckSources_ = new DeckSourcesModel(this);
    }
    // Unlike the card and the chip, this view must not carry over what its last use left, so the
    // kept model is emptied before each hand-out.
    deckSources_->clear();
    return {DeckViews::sources(), deckSources_.data()};
}

PrompterHost::View AppDelegate::workRow() {
    if (!workRow_) {
        workRow_ = new WorkRowModel(works(), this);
    }
    return {WorkWindow::rowView(), workRow_.data()};
}

HoverOpen& AppDelegate::hover() {
    if (!hover_) {
        const QPointer<AppDelegate> self(this);
        hover_ = std::make_unique<HoverOpen>(
            prompter_,
            [self] {
                if (self) {
                    self->hoverOpen();
                }
            },
            defaults_, *desktop_);
    }
    return *hover_;
}

// Launch ---------------------------------------------------------------------

QCoro::Task<> AppDelegate::launch(QProcessEnvironment environment) {
    // The co_awaits below let the event loop run, and the delegate may be destroyed meanwhile, so
    // self is tested before members are used again. The environment is a by-value parameter for
    // the same reason: it lives in the coroutine's frame and does not depend on the caller's copy.
    const QPointer<AppDelegate> self(this);
    installHooks();
    prompter_.home = [] {
        return QUrl::fromLocalFile(QDir(platform::Places::xdgDataHome()).filePath(Brand::folder()) + u'/');
    };
    running = this;
    HookTarget::setShared(this);
    LocalProviderHosts::apply(environment);
    ElevenLabsHost::apply(environment);
    installMenu();
    // Whether a provider is linked by key decides the migration and the
    // first screen, so the keys are read before either.
    co_await Connections::load();
    if (!self) {
        co_return;
    }
    LaunchRules::migrateModel(defaults_, [](Provider provider) { return Connections::link(provider); });
    qCInfo(lcShell).noquote() << shelltexts::started(Brand::version());
    // Each way through this branch ends the launch, so a harness run gets no updater start, no
    // hover watching and no first screen. A mode that needs the tray item makes it itself. The
    // modes handled neither here nor in startWalk() are reported on stderr and end with exit code
    // 2.
    if (const auto mode = ModeTables::inApp(environment)) {
        if (mode->mode == ModeTables::InAppMode::appIcon) {
            const QStringList missed = Snapshots::appIcon(mode->value);
            if (missed.isEmpty()) {
                terminate();
            } else {
                std::fprintf(stderr, "%s\n", qPrintable(shelltexts::picturesNotWritten(mode->value, missed)));
                exit(1);
            }
            co_return;
        }
        if (mode->mode == ModeTables::InAppMode::snapshots) {
            co_await writeScreens(mode->value);
            co_return;
        }
        if (mode->mode == ModeTables::InAppMode::updateWalk) {
            UpdateWalk::run(updateNotch_, UpdateWalk::notesIn(mode->value), [self](int code) {
                if (self) {
                    self->exit(code);
                }
            });
            co_return;
        }
        if (mode->mode == ModeTables::InAppMode::panelReadout) {
            PanelReadout::prepare(prompter_);
            PanelReadout::run(
                prompter_, [] { return QGuiApplication::focusWindow() != nullptr; }, harness::say,
                [self] {
                    if (self) {
                        self->terminate();
                    }
                });
            co_return;
        }
        if (mode->mode == ModeTables::InAppMode::giveWayWalk) {
            GiveWayWalk::Mover mover;
            if (GiveWayWalk::movesRealPointer(mode->value)) {
                // Points to the root window's pixels.
                mover = [](QPointF at) {
                    const QScreen* primary = QGuiApplication::primaryScreen();
                    // At a device pixel ratio of 2 the point (100, 50) becomes the pixel (200,
                    // 100); without a primary screen the ratio counts as 1. toPoint() rounds to
                    // whole pixels after the scaling, so no half point is lost before it.
                    platform::SyntheticPointer::moveTo((at * (primary ? primary->devicePixelRatio() : 1.0)).toPoint());
                };
            }
            GiveWayWalk::prepare(prompter_, mover, primaryHeight());
            GiveWayWalk::run(prompter_, defaults_, mover, primaryHeight(), harness::say, harness::endProcess);
            co_return;
        }
        if (mode->mode == ModeTables::InAppMode::windowWalk) {
            WindowWalk::Windows windows{
                [self] {
                    if (self) {
                        self->showSettings(SettingsTab::general);
                    }
                },
                [self] {
                    if (self) {
                        self->showSettings(SettingsTab::ai);
                    }
                },
                [self] {
                    if (self) {
                        self->windows_.close(SettingsWindow::key());
                    }
                },
                [self]() -> std::optional<QRectF> {
                    const platform::KeyedWindow* window = self ? self->windows_.window(SettingsWindow::key()) : nullptr;
                    return window ? std::optional<QRectF>(window->frameGeometry()) : std::nullopt;
                },
                primaryHeight()};
            WindowWalk::run(prompter_, std::move(windows), harness::say, harness::endProcess);
            co_return;
        }
        if (mode->mode == ModeTables::InAppMode::failureScenario) {
            FailureScenario::run(prompter_, mode->value, {harness::say, harness::endProcess});
            co_return;
        }
        if (mode->mode == ModeTables::InAppMode::askBenchmark) {
            askBenchmark(mode->value, environment, {harness::say, harness::complain, harness::endProcess});
            co_return;
        }
        if (mode->mode == ModeTables::InAppMode::tour) {
            playWholeTourThenQuit();
            co_return;
        }
        if (startWalk(*mode, environment)) {
            co_return;
        }
        std::fprintf(stderr, "%s\n", qPrintable(shelltexts::modeNotInThisBuild(mode->variable)));
        exit(2);
        co_return;
    }
    if (oldName_.moveApp()) {
        co_return;
    }
    show().restore();
    show().onOpenFlow = [self] {
        if (self) {
            self->showFlow();
        }
    };
    works().onEdit = [self](QUuid id) {
        if (self) {
            self->showWork(id);
        }
    };
    makeStatusItem();
    routeShortcuts();
    watchCalls();
    hover().start();
    // The updater's callbacks go in before updater_.start(), so whatever it reports at once
    // already meets busyReason() and the notch. The first screen is chosen last, when the tray
    // item, the shortcuts and hovering are ready for what it opens.
    connectUpdater();
    wakes_ = std::make_unique<platform::WakeWatcher>();
    connect(wakes_.get(), &platform::WakeWatcher::woke, this, [this] { updater_.woke(); });
    updater_.start();
    chooseFirstScreen();
}

// Returns whether the mode was one of those below, not how the walk went. A walk reports its end
// through the callback it is given: terminate, exit with a code, or the harness's endProcess.
// False sends launch() on to its message for an unknown mode.
bool AppDelegate::startWalk(const ModeTables::InAppChoice& mode, const QProcessEnvironment& environment) {
    const QPointer<AppDelegate> self(this);
    const auto terminating = [self] {
        if (self) {
            self->terminate();
        }
    };
    switch (mode.mode) {
    case ModeTables::InAppMode::demonstration:
        Demonstration::prepare(prompter_);
        Demonstration::run(prompter_, terminating);
        return true;
    case ModeTables::InAppMode::deckToTalk:
        DeckToTalk::prepare(prompter_, environment);
        DeckToTalk::run({prompter_,
                         [this]() -> TalkShow& { return show(); },
                         [this]() -> Stage& {
                             show();
                             return talkDesk_->stage();
                         },
                         [this]() -> Works& { return works(); },
                         [this]() -> Permissions& { return flowPermissions(); },
                         {[](QString file, SoundFeeds::Feed feed) -> QCoro::Task<> {
                              co_await SpeechTiming::speak(std::move(file), std::move(feed));
                          },
                          [](platform::Seconds seconds, SoundFeeds::Feed feed) -> QCoro::Task<> {
                              co_await SpeechTiming::quiet(seconds, std::move(feed));
                          },
                          SpeechTiming::voiced}},
                        mode.value, environment, harness::say, harness::endProcess);
        return true;
    case ModeTables::InAppMode::screenFilm:
        Film::run(mode.value, harness::say, harness::endProcess);
        return true;
    case ModeTables::InAppMode::seeThroughFilm:
        SeeThroughFilm::prepare(prompter_);
        SeeThroughFilm::run(prompter_, mode.value, harness::endProcess);
        return true;
    case ModeTables::InAppMode::connectShots: {
        const std::optional<QString> open = environment.contains(u"CUEWELL_OPEN"_s)
                                                ? std::optional(environment.value(u"CUEWELL_OPEN"_s))
                                                : std::nullopt;
        ConnectShots::run(prompter_, mode.value, environment.contains(u"CUEWELL_COMPARE"_s), ConnectShots::opened(open),
                          harness::say, harness::endProcess);
        return true;
    }
    case ModeTables::InAppMode::basicInputChecks:
        // It ends in order, so the desktop's clipboard manager can take the
        // clipboard it put back.
        BasicInputChecks::run({prompter_, works(), talk(), show()}, mode.value, harness::say, [self](int code) {
            if (self) {
                self->exit(code);
            }
        });
        return true;
    case ModeTables::InAppMode::fileDropCheck:
        FileDropCheck::prepare(prompter_, mode.value);
        FileDropCheck::run(prompter_, harness::say, terminating);
        return true;
    case ModeTables::InAppMode::placementWalk:
        PlacementWalk::run(prompter_,
                           {[self] {
                                if (self) {
                                    self->showSettings(SettingsTab::general);
                                }
                            },
                            [self](const QString& word) {
                                if (self) {
                                    self->defaults_.set(QStringLiteral("prompter.placement"), word);
                                    self->showPlacement();
                                }
                            },
                            primaryHeight()},
                           harness::say, harness::endProcess);
        return true;
    case ModeTables::InAppMode::talkNotchCheck:
        makeStatusItem();
        talkNotch().open(talk(), std::nullopt, [] {
            harness::say(QStringLiteral("closed"));
            harness::endProcess(0);
        });
        SetupWalk::printTalkNotch([self] { return self ? self->talkNotch().state() : QStringLiteral("gone"); },
                                  [self] { return !self.isNull(); }, harness::say);
        return true;
    case ModeTables::InAppMode::setupWalk:
        makeStatusItem();
        // Puts the saved setup back to not done and step 0 before showSetup(), whose new model
        // calls resume() while it is being set up; written later, the values would come after that
        // resume.
        defaults_.set(QStringLiteral("cuewell.onboarded"), false);
        defaults_.set(QStringLiteral("cuewell.setupStep"), 0);
        showSetup();
        SetupWalk::run({[self] {
                            if (self && self->onboarding_) {
                                self->onboarding_->next();
                            }
                        },
                        [self] { return self && self->tourShowing(); },
                        [self] {
                            if (self) {
                                self->tour().model().close();
                            }
                        },
                        [self] {
                            if (self && self->talkNotch_) {
                                self->talkNotch_->goOn();
                            }
                        },
                        terminating, [self] { return !self.isNull(); }});
        return true;
    default:
        return false;
    }
}

void AppDelegate::installMenu() {
    // Linux has no global menu bar: the main menu's commands are shortcuts
    // of every window of the program; text editing keys are the toolkit's.
    const QPointer<AppDelegate> self(this);
    windows_.setCommands({
        [self] {
            if (self) {
                self->showSettings(SettingsTab::general);
            }
        },
        [self] {
            if (self) {
                self->terminate();
            }
        },
    });
}

void AppDelegate::makeStatusItem() {
    const QPointer<AppDelegate> self(this);
    status_ = std::make_unique<StatusMenu>([self](StatusMenuAction action) {
        if (!self) {
            return;
        }
        switch (action) {
        case StatusMenuAction::togglePrompter:
            self->togglePrompter();
            break;
        case StatusMenuAction::updateNow:
            self->updateNow();
            break;
        case StatusMenuAction::finishSetup:
            self->showSetup();
            break;
        case StatusMenuAction::settingsFromMenu:
            self->showSettings(SettingsTab::ai);
            break;
        case StatusMenuAction::showNotes:
            self->showNotes();
            break;
        case StatusMenuAction::playTour:
            self->playTour();
            break;
        case StatusMenuAction::editWork:
            self->editWork();
            break;
        case StatusMenuAction::quit:
            self->quit();
            break;
        }
    });
    connect(status_.get(), &StatusMenu::opening, this, &AppDelegate::menuNeedsUpdate);
    // A menu that is open says at once that the settings are not saved, or
    // no longer.
    connect(&defaults_, &platform::Defaults::saveFailed, this, &AppDelegate::fillMenu, Qt::UniqueConnection);
    connect(&defaults_, &platform::Defaults::saved, this, &AppDelegate::fillMenu, Qt::UniqueConnection);
    menuNeedsUpdate();
    status_->show();
}

// Runs as the menu opens. The updater is prompted to check when its last answer is old, and the
// menu is then filled from what is known at that moment. Kept apart from fillMenu(), so that a
// failed or successful save refills the menu without starting a check.
void AppDelegate::menuNeedsUpdate() {
    if (!status_) {
        return;
    }
    updater_.checkIfStale();
    fillMenu();
}

void AppDelegate::fillMenu() {
    if (!status_) {
        return;
    }
    StatusMenuState state;
    state.shown = prompter_.shown();
    state.active = prompter_.active();
    state.onboarded = defaults_.flag(QStringLiteral("cuewell.onboarded"));
    state.available = updater_.available();
    state.phase = updater_.phase();
    if (shortcuts_.on(Shortcuts::Action::open)) {
        state.openShortcut = shortcuts_.keys(Shortcuts::Action::open);
    }
    state.settingsNotSaved = defaults_.saveProblem();
    status_->fill(statusMenuModel(state));
}

void AppDelegate::routeShortcuts() {
    const QPointer<AppDelegate> self(this);
    shortcuts_.start([self](Shortcuts::Action action) {
        if (!self) {
            return;
        }
        switch (action) {
        case Shortcuts::Action::open:
            self->togglePrompter();
            return;
        case Shortcuts::Action::explain:
            self->prompter_.explain();
            return;
        }
    });
}

void AppDelegate::watchCalls() {
    const auto follow = [this] {
        shortcuts_.setInCall(prompter_.active());
        // A work made or picked in the editor during the call is the next
        // call's; an open editor says what its Done will do now.
        if (works_) {
            works_->followCall();
        }
    };
    // activeChanged tells of later changes, so follow runs once by hand to give the shortcuts the
    // state at the start.
    follow();
    // Followed as the call ends, not a turn later: the setup card comes back
    // in that same change, and it shows the work the next call is for from
    // its first frame, never the ended call's lit for a moment. The card's
    // view follows the prompter from when the panel is made, after this.
    connect(&prompter_, &Prompter::activeChanged, this, follow);
}

void AppDelegate::connectUpdater() {
    const QPointer<AppDelegate> self(this);
    updater_.busyWith = [self]() -> std::optional<QString> { return self ? self->busyReason() : std::nullopt; };
    updateNotch_.onUpdate = [self] {
        if (self) {
            self->updater_.updateNow();
        }
    };
    updater_.onWaiting = [self](const Updater::Release& release) {
        if (self) {
            self->sayReady(release);
        }
    };
    updater_.onInstalling = [self](const Updater::Release& release) {
        if (self) {
            self->installing(release);
        }
    };
    // The running version goes on: "Updating to" goes, and the tray menu
    // and the log say why.
    updater_.onInstallFailed = [self](const Updater::Release& release, const QString&) {
        if (self) {
            self->updateNotch_.withdraw(UpdateNotch::Page::installing(release.version));
        }
    };
    updater_.beforeRestart = [self]() -> QCoro::Task<> {
        // The hook outlives this call; the delegate is asked for afresh.
        const QPointer<AppDelegate> delegate = self;
        if (delegate) {
            co_await delegate->beforeRestart();
        }
    };
}

// Collects three facts (a version this start was updated from, setup done, scenes not seen yet)
// and leaves the choice to LaunchRules::firstScreen(); the switch merely carries it out.
void AppDelegate::chooseFirstScreen() {
    const std::optional<QString> from = updater_.justUpdated();
    if (from) {
        qCInfo(lcShell).noquote() << shelltexts::backAfterUpdate(*from, updater_.current());
    }
    const bool onboarded = defaults_.flag(QStringLiteral("cuewell.onboarded"));
    const QList<TourScene> unseen = TourSeen(defaults_, Tour::counts()).unseen();
    switch (LaunchRules::firstScreen(from.has_value(), onboarded, !unseen.isEmpty())) {
    case LaunchRules::FirstScreen::updateNotes: {
        const QPointer<AppDelegate> self(this);
        backFrom_ = from;
        // The version is copied into the callback because from is a local that ends with this
        // method, well before the callback runs 800 ms later. The notes are looked up then, so the
        // updater is asked in its later state.
        platform::Clock::shared().after(notesDelay, this, [self, version = *from] {
            if (self) {
                self->updateNotch_.back(self->updater_.notes(version));
            }
        });
        break;
    }
    case LaunchRules::FirstScreen::setup:
        showSetup();
        break;
    case LaunchRules::FirstScreen::tour: {
        const QPointer<AppDelegate> self(this);
        tour().play(unseen, false, false, std::nullopt, [self](std::optional<QSizeF>) {
            if (self) {
                self->openMarkedByHover();
            }
        });
        break;
    }
    case LaunchRules::FirstScreen::prompter:
        openMarkedByHover();
        break;
    }
}

void AppDelegate::openMarkedByHover() {
    openPrompter();
    if (hover().enabled()) {
        hover().markOpenedByHover();
    }
}

// Opening, toggling and stopping --------------------------------------------

void AppDelegate::openPrompter() {
    // The tests run in order and the first that applies ends the call. A talk notch is unfolded in
    // place of the prompter, a showing update notch has to close first, and a program without
    // connections goes to the settings' AI page. When none applies, the saved settings are read
    // and the prompter shows.
    if (talkNotchShowing()) {
        if (TalkNotchModel* folded = talkNotch_->model()) {
            folded->unfold();
        }
        return;
    }
    if (updateNotch_.showing()) {
        const QPointer<AppDelegate> self(this);
        // self is a parameter and not a capture, because the lambda is a temporary that ends with
        // this statement while parameters are copied into the coroutine's frame. After the close
        // openPrompter() starts again from its first test, so a talk notch that came up in between
        // is still respected.
        [](QPointer<AppDelegate> self) -> QCoro::Task<> {
            co_await self->updateNotch_.close();
            if (self) {
                self->openPrompter();
            }
        }(self);
        return;
    }
    if (!Connections::anyConnected()) {
        showSettings(SettingsTab::ai);
        return;
    }
    // The model to compare is the saved one, so the settings are read first.
    prompter_.restore();
    const QList<PrompterModel> choices = Connections::choices();
    // A saved model that is no longer offered gives way to the first choice: with B saved and A
    // and C on offer, A is taken, the sign-in notice is cleared and the choice is saved. With an
    // empty list the saved model stays, and constFirst(), which needs an element, is not called.
    if (!choices.contains(prompter_.model()) && !choices.isEmpty()) {
        prompter_.setModel(choices.constFirst());
        prompter_.setSignInNeeded(std::nullopt);
        prompter_.remember();
    }
    prompter_.show();
}

// Closes what is showing or opens the prompter, one step per call: a running introduction is
// skipped, else a tour is closed, else a shown prompter is hidden. intro_, its model and tour_ are
// used without a test, so introShowing() and tourShowing() may be true only while they exist.
void AppDelegate::togglePrompter() {
    if (introShowing()) {
        intro_->model()->skip();
        return;
    }
    if (tourShowing()) {
        tour_->model().close();
        return;
    }
    if (prompter_.shown()) {
        prompter_.hide();
        return;
    }
    openPrompter();
}

// Does nothing until setup is done, or while a show or the update notch is up. openPrompter()
// would unfold the talk notch or close the update notch, which a chance movement of the pointer
// must not do.
void AppDelegate::hoverOpen() {
    if (!defaults_.flag(QStringLiteral("cuewell.onboarded"))) {
        return;
    }
    if (introShowing() || tourShowing() || talkNotchShowing() || updateNotch_.showing()) {
        return;
    }
    openPrompter();
}

void AppDelegate::reopen() {
    if (defaults_.flag(QStringLiteral("cuewell.onboarded"))) {
        openPrompter();
    } else {
        showSetup();
    }
}

void AppDelegate::quit() {
    willTerminate();
    terminate();
}

void AppDelegate::willTerminate() {
    // Quitting from the menu ends here twice (the menu, then the end of the
    // application); the call stops and the settings are saved only once, so
    // nothing written after that first save is overwritten.
    if (ended_) {
        return;
    }
    ended_ = true;
    prompter_.hide();
}

// Keyed windows --------------------------------------------------------------

TalkNotch& AppDelegate::talkNotch() {
    // The callbacks keep plain pointers to the narrator and the permissions, so both must live as
    // long as the notch. permissions_ is made in the same step and must not be replaced while
    // talkNotch_ exists.
    if (!talkNotch_) {
        permissions_ = std::make_unique<Permissions>(defaults_, [this] { return prompter_.pair(); });
        Narrator* voice = &narrator();
        Permissions* permissions = permissions_.get();
        talkNotch_ = std::make_unique<TalkNotch>(
            defaults_, platform::Clock::shared(),
            TalkNotchVoice{[voice](const QString& clip) { voice->prepare(clip); },
                           [voice](const QString& clip) { return voice->say(clip); }, [voice] { voice->stop(); },
                           voice},
            TalkNotchAsking{
                [permissions] { return permissions->state(Permission::microphone) == Permission::State::notAsked; },
                [permissions] { return permissions->request(Permission::microphone); },
                [permissions] { return permissions->state(Permission::microphone) == Permission::State::allowed; }});
        // A first look at the microphone, so a recording started from the
        // panel finds it already known.
        permissions_->refresh();
    }
    return *talkNotch_;
}

TalkModel& AppDelegate::talk() {
    if (!talk_) {
        talk_ = std::make_unique<TalkModel>(prompter_, std::make_shared<DesktopTalkDesk>());
    }
    return *talk_;
}

// Describes the windows without opening one. The entries hold functions that build the view's
// properties when the window is made, so the members they read (settingsTab_, onboarding_,
// workEditor_ and flowEditor_) have to be set before present(). The handlers of closed then let go
// of the models.
void AppDelegate::defineWindows() {
    // The settings window gets a new model on the requested page each time
    // it opens; the model and its pages go with their window.
    windows_.define(SettingsWindow::key(),
                    {SettingsWindow::title(), SettingsWindow::size(), SettingsWindow::view(),
                     [this] {
                         SettingsView view = settingsView(settingsTab_, SettingsModel::defaultHeight, talk(), this);
                         settingsModel_ = view.model;
                         return view.properties;
                     },
                     true});
    // A window is about to hide the prompter, so a placement preview still waiting is dropped; its
    // timer would otherwise show or hide the prompter behind that window's back.
    connect(&windows_, &KeyedWindows::hidingPrompter, this, [this] { placing_.cancel(); });
    connect(&windows_, &KeyedWindows::closed, this, [this](const QString& key) {
        // If the key has a window again, the settings were opened anew and settingsModel_ belongs
        // to that new window, so it must stay. deleteLater() waits for the event loop, which lets
        // the closing view finish with its model first.
        if (key == SettingsWindow::key() && settingsModel_ && !windows_.window(key)) {
            settingsModel_->deleteLater();
        }
        if (key == WorkWindow::key() && workEditor_) {
            workEditor_->closed();
            workEditor_->deleteLater();
            // deleteLater() leaves the editor alive until the event loop turns, so the member is
            // emptied at once; otherwise a second closed could still reach the ending editor.
            // showWork() closes the old window before it sets a new editor, so the one dropped
            // here is the old window's.
            workEditor_ = nullptr;
        }
    });
    // The setup window shows the setup model made just before it opens;
    // the model goes when its window closes.
    windows_.define(SetupWindow::key(), {SetupWindow::title(), SetupWindow::size(), SetupWindow::view(),
                                         [this] {
                                             // The view model has the Onboarding as its parent and
                                             // goes with it when the window closes. onboarding_ is
                                             // dereferenced here, so showSetup() must set it
                                             // before it presents the window.
                                             return SetupWindow::properties(new OnboardingViewModel(
                                                 *onboarding_, &SubscriptionSignIn::of, onboarding_));
                                         },
                                         false});
    connect(&windows_, &KeyedWindows::closed, this, [this](const QString& key) {
        if (key == SetupWindow::key() && onboarding_ && !windows_.window(key)) {
            onboarding_->deleteLater();
        }
    });
    // A new editor is made each time the window opens; the one of a window
    // that closes (or is replaced) stops its look and tidies the works.
    windows_.define(WorkWindow::key(), {WorkWindow::title(), WorkWindow::size(), WorkWindow::view(),
                                        [this] { return WorkWindow::properties(workEditor_.data()); }, true});
    // The flow editor shows the model made just before its window opens.
    windows_.define(FlowWindow::key(), {shelltexts::flowTitle(), FlowWindow::size(), FlowWindow::view(),
                                        [this] { return FlowWindow::properties(flowEditor_.get()); }, true});
    connect(&windows_, &KeyedWindows::closed, this, [this](const QString& key) {
        if (key == FlowWindow::key() && flowEditor_ && !windows_.window(key)) {
            flowEditor_->closed();
        }
    });
    // The window of every release's notes reads them each time it opens.
    windows_.define(QStringLiteral("notes"), {shelltexts::notesTitle(), UpdateNotchLook::allNotesSize(),
                                              UpdateNotchLook::allNotesView(), [] { return QVariantMap(); }, false});
}

// Builds the models for one settings window. The SettingsModel belongs to owner, and the pages,
// the General page and the privacy page belong to the model, so deleting the model removes them
// too. Each page adds its entries to the same map, which becomes the view's properties.
AppDelegate::SettingsView AppDelegate::settingsView(SettingsTab tab, double height, TalkModel& talk, QObject* owner) {
    auto* model = new SettingsModel(tab, connect_, prompter_, &SubscriptionSignIn::of, height, owner);
    auto* pages = new SettingsPages(*model, prompter_, talk, defaults_, Permissions::systemLook(), model);
    QVariantMap properties = SettingsPages::properties(model, pages);
    const AppActions app = actions();
    auto* updates = sampleUpdates_ ? new UpdatesCard(*sampleUpdates_) : new UpdatesCard(updater_, app.showNotes);
    generalPage(defaults_, shortcuts_, updates, app, model)->addTo(properties);
    auto* privacy = new PrivacyTab({app.showLog, app.removeEverything}, Brand::support(), model);
    privacy->addTo(properties);
    return {model, properties};
}

void AppDelegate::showSettings(SettingsTab tab) {
    // Stored first, because the window's properties function reads settingsTab_ when the window is
    // made.
    settingsTab_ = tab;
    windows_.present(SettingsWindow::key());
}

void AppDelegate::openYou() {
    showSettings(SettingsTab::you);
}

std::optional<QString> AppDelegate::explainKeys() const {
    return shortcuts_.title(Shortcuts::Action::explain);
}

// Keeps to one setup at a time: an open window is brought forward with its answers kept, and a
// left-over model without a window is deleted before a new one is made.
void AppDelegate::showSetup() {
    const QString key = SetupWindow::key();
    if (windows_.bringForward(key)) {
        return;
    }
    if (onboarding_) {
        onboarding_->deleteLater();
    }
    auto* onboarding = new Onboarding(prompter_, defaults_, Permissions::systemLook(), this);
    onboarding->resume();
    onboarding_ = onboarding;
    onboarding->openShortcut = [self = QPointer<AppDelegate>(this)]() -> std::optional<QString> {
        return self ? self->shortcuts_.title(Shortcuts::Action::open) : std::nullopt;
    };
    const QPointer<AppDelegate> self(this);
    onboarding->onFinish = [self](bool introduction) {
        if (self) {
            self->setupFinished(introduction);
        }
    };
    windows_.present(key);
}

// Fades the setup window out, closes it and then goes on to afterSetup(); without a window it goes
// on at once. The animation is a child of the window, so if the window is destroyed early the
// animation goes with it and finished does not come. The plain window pointer in the callback
// relies on this.
void AppDelegate::setupFinished(bool introduction) {
    platform::KeyedWindow* setup = windows_.window(SetupWindow::key());
    if (setup == nullptr) {
        afterSetup(introduction);
        return;
    }
    auto* fade = new QPropertyAnimation(setup, "opacity", setup);
    fade->setDuration(setupFadeMilliseconds);
    fade->setEndValue(0.0);
    const QPointer<AppDelegate> self(this);
    connect(fade, &QPropertyAnimation::finished, this, [self, setup, introduction] {
        setup->close();
        if (self) {
            self->afterSetup(introduction);
        }
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void AppDelegate::showWork(QUuid id) {
    // The open editor closes first, then the new one is made for its window.
    windows_.close(WorkWindow::key());
    const QPointer<AppDelegate> self(this);
    workEditor_ = new WorkEditorModel(
        works(), id,
        [self] {
            if (self) {
                self->windows_.close(WorkWindow::key());
            }
        },
        this);
    windows_.present(WorkWindow::key());
    if (workEditor_) {
        workEditor_->shown();
    }
}

void AppDelegate::showFlow() {
    // The open editor closes first, which keeps its lines; a new one is made
    // over the talk as it is now. Without a deck with a flow nothing opens.
    windows_.close(FlowWindow::key());
    flowEditor_.reset();
    const QPointer<AppDelegate> self(this);
    flowEditor_ = FlowEditorModel::make(show(), flowPermissions(), [self] {
        // Out of the editor's own click, so its window can close.
        QMetaObject::invokeMethod(
            self.data(),
            [self] {
                if (self) {
                    self->rehearseTalk();
                }
            },
            Qt::QueuedConnection);
    });
    if (flowEditor_) {
        windows_.present(FlowWindow::key());
    }
}

Permissions& AppDelegate::flowPermissions() {
    if (!flowPermissions_) {
        flowPermissions_ = std::make_unique<Permissions>(defaults_, [this] { return prompter_.pair(); });
    }
    return *flowPermissions_;
}

void AppDelegate::rehearseTalk() {
    windows_.close(FlowWindow::key());
    prompter_.setMode(PrompterMode::script);
    openPrompter();
    prompter_.startSession();
}

void AppDelegate::showNotes() {
    windows_.present(QStringLiteral("notes"));
}

// The menus' other commands --------------------------------------------------

void AppDelegate::updateNow() {
    updater_.updateNow();
}

void AppDelegate::editWork() {
    // An editor opens in each case: for the current work, else for the first in the list, else for
    // a newly made one. With works A and B and none current, A opens.
    Works& all = works();
    if (const std::optional<QUuid> current = all.current()) {
        showWork(*current);
    } else if (!all.all().isEmpty()) {
        showWork(all.all().first().id);
    } else {
        showWork(all.make());
    }
}

// Placement preview -----------------------------------------------------------

void AppDelegate::showPlacement() {
    // Shows briefly where the panel now stands. During a call, or with nothing connected, there is
    // no preview and a shown panel is simply put in its place. Otherwise the panel is hidden,
    // comes up after previewLeadIn and goes again after previewTime, unless a call has started or
    // the pointer is over it.
    if (prompter_.active() || !Connections::anyConnected()) {
        if (prompter_.shown()) {
            prompter_.positionPanel(false);
        }
        return;
    }
    if (prompter_.shown()) {
        prompter_.hide();
    }
    // A second change during a preview stops the first one's pending step. Without this the
    // earlier timer could hide the panel in the middle of the new preview.
    placing_.cancel();
    placing_ = platform::Clock::shared().after(previewLeadIn, this, [this] {
        prompter_.show();
        placing_ = platform::Clock::shared().after(previewTime, this, [this] {
            if (prompter_.active()) {
                return;
            }
            const PrompterPanel* panel = prompter_.panel();
            if (panel != nullptr && panel->frame().contains(desktop_->pointer())) {
                return;
            }
            prompter_.hide();
        });
    });
}

// Hand-offs -------------------------------------------------------------------

bool AppDelegate::notchShowRunning() const {
    // The update notch is not counted: busyReason() reads this, and counting it would let an
    // update's own page hold that update back.
    return introShowing() || tourShowing() || talkNotchShowing();
}

// Plays the introduction and then the tour, and hands the tour's last size to then. goesOn is
// passed to the tour as it is: true from afterSetup(), where the talk notch follows, false from
// playTour(). then is called right after a test of the delegate, so the callbacks given here use
// self without testing it again. The lambdas copy then, since the reference may end with this
// method.
void AppDelegate::introductionThenTour(bool goesOn, const std::function<void(std::optional<QSizeF>)>& then) {
    prompter_.hide();
    const QPointer<AppDelegate> self(this);
    intro().play(true, [self, goesOn, then](std::optional<QSizeF> introSize) {
        if (!self) {
            return;
        }
        // Each show grows out of the size the one before reached.
        self->tour().play(allTourScenes(), goesOn, true, introSize, [self, then](std::optional<QSizeF> tourSize) {
            if (self) {
                then(tourSize);
            }
        });
    });
}

void AppDelegate::playWholeTourThenQuit() {
    const QPointer<AppDelegate> self(this);
    tour().play(allTourScenes(), false, true, std::nullopt, [self](std::optional<QSizeF>) {
        if (self) {
            self->terminate();
        }
    });
}

// After setup the path is introduction, tour, talk notch, prompter, each started by the end of the
// one before. If no introduction is wanted, or a call already runs, the prompter opens directly;
// the shows begin by hiding the prompter and would take the call's panel away.
void AppDelegate::afterSetup(bool introduction) {
    if (!introduction || prompter_.active()) {
        openPrompter();
        return;
    }
    const QPointer<AppDelegate> self(this);
    introductionThenTour(true, [self](std::optional<QSizeF> tourSize) {
        self->talkNotch().open(self->talk(), tourSize, [self] {
            if (self) {
                self->openPrompter();
            }
        });
    });
}

void AppDelegate::playTour() {
    if (prompter_.active() || notchShowRunning()) {
        return;
    }
    const QPointer<AppDelegate> self(this);
    introductionThenTour(false, [self](std::optional<QSizeF>) { self->openPrompter(); });
}

std::optional<QString> AppDelegate::busyReason() const {
    UpdateHold::State state;
    state.callRunning = prompter_.active();
    state.prompterShown = prompter_.shown();
    state.notchShow = notchShowRunning();
    // Setup on its welcome step holds nothing back: nothing has been
    // entered yet.
    const bool setupHolds = !onboarding_ || onboarding_->step() != OnboardingStep::welcome;
    for (const QString& key : windows_.keys()) {
        const platform::KeyedWindow* window = windows_.window(key);
        // A key without a window, or with a hidden one, does not count. With setup on its welcome
        // step and the notes open, the list holds the notes' title alone; once setup has moved on,
        // both titles are in it.
        if (window != nullptr && window->isVisible() && (key != u"setup" || setupHolds)) {
            state.windows.append(window->title());
        }
    }
    return UpdateHold::reason(state);
}

// Announces a release once per version. The tests for a call, a show, a full-screen window and
// unfinished setup come before cuewell.told is written, so a release turned away now can still be
// announced by a later call. After 2.1 has been told, 2.1 stays silent and 2.2 is told.
void AppDelegate::sayReady(const Updater::Release& release) {
    if (prompter_.active() || notchShowRunning() || fullScreenInFront() ||
        !defaults_.flag(QStringLiteral("cuewell.onboarded"))) {
        return;
    }
    const QString told = QStringLiteral("cuewell.told");
    if (defaults_.string(told) == release.version) {
        return;
    }
    defaults_.set(told, release.version);
    const UpdateNotch::Page page = UpdateNotch::Page::ready(release);
    if (!prompter_.shown()) {
        updateNotch_.show(page, readyHold);
        return;
    }
    // A shown prompter is hidden first and the notch follows after readyAfterHide, so the two do
    // not come up together. page is built beforehand and copied, because release is a reference
    // that may end before the timer fires.
    prompter_.hide();
    const QPointer<AppDelegate> self(this);
    platform::Clock::shared().after(readyAfterHide, this, [self, page] {
        if (self) {
            self->updateNotch_.show(page, readyHold);
        }
    });
}

// Does not look at cuewell.told, so the installing page shows for a release whose ready page was
// shown before. A full-screen window in front keeps the page away, but a shown prompter is hidden
// in both cases.
void AppDelegate::installing(const Updater::Release& release) {
    if (prompter_.shown()) {
        prompter_.hide();
    }
    if (!fullScreenInFront()) {
        updateNotch_.show(UpdateNotch::Page::installing(release.version));
    }
}

// Runs as the updater's beforeRestart hook. The prompter hides first. A showing update notch then
// stays for 1400 ms so its page can be read; without one, 400 ms give the panel time to close.
// self is tested after the wait, since updateNotch_ is a member and the delegate may have ended.
QCoro::Task<> AppDelegate::beforeRestart() {
    const QPointer<AppDelegate> self(this);
    prompter_.hide();
    constexpr platform::Milliseconds notchStays{1400};
    constexpr platform::Milliseconds panelCloses{400};
    co_await platform::Clock::shared().sleep(updateNotch_.showing() ? notchStays : panelCloses);
    if (self) {
        co_await updateNotch_.close();
    }
}

// Settings actions ------------------------------------------------------------

void AppDelegate::closeSettings() {
    windows_.close(SettingsWindow::key());
}

// Makes the commands the settings pages call. bound wraps a method that takes and returns nothing
// in a test of the delegate. showLog() and removeEverything() return a Task and so do not fit it,
// and the setup and tour commands close the settings first, so these four are written out.
AppActions AppDelegate::actions() {
    const QPointer<AppDelegate> self(this);
    const auto bound = [self](void (AppDelegate::*method)()) {
        return [self, method] {
            if (self) {
                (self.data()->*method)();
            }
        };
    };
    AppActions made;
    made.showSetup = [self] {
        if (self) {
            self->closeSettings();
            self->showSetup();
        }
    };
    made.showLog = [self] {
        if (self) {
            self->showLog();
        }
    };
    made.removeEverything = [self] {
        if (self) {
            self->removeEverything();
        }
    };
    made.placementChanged = bound(&AppDelegate::showPlacement);
    made.showNotes = bound(&AppDelegate::showNotes);
    made.showTour = [self] {
        if (self) {
            self->closeSettings();
            self->playTour();
        }
    };
    return made;
}

QCoro::Task<> AppDelegate::showLog() {
    const QPointer<AppDelegate> self(this);
    const QString path = AppLog::url();
    // The folder is opened only after the desktop is known to have an
    // application for folders: its opener starts even when it has none,
    // and then shows nothing while counting as started. Named before the
    // co_await: the compiler destroys a lambda made inside a co_await
    // expression twice.
    QUrl folder;
    // Notes the folder and answers true without opening anything; the opening comes further down.
    // folder lives in this coroutine's frame, so the reference holds across the co_await.
    const std::function<bool(const QUrl&)> askForFolder = [&folder](const QUrl& asked) {
        folder = asked;
        return true;
    };
    const platform::FileManager::Revealed revealed = co_await platform::FileManager::reveal(path, askForFolder);
    if (revealed == platform::FileManager::Revealed::selected) {
        co_return;
    }
    const bool handled = !(co_await platform::FileManager::folderHandler()).isEmpty();
    // The order of the && lets openUrl() run only when the desktop has an application for folders.
    // The warning, which names the log's path, comes when there is none or when the opening fails.
    if (self && !(handled && self->openUrl(folder))) {
        self->warn(shelltexts::logTitle(), shelltexts::logNotShown(path));
    }
}

QCoro::Task<> AppDelegate::removeEverything() {
    const QPointer<AppDelegate> self(this);
    // A running call stops and its settings are saved before anything is
    // erased, so nothing it writes afterwards can survive.
    placing_.cancel();
    prompter_.hide();
    const QStringList left = co_await RemoveEverything::run(defaults_, RemoveEverything::folders());
    if (!self) {
        co_return;
    }
    if (!left.isEmpty()) {
        // What could not be erased is listed one entry to a line, followed by a blank line and the
        // closing text. The default warn waits in exec() until the box is closed, so the program
        // does not end while the message is still up.
        warn(shelltexts::removeTitle(), left.join(u'\n') + QStringLiteral("\n\n") + shelltexts::removeLeftovers());
    }
    terminate();
}
