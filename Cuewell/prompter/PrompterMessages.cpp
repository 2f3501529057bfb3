#include "Cuewell/prompter/PrompterMessages.h"

#include "Cuewell/ai/PrompterAI.h"
#include "Cuewell/prompter/AnswerStream.h"
#include "Cuewell/prompter/BackEndRescue.h"
#include "Cuewell/prompter/Prompter.h"
#include "HelvaneKit/following/MeaningIndex.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroFuture>
#include <QPointer>

void PrompterMessages::send(PrompterKind kind, const QString& text, const std::optional<QString>& question,
                            const QStringList& images) {
    Prompter& p = prompter_;
    if (!p.ai_) {
        return;
    }
    const int turn = ++p.turn_;
    const QDateTime now = platform::Clock::shared().now();
    p.turns_.insert(turn, {kind, question});
    p.newest_ = turn;
    p.answering_ = Prompter::Answering{turn, now};
    if (p.stage_ && !p.settled_.contains(*p.stage_)) {
        p.settled_.insert(*p.stage_, now);
    }
    p.setThinking(kind == PrompterKind::reply);
    if (kind == PrompterKind::reply) {
        p.answers_->show(turn, QStringLiteral("…"));
    }
    p.asked_.reset();
    p.rescue_->watchOver(turn);

    if (p.meaning_ && p.library_ && !p.library_->fits()) {
        QString toMatch;
        if (question) {
            toMatch = *question;
        } else {
            toMatch = p.unsent_.mid(std::max<qsizetype>(0, p.unsent_.size() - 2)).join(u' ');
            toMatch.remove(QStringLiteral("Them:"));
            toMatch = toMatch.right(meaningReach);
        }
        searchThenDeliver(turn, text, images, toMatch);
        return;
    }
    deliver(turn, text, images, {});
}

QCoro::Task<> PrompterMessages::searchThenDeliver(int turn, QString text, QStringList images, QString toMatch) {
    Prompter& p = prompter_;
    const QPointer<Prompter> self(&p);
    const QPointer<PrompterAI> backEnd(p.ai_.get());
    forgetOldPassages();
    QSet<int> excluded;
    for (auto sent = p.passagesSent_.cbegin(); sent != p.passagesSent_.cend(); ++sent) {
        excluded.insert(sent.key());
    }
    // The index lives as long as this search needs it, even when the files
    // change meanwhile.
    const std::shared_ptr<MeaningIndex> meaning = p.meaning_;
    QList<int> ids;
    if (!toMatch.isEmpty()) {
        // A named future: GCC 12 destroys a temporary in a co_await operand
        // twice.
        QFuture<QList<int>> searching = meaning->search(toMatch, meaningPassages, excluded);
        ids = co_await searching;
    }
    if (!self || !backEnd || p.ai_.get() != backEnd.data() || p.turn_ != turn) {
        co_return;
    }
    deliver(turn, text, images, ids);
}

void PrompterMessages::deliver(int turn, const QString& text, const QStringList& images, const QList<int>& alike) {
    Prompter& p = prompter_;
    const QString composed = message(text, alike);
    p.asked_ = Prompter::Asked{turn, composed, images, std::nullopt};
    if (p.aiDown_) {
        p.rescue_->rescue(QStringLiteral("it is down"));
        return;
    }
    p.ai_->send(turn, composed, images);
}

QString PrompterMessages::message(const QString& text, const QList<int>& alike) {
    Prompter& p = prompter_;
    const QString transcript = p.unsent_.join(u'\n');
    QStringList sections;
    if (!p.unsent_.isEmpty()) {
        sections.append(QStringLiteral("CALL\n") + transcript);
        p.unsent_.clear();
    }
    if (const auto passages = fromTheFiles(transcript + u'\n' + text, alike)) {
        sections.append(*passages);
    }
    sections.append(text);
    return sections.join(QStringLiteral("\n\n"));
}

std::optional<QString> PrompterMessages::fromTheFiles(const QString& said, const QList<int>& alike) {
    Prompter& p = prompter_;
    if (!p.library_ || p.library_->fits()) {
        return std::nullopt;
    }
    forgetOldPassages();
    QSet<int> excluded;
    for (auto sent = p.passagesSent_.cbegin(); sent != p.passagesSent_.cend(); ++sent) {
        excluded.insert(sent.key());
    }
    QList<CallLibrary::Passage> passages = p.library_->search(said.right(keywordReach), keywordPassages, excluded);
    const qsizetype keywordCount = passages.size();
    const QList<CallLibrary::Passage>& all = p.library_->passages();
    for (const int id : alike) {
        const bool foundByKeywords =
            std::any_of(passages.cbegin(), passages.cbegin() + keywordCount,
                        [id](const CallLibrary::Passage& passage) { return passage.id == id; });
        if (id < 0 || id >= all.size() || foundByKeywords) {
            continue;
        }
        passages.append(all.at(id));
    }
    if (passages.isEmpty()) {
        return std::nullopt;
    }
    QStringList formatted;
    for (const CallLibrary::Passage& passage : passages) {
        p.passagesSent_.insert(passage.id, p.turn_);
        formatted.append(QStringLiteral("### ") + passage.heading() + u'\n' + passage.text);
    }
    return QStringLiteral("FROM THE FILES (matching what was just said)\n") + formatted.join(QStringLiteral("\n\n"));
}

void PrompterMessages::forgetOldPassages() {
    Prompter& p = prompter_;
    for (auto sent = p.passagesSent_.begin(); sent != p.passagesSent_.end();) {
        sent = p.turn_ - sent.value() > passageRest ? p.passagesSent_.erase(sent) : std::next(sent);
    }
}
