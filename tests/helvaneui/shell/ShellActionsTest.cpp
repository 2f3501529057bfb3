// The shell's record of host values and callbacks: every default, and the
// host object that holds it once, notifies per group of fields only when a
// group's values changed, never for a field the shell does not read, and
// calls every callback through the record it holds now.

#include "HelvaneUI/shell/ShellControlActions.h"
#include "HelvaneUI/shell/ShellHost.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// EXPECT_FALSE serves plain flags, optionals and callbacks alike: for the latter two it means
// absent. A changed default fails here by name, before it can blur the tests below, which start
// from a default record.
TEST(ShellActions, EveryFieldStartsAtItsDefault) {
    const ShellActions actions;
    EXPECT_FALSE(actions.replyPeek);
    EXPECT_FALSE(actions.update);
    EXPECT_FALSE(actions.updatePeek);
    EXPECT_FALSE(actions.compactNote);
    EXPECT_TRUE(actions.ticker.isEmpty());
    EXPECT_EQ(actions.backCount, 0);
    // One of the flags that start on, as physicalNotch does, so a test that wants to see it change
    // has to set it to false.
    EXPECT_TRUE(actions.showGoalChip);
    EXPECT_FALSE(actions.workInPanel);
    EXPECT_FALSE(actions.history);
    EXPECT_TRUE(actions.widgetTabs.isEmpty());
    EXPECT_FALSE(actions.composerFocused);
    // False means absent here, not a runner known to be unavailable. The notification test sets
    // this field to false and expects composerChanged, so the two cases must stay apart.
    EXPECT_FALSE(actions.runnerAvailable);
    EXPECT_FALSE(actions.runnerIssue);
    EXPECT_FALSE(actions.reconnectRunner);
    EXPECT_FALSE(actions.sendOnThisMac);
    EXPECT_FALSE(actions.canvasView);
    EXPECT_FALSE(actions.visualShelf);
    EXPECT_FALSE(actions.mastersPulse);
    EXPECT_FALSE(actions.openMasters);
    EXPECT_EQ(actions.canvasSince, PresentationStore::distantPast());
    EXPECT_EQ(actions.homeThreadSince, PresentationStore::distantPast());
    // Pins the moment itself, where the two lines before only compare it with its own source. It
    // has to lie before second -62135596800 + 86400 = -62135510400.
    EXPECT_LT(actions.canvasSince, QDateTime::fromSecsSinceEpoch(-62135596800LL + 86400));
    EXPECT_FALSE(actions.homeSize);
    EXPECT_TRUE(actions.approvals.isEmpty());
    EXPECT_TRUE(actions.secretPrompts.isEmpty());
    EXPECT_TRUE(actions.aiLimits.isEmpty());
    EXPECT_TRUE(actions.aiAllowance.isEmpty());
    EXPECT_FALSE(actions.presenting);
    EXPECT_TRUE(actions.trayFiles.isEmpty());
    EXPECT_FALSE(actions.addToTray);
    EXPECT_FALSE(actions.removeFromTray);
    EXPECT_FALSE(actions.openTrayFile);
    EXPECT_FALSE(actions.resultFiles);
    EXPECT_FALSE(actions.openSettings);
    // The count starts at one display and not at zero, so code that reads it before the host has
    // set anything still has a screen to count on.
    EXPECT_EQ(actions.displayCount, 1);
    EXPECT_TRUE(actions.physicalNotch);
    EXPECT_TRUE(actions.handoffs.isEmpty());
    EXPECT_TRUE(actions.keyShares.isEmpty());
    EXPECT_TRUE(actions.signIns.isEmpty());
    EXPECT_TRUE(actions.now.isEmpty());
    EXPECT_TRUE(actions.transfers.isEmpty());
    EXPECT_FALSE(actions.transferHint);
    EXPECT_FALSE(actions.handoffMirror);
    EXPECT_FALSE(actions.expand);
    EXPECT_FALSE(actions.openPrompter);
    EXPECT_FALSE(actions.topTrailing);
    EXPECT_FALSE(actions.openSetup);
    EXPECT_FALSE(actions.removeResult);
    EXPECT_FALSE(actions.calendar);
    EXPECT_FALSE(actions.files);
    EXPECT_FALSE(actions.filesPreviewSize);
    EXPECT_FALSE(actions.filesOwnChrome);
    EXPECT_FALSE(actions.browser);
    EXPECT_FALSE(actions.connections);
    EXPECT_FALSE(actions.repositoryStatus);
    EXPECT_FALSE(actions.repositoryStatusID);
    EXPECT_FALSE(actions.showFileReferences);
    // The projects record's own default: every optional absent.
    EXPECT_FALSE(actions.projects.setSharing);
    EXPECT_FALSE(actions.projects.attachFolder);
    EXPECT_FALSE(actions.projects.invite);
    EXPECT_FALSE(actions.projects.join);
    EXPECT_FALSE(actions.projects.dropIcon);

    // Every callback that is always there can be called and does nothing.
    actions.openRoute(ShellRoute::results);
    actions.installUpdate();
    actions.dismissUpdate();
    actions.collapse();
    actions.togglePin();
    actions.focusComposer();
    actions.composerFocusChanged(true);
    actions.submit();
    actions.dismissCanvas();
    actions.answerApproval(u"a"_s, true, false);
    actions.openTransfer(u"t"_s);
    actions.revealTransfer(u"t"_s);
    actions.stopNow(u"n"_s);
    actions.signInAction(u"s"_s);
    actions.signInCancel(u"s"_s);
    // No candidate is a valid answer to a key share, so the callback has to take nullopt as well
    // as a name.
    actions.answerKeyShare(u"k"_s, std::nullopt);
    actions.handoffOpen(u"h"_s);
    actions.handoffDone(u"h"_s, true);
    actions.handoffCode(u"h"_s, u"123456"_s);
    actions.handoffApprove(u"h"_s);
    actions.submitSecret(u"s"_s, u"secret"_s);
    actions.submitSecretFile(u"s"_s, QUrl::fromLocalFile(u"/tmp/key"_s));
    actions.chooseSecretFile(u"s"_s);
    actions.cancelSecret(u"s"_s);
    actions.openWorkspace();
    actions.openReady();
    actions.openResult(ResultRef{u"r"_s, 1, std::nullopt});
    actions.markRead(u"r"_s);
    actions.quickLook(u"r"_s);
    actions.askAbout(LiveResult{});
    actions.prepareSharedPlan();
    actions.projects.chooseFolder();
    actions.projects.back();
}

