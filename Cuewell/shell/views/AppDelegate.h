#pragma once

#include "Cuewell/harness/ModeTables.h"
#include "Cuewell/onboarding/Onboarding.h"
#include "Cuewell/onboarding/Permissions.h"
#include "Cuewell/onboarding/views/Intro.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/settings/ConnectModel.h"
#include "Cuewell/settings/Shortcuts.h"
#include "Cuewell/settings/views/SettingsTab.h"
#include "Cuewell/settings/views/UpdatesCard.h"
#include "Cuewell/shell/AppActions.h"
#include "Cuewell/shell/HookTarget.h"
#include "Cuewell/shell/HoverDesktop.h"
#include "Cuewell/shell/HoverOpen.h"
#include "Cuewell/shell/OldName.h"
#include "Cuewell/shell/PrompterWorkSession.h"
#include "Cuewell/shell/views/KeyedWindows.h"
#include "Cuewell/style/TalkModel.h"
#include "Cuewell/style/views/TalkNotch.h"
#include "Cuewell/talks/TalkShow.h"
#include "Cuewell/talks/views/TalkShowDesk.h"
#include "Cuewell/tour/views/Tour.h"
#include "Cuewell/updater/Updater.h"
#include "Cuewell/updater/views/UpdateNotch.h"
#include "Cuewell/works/Works.h"
#include "Platform/clock/Clock.h"
#include "Platform/input/KeyGrabs.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QProcessEnvironment>
#include <QQmlEngine>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>

class DeckSourcesModel;
class FlowEditorModel;
class Narrator;
class SettingsModel;
class StatusMenu;
class WorkEditorModel;
class WorkRowModel;
namespace platform {
class Defaults;
class WakeWatcher;
}  // namespace platform

// The application: it owns every long-lived object for the whole run,
// wires them together at launch in a fixed order and chooses the first
// screen; it runs the status menu's and the windows' commands, opens,
// toggles and stops the prompter, and keeps one window per key. One exists
// per process; GUI thread only.
class AppDelegate : public QObject, public HookTarget {
    Q_OBJECT
public:
    // The objects of the run, on the given user defaults, watching the
    // given desktop and taking keys with the given grabs (the X server's
    // when none are given). Takes no key and shows nothing.
    explicit AppDelegate(platform::Defaults& defaults, std::unique_ptr<HoverDesktop> desktop = {},
                         std::unique_ptr<platform::KeyGrabs> grabs = {}, QObject* parent = nullptr);
    ~AppDelegate() override;

    // The running application's delegate from the launch on; none before.
    static AppDelegate* shared();

    // Fills the prompter's host hooks, the window layer's among them.
    static void installHooks();
    // The launch sequence; `environment` says which test mode, if any, takes
    // it over. Ends when the first screen is chosen.
    QCoro::Task<> launch(QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());

    // The objects.
    Prompter& prompter() { return prompter_; }
    // How the user talks: one model for the run, made on first use.
    TalkModel& talk();
    ConnectModel& connectModel() { return connect_; }
    Shortcuts& shortcuts() { return shortcuts_; }
    Updater& updater() { return updater_; }
    StatusMenu* status() const { return status_.get(); }
    KeyedWindows& windows() { return windows_; }
    Onboarding* onboarding() const { return onboarding_; }
    // The narrated introduction: one for the run, made on first use.
    Intro& intro();
    // The guided tour: one for the run, made on first use.
    Tour& tour();
    // The offer to learn how the user talks: one for the run, made on
    // first use.
    TalkNotch& talkNotch();
    UpdateNotch& updateNotch() { return updateNotch_; }
    TalkShow& show() override;
    Works& works();
    PrompterHost::View workRow() override;
    PrompterHost::View deckCard() override;
    PrompterHost::View deckChip() override;
    PrompterHost::View deckSources() override;
    HoverOpen& hover();
    // Whether a lazily made object exists yet.
    bool hasShow() const { return show_ != nullptr; }
    bool hasWorks() const { return works_ != nullptr; }
    bool hasHover() const { return hover_ != nullptr; }
    // The introduction's and the tour's panels are on the screen.
    bool introShowing() const { return intro_ && intro_->showing(); }
    bool tourShowing() const { return tour_ && tour_->showing(); }
    bool talkNotchShowing() const { return talkNotch_ && talkNotch_->showing(); }
    // The page the settings window was last opened on.
    SettingsTab settingsTab() const { return settingsTab_; }
    // The update notes page was asked for, with the version updated from.
    std::optional<QString> backAfterUpdateFrom() const { return backFrom_; }

    // Opening, toggling and stopping the prompter.
    void openPrompter();
    void togglePrompter();
    // The pointer rested on the notch.
    void hoverOpen();
    // Another start of the program asked this one to open.
    void reopen();
    // "Quit Tavro": stops the prompter, then asks the application to end.
    void quit();
    // The application is about to end: a call still running stops and the
    // session settings are saved, once for the run.
    void willTerminate();

    // The keyed windows.
    void showSettings(SettingsTab tab);
    void showSetup();
    void showWork(QUuid id);
    void showFlow();
    // What the flow editor's rehearsals ask for: one for the run, made on
    // first use.
    Permissions& flowPermissions();
    // "Full screen" in the flow editor: the editor closes and the prompter
    // starts the talk from its script.
    void rehearseTalk();
    void showNotes();
    void openYou() override;
    std::optional<QString> explainKeys() const override;

    // The menus' other commands.
    void updateNow();
    void playTour();
    // The tray's "Work…": the current work, else the first, else a new one.
    void editWork();
    // The status menu is about to open: fills it from the current state.
    void menuNeedsUpdate();

