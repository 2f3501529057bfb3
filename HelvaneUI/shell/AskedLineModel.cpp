/*
 * Works out what stands above the answer and tells QML when it differs. update() builds a full new
 * set of values from the shell's store, view state and host actions, then compares it with the
 * stored set. toggleQuestion() writes to the shell's view state and not to the fields here, so a
 * fold shows once update() has run again.
 */
#include "HelvaneUI/shell/AskedLineModel.h"

#include "HelvaneKit/conversation/AttachmentLines.h"
#include "HelvaneKit/conversation/GuiThread.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/shell/HomeAnswerLooks.h"
#include "HelvaneUI/shell/HomeAnswerTexts.h"
#include "HelvaneUI/shell/NotchShellModel.h"

using namespace Qt::StringLiterals;

AskedQuestionLook AskedQuestionLook::of(const ConversationMessage& question, const QString& wholeAsk) {
    AskedQuestionLook look;
    look.id = question.clientRequestId;
    look.body = attachmentlines::bodyText(question);
    look.attachments = attachmentlines::attachmentPaths(question);
    // The view state holds a single id, so storing another question's id folds this one.
    look.folded = question.clientRequestId != wholeAsk;
    look.lineLimit = look.folded ? HomeAnswerLooks::foldedLines : 0;
    look.help = look.folded ? homeanswertexts::showWholeMessage() : homeanswertexts::showLessMessage();
    look.delivery = homeanswertexts::delivery(question.delivery);
    look.failed = question.delivery == MessageDelivery::failed;
    look.deliverySymbol = look.failed ? u"exclamationmark.circle.fill"_s : QString();
    return look;
}

QVariantMap AskedQuestionLook::toMap() const {
    return {{u"id"_s, id},
            {u"body"_s, body},
            {u"attachments"_s, attachments},
            {u"folded"_s, folded},
            {u"lineLimit"_s, lineLimit},
            {u"help"_s, help},
            {u"delivery"_s, delivery},
            {u"deliverySymbol"_s, deliverySymbol},
            {u"failed"_s, failed}};
}

AskedLineModel::AskedLineModel(QObject* parent) : HomeAnswerModel(parent) {}

QVariantMap AskedLineModel::noteValue() const {
    return {{u"title"_s, homeanswertexts::noteTitle()}, {u"line"_s, noteLine_}};
}

void AskedLineModel::toggleQuestion() {
    requireGuiThread(this, "AskedLineModel::toggleQuestion");
    if (!shell_ || kind_ != u"question"_s) {
        return;
    }
    // With question "a1" folded, the first tap stores "a1" and unfolds it; the next tap clears the
    // id and folds it again.
    shell_->viewState()->setWholeAsk(question_.folded ? question_.id : QString());
}

void AskedLineModel::openNews() {
    openChat(ShellControlActions::Control::newsLine, "AskedLineModel::openNews");
}

void AskedLineModel::update() {
    // The locals start as the empty state, so losing the shell or its store clears what was shown
    // before.
    QString kind = u"none"_s;
    bool held = false;
    AskedQuestionLook question;
    QString noteLine;
    NewsLineLook news;
    PresentationStore* store = shell_ ? shell_->store() : nullptr;
    if (store) {
        const QString& wholeAsk = shell_->viewState()->wholeAsk();
        const homeanswerinputs::HeldFocus focus = homeanswerinputs::held(shell_);
        // A held focus wins whatever the age of the newest turn. The dereference of asked relies
        // on held being true only when a question is set.
        if (focus.held) {
            kind = u"question"_s;
            held = true;
            question = AskedQuestionLook::of(*focus.focus.asked, wholeAsk);
            news = NewsLineLook::of(focus.focus);
        } else if (const std::optional<ConversationMessage> newest =
                       homeanswerinputs::newestUserTurn(store->shown(), true);
                   newest && newest->createdAt > shell_->host()->actions().canvasSince) {
            // Reached only for a turn strictly later than canvasSince; one created at that very
            // moment shows nothing.
            if (newest->isSystemNote()) {
                kind = u"note"_s;
                noteLine = newest->systemNoteLine();
            } else {
                kind = u"question"_s;
                question = AskedQuestionLook::of(*newest, wholeAsk);
            }
        }
    }
    // A field added to the look must join this comparison too, or a change in it alone would never
    // reach QML.
    if (kind == kind_ && held == held_ && question == question_ && noteLine == noteLine_ && news == news_) {
        return;
    }
    kind_ = kind;
    held_ = held;
    question_ = question;
    noteLine_ = noteLine;
    news_ = news;
    emit lookChanged();
}
