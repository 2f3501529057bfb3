#pragma once

#include "HelvaneKit/connect/WorkspaceSnapshot.h"
#include "HelvaneUI/results/BubbleActions.h"
#include "HelvaneUI/results/KeyedEntries.h"
#include "HelvaneUI/results/ReplyDocuments.h"
#include "HelvaneUI/shell/ReplyPreviewModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class PresentationStore;

// What the phone's conversation screen shows of the conversation store:
// the subtitle with the selected scope, one full bubble per turn the store
// shows (keyed by the turn's id, in the store's order) and, while the
// store holds a plan, its preview card, whose only action approves the
// plan through the store. A plan the store no longer holds at that
// revision changes nothing and says nothing; every other action of the
// card does nothing here. The workspace snapshot is kept, not drawn.
class PhoneConversationModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY subtitleChanged)
    // One bubble look (`messagebubblelook`) per shown turn, read as `entry`.
    Q_PROPERTY(KeyedEntries* bubbles READ bubbles CONSTANT)
    Q_PROPERTY(BubbleActions* bubbleActions READ bubbleActions CONSTANT)
    Q_PROPERTY(bool hasPlan READ hasPlan NOTIFY hasPlanChanged)
    Q_PROPERTY(ReplyPreviewModel* preview READ preview CONSTANT)
    // The screen's fixed texts: title, back.
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    explicit PhoneConversationModel(QObject* parent = nullptr);

    void setStore(PresentationStore* store);
    void setSnapshot(const WorkspaceSnapshot& snapshot) { snapshot_ = snapshot; }
    const WorkspaceSnapshot& snapshot() const { return snapshot_; }

    QString subtitle() const;
    KeyedEntries* bubbles() { return &bubbles_; }
    BubbleActions* bubbleActions() { return &actions_; }
    bool hasPlan() const;
    ReplyPreviewModel* preview() { return &preview_; }
    static QVariantMap texts();

    // The subtitle's fixed beginning, before the scope's word.
    static QString subtitlePrefix();

signals:
    void subtitleChanged();
    void hasPlanChanged();

private:
    void showBubbles();

    QPointer<PresentationStore> store_;
    WorkspaceSnapshot snapshot_;
    KeyedEntries bubbles_;
    BubbleActions actions_;
    ReplyDocuments documents_;
    ReplyPreviewModel preview_;
};
