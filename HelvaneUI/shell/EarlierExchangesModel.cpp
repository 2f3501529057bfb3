/*
 * Builds the rows of earlier exchanges, closed ones with a line of their answer and the open one
 * with a preview of it. `update` asks the store for the exchanges that belong to the message
 * `anchor` picks, fills one look per exchange, and publishes rows only when a look changed. Which
 * row is open lives in the shell's view state: `toggle` just writes the id there, and `update`
 * reads it. Parsed answers stay in `parsed_` while their row is open, so repeated updates do not
 * parse the same text again.
 */
#include "HelvaneUI/shell/EarlierExchangesModel.h"

#include "HelvaneKit/canvas/ReplyDoc.h"
#include "HelvaneKit/conversation/AttachmentLines.h"
#include "HelvaneKit/conversation/GuiThread.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/shell/HomeAnswerTexts.h"
#include "HelvaneUI/shell/NotchShellModel.h"
#include "Platform/clock/Clock.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

constexpr double faintOpacity = 0.45;
constexpr double newestOpacity = 0.7;

}  // namespace

EarlierExchangesModel::EarlierExchangesModel(QObject* parent) : HomeAnswerModel(parent) {}

void EarlierExchangesModel::toggle(const QString& id) {
    requireGuiThread(this, "EarlierExchangesModel::toggle");
    if (!shell_) {
        return;
    }
    ShellViewState* view = shell_->viewState();
    view->setOpenEarlier(view->openEarlier() == id ? QString() : id);
}

void EarlierExchangesModel::readAll() {
    openChat(ShellControlActions::Control::readInChat, "EarlierExchangesModel::readAll");
}

// Needs `shell_` to be set; `update` calls it only after that check. A held focus decides alone,
// with no fallback to the newest user turn.
std::optional<ConversationMessage> EarlierExchangesModel::anchor() const {
    const homeanswerinputs::HeldFocus focus = homeanswerinputs::held(shell_);
    if (focus.held) {
        return focus.focus.asked;
    }
    return homeanswerinputs::newestUserTurn(shell_->store()->shown(), false);
}

// The reference points into `parsed_`: use it before that entry is replaced or erased, as `update`
// does by copying from it at once.
const EarlierExchangesModel::Parsed& EarlierExchangesModel::parsed(const ConversationMessage& reply) {
    // The text is compared as well as the id, so a reply that changed under the same request id is
    // parsed again and replaces its old entry.
    if (!parsed_.contains(reply.clientRequestId) || parsed_[reply.clientRequestId].text != reply.text) {
        ReplyDoc::Preview preview = ReplyDoc::preview(ReplyDoc::parse(reply.text), EarlierRowLook::previewBudget);
        parsed_.insert(reply.clientRequestId, {reply.text, std::move(preview.shown), preview.cut});
        ++parses_;
    }
    return parsed_[reply.clientRequestId];
}

void EarlierExchangesModel::update() {
    QList<EarlierRowLook> looks;
    QSet<QString> answersOpen;
    PresentationStore* store = shell_ ? shell_->store() : nullptr;
    // Without a shell or an anchor `looks` stays empty, and the steps below then empty the cache
    // and the rows.
    const std::optional<ConversationMessage> asked = store ? anchor() : std::nullopt;
    if (asked) {
        const QList<HomeExchange> exchanges = store->homeEarlier(
            asked->createdAt, shell_->host()->actions().homeThreadSince, platform::Clock::shared().now(), listed);
        const QString& openId = shell_->viewState()->openEarlier();
        for (qsizetype index = 0; index < exchanges.size(); ++index) {
            const HomeExchange& exchange = exchanges[index];
            EarlierRowLook look;
            look.id = exchange.asked.clientRequestId;
            look.question = attachmentlines::bodyText(exchange.asked);
            look.hasReply = exchange.reply.has_value();
            look.open = look.id == openId;
            const bool faint = index < exchanges.size() - 1;
            // Of three exchanges with the middle one open, the rows get 0.45, 1 and 0.7; a single
            // closed one gets 0.7.
            look.opacity = look.open ? 1 : faint ? faintOpacity : newestOpacity;
            look.help = look.open ? homeanswertexts::closeExchange() : homeanswertexts::showExchange();
            if (look.hasReply && !look.open) {
                look.answerLine = homeanswertexts::earlierAnswerPrefix() + ReplyDoc::firstLine(exchange.reply->text);
            }
            if (look.hasReply && look.open) {
                const Parsed& answer = parsed(*exchange.reply);
                answersOpen.insert(exchange.reply->clientRequestId);
                look.answer = answer.shown;
                look.readsAll = answer.cut;
            }
            looks << look;
        }
    }
    // Answers no longer open are forgotten.
    for (auto entry = parsed_.begin(); entry != parsed_.end();) {
        entry = answersOpen.contains(entry.key()) ? std::next(entry) : parsed_.erase(entry);
    }
    // A field left out of the comparison of `EarlierRowLook` would not reach QML when it alone
    // changes.
    if (looks == looks_) {
        return;
    }
    QVariantList rows;
    for (qsizetype index = 0; index < looks.size(); ++index) {
        const EarlierRowLook& look = looks[index];
        // `looks_` and `rows_` are set together below, so one index fits both. An answer unchanged
        // at its index keeps the old row's document; an open row that shifted to another index
        // gets a new one.
        const bool sameAnswer = index < looks_.size() && looks_[index].answer == look.answer;
        const ReplyDocument answer =
            sameAnswer ? rows_[index].toMap().value(u"answer"_s).value<ReplyDocument>() : ReplyDocument(look.answer);
        rows << QVariantMap{{u"id"_s, look.id},
                            {u"question"_s, look.question},
                            {u"answerLine"_s, look.answerLine},
                            {u"hasReply"_s, look.hasReply},
                            {u"open"_s, look.open},
                            {u"opacity"_s, look.opacity},
                            {u"help"_s, look.help},
                            {u"answer"_s, QVariant::fromValue(answer)},
                            {u"readsAll"_s, look.readsAll},
                            {u"readAllLabel"_s, homeanswertexts::readItAll()}};
    }
    // Both are stored before the signal, so whoever reads the rows in answer to it gets the new
    // ones.
    looks_ = looks;
    rows_ = rows;
    emit rowsChanged();
}
