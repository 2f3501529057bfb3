#include "Cuewell/prompter/BackEndRescue.h"

#include "Cuewell/ai/PrompterAI.h"
#include "Cuewell/prompter/PrompterFallback.h"
#include "Cuewell/prompter/PrompterLogging.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "HelvaneKit/following/PrompterText.h"
#include "Platform/clock/Clock.h"

#include <algorithm>

namespace {

// Lets a spare go without deleting it under its own feet: the call that
// reports its end may still be running inside it.
void letGo(std::unique_ptr<PrompterAI> spare) {
    if (spare) {
        spare->stop();
        spare.release()->deleteLater();
    }
}

std::chrono::nanoseconds rescueUptime() {
    return platform::Clock::shared().uptime();
}

}  // namespace

BackEndRescue::~BackEndRescue() {
    endRescue();
}

QList<PrompterAI*> BackEndRescue::spares() const {
    QList<PrompterAI*> list;
    for (const QPointer<PrompterAI>& spare : spares_) {
        list.append(spare.data());
    }
    return list;
}

std::optional<QString> BackEndRescue::filler(const QString& spoken) {
    if (spoken.startsWith(QStringLiteral("tr"))) {
        return QStringLiteral("Güzel soru. Size net bir şey söylemek istiyorum, bir saniye toparlayayım.");
    }
    if (spoken.startsWith(QStringLiteral("en"))) {
        return QStringLiteral("Good question. I want to give you a precise answer, so let me take a second.");
    }
    return std::nullopt;
}

void BackEndRescue::watchOver(int turn) {
    // Screen comments are extras nobody waits for.
    if (book_.of.value(turn).kind == PrompterKind::screen) {
        return;
    }
    platform::Clock& clock = platform::Clock::shared();
    clock.after(firstLook, context_, [this, turn] { look(turn, true); });
    for (const std::chrono::seconds later : laterLooks) {
        clock.after(later, context_, [this, turn] { look(turn, false); });
    }
}

void BackEndRescue::look(int turn, bool first) {
    if (!facts_.active() || book_.newest != turn || !book_.asked || book_.asked->turn != turn) {
        return;
    }
    const std::optional<QDateTime>& wrote = book_.asked->wrote;
    if (first) {
        if (!wrote) {
            bridge(turn);
            rescue(QStringLiteral("no words after %1 s").arg(firstLook.count()));
        }
        return;
    }
    if (wrote && wrote->msecsTo(platform::Clock::shared().now()) > stalled.count()) {
        rescue(QStringLiteral("stopped half-way"));
    }
}

void BackEndRescue::bridge(int turn) {
    if (book_.lineOf.contains(turn)) {
        return;
    }
    const PrompterKind kind = book_.of.value(turn).kind;
    if (kind != PrompterKind::say && kind != PrompterKind::note) {
        return;
    }
    if (facts_.mode() != PrompterMode::script) {
        const QList<CallTranscript::Said>& them = facts_.recentThem();
        if (them.isEmpty() || !PrompterText::isQuestion(them.last().text)) {
            return;
        }
    }
    if (const auto line = filler(facts_.spoken())) {
        calls_.showRow(turn, *line);
    }
    holdPlace(turn);
}

void BackEndRescue::holdPlace(int turn) {
    const std::optional<QUuid> row =
        book_.lineOf.contains(turn) ? std::optional<QUuid>(book_.lineOf.value(turn)) : std::nullopt;
    // The substitute of an earlier turn stays in the strip until an answer
    // comes, and goes with the newest one then.
    if (book_.standIn && book_.standIn != row && !book_.earlierStandIns.contains(*book_.standIn)) {
        book_.earlierStandIns.append(*book_.standIn);
    }
    book_.standIn = row;
}

