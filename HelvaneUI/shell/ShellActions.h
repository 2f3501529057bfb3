#pragma once

#include "HelvaneKit/canvas/CanvasView.h"
#include "HelvaneKit/conversation/MastersPulse.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneKit/conversation/VisualShelf.h"
#include "HelvaneKit/project/Transfer.h"
#include "HelvaneKit/results/ResultRef.h"
#include "HelvaneUI/foundation/ShellRoute.h"
#include "HelvaneUI/foundation/UpdateInfo.h"
#include "HelvaneUI/shell/AIAllowance.h"
#include "HelvaneUI/shell/ApprovalPrompt.h"
#include "HelvaneUI/shell/HandoffPrompt.h"
#include "HelvaneUI/shell/HistorySource.h"
#include "HelvaneUI/shell/KeyShareRequest.h"
#include "HelvaneUI/shell/LiveResult.h"
#include "HelvaneUI/shell/NowItem.h"
#include "HelvaneUI/shell/ProjectsRouteActions.h"
#include "HelvaneUI/shell/SecretPrompt.h"
#include "HelvaneUI/shell/SignInPrompt.h"
#include "HelvaneUI/shell/WidgetTab.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QQmlComponent>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <optional>

// Everything a host hands the notch shell that the shell does not observe
// by itself: state to show, its answers to what the user does, views only
// the host can build, geometry hints and the Projects page's callbacks.
// Every field starts at a default that keeps the shell working: a callback
// that does nothing, an absent optional, an empty list. The shell reads the
// record and calls its callbacks, on the GUI thread; it never writes to it.
//
// A view the host builds is a component the shell creates in its own
// context each time the page that shows it is built.
struct ShellActions {
    using HostView = QPointer<QQmlComponent>;

    std::function<void(ShellRoute route)> openRoute = [](ShellRoute) {};
    bool replyPeek = false;
    std::optional<UpdateInfo> update;
    std::function<void()> installUpdate = [] {};
    std::function<void()> dismissUpdate = [] {};
    bool updatePeek = false;
    std::optional<QString> compactNote;
    QStringList ticker;
    qint64 backCount = 0;
    bool showGoalChip = true;
    bool workInPanel = false;
    std::optional<HistorySource> history;
    QList<WidgetTab> widgetTabs;
    std::function<void()> collapse = [] {};
    // Not called by the shell: it only shows the pinned flag it is given.
    std::function<void()> togglePin = [] {};
    // Not called by the shell.
    std::function<void()> focusComposer = [] {};
    bool composerFocused = false;
    std::function<void(bool focused)> composerFocusChanged = [](bool) {};
    std::function<void()> submit = [] {};
    // Absent lets the composer judge from the shell's data.
    std::optional<bool> runnerAvailable;
    std::optional<QString> runnerIssue;
    std::optional<std::function<void()>> reconnectRunner;
    std::optional<std::function<void()>> sendOnThisMac;
    std::optional<CanvasView> canvasView;
    std::optional<VisualShelf> visualShelf;
    std::optional<MastersPulse> mastersPulse;
    std::optional<std::function<void(const QString& projectId)>> openMasters;
    QDateTime canvasSince = PresentationStore::distantPast();
    QDateTime homeThreadSince = PresentationStore::distantPast();
    std::function<void()> dismissCanvas = [] {};
    // The shell's size on the pages that grow with their content.
    std::optional<QSizeF> homeSize;
    QList<ApprovalPrompt> approvals;
    // The approval's id, allowed, always.
    std::function<void(const QString& id, bool allowed, bool always)> answerApproval = [](const QString&, bool, bool) {
    };
    QList<SecretPrompt> secretPrompts;
    // Per provider key.
    QMap<QString, std::optional<QDateTime>> aiLimits;
    QMap<QString, AIAllowance> aiAllowance;
    bool presenting = false;
    // Not read by the shell.
    QStringList trayFiles;
    std::optional<std::function<void(const QList<QUrl>& files)>> addToTray;
    std::optional<std::function<void(const QString& path)>> removeFromTray;
    std::optional<std::function<void(const QString& path)>> openTrayFile;
    std::optional<std::function<QStringList(const LiveResult& result)>> resultFiles;
    std::optional<std::function<void()>> openSettings;
    // Not read by the shell.
    qint64 displayCount = 1;
    // Not read by the shell.
    bool physicalNotch = true;
    QList<HandoffPrompt> handoffs;
    QList<KeyShareRequest> keyShares;
    QList<SignInPrompt> signIns;
    QList<NowItem> now;
    QList<Transfer> transfers;
    std::optional<QString> transferHint;
    std::function<void(const QString& id)> openTransfer = [](const QString&) {};
    std::function<void(const QString& id)> revealTransfer = [](const QString&) {};
    std::function<void(const QString& id)> stopNow = [](const QString&) {};
    std::function<void(const QString& id)> signInAction = [](const QString&) {};
    std::function<void(const QString& id)> signInCancel = [](const QString&) {};
    // The component the shell creates beside a hand-off's card.
    std::optional<std::function<HostView(const HandoffPrompt& prompt)>> handoffMirror;
    // The request's id and the chosen candidate, or none.
    std::function<void(const QString& id, const std::optional<QString>& candidate)> answerKeyShare =
        [](const QString&, const std::optional<QString>&) {};
    std::function<void(const QString& id)> handoffOpen = [](const QString&) {};
    std::function<void(const QString& id, bool done)> handoffDone = [](const QString&, bool) {};
    std::function<void(const QString& id, const QString& code)> handoffCode = [](const QString&, const QString&) {};
    std::function<void(const QString& id)> handoffApprove = [](const QString&) {};
    std::function<void(const QString& id, const QString& secret)> submitSecret = [](const QString&, const QString&) {};
    std::function<void(const QString& id, const QUrl& file)> submitSecretFile = [](const QString&, const QUrl&) {};
    std::function<void(const QString& id)> chooseSecretFile = [](const QString&) {};
    std::function<void(const QString& id)> cancelSecret = [](const QString&) {};
    // Present, the bare idle and compact content become "Open Helvane"
    // buttons.
    std::optional<std::function<void()>> expand;
    std::function<void()> openWorkspace = [] {};
    std::optional<std::function<void()>> openPrompter;
    std::optional<HostView> topTrailing;
    // Not read by the shell.
    std::optional<std::function<void()>> openSetup;
    std::function<void()> openReady = [] {};
    std::function<void(const ResultRef& result)> openResult = [](const ResultRef&) {};
    std::function<void(const QString& id)> markRead = [](const QString&) {};
    // Not called by the shell.
    std::function<void(const QString& id)> quickLook = [](const QString&) {};
    std::function<void(const LiveResult& result)> askAbout = [](const LiveResult&) {};
    std::optional<std::function<void(const QString& id)>> removeResult;
    std::function<void()> prepareSharedPlan = [] {};
    std::optional<HostView> calendar;
    std::optional<HostView> files;
    // The size of the Files page's bare content.
    std::optional<QSizeF> filesPreviewSize;
    bool filesOwnChrome = false;
    std::optional<HostView> browser;
    std::optional<HostView> connections;
    std::optional<HostView> repositoryStatus;
    std::optional<QUuid> repositoryStatusID;
    std::optional<std::function<void(const QStringList& paths)>> showFileReferences;
    ProjectsRouteActions projects;
};
