/*
 * Keeps a snapshot of what the card shows and rebuilds it whenever a watched signal of the store
 * or its attention centre fires. refresh() lets replypreview::choose pick the source, fills fresh
 * locals for that source, compares them with the members and then replaces them. One signal,
 * `changed`, serves all properties and goes out after the whole snapshot is in place. The compact
 * form matters in two places: refresh() leaves out the lanes, and frame() picks smaller measures.
 */
#include "HelvaneUI/shell/ReplyPreviewModel.h"

#include "HelvaneKit/conversation/GuiThread.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/shell/NotchTexts.h"
#include "HelvaneUI/shell/ReplyPreviewRules.h"

#include <limits>

using namespace Qt::StringLiterals;

// Fills in the "nothing new" text at once, which would otherwise be empty until a store is set.
ReplyPreviewModel::ReplyPreviewModel(QObject* parent) : QObject(parent) {
    refresh();
}

void ReplyPreviewModel::setStore(PresentationStore* store) {
    requireGuiThread(this, "ReplyPreviewModel::setStore");
    // `store_` becomes null by itself when the store is destroyed, and then there is nothing to
    // disconnect. Otherwise both senders must be released, or the old store would go on refreshing
    // the card, and setting the same store twice would refresh it twice per signal.
    if (store_) {
        disconnect(store_, nullptr, this, nullptr);
        disconnect(store_->attention(), nullptr, this, nullptr);
    }
    store_ = store;
    if (store) {
        connect(store, &PresentationStore::planChanged, this, [this] { refresh(); });
        connect(store, &PresentationStore::messagesChanged, this, [this] { refresh(); });
        // The selected scope is read only for the plan's header; a reply is labelled with its own
        // scope.
        connect(store, &PresentationStore::selectedScopeChanged, this, [this] { refresh(); });
        connect(store->attention(), &AttentionCenter::lastPreviewChanged, this, [this] { refresh(); });
    }
    // Signals report only later changes, so what the new store already holds is read here; a null
    // store clears the card.
    refresh();
}

void ReplyPreviewModel::setActions(NotchActions actions) {
    actions_ = std::move(actions);
}

void ReplyPreviewModel::setCompact(bool compact) {
    if (compact_ != compact) {
        compact_ = compact;
        // Forced because refresh() does not compare `compact_`: with a reply on show every
        // compared value stays the same, yet frame() now gives other measures.
        refresh(true);
    }
}

void ReplyPreviewModel::approve(const QString& planId, qint64 revision) const {
    requireGuiThread(this, "ReplyPreviewModel::approve");
    // Until setActions is called this runs the default action, which does nothing.
    actions_.approvePlan(planId, revision);
}

QVariantMap ReplyPreviewModel::frame() const {
    return {{u"spacing"_s, compact_ ? 5 : 10},
            {u"padding"_s, compact_ ? 10 : 15},
            {u"radius"_s, compact_ ? 13 : 18},
            {u"summaryFont"_s, Fonts::font(compact_ ? 12.5 : 14.5, QFont::Medium)},
            {u"summaryLines"_s, compact_ ? 1 : 3},
            {u"approvalTop"_s, compact_ ? 0 : 2},
            // "Nothing new." has no line limit; a reply or a preview shows
            // three lines at most.
            {u"textLines"_s, content_ == Content::Nothing ? std::numeric_limits<int>::max() : 3}};
}

void ReplyPreviewModel::refresh(bool force) {
    const std::optional<PlanPreview> plan = store_ ? store_->plan() : std::nullopt;
    const QList<ConversationMessage> messages = store_ ? store_->messages() : QList<ConversationMessage>();
    const std::optional<QString> preview = store_ ? store_->attention()->lastPreview() : std::nullopt;
    const replypreview::Choice choice = replypreview::choose(plan, messages, preview);

    Content content = Content::Nothing;
    // All start out empty, so going from a plan to a reply also blanks the plan's texts, id and
    // lanes.
    QString planHeader, planSummary, costNote, planId, replyHeader, text;
    bool approved = false;
    qint64 revision = 0;
    QVariantList lanes;
    switch (choice) {
    case replypreview::Choice::plan: {
        content = Content::Plan;
        // A plan can only have come from a store, so `store_` is not null in this case.
        planHeader = notchtexts::planHeader(replypreview::planScope(store_->selectedScope()));
        planSummary = plan->summary;
        costNote = plan->costNote;
        approved = plan->approved;
        planId = plan->planId;
        revision = plan->revision;
        if (!compact_) {
            // With eight items and a limit of six, lanes 0 to 5 are made and lane 5 is marked
            // `last`, although the plan goes on. Without items the list stays empty.
            const qsizetype shown = std::min(plan->items.size(), replypreview::mostLanes);
            for (qsizetype index = 0; index < shown; ++index) {
                const PlanPreview::Item& item = plan->items[index];
                const QString owner = replypreview::ownerLabel(item.owner);
                const QString line = notchtexts::laneLine(owner, item.provider.shortName());
                lanes.append(QVariantMap{{u"title"_s, item.title},
                                         {u"owner"_s, owner},
                                         {u"line"_s, line},
                                         {u"accessibleLabel"_s, notchtexts::rowAccessible(item.title, line)},
                                         {u"provider"_s, item.provider.rawValue()},
                                         {u"last"_s, index == shown - 1}});
            }
        }
        break;
    }
    case replypreview::Choice::reply: {
        content = Content::Reply;
        // choose() returns this case only after finding an assistant turn in the same list, so the
        // optional holds a value.
        const ConversationMessage reply = *replypreview::lastReply(messages);
        replyHeader = notchtexts::replyHeader(replypreview::replyScope(reply.scope));
        text = reply.text;
        break;
    }
    case replypreview::Choice::preview:
        content = Content::Preview;
        text = *preview;
        break;
    case replypreview::Choice::nothing:
        text = notchtexts::nothingNew();
        break;
    }

    // Must be worked out before the members are overwritten below.
    const bool same = content == content_ && planHeader == planHeader_ && planSummary == planSummary_ &&
                      costNote == costNote_ && approved == approved_ && planId == planId_ &&
                      revision == planRevision_ && lanes == lanes_ && replyHeader == replyHeader_ && text == text_;
    content_ = content;
    planHeader_ = planHeader;
    planSummary_ = planSummary;
    costNote_ = costNote;
    approved_ = approved;
    planId_ = planId;
    planRevision_ = revision;
    lanes_ = lanes;
    replyHeader_ = replyHeader;
    text_ = text;
    if (!same || force) {
        emit changed();
    }
}