namespace {

// Only the id is set. That is enough to make a list of one item differ from the empty default.
NowItem nowItem(const QString& id) {
    NowItem item;
    item.id = id;
    return item;
}

// Everything but the id is fixed, the time included, so two canvases made with the same id at
// different moments have the same values. The test that sets the same record twice relies on this.
CanvasView canvas(const QString& id) {
    return CanvasView(id, std::nullopt, {}, QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC), std::nullopt, {},
                      std::nullopt, 1);
}

// The names of the host's change signals that fired while `change` ran.
QStringList signalsDuring(ShellHost& host, const std::function<void()>& change) {
    // A QSignalSpy is a QObject and cannot be copied, so the list holds shared pointers to them.
    QList<std::pair<QString, std::shared_ptr<QSignalSpy>>> spies;
    const QMetaObject* meta = host.metaObject();
    // Starting at methodOffset leaves out the signals inherited from base classes, such as
    // QObject's destroyed. A signal newly added to the host is watched without a change here.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal) {
            spies.append({QString::fromLatin1(method.name()), std::make_shared<QSignalSpy>(&host, method)});
        }
    }
    change();
    QStringList fired;
    for (const auto& [name, spy] : spies) {
        if (spy->count() > 0) {
            fired.append(name);
        }
    }
    return fired;
}

// One row of the table: a field, a change to that field alone, and the signal expected for it. The
// change is applied to a default record, so it must set a value other than the default, or nothing
// would fire.
struct FieldChange {
    const char* field;
    std::function<void(ShellActions&)> change;
    // The one group that notifies; none for a field the shell never reads.
    const char* group;
};

}  // namespace

