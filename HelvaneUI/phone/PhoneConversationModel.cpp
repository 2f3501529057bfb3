/*
 * Turns the conversation store's state into bubble entries, a subtitle and a plan preview. Store
 * signals either rebuild the bubbles or are passed on as this model's own, and the getters read
 * the store afresh. Approval travels the other way, from the preview card back into the store.
 */
#include "HelvaneUI/phone/PhoneConversationModel.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/results/MessageBubbleLook.h"

#include <QSet>

PhoneConversationModel::PhoneConversationModel(QObject* parent) : QObject(parent) {
    preview_.setCompact(false);
    // Each bubble look is built with the hooks, so a change of hooks rebuilds them all.
    connect(&actions_, &BubbleActions::hooksChanged, this, &PhoneConversationModel::showBubbles);
}

void PhoneConversationModel::setStore(PresentationStore* store) {
    if (store_) {
        // Without this the former store would keep driving the model, and setting the same store
        // twice would connect it twice.
        disconnect(store_, nullptr, this, nullptr);
    }
    store_ = store;
    preview_.setStore(store);
    preview_.setActions(NotchActions([this](const QString& planId, qint64 revision) {
        if (store_) {
            // A plan replaced or gone since the card was drawn is refused
            // by the store; the card shows what the store holds by then.
            (void)store_->approvePlan(planId, revision);
        }
    }));
    if (store_) {
        connect(store_, &PresentationStore::selectedScopeChanged, this, &PhoneConversationModel::subtitleChanged);
        connect(store_, &PresentationStore::planChanged, this, &PhoneConversationModel::hasPlanChanged);
        connect(store_, &PresentationStore::messagesChanged, this, &PhoneConversationModel::showBubbles);
    }
    // The signals report only later changes, so the new store's present state, or the lack of a
    // store, is announced here.
    showBubbles();
    emit subtitleChanged();
    emit hasPlanChanged();
}

QString PhoneConversationModel::subtitlePrefix() {
    return QStringLiteral("All authorized projects \u00B7 ");
}

QString PhoneConversationModel::subtitle() const {
    return subtitlePrefix() + (store_ ? store_->selectedScope() : ProjectScope::autoScope()).label();
}

bool PhoneConversationModel::hasPlan() const {
    return store_ && store_->plan().has_value();
}

QVariantMap PhoneConversationModel::texts() {
    return {{QStringLiteral("title"), QStringLiteral("Your AI")}, {QStringLiteral("back"), QStringLiteral("Home")}};
}

void PhoneConversationModel::showBubbles() {
    QList<KeyedEntries::Entry> entries;
    QSet<QString> ids;
    for (const ConversationMessage& message : store_ ? store_->shown() : QList<ConversationMessage>()) {
        ids.insert(message.clientRequestId);
        entries.append({message.clientRequestId, messagebubblelook::of(message, false, actions_.hooks(), documents_)});
    }
    // Runs after the loop, when the set holds the id of every shown turn.
    documents_.keepOnly(ids);
    bubbles_.show(entries);
}