void BackEndRescue::rescue(const QString& reason) {
    // One rescue at a time, and none while one waits to be tried again:
    // that retry takes the newest pending message with it.
    const std::optional<PrompterModel> runs = facts_.serving();
    if (!facts_.active() || !spares_.isEmpty() || retry_.isPending() || facts_.callRules().isEmpty() || !runs) {
        return;
    }
    const int no = ++rescueNo_;
    const auto started = rescueUptime();
    const PrompterModel running = *runs;
    constexpr qsizetype othersStarted = 2;
    QList<PrompterModel> models = PrompterFallback::others(running).mid(0, othersStarted);
    if (facts_.aiDown() || models.isEmpty()) {
        models.prepend(running);
    }
    QStringList words;
    for (const PrompterModel model : models) {
        words.append(model.rawValue());
    }
    qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: ") + running.rawValue() + QStringLiteral(", ") + reason +
                                        QStringLiteral("; starting ") + words.join(QStringLiteral(", "));

    // Every spare is listed before any starts: one that fails at once ends
    // the rescue for all of them.
    std::vector<std::unique_ptr<PrompterAI>> made;
    for (const PrompterModel model : models) {
        made.push_back(model.make());
        spares_.append(made.back().get());
    }
    auto race = std::make_shared<Race>(Race{int(models.size())});
    for (qsizetype i = 0; i < models.size(); ++i) {
        startSpare(std::move(made.at(i)), models.at(i), no, started, facts_.folder(), race);
    }
}

QCoro::Task<> BackEndRescue::startSpare(std::unique_ptr<PrompterAI> spare, PrompterModel model, int no,
                                        std::chrono::nanoseconds started, QString folder, std::shared_ptr<Race> race) {
    const QPointer<QObject> self(context_);
    // A named task: GCC 12 destroys a temporary in a co_await operand twice.
    QCoro::Task<platform::Outcome<AIFailure>> starting = spare->start(facts_.callRules(), folder);
    const platform::Outcome<AIFailure> outcome = co_await std::move(starting);
    // A spare of a rescue that ended (or of a session that stopped) is
    // stopped at once, whatever its start came to.
    if (!self || no != rescueNo_ || !spares_.contains(spare.get())) {
        letGo(std::move(spare));
        co_return;
    }
    if (!outcome.ok()) {
        letGo(std::move(spare));
        qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: ") + model.rawValue() +
                                            QStringLiteral(" can't take over (") + describe(outcome.error()) + u')';
        if (--race->left == 0) {
            nobody(no);
        }
        co_return;
    }
    if (!facts_.active()) {
        letGo(std::move(spare));
        co_return;
    }
    PrompterAI& ready = *spare;
    started_.push_back(std::move(spare));
    if (book_.asked && book_.asked->turn == book_.newest) {
        this->race(ready, model, no, started, race);
        co_return;
    }
    // Nothing waits for an answer: a spare replaces a broken back-end, and
    // a sound one needs no replacing.
    if (facts_.aiDown()) {
        takeOver(&ready, model, started);
    } else {
        endRescue();
    }
}

void BackEndRescue::race(PrompterAI& spare, PrompterModel model, int no, std::chrono::nanoseconds started,
                         std::shared_ptr<Race> race) {
    const QPointer<QObject> self(context_);
    BackEndRescue* const rescuer = this;
    const QPointer<PrompterAI> held(&spare);
    // A spare that takes over gets the session's own callbacks, which
    // replace these while they run: each works on copies of what it holds.
    // The rescuer lives as long as its context.
    const auto answer = [self, rescuer, held, model, started](bool final) {
        return [self, rescuer, held, model, started, final](int turn, const QString& text) {
            const QPointer<QObject> target = self;
            BackEndRescue* const saving = rescuer;
            PrompterAI* const ai = held.data();
            const PrompterModel as = model;
            const auto since = started;
            const bool last = final;
            if (!target || !ai || turn != saving->book_.newest) {
                return;
            }
            if (!last && text.trimmed().isEmpty()) {
                return;
            }
            const QString words = text;
            saving->takeOver(ai, as, since);
            // Only the winner's words reach the strip, never a loser's last.
            if (saving->facts_.backEnd() == ai) {
                saving->calls_.streamed(turn, words, last);
            }
        };
    };
    spare.onText = answer(false);
    spare.onDone = answer(true);
    spare.onFail = [self, rescuer, held, no, race](const QString&) {
        const QPointer<QObject> target = self;
        BackEndRescue* const saving = rescuer;
        const QPointer<PrompterAI> ai = held;
        const std::shared_ptr<Race> shared = race;
        if (!target || no != saving->rescueNo_) {
            return;
        }
        if (ai) {
            ai->stop();
        }
        if (--shared->left == 0) {
            saving->nobody(no);
        }
    };
    const TurnBook::Asked& asked = *book_.asked;
    spare.send(asked.turn,
               QStringLiteral("CALL SO FAR\n") + book_.callLog.join(u'\n') + QStringLiteral("\n\n") + asked.text,
               asked.images);
}