// Takes the fields one at a time, so a signal that fires can only come from the field named in the
// row. Two things are checked for each: the right group and no other notifies, and the same values
// given again stay silent.
TEST(ShellHost, ANewRecordNotifiesOnlyTheGroupsWhoseValuesChanged) {
    // Made once outside the table, so both records built by the calendar row hold the same
    // pointer. It has to live until the loop is done.
    auto component = std::make_unique<QQmlComponent>();
    const QList<FieldChange> changes{
        {"expand", [](ShellActions& a) { a.expand = [] {}; }, "navigationChanged"},
        {"openSettings", [](ShellActions& a) { a.openSettings = [] {}; }, "navigationChanged"},
        {"openPrompter", [](ShellActions& a) { a.openPrompter = [] {}; }, "navigationChanged"},
        {"replyPeek", [](ShellActions& a) { a.replyPeek = true; }, "glanceChanged"},
        {"updatePeek", [](ShellActions& a) { a.updatePeek = true; }, "glanceChanged"},
        {"update", [](ShellActions& a) { a.update = UpdateInfo{}; }, "updateChanged"},
        {"compactNote", [](ShellActions& a) { a.compactNote = u"Saved"_s; }, "compactChanged"},
        {"ticker", [](ShellActions& a) { a.ticker = {u"Reading"_s}; }, "compactChanged"},
        {"backCount", [](ShellActions& a) { a.backCount = 2; }, "compactChanged"},
        {"showGoalChip", [](ShellActions& a) { a.showGoalChip = false; }, "compactChanged"},
        {"workInPanel", [](ShellActions& a) { a.workInPanel = true; }, "expandedChanged"},
        {"history", [](ShellActions& a) { a.history = HistorySource{}; }, "pagesChanged"},
        {"widgetTabs",
         [](ShellActions& a) {
             // The tab and its canvas are built anew each time the row runs, so the silent second
             // round depends on tabs being compared by their contents.
             a.widgetTabs = {WidgetTab{u"t"_s, u"Tab"_s, u"star"_s, canvas(u"c1"_s)}};
         },
         "pagesChanged"},
        {"composerFocused", [](ShellActions& a) { a.composerFocused = true; }, "composerChanged"},
        {"runnerAvailable", [](ShellActions& a) { a.runnerAvailable = false; }, "composerChanged"},
        {"runnerIssue", [](ShellActions& a) { a.runnerIssue = u"Offline"_s; }, "composerChanged"},
        {"reconnectRunner", [](ShellActions& a) { a.reconnectRunner = [] {}; }, "composerChanged"},
        {"sendOnThisMac", [](ShellActions& a) { a.sendOnThisMac = [] {}; }, "composerChanged"},
        {"mastersPulse", [](ShellActions& a) { a.mastersPulse = MastersPulse{}; }, "canvasChanged"},
        {"canvasSince", [](ShellActions& a) { a.canvasSince = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC); },
         "canvasChanged"},
        {"openMasters", [](ShellActions& a) { a.openMasters = [](const QString&) {}; }, "canvasChanged"},
        {"homeSize", [](ShellActions& a) { a.homeSize = QSizeF(600, 300); }, "geometryChanged"},
        {"filesPreviewSize", [](ShellActions& a) { a.filesPreviewSize = QSizeF(700, 400); }, "geometryChanged"},
        {"filesOwnChrome", [](ShellActions& a) { a.filesOwnChrome = true; }, "geometryChanged"},
        {"approvals",
         [](ShellActions& a) {
             // As with the tabs, the second record gets a prompt of its own with equal fields,
             // which has to count as no change.
             a.approvals = {ApprovalPrompt{u"a1"_s, u"Run"_s, {}, false, {}}};
         },
         "promptsChanged"},
        {"presenting", [](ShellActions& a) { a.presenting = true; }, "promptsChanged"},
        {"aiAllowance", [](ShellActions& a) { a.aiAllowance.insert(u"claude"_s, AIAllowance{}); }, "usageChanged"},
        {"aiLimits", [](ShellActions& a) { a.aiLimits.insert(u"claude"_s, std::nullopt); }, "usageChanged"},
        {"removeResult", [](ShellActions& a) { a.removeResult = [](const QString&) {}; }, "resultsChanged"},
        {"resultFiles", [](ShellActions& a) { a.resultFiles = [](const LiveResult&) { return QStringList(); }; },
         "resultsChanged"},
        {"now", [](ShellActions& a) { a.now = {nowItem(u"n1"_s)}; }, "liveWorkChanged"},
        {"transferHint", [](ShellActions& a) { a.transferHint = u"2 files"_s; }, "liveWorkChanged"},
        {"calendar", [&](ShellActions& a) { a.calendar = ShellActions::HostView(component.get()); },
         "hostViewsChanged"},
        {"repositoryStatusID",
         [](ShellActions& a) { a.repositoryStatusID = QUuid(u"{6f1c2a8e-3b4d-4e5f-8a9b-0c1d2e3f4a5b}"_s); },
         "hostViewsChanged"},
        {"showFileReferences", [](ShellActions& a) { a.showFileReferences = [](const QStringList&) {}; },
         "filesChanged"},
        {"projects",
         [](ShellActions& a) {
             // The coroutine is never started here. Giving join a value is what matters, since it
             // is absent by default, and a change inside the nested projects record has to reach
             // the host's projectsChanged.
             a.projects.join = [](QString) -> QCoro::Task<platform::Result<QString>> { co_return QString(); };
         },
         "projectsChanged"},
        // Read by no view of the shell: nothing notifies.
        {"trayFiles", [](ShellActions& a) { a.trayFiles = {u"/tmp/a.pdf"_s}; }, nullptr},
        {"addToTray", [](ShellActions& a) { a.addToTray = [](const QList<QUrl>&) {}; }, nullptr},
        {"removeFromTray", [](ShellActions& a) { a.removeFromTray = [](const QString&) {}; }, nullptr},
        {"displayCount", [](ShellActions& a) { a.displayCount = 3; }, nullptr},
        {"physicalNotch", [](ShellActions& a) { a.physicalNotch = false; }, nullptr},
        {"openSetup", [](ShellActions& a) { a.openSetup = [] {}; }, nullptr},
        {"togglePin", [](ShellActions& a) { a.togglePin = [] {}; }, nullptr},
        {"focusComposer", [](ShellActions& a) { a.focusComposer = [] {}; }, nullptr},
        {"quickLook", [](ShellActions& a) { a.quickLook = [](const QString&) {}; }, nullptr},
        // A callback that is always there is called through the record
        // held now, so a new one changes no value.
        {"openRoute", [](ShellActions& a) { a.openRoute = [](ShellRoute) {}; }, nullptr},
    };
    for (const FieldChange& row : changes) {
        // Adds the field's name to a failure in the loop, where the line number alone would not
        // tell which row it was.
        SCOPED_TRACE(row.field);
        // A new host for each row begins with the default values, so nothing from an earlier row
        // can hide or add a change.
        ShellHost host;
        ShellActions changed;
        row.change(changed);
        const QStringList fired = signalsDuring(host, [&] { host.setActions(changed); });
        // A null group stands for an empty list: the record is still taken over, but no signal may
        // fire.
        EXPECT_EQ(fired, row.group ? QStringList{QString::fromLatin1(row.group)} : QStringList());
        // The same values again notify nothing.
        ShellActions again;
        // A second record with the same change, not a copy of the first. Its callbacks are new
        // std::function objects, which cannot be compared with the old ones, so silence here means
        // that an optional callback counts by being present or absent. Plain values count by being
        // equal.
        row.change(again);
        EXPECT_EQ(signalsDuring(host, [&] { host.setActions(again); }), QStringList());
    }
}

