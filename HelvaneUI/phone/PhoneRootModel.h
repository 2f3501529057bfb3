#pragma once

#include "HelvaneKit/connect/ViewState.h"
#include "HelvaneKit/connect/WorkspaceSnapshot.h"
#include "HelvaneKit/results/ResultCatalog.h"
#include "HelvaneUI/phone/PhoneAgentModel.h"
#include "HelvaneUI/phone/PhoneComposerModel.h"
#include "HelvaneUI/phone/PhoneConversationModel.h"
#include "HelvaneUI/phone/PhoneHomeModel.h"
#include "HelvaneUI/phone/PhoneNavigation.h"
#include "HelvaneUI/phone/PhonePlanSheetModel.h"
#include "HelvaneUI/phone/PhoneProjectModel.h"
#include "HelvaneUI/phone/PhoneResultModel.h"
#include "HelvaneUI/results/ReadyInboxModel.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class PresentationStore;

// The phone app's root over the values its host hands it (the workspace
// and the results with their load states, the projects' names, the
// conversation store): it fills every screen the stack shows from them,
// again whenever one changes, and owns the navigation. A pushed screen
// keeps the row its route carries; a screen that needs a snapshot while
// the workspace has none gets the empty one. More messages push the
// conversation, each change of the plan's approval plays the success
// feedback, and showing the root makes the phone the store's surface.
class PhoneRootModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PhoneNavigation* navigation READ navigation CONSTANT)
    // The workspace's load state as a view state map, for the home's
    // state container.
    Q_PROPERTY(QVariantMap homeState READ homeState NOTIFY stateChanged)
    // Whether the page on top docks the composer: the home, a project or
    // the conversation.
    Q_PROPERTY(bool composerShown READ composerShown NOTIFY composerShownChanged)
    // The root's fixed texts: ready (the Ready page's title), back.
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    explicit PhoneRootModel(QObject* parent = nullptr);

    void setState(const ViewState<WorkspaceSnapshot>& state);
    void setResults(const ViewState<ResultCatalog>& results);
    void setProjectNames(const QHash<QString, QString>& projectNames);
    void setStore(PresentationStore* store);

    PhoneNavigation* navigation() { return &navigation_; }
    QVariantMap homeState() const;
    bool composerShown() const { return composerShown_; }
    static QVariantMap texts();
    // The workspace's snapshot, or the empty one.
    WorkspaceSnapshot snapshot() const;
    // Provenance fixture and nothing else.
    static const WorkspaceSnapshot& empty();

    // The root came on screen.
    Q_INVOKABLE void appeared();
    // Each screen the stack makes hands its model over, with the place of
    // its route in the path.
    Q_INVOKABLE void attachComposer(PhoneComposerModel* composer);
    Q_INVOKABLE void attachHome(PhoneHomeModel* home);
    Q_INVOKABLE void attachProject(PhoneProjectModel* project, int index);
    Q_INVOKABLE void attachAgent(PhoneAgentModel* agent, int index) const;
    Q_INVOKABLE void attachConversation(PhoneConversationModel* conversation);
    Q_INVOKABLE void attachResult(PhoneResultModel* result, int index);
    Q_INVOKABLE void attachSheet(PhonePlanSheetModel* sheet);
    // The Ready inbox of a page, which owns it: on the Ready filter, with
    // no search and no title of its own; opening a result pushes it.
    Q_INVOKABLE ReadyInboxModel* readyInbox(QObject* page);

signals:
    void stateChanged();
    void composerShownChanged();

private:
    // The home, a project and the conversation dock the composer.
    static bool docksComposer(const QList<PhoneRoute>& path);
    void showWorkspace();
    void showResults();
    void showHome(PhoneHomeModel* home);
    void countMessages();
    void followApproval();

    ViewState<WorkspaceSnapshot> state_ = ViewState<WorkspaceSnapshot>::loading();
    ViewState<ResultCatalog> results_ = ViewState<ResultCatalog>::loading();
    QHash<QString, QString> projectNames_;
    QPointer<PresentationStore> store_;
    qsizetype messageCount_ = 0;
    bool approved_ = false;
    bool appeared_ = false;
    bool composerShown_ = true;
    PhoneNavigation navigation_;
    QPointer<PhoneComposerModel> composer_;
    QPointer<PhonePlanSheetModel> sheet_;
    QList<QPointer<PhoneHomeModel>> homes_;
    QList<std::pair<QPointer<PhoneProjectModel>, ProjectRow>> projects_;
    QList<QPointer<PhoneConversationModel>> conversations_;
    QList<std::pair<QPointer<PhoneResultModel>, QString>> resultPages_;
    QList<QPointer<ReadyInboxModel>> inboxes_;
};
