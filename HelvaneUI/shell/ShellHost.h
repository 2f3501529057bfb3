/*
 * Gives QML and C++ readers one object in front of the host's record. The getters work straight
 * from that record and cache nothing, so a property is right as soon as the record is replaced,
 * and its group's signal only tells bindings to read again. `setActions` is the one way in; the
 * invokables are const and leave the record as it is, so whatever a callback brings about shows
 * here only when the host sends another record. Fields without a property of their own are read
 * through `actions()` after the signal of their group.
 */
#pragma once

#include "HelvaneUI/shell/ShellActions.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The one place the notch shell keeps its host's `ShellActions`: every view
// reads the record here, calls its callbacks through the invokables here and
// binds to the `has…` flags of its optional fields. A new record notifies
// per group of fields, and only the groups whose values changed, so one
// changed count does not rebuild every page. Callbacks are always called
// through the record held now; the fields the shell never reads or calls
// (the tray's, the display count, the physical-notch flag, `openSetup`,
// `togglePin`, `focusComposer`, `quickLook`) notify nothing.
//
// GUI thread only.
class ShellHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A host makes the shell's ShellHost and hands it its actions.")

    Q_PROPERTY(bool hasOpenSettings READ hasOpenSettings NOTIFY navigationChanged)
    Q_PROPERTY(bool hasExpand READ hasExpand NOTIFY navigationChanged)
    Q_PROPERTY(bool hasOpenPrompter READ hasOpenPrompter NOTIFY navigationChanged)
    Q_PROPERTY(bool replyPeek READ replyPeek NOTIFY glanceChanged)
    Q_PROPERTY(bool updatePeek READ updatePeek NOTIFY glanceChanged)
    Q_PROPERTY(bool hasUpdate READ hasUpdate NOTIFY updateChanged)
    // The update on offer as a `UpdateInfo` in a variant; null when absent.
    Q_PROPERTY(QVariant update READ updateValue NOTIFY updateChanged)
    Q_PROPERTY(bool hasCompactNote READ hasCompactNote NOTIFY compactChanged)
    Q_PROPERTY(QString compactNote READ compactNote NOTIFY compactChanged)
    Q_PROPERTY(QStringList ticker READ ticker NOTIFY compactChanged)
    Q_PROPERTY(qint64 backCount READ backCount NOTIFY compactChanged)
    Q_PROPERTY(bool showGoalChip READ showGoalChip NOTIFY compactChanged)
    Q_PROPERTY(bool workInPanel READ workInPanel NOTIFY expandedChanged)
    Q_PROPERTY(bool hasHistory READ hasHistory NOTIFY pagesChanged)
    Q_PROPERTY(bool composerFocused READ composerFocused NOTIFY composerChanged)
    Q_PROPERTY(bool hasRunnerAvailable READ hasRunnerAvailable NOTIFY composerChanged)
    Q_PROPERTY(bool hasRunnerIssue READ hasRunnerIssue NOTIFY composerChanged)
    Q_PROPERTY(bool hasReconnectRunner READ hasReconnectRunner NOTIFY composerChanged)
    Q_PROPERTY(bool hasSendOnThisMac READ hasSendOnThisMac NOTIFY composerChanged)
    Q_PROPERTY(bool hasCanvasView READ hasCanvasView NOTIFY canvasChanged)
    Q_PROPERTY(bool hasVisualShelf READ hasVisualShelf NOTIFY canvasChanged)
    Q_PROPERTY(bool hasMastersPulse READ hasMastersPulse NOTIFY canvasChanged)
    Q_PROPERTY(bool hasOpenMasters READ hasOpenMasters NOTIFY canvasChanged)
    Q_PROPERTY(bool hasHomeSize READ hasHomeSize NOTIFY geometryChanged)
    Q_PROPERTY(bool hasFilesPreviewSize READ hasFilesPreviewSize NOTIFY geometryChanged)
    Q_PROPERTY(bool filesOwnChrome READ filesOwnChrome NOTIFY geometryChanged)
    Q_PROPERTY(bool presenting READ presenting NOTIFY promptsChanged)
    Q_PROPERTY(bool hasOpenTrayFile READ hasOpenTrayFile NOTIFY resultsChanged)
    Q_PROPERTY(bool hasResultFiles READ hasResultFiles NOTIFY resultsChanged)
    Q_PROPERTY(bool hasRemoveResult READ hasRemoveResult NOTIFY resultsChanged)
    Q_PROPERTY(bool hasTransferHint READ hasTransferHint NOTIFY liveWorkChanged)
    Q_PROPERTY(bool hasHandoffMirror READ hasHandoffMirror NOTIFY hostViewsChanged)
    // The host's view of the first hand-off's page; null when it gives none.
    Q_PROPERTY(QQmlComponent* handoffMirror READ handoffMirror NOTIFY hostViewsChanged)
    Q_PROPERTY(bool hasTopTrailing READ hasTopTrailing NOTIFY hostViewsChanged)
    Q_PROPERTY(bool hasCalendar READ hasCalendar NOTIFY hostViewsChanged)
    Q_PROPERTY(bool hasFiles READ hasFiles NOTIFY hostViewsChanged)
    Q_PROPERTY(bool hasBrowser READ hasBrowser NOTIFY hostViewsChanged)
    Q_PROPERTY(bool hasConnections READ hasConnections NOTIFY hostViewsChanged)
    Q_PROPERTY(bool hasRepositoryStatus READ hasRepositoryStatus NOTIFY hostViewsChanged)
    Q_PROPERTY(bool hasRepositoryStatusID READ hasRepositoryStatusID NOTIFY hostViewsChanged)
    Q_PROPERTY(bool hasShowFileReferences READ hasShowFileReferences NOTIFY filesChanged)