// The flags are read by name, as QML would read them. A name the host does not have gives an
// invalid QVariant, which also reads as false, so the first loop alone would let a misspelt flag
// pass. The second loop, which expects true, catches it.
TEST(ShellHost, TheHasFlagsFollowTheOptionalFields) {
    ShellHost host;
    const QStringList flags{u"hasExpand"_s,   u"hasUpdate"_s,       u"hasCompactNote"_s, u"hasCanvasView"_s,
                            u"hasHomeSize"_s, u"hasTransferHint"_s, u"hasCalendar"_s,    u"hasOpenSettings"_s};
    for (const QString& flag : flags) {
        EXPECT_FALSE(host.property(flag.toLatin1()).toBool()) << flag.toStdString();
    }
    QQmlComponent calendar;
    ShellActions actions;
    actions.expand = [] {};
    actions.update = UpdateInfo{};
    actions.compactNote = u"Saved"_s;
    actions.canvasView = canvas(u"c1"_s);
    actions.homeSize = QSizeF(640, 200);
    actions.transferHint = u"40%"_s;
    actions.calendar = ShellActions::HostView(&calendar);
    actions.openSettings = [] {};
    host.setActions(actions);
    for (const QString& flag : flags) {
        EXPECT_TRUE(host.property(flag.toLatin1()).toBool()) << flag.toStdString();
    }
    // The property gives the text itself, with the optional around it already opened.
    EXPECT_EQ(host.property("compactNote").toString(), u"Saved"_s);
    EXPECT_TRUE(host.property("update").canConvert<UpdateInfo>());
}

