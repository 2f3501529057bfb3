#pragma once

#include "HelvaneUI/conversation/ComposerModel.h"
#include "HelvaneUI/results/BubbleActions.h"
#include "HelvaneUI/results/KeyedEntries.h"
#include "HelvaneUI/results/ReplyDocuments.h"
#include "HelvaneUI/results/ResultPresentationModel.h"
#include "HelvaneUI/shell/NotchContentModel.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The conversation's and the results' own views inside the notch's mode
// surface, fed from its `NotchContentModel`: the composer in its field look
// on the notch (scope chip shown, sending available), the compact bubbles
// of the last three turns, and the arrived result's presentation validated
// for the notch. The notch surface makes one and hands it its model.
class NotchContentViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotchContentModel* content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(ComposerModel* composer READ composer CONSTANT)
    Q_PROPERTY(BubbleActions* bubbleActions READ bubbleActions CONSTANT)
    // One bubble look per turn shown (`messagebubblelook`), oldest first.
    Q_PROPERTY(QVariantList bubbles READ bubbles NOTIFY bubblesChanged)
    Q_PROPERTY(ResultPresentationModel* arrival READ arrival CONSTANT)
    // The activity surface's live rows, keyed by agent, so rows that come
    // and go move in and out one by one.
    Q_PROPERTY(KeyedEntries* liveRows READ liveRows CONSTANT)

public:
    explicit NotchContentViews(QObject* parent = nullptr);

    NotchContentModel* content() const { return content_; }
    void setContent(NotchContentModel* content);
    ComposerModel* composer() { return &composer_; }
    BubbleActions* bubbleActions() { return &actions_; }
    const QVariantList& bubbles() const { return bubbles_; }
    ResultPresentationModel* arrival() { return &arrival_; }
    KeyedEntries* liveRows() { return &liveRows_; }

    // The composer and the bubbles take the hooks of the nearest scope
    // above the surface.
    Q_INVOKABLE void followHooksOf(QQuickItem* item);

signals:
    void contentChanged();
    void bubblesChanged();

private:
    void showInputs();
    void showBubbles();
    void showLook();

    QPointer<NotchContentModel> content_;
    ComposerModel composer_;
    BubbleActions actions_;
    ReplyDocuments documents_;
    QVariantList bubbles_;
    ResultPresentationModel arrival_;
    KeyedEntries liveRows_;
};