void BackEndRescue::takeOver(PrompterAI* spare, PrompterModel model, std::chrono::nanoseconds started) {
    const auto owned = std::find_if(started_.begin(), started_.end(),
                                    [spare](const std::unique_ptr<PrompterAI>& kept) { return kept.get() == spare; });
    if (!spares_.contains(spare) || owned == started_.end()) {
        return;
    }
    if (book_.asked) {
        holdPlace(book_.asked->turn);
    }
    std::unique_ptr<PrompterAI> winner = std::move(*owned);
    started_.erase(owned);
    spares_.removeAll(spare);
    endRescue();
    // Wiring the winner stops the session's old back-end.
    calls_.adopt(std::move(winner), model);
    calls_.setStatus(std::nullopt);
    const double took = std::chrono::duration<double>(rescueUptime() - started).count();
    qCInfo(lcPrompter).noquote()
        << QStringLiteral("prompter: %1 took over after %2 s").arg(model.rawValue()).arg(took, 0, 'f', 1);
}

void BackEndRescue::endRescue() {
    ++rescueNo_;
    retry_.cancel();
    const QList<QPointer<PrompterAI>> starting = std::exchange(spares_, {});
    std::vector<std::unique_ptr<PrompterAI>> racing = std::exchange(started_, {});
    for (std::unique_ptr<PrompterAI>& spare : racing) {
        letGo(std::move(spare));
    }
    // The spares still starting end their start now and are let go there.
    for (const QPointer<PrompterAI>& spare : starting) {
        if (spare) {
            spare->stop();
        }
    }
}

void BackEndRescue::nobody(int no) {
    if (!facts_.active() || no != rescueNo_) {
        return;
    }
    endRescue();
    calls_.setStatus(PrompterStatus::nobodyAnswering());
    if (book_.asked && book_.asked->turn == book_.newest) {
        const int turn = book_.newest;
        const TurnBook::Of of = book_.of.value(turn);
        if (of.kind != PrompterKind::screen && of.kind != PrompterKind::explain) {
            QString query;
            if (of.question) {
                query = *of.question;
            } else if (const QList<CallTranscript::Said>& them = facts_.recentThem(); !them.isEmpty()) {
                query = them.last().text;
            }
            const std::optional<CallLibrary>& library = facts_.library();
            const QList<CallLibrary::Passage> found =
                library ? library->search(query, 1) : QList<CallLibrary::Passage>();
            if (!found.isEmpty()) {
                QString text = found.front().text;
                text.replace(u'\n', u' ');
                calls_.showRow(turn, text.left(passageChars));
                holdPlace(turn);
            } else {
                bridge(turn);
            }
            book_.answering.reset();
        }
    }
    retry_ = platform::Clock::shared().after(retry, context_, [this] {
        retry_ = {};
        if (!facts_.active() || !spares_.isEmpty() || (!facts_.aiDown() && !book_.asked)) {
            return;
        }
        rescue(QStringLiteral("still nobody"));
    });
}