// Calls the host by its own methods while its record is absent, then first, then second, and
// writes each call into one list. The word "first" or "second" in an entry tells which record
// answered.
TEST(ShellHost, InvokablesCallTheRecordHeldNow) {
    QStringList calls;
    ShellHost host;
    // Absent optional callbacks are not called and nothing breaks.
    host.expand();
    host.openSettings();
    host.removeResult(u"r1"_s);
    EXPECT_TRUE(host.resultFiles(LiveResult{}).isEmpty());

    ShellActions first;
    first.openRoute = [&](ShellRoute route) { calls.append(u"first "_s + shellroute::rawValue(route)); };
    host.setActions(first);
    host.openRoute(u"results"_s);
    // A name that belongs to no route is dropped: the expected list holds only "first results"
    // from this record.
    host.openRoute(u"nowhere"_s);

    // The new record replaces the old one whole, so nothing set in the first lives on unless it is
    // set again here.
    ShellActions second;
    second.openRoute = [&](ShellRoute route) { calls.append(u"second "_s + shellroute::rawValue(route)); };
    second.expand = [&] { calls.append(u"expand"_s); };
    second.openResult = [&](const ResultRef& ref) {
        // The project id is optional in the reference. A dash would stand for a missing one, so
        // the entry always has three parts after the word.
        calls.append(u"result %1 %2 %3"_s.arg(ref.resultId).arg(ref.revision).arg(ref.projectId.value_or(u"-"_s)));
    };
    second.answerKeyShare = [&](const QString& id, const std::optional<QString>& candidate) {
        calls.append(u"key %1 %2"_s.arg(id, candidate.value_or(u"none"_s)));
    };
    second.answerApproval = [&](const QString& id, bool allowed, bool always) {
        // The two flags print as 1 or 0 in the order allowed, always, so a plain allow reads
        // "approval a1 1 0".
        calls.append(u"approval %1 %2 %3"_s.arg(id).arg(allowed).arg(always));
    };
    second.resultFiles = [](const LiveResult& result) { return QStringList{result.id + u".pdf"_s}; };
    ApprovalPrompt approval;
    approval.id = u"a1"_s;
    // The prompt has to be in the record, because the answer further down is given by id and finds
    // its prompt among the approvals held.
    second.approvals = {approval};
    host.setActions(second);
    host.openRoute(u"activity"_s);
    host.expand();
    host.openResult(u"res-1"_s, 3, u"p1"_s);
    // A null string reaches the callback as nullopt and is noted as "none", while "work" on the
    // next line arrives as a name. The two must not be mixed up, as the first means that no key
    // was chosen.
    host.answerKeyShare(u"k1"_s, QString());
    host.answerKeyShare(u"k1"_s, u"work"_s);
    // Goes through the record the host returns and not through the local one, so it also shows
    // that actions() gives the second record.
    ShellControlActions::answer(host.actions(), u"a1"_s, ShellControlActions::Answer::allow);
    LiveResult live;
    live.id = u"live-1"_s;
    EXPECT_EQ(host.resultFiles(live), QStringList{u"live-1.pdf"_s});
    // The whole list is compared at once, so a missing call, a call too many and a wrong order all
    // fail here. The call to resultFiles leaves no entry, as its callback only returns a value.
    EXPECT_EQ(calls, (QStringList{u"first results"_s, u"second activity"_s, u"expand"_s, u"result res-1 3 p1"_s,
                                  u"key k1 none"_s, u"key k1 work"_s, u"approval a1 1 0"_s}));
}
