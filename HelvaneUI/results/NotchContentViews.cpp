/*
 * Feeds the parts of the notch from one NotchContentModel: the composer, the arrival card, the
 * message bubbles and the live rows. Each of the model's three signals leads to one show... method
 * that reads the model afresh, and setContent runs all three when the model is swapped.
 */
#include "HelvaneUI/results/NotchContentViews.h"

#include "HelvaneKit/results/PresentationValidator.h"
#include "HelvaneUI/results/MessageBubbleLook.h"

#include <QSet>

NotchContentViews::NotchContentViews(QObject* parent) : QObject(parent) {
    composer_.setSurface(Surface::notch);
    composer_.setStyle(ComposerModel::Style::field);
    composer_.setShowScope(true);
    composer_.setFocusRequested(false);
    composer_.setSendAvailable(true);
    // Whether a bubble offers "Edit" depends on a hook, so the bubbles are rebuilt when the hooks
    // change.
    connect(&actions_, &BubbleActions::hooksChanged, this, &NotchContentViews::showBubbles);
}

void NotchContentViews::setContent(NotchContentModel* content) {
    if (content_ == content) {
        return;
    }
    if (content_) {
        // The old model must be cut off before content_ is replaced, or its signals would go on
        // triggering updates here.
        disconnect(content_, nullptr, this, nullptr);
    }
    content_ = content;
    if (content) {
        connect(content, &NotchContentModel::inputsChanged, this, &NotchContentViews::showInputs);
        connect(content, &NotchContentModel::lookChanged, this, &NotchContentViews::showLook);
        connect(content, &NotchContentModel::lastMessagesChanged, this, &NotchContentViews::showBubbles);
    }
    composer_.setStore(content ? content->store() : nullptr);
    // The signals report later changes only, so the present state is read once by hand. With a
    // null model this empties the projects, bubbles and live rows.
    showInputs();
    showBubbles();
    showLook();
    emit contentChanged();
}

void NotchContentViews::followHooksOf(QQuickItem* item) {
    actions_.followHooksOf(item);
}

void NotchContentViews::showInputs() {
    composer_.setProjects(content_ ? content_->snapshot().projects : QList<ProjectRow>());
    const NotchResults results = content_ ? content_->results() : NotchResults();
    // Without an arrival, or without its descriptor, arrival_ keeps what it last showed.
    if (results.arrival && results.arrival->second.descriptor) {
        const ResultContent& content = results.arrival->second;
        arrival_.show(PresentationValidator::validate(*content.descriptor, results.arrival->first, content.data),
                      content.data, RenderSurface::notch, content.shortSummary);
    }
}

void NotchContentViews::showBubbles() {
    QVariantList bubbles;
    QSet<QString> ids;
    for (const ConversationMessage& message : content_ ? content_->lastMessages() : QList<ConversationMessage>()) {
        ids.insert(message.clientRequestId);
        bubbles.append(messagebubblelook::of(message, true, actions_.hooks(), documents_));
    }
    // Documents of messages no longer shown are dropped, so the store does not grow with the
    // conversation.
    documents_.keepOnly(ids);
    // An unchanged list sends no signal, which spares the view from rebuilding its bubbles.
    if (bubbles != bubbles_) {
        bubbles_ = bubbles;
        emit bubblesChanged();
    }
}

void NotchContentViews::showLook() {
    // The store is read through the model; a new one reaches the composer
    // with the next look.
    if (content_ && composer_.store() != content_->store()) {
        composer_.setStore(content_->store());
    }
    QList<KeyedEntries::Entry> rows;
    for (const QVariant& row :
         content_ ? content_->look().value(QStringLiteral("liveRows")).toList() : QVariantList()) {
        const QVariantMap fields = row.toMap();
        // The row's "id" becomes its key, so ids must be unique among the live rows, as
        // KeyedEntries::show requires.
        rows.append({fields.value(QStringLiteral("id")).toString(), fields});
    }
    liveRows_.show(rows);
}
