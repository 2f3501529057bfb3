#pragma once

#include "HelvaneKit/connect/ViewState.h"
#include "HelvaneKit/connect/WorkspaceSnapshot.h"
#include "HelvaneUI/conversation/ComposerModel.h"
#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/results/BubbleActions.h"
#include "HelvaneUI/results/KeyedEntries.h"
#include "HelvaneUI/results/ReplyDocuments.h"
#include "HelvaneUI/shell/ChatFollow.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class PresentationStore;

// The desktop workspace screen: the projects sidebar beside one
// conversation with the user's AI. The host gives the snapshot's load
// state, the conversation store, whether the sidebar shows and what
// "Close" does (no button without it). The sidebar lists the projects whose
// name holds the search text and selects a project as the store's scope;
// the header tells what the AI is doing; the conversation's turns are
// keyed by their client request id, so a streaming reply changes one row,
// and it follows its end as `ChatFollow` says. The composer is the field
// look of the workspace, scoped to the snapshot's projects.
class WorkspaceModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool sidebarVisible READ sidebarVisible NOTIFY frameChanged)
    Q_PROPERTY(bool showsClose READ showsClose NOTIFY frameChanged)
    Q_PROPERTY(QVariantMap viewState READ viewState NOTIFY snapshotChanged)
    Q_PROPERTY(bool hasSnapshot READ hasSnapshot NOTIFY snapshotChanged)
    Q_PROPERTY(QString provenance READ provenance NOTIFY snapshotChanged)
    Q_PROPERTY(QString projectCount READ projectCount NOTIFY snapshotChanged)
    // One entry per listed project: {id, name, selected, trailing ("none",
    // "needsYou", "active"), pulses, activeCount, accessibleLabel}.
    Q_PROPERTY(KeyedEntries* projects READ projects CONSTANT)
    Q_PROPERTY(bool noMatches READ noMatches NOTIFY sidebarChanged)
    Q_PROPERTY(QString activity READ activity NOTIFY headerChanged)
    Q_PROPERTY(int working READ working NOTIFY headerChanged)
    Q_PROPERTY(int ready READ ready NOTIFY headerChanged)
    Q_PROPERTY(int needsYou READ needsYou NOTIFY headerChanged)
    // One entry per shown turn: the bubble's look (`messagebubblelook`).
    Q_PROPERTY(KeyedEntries* messages READ messages CONSTANT)
    Q_PROPERTY(bool showsHint READ showsHint NOTIFY conversationChanged)
    Q_PROPERTY(bool chatAtEnd READ chatAtEnd NOTIFY chatAtEndChanged)
    Q_PROPERTY(ComposerModel* composer READ composer CONSTANT)
    Q_PROPERTY(BubbleActions* actions READ actions CONSTANT)
    // The screen's own texts: projects, search, noMatches, yourAI,
    // oneAssistant, hint, close, needsYou.
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    using Snapshot = ViewState<WorkspaceSnapshot>;

    explicit WorkspaceModel(QObject* parent = nullptr);

    void setState(const Snapshot& state);
    const std::optional<WorkspaceSnapshot>& snapshot() const { return snapshot_; }
    // The store must outlive the model, or be replaced first.
    void setStore(PresentationStore* store);
    void setSidebarVisible(bool visible);
    // An empty action shows no "Close".
    void setOnClose(std::function<void()> onClose);

    QString query() const { return query_; }
    void setQuery(const QString& query);
    bool sidebarVisible() const { return sidebarVisible_; }
    bool showsClose() const { return bool(onClose_); }
    QVariantMap viewState() const { return viewState_; }
    bool hasSnapshot() const { return snapshot_.has_value(); }
    QString provenance() const;
    QString projectCount() const;
    KeyedEntries* projects() { return &projects_; }
    bool noMatches() const { return projects_.rowCount() == 0; }
    QString activity() const;
    int working() const { return int(counts_.working); }
    int ready() const { return int(counts_.ready); }
    int needsYou() const { return int(counts_.needsYou); }
    KeyedEntries* messages() { return &messages_; }
    bool showsHint() const { return messages_.rowCount() == 0; }
    bool chatAtEnd() const { return follow_.atEnd(); }
    ComposerModel* composer() { return &composer_; }
    BubbleActions* actions() { return &actions_; }
    static QVariantMap texts();
    // The screen's colours and fonts on the window's palette: ambient (the
    // dark backdrop, on the dark palette), background, sidebarFill,
    // dividerTop, dividerBottom, rowName, liveDot, selectedFill,
    // selectedBorder, searchText, searchMuted; titleFont, countFont,
    // searchFont, rowFont, selectedRowFont, activeFont, nameFont.
    Q_INVOKABLE static QVariantMap look(const Palette& palette);

    // The conversation store's parse cache, for tests.
    const ReplyDocuments& documents() const { return documents_; }

    // Makes the project of that id the store's scope, with its name.
    Q_INVOKABLE void select(const QString& projectId);
    Q_INVOKABLE void close() const;
    // The bubbles and the composer take the hooks of the nearest scope
    // above the view's item.
    Q_INVOKABLE void followHooksOf(QQuickItem* item);
    // The conversation's scroll geometry, on every change.
    Q_INVOKABLE void scrolled(double contentY, double height, double contentHeight);

signals:
    void queryChanged();
    void frameChanged();
    void snapshotChanged();
    void sidebarChanged();
    void headerChanged();
    void conversationChanged();
    void chatAtEndChanged();
    // The view brings the bottom of the turn in that row into view, at once.
    void endWanted(int row);

private:
    void showProjects();
    void showHeader();
    void showMessages();

    QPointer<PresentationStore> store_;
    std::optional<WorkspaceSnapshot> snapshot_;
    QVariantMap viewState_;
    QString query_;
    bool sidebarVisible_ = true;
    std::function<void()> onClose_;
    ProjectProjection::Counters counts_;
    QString activity_ = QStringLiteral("idle");
    KeyedEntries projects_;
    KeyedEntries messages_;
    ComposerModel composer_;
    BubbleActions actions_;
    ReplyDocuments documents_;
    // Each shown turn's look as last drawn, made again only when the turn
    // changes.
    QHash<QString, std::pair<ConversationMessage, QVariantMap>> looks_;
    ChatFollow follow_;
};