public:
    // Starts with a default record, which the getters report until the first `setActions`.
    explicit ShellHost(QObject* parent = nullptr);

    // The reference stays good as long as this object lives, but `setActions` replaces what it
    // shows. Copy a field that must outlast the next record.
    const ShellActions& actions() const { return actions_; }
    // Takes the new record and notifies the groups whose values changed.
    void setActions(ShellActions actions);

    // This flag and the other has-flags tell a view whether to offer an action at all, since
    // calling an absent optional callback gives no sign that nothing happened.
    bool hasOpenSettings() const { return actions_.openSettings.has_value(); }
    bool hasExpand() const { return actions_.expand.has_value(); }
    bool hasOpenPrompter() const { return actions_.openPrompter.has_value(); }
    bool replyPeek() const { return actions_.replyPeek; }
    bool updatePeek() const { return actions_.updatePeek; }
    bool hasUpdate() const { return actions_.update.has_value(); }
    // Wrapped in a variant because the update may be absent; `hasUpdate` is the plain test for it.
    QVariant updateValue() const;
    bool hasCompactNote() const { return actions_.compactNote.has_value(); }
    // An absent note reads as an empty string here, so `hasCompactNote` is needed to tell no note
    // from an empty one.
    QString compactNote() const { return actions_.compactNote.value_or(QString()); }
    QStringList ticker() const { return actions_.ticker; }
    qint64 backCount() const { return actions_.backCount; }
    bool showGoalChip() const { return actions_.showGoalChip; }
    bool workInPanel() const { return actions_.workInPanel; }
    bool hasHistory() const { return actions_.history.has_value(); }
    bool composerFocused() const { return actions_.composerFocused; }
    // True once the field is given, whatever it holds; the value itself is read through
    // `actions()`.
    bool hasRunnerAvailable() const { return actions_.runnerAvailable.has_value(); }
    bool hasRunnerIssue() const { return actions_.runnerIssue.has_value(); }
    bool hasReconnectRunner() const { return actions_.reconnectRunner.has_value(); }
    bool hasSendOnThisMac() const { return actions_.sendOnThisMac.has_value(); }
    bool hasCanvasView() const { return actions_.canvasView.has_value(); }
    bool hasVisualShelf() const { return actions_.visualShelf.has_value(); }
    bool hasMastersPulse() const { return actions_.mastersPulse.has_value(); }
    bool hasOpenMasters() const { return actions_.openMasters.has_value(); }
    // Says only that a size is given. A change from one size to another leaves this true but still
    // raises `geometryChanged`.
    bool hasHomeSize() const { return actions_.homeSize.has_value(); }
    bool hasFilesPreviewSize() const { return actions_.filesPreviewSize.has_value(); }
    bool filesOwnChrome() const { return actions_.filesOwnChrome; }
    bool presenting() const { return actions_.presenting; }
    bool hasOpenTrayFile() const { return actions_.openTrayFile.has_value(); }
    bool hasResultFiles() const { return actions_.resultFiles.has_value(); }
    bool hasRemoveResult() const { return actions_.removeResult.has_value(); }
    bool hasTransferHint() const { return actions_.transferHint.has_value(); }
    // Can be true while `handoffMirror()` is null: the callback may be there with no hand-off
    // waiting.
    bool hasHandoffMirror() const { return actions_.handoffMirror.has_value(); }
    // Each read goes through `hostView` and calls the host's callback again, so `hostViewsChanged`
    // must also fire when the first hand-off changes.
    QQmlComponent* handoffMirror() const { return hostView(QStringLiteral("handoffMirror")); }
    bool hasTopTrailing() const { return actions_.topTrailing.has_value(); }
    bool hasCalendar() const { return actions_.calendar.has_value(); }
    bool hasFiles() const { return actions_.files.has_value(); }
    bool hasBrowser() const { return actions_.browser.has_value(); }
    bool hasConnections() const { return actions_.connections.has_value(); }
    bool hasRepositoryStatus() const { return actions_.repositoryStatus.has_value(); }
    bool hasRepositoryStatusID() const { return actions_.repositoryStatusID.has_value(); }
    bool hasShowFileReferences() const { return actions_.showFileReferences.has_value(); }

    // Routes by their raw names (`shellroute::rawValue`); an unknown name
    // calls nothing.
    Q_INVOKABLE void openRoute(const QString& route) const;
    Q_INVOKABLE void installUpdate() const;
    Q_INVOKABLE void dismissUpdate() const;
    Q_INVOKABLE void collapse() const;
    // Tells the host about the focus; it does not set `composerFocused` itself.
    Q_INVOKABLE void composerFocusChanged(bool focused) const;
    Q_INVOKABLE void submit() const;
    // Does nothing when the host gave no callback; bind the control to `hasReconnectRunner`.
    Q_INVOKABLE void reconnectRunner() const;
    Q_INVOKABLE void sendOnThisMac() const;
    Q_INVOKABLE void openMasters(const QString& projectId) const;
    Q_INVOKABLE void dismissCanvas() const;
    Q_INVOKABLE void openTrayFile(const QString& path) const;
    Q_INVOKABLE void openSettings() const;
    // The id goes to the host as given; whether the record still lists such a transfer is not
    // looked up.
    Q_INVOKABLE void openTransfer(const QString& id) const;
    Q_INVOKABLE void revealTransfer(const QString& id) const;
    Q_INVOKABLE void stopNow(const QString& id) const;
    Q_INVOKABLE void signInAction(const QString& id) const;
    Q_INVOKABLE void signInCancel(const QString& id) const;
    // An empty candidate answers with none.
    Q_INVOKABLE void answerKeyShare(const QString& id, const QString& candidate) const;
    Q_INVOKABLE void handoffOpen(const QString& id) const;
    // Passes the id and the code on together, with no check of either against the hand-offs in the
    // record.
    Q_INVOKABLE void handoffCode(const QString& id, const QString& code) const;
    Q_INVOKABLE void handoffApprove(const QString& id) const;
    Q_INVOKABLE void submitSecret(const QString& id, const QString& secret) const;
    // Hands on the URL alone; the file is not opened or read here.
    Q_INVOKABLE void submitSecretFile(const QString& id, const QUrl& file) const;
    Q_INVOKABLE void chooseSecretFile(const QString& id) const;
    Q_INVOKABLE void cancelSecret(const QString& id) const;
    Q_INVOKABLE void expand() const;
    Q_INVOKABLE void openWorkspace() const;
    Q_INVOKABLE void openPrompter() const;
    Q_INVOKABLE void openReady() const;
    // Takes the parts of a `ResultRef` one by one, so QML need not build that type.
    Q_INVOKABLE void openResult(const QString& resultId, qint64 revision, const QString& projectId) const;
    Q_INVOKABLE void markRead(const QString& id) const;
    Q_INVOKABLE void removeResult(const QString& id) const;
    Q_INVOKABLE void prepareSharedPlan() const;
    Q_INVOKABLE void showFileReferences(const QStringList& paths) const;
    // The component of the host's view of that name ("topTrailing",
    // "calendar", "files", "browser", "connections", or "handoffMirror" for
    // the first hand-off); null when the host gives none.
    Q_INVOKABLE QQmlComponent* hostView(const QString& name) const;
    // The callbacks about a live result, with the result itself.
    void askAbout(const LiveResult& result) const;
    // Not invokable, like `askAbout`: C++ models call these two with a `LiveResult` in hand. Gives
    // an empty list when the callback is absent.
    QStringList resultFiles(const LiveResult& result) const;

