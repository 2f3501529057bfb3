/*
 * Turns one reply of the shell's store into the values a bubble draws. The setters store a
 * property and call update(), which gathers everything the look depends on and stops when nothing
 * differs from last time. Otherwise it takes the parsed segments, narrows them to paragraphs when
 * asked, has ReplyBubbleLook::of work out the look and emits lookChanged. The fold state is held
 * in the shell's view state, so toggleFold only writes there and the look follows at the next
 * update().
 */
#include "HelvaneUI/shell/ReplyBubbleModel.h"

#include "HelvaneKit/canvas/ReplyDoc.h"
#include "HelvaneKit/conversation/GuiThread.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/shell/HomeAnswerTexts.h"
#include "HelvaneUI/shell/NotchShellModel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool startsTheRest(ReplySegment::Kind kind) {
    return kind == ReplySegment::Kind::table || kind == ReplySegment::Kind::code || kind == ReplySegment::Kind::html;
}

}  // namespace

ReplyBubbleLook ReplyBubbleLook::of(const std::optional<ConversationMessage>& reply,
                                    const std::vector<ReplySegment>& segments, const QStringList& bubbles,
                                    const QString& tail, const QString& wholeReply) {
    ReplyBubbleLook look;
    look.alignsTrailing = tail == u"trailing"_s;
    look.fullWidth = tail == u"top"_s;
    // "trailing" gives 1 and "top" gives 0.5; every other tail, "none" included, falls to 0.
    look.anchorX = look.alignsTrailing ? 1 : look.fullWidth ? 0.5 : 0;
    // Without a speech bubble on show nothing was said before the reply.
    if (!reply || reply->text.isEmpty() || (!bubbles.isEmpty() && ReplyDoc::said(reply->text, bubbles))) {
        // The placement fields are already set, so a hidden look still carries its alignment and
        // anchor, while its texts stay empty.
        return look;
    }
    look.shown = true;
    look.writing = reply->delivery == MessageDelivery::working;
    look.unfolded = wholeReply == reply->clientRequestId;
    std::vector<ReplySegment> shown;
    // A reply still being written is never cut, so `cut` stays false and no fold control appears
    // until it is finished.
    if (look.writing || look.unfolded) {
        shown = segments;
    } else {
        ReplyDoc::Preview preview = ReplyDoc::preview(segments, previewBudget);
        shown = std::move(preview.shown);
        look.cut = preview.cut;
    }
    // Only the first structured segment matters: text, code, text splits into a head of one text
    // and a rest of code and text, so prose after the code keeps its place in the reading order.
    const auto restStart = std::find_if(shown.begin(), shown.end(),
                                        [](const ReplySegment& segment) { return startsTheRest(segment.kind); });
    // The two moves take separate ranges of `shown`, which is not read again afterwards.
    look.head.assign(std::make_move_iterator(shown.begin()), std::make_move_iterator(restStart));
    look.rest.assign(std::make_move_iterator(restStart), std::make_move_iterator(shown.end()));
    QStringList lines;
    for (const ReplySegment& segment : look.head) {
        lines << segment.body << segment.items;
    }
    look.headText = lines.join(u'\n');
    // A short finished reply is neither cut nor unfolded and gets no control. An unfolded one is
    // not cut, which is how the label below tells the two states apart.
    look.folds = !look.writing && (look.cut || look.unfolded);
    if (look.folds) {
        look.foldLabel = look.cut ? homeanswertexts::showMore() : homeanswertexts::showLess();
        look.foldSymbol = look.cut ? u"chevron.down"_s : u"chevron.up"_s;
    }
    look.openLabel = homeanswertexts::openConversation();
    return look;
}

ReplyBubbleModel::ReplyBubbleModel(QObject* parent) : HomeAnswerModel(parent) {}

void ReplyBubbleModel::setReplyId(const QString& id) {
    if (id == replyId_) {
        return;
    }
    replyId_ = id;
    // Goes out before update(), so a handler of this signal sees the new id with the old look;
    // lookChanged follows if the look was rebuilt.
    emit replyIdChanged();
    update();
}

void ReplyBubbleModel::setTail(const QString& tail) {
    if (tail == tail_) {
        return;
    }
    tail_ = tail;
    emit tailChanged();
    update();
}

void ReplyBubbleModel::setTextOnly(bool textOnly) {
    if (textOnly == textOnly_) {
        return;
    }
    textOnly_ = textOnly;
    emit textOnlyChanged();
    update();
}

void ReplyBubbleModel::toggleFold() {
    requireGuiThread(this, "ReplyBubbleModel::toggleFold");
    if (!shell_ || !look_.shown || look_.writing) {
        return;
    }
    // One id is stored for the whole shell view, so unfolding this reply replaces whichever was
    // unfolded before.
    shell_->viewState()->setWholeReply(look_.cut ? replyId_ : QString());
}

void ReplyBubbleModel::openConversation() {
    openChat(ShellControlActions::Control::openConversation, "ReplyBubbleModel::openConversation");
}

std::optional<ConversationMessage> ReplyBubbleModel::reply() const {
    PresentationStore* store = shell_ ? shell_->store() : nullptr;
    if (!store || replyId_.isEmpty()) {
        return std::nullopt;
    }
    const QList<ConversationMessage>& messages = store->messages();
    // Searches from the end, so the last message wins when several carry the id.
    const auto found = std::find_if(messages.crbegin(), messages.crend(), [this](const ConversationMessage& message) {
        return message.clientRequestId == replyId_;
    });
    return found == messages.crend() ? std::nullopt : std::optional<ConversationMessage>(*found);
}

// Keyed by id and text, so a change of delivery or of textOnly reuses the segments. The returned
// reference points at the cache and its contents change with the next parse.
const std::vector<ReplySegment>& ReplyBubbleModel::parsed(const ConversationMessage& reply) {
    if (reply.clientRequestId != parsedId_ || reply.text != parsedText_) {
        parsedId_ = reply.clientRequestId;
        parsedText_ = reply.text;
        parsedSegments_ = ReplyDoc::parse(reply.text);
        ++parses_;
    }
    return parsedSegments_;
}

void ReplyBubbleModel::update() {
    const std::optional<ConversationMessage> message = reply();
    const QStringList bubbles = homeanswerinputs::bubbleTexts(shell_);
    const QString wholeReply = shell_ ? shell_->viewState()->wholeReply() : QString();
    // What the look is made of; the same again leaves the look as it is.
    Inputs inputs{message.has_value(),
                  message ? message->text : QString(),
                  message ? message->delivery == MessageDelivery::working : false,
                  message && message->clientRequestId == wholeReply,
                  bubbles,
                  tail_,
                  textOnly_};
    // `inputs_` starts out empty and equals no inputs, so the first call always builds a look,
    // even without a reply.
    if (inputs == inputs_) {
        return;
    }
    inputs_ = std::move(inputs);
    std::vector<ReplySegment> segments;
    if (message) {
        const std::vector<ReplySegment>& all = parsed(*message);
        if (textOnly_) {
            // Filters into a copy; the cache keeps every kind, so switching textOnly back needs no
            // parse.
            std::copy_if(all.begin(), all.end(), std::back_inserter(segments),
                         [](const ReplySegment& segment) { return segment.kind == ReplySegment::Kind::text; });
        } else {
            segments = all;
        }
    }
    look_ = ReplyBubbleLook::of(message, segments, bubbles, tail_, wholeReply);
    // Both documents are replaced before the signal, so a handler reads a head and rest that match
    // the look.
    head_ = ReplyDocument(look_.head);
    rest_ = ReplyDocument(look_.rest);
    emit lookChanged();
}