    // The placement changed: outside a call (with an AI connected) the
    // prompter shows in its new place 0.45 s later for 2.6 s, and stays
    // when the pointer rests on it then; during a call the open panel just
    // moves. A newer change or a window that hides the prompter cancels a
    // running preview.
    void showPlacement();
    bool previewing() const { return placing_.isPending(); }
    static constexpr platform::Milliseconds previewLeadIn{450};
    static constexpr platform::Milliseconds previewTime{2600};

    // Hand-offs between the notch shows, the updater and the prompter.
    // After setup: the introduction, the whole tour, the talk notch, then
    // the prompter; or the prompter at once when the introduction is
    // skipped or a call runs.
    void afterSetup(bool introduction);
    // Why an update must wait, or none.
    std::optional<QString> busyReason() const;
    // An update is ready: said once per version, when nothing else holds
    // the notch and no full-screen application is in front.
    void sayReady(const Updater::Release& release);
    // An update starts installing.
    void installing(const Updater::Release& release);
    // Clears the notch just before the restart into the new version.
    QCoro::Task<> beforeRestart();
    static constexpr platform::Milliseconds readyAfterHide{450};
    static constexpr std::chrono::seconds readyHold{20};

    // The settings window's actions, bound weakly to this delegate.
    AppActions actions();
    // Shows the log file in the file manager, else its folder.
    QCoro::Task<> showLog();
    // Erases the keys, the settings, and the data, log and cache folders,
    // says what could not be removed, and quits. Nothing is saved after it.
    QCoro::Task<> removeEverything();

    // What asks the application to end, opens a URL, ends the process with
    // a code, tells whether a full-screen application is in front and
    // warns the user (tests replace them).
    std::function<void()> terminate;
    std::function<bool(const QUrl&)> openUrl;
    std::function<void(int)> exit;
    std::function<bool()> fullScreenInFront;
    std::function<void(const QString& title, const QString& text)> warn;
    // The narrator of the tour, asked for when the tour is made: the
    // program's shared one unless a test gives its own.
    std::function<Narrator&()> narrator;

private:
    void installMenu();
    void makeStatusItem();
    // Fills the status menu from the current state.
    void fillMenu();
    void routeShortcuts();
    void watchCalls();
    void connectUpdater();
    void chooseFirstScreen();
    void openMarkedByHover();
    void setupFinished(bool introduction);
    void defineWindows();
    // The settings view opened on `tab` at `height` points, with `talk` as
    // its speaking-style model; what it makes belongs to `owner`.
    struct SettingsView {
        SettingsModel* model = nullptr;
        QVariantMap properties;
    };
    SettingsView settingsView(SettingsTab tab, double height, TalkModel& talk, QObject* owner);
    // The screen pictures, drawn in their sample state into `folder`; then
    // the application ends, with 1 when a picture is missing.
    QCoro::Task<> writeScreens(QString folder);
    bool notchShowRunning() const;
    // Hides the prompter, plays the introduction and then the whole tour
    // aloud, and hands `then` the size the tour reached (only while this
    // delegate lives).
    void introductionThenTour(bool goesOn, const std::function<void(std::optional<QSizeF>)>& then);
    void closeSettings();
    // The test run of the tour: the whole tour aloud, then the program ends.
    void playWholeTourThenQuit();
    // Starts the harness's walk of the first run, the placements, the
    // demonstration, the drop check, the see-through film, the connect
    // screen shots or the basic input checks; false for another mode.
    bool startWalk(const ModeTables::InAppChoice& mode, const QProcessEnvironment& environment);

    platform::Defaults& defaults_;
    QQmlEngine engine_;
    // The global shortcuts and the keys they take.
    std::unique_ptr<platform::KeyGrabs> grabs_;
    Shortcuts shortcuts_;

    // The Part's object graph, in its order.
    Prompter prompter_;
    // Made on first use; it outlives every window that shows it.
    std::unique_ptr<TalkModel> talk_;
    ConnectModel connect_;
    Updater updater_;
    // What the settings' updates card shows instead of the updater in a run
    // of the screen pictures.
    std::optional<UpdatesCard::State> sampleUpdates_;
    std::unique_ptr<StatusMenu> status_;
    KeyedWindows windows_;
    QPointer<Onboarding> onboarding_;
    std::unique_ptr<Intro> intro_;
    std::unique_ptr<Tour> tour_;
    // The talk notch's asking for the microphone.
    std::unique_ptr<Permissions> permissions_;
    std::unique_ptr<TalkNotch> talkNotch_;
    UpdateNotch updateNotch_;
    // The talk's desk outlives the talk that uses it.
    std::unique_ptr<TalkShowDesk> talkDesk_;
    std::unique_ptr<TalkShow> show_;
    PrompterWorkSession workSession_;
    std::unique_ptr<Works> works_;
    QPointer<WorkRowModel> workRow_;
    // The editor of the open window "work".
    QPointer<WorkEditorModel> workEditor_;
    // The permissions the flow editor's rehearsals ask, and the editor of
    // the last window "flow", kept until the next one opens.
    std::unique_ptr<Permissions> flowPermissions_;
    std::unique_ptr<FlowEditorModel> flowEditor_;
    // The deck card's views over the talk, made on first use.
    QPointer<QObject> deckCard_;
    QPointer<QObject> deckChip_;
    QPointer<DeckSourcesModel> deckSources_;
    std::unique_ptr<HoverDesktop> desktop_;
    std::unique_ptr<HoverOpen> hover_;
    // Wakes from sleep, for the updater's check after one.
    std::unique_ptr<platform::WakeWatcher> wakes_;
    platform::ScheduledWork placing_;

    OldName oldName_;
    SettingsTab settingsTab_ = SettingsTab::ai;
    // The model of the open settings window.
    QPointer<QObject> settingsModel_;
    std::optional<QString> backFrom_;
    bool ended_ = false;
};