signals:
    // Raised when one of its three callbacks is given or withdrawn, not when it is replaced by
    // another.
    void navigationChanged();
    // Both peeks share this signal, so a change of one makes bindings to the other read again too.
    void glanceChanged();
    // Raised when an update comes, goes or is replaced by one that compares unequal.
    void updateChanged();
    void compactChanged();
    void expandedChanged();
    // Raised when a history comes or goes and when the widget tabs change; the tabs have no
    // property here.
    void pagesChanged();
    // Also raised when the runner's availability or issue changes in value while the has-flags
    // stay the same.
    void composerChanged();
    // Covers `canvasSince` and `homeThreadSince` too, which have no property here.
    void canvasChanged();
    void geometryChanged();
    // Covers approvals, secret prompts, hand-offs, key shares and sign-ins as well as
    // `presenting`, the only one of them with a property in this group.
    void promptsChanged();
    // Stands for `aiLimits` and `aiAllowance`; neither has a property, so a listener reads them
    // from `actions()`.
    void usageChanged();
    // Tells of its three callbacks coming or going, not of results being added or removed.
    void resultsChanged();
    // Covers `now` and the transfers by value, so it can fire while `hasTransferHint` stays the
    // same.
    void liveWorkChanged();
    // Unlike the signals for callbacks, this one also fires when a component is replaced by a
    // different one, and when the repository status id changes.
    void hostViewsChanged();
    void filesChanged();
    // Raised when one of the project callbacks is given or withdrawn; they have no has-flags here
    // and are read through `actions()`.
    void projectsChanged();

private:
    // Replaced whole, and only by `setActions`; writing a field elsewhere would change it without
    // a signal.
    ShellActions actions_;
};
