/*
 * Turns an instruction into a numbered turn and sends it to the AI with whatever the AI has not
 * seen yet. `send` records the turn in the shared turn book, then either delivers at once or first
 * waits for a search by meaning in the call's files. Both paths meet in `deliver`, which composes
 * the message, keeps it in the book and hands it to the back-end or to the rescue. Composing
 * empties the unsent transcript lines, so it must happen once per turn.
 */
#include "Cuewell/prompter/PrompterMessages.h"

#include "Cuewell/ai/PrompterAI.h"
#include "HelvaneKit/following/MeaningIndex.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroFuture>
#include <QPointer>

void PrompterMessages::send(PrompterKind kind, const QString& text, const std::optional<QString>& question,
                            const QStringList& images) {
    if (!facts_.backEnd()) {
        return;
    }
    const int turn = ++book_.turn;
    const QDateTime now = platform::Clock::shared().now();
    book_.of.insert(turn, {kind, question});
    book_.newest = turn;
    book_.answering = TurnBook::Answering{turn, now};
    // Only the first message after a line came on stage settles it; later ones leave the earlier
    // time alone.
    if (const std::optional<QUuid> stage = facts_.stage(); stage && !book_.settled.contains(*stage)) {
        book_.settled.insert(*stage, now);
    }
    calls_.setThinking(kind == PrompterKind::reply);
    if (kind == PrompterKind::reply) {
        calls_.showRow(turn, QStringLiteral("…"));
    }
    // Clears the previous turn's message; `deliver` fills this again, which may be only after a
    // search.
    book_.asked.reset();
    calls_.watchOver(turn);

    if (facts_.meaning() && facts_.library() && !facts_.library()->fits()) {
        QString toMatch;
        if (question) {
            toMatch = *question;
        } else {
            // Takes the last two unsent lines: of five, the fourth and fifth; of one, just that
            // one, as the start is held at zero.
            toMatch = book_.unsent.mid(std::max<qsizetype>(0, book_.unsent.size() - 2)).join(u' ');
            toMatch.remove(QStringLiteral("Them:"));
            toMatch = toMatch.right(meaningReach);
        }
        searchThenDeliver(turn, text, images, toMatch);
        return;
    }
    deliver(turn, text, images, {});
}

// The texts are taken by value because the caller's references may be gone once the search
// suspends this coroutine.
QCoro::Task<> PrompterMessages::searchThenDeliver(int turn, QString text, QStringList images, QString toMatch) {
    const QPointer<QObject> self(context_);
    const QPointer<PrompterAI> backEnd(facts_.backEnd());
    forgetOldPassages();
    QSet<int> excluded;
    for (auto sent = book_.passagesSent.cbegin(); sent != book_.passagesSent.cend(); ++sent) {
        excluded.insert(sent.key());
    }
    // The index lives as long as this search needs it, even when the files
    // change meanwhile.
    const std::shared_ptr<MeaningIndex> meaning = facts_.meaning();
    QList<int> ids;
    // With nothing to match, the ids stay empty and the message goes out with keyword passages
    // alone.
    if (!toMatch.isEmpty()) {
        // A named future: GCC 12 destroys a temporary in a co_await operand
        // twice.
        QFuture<QList<int>> searching = meaning->search(toMatch, meaningPassages, excluded);
        ids = co_await searching;
    }
    // `self` is tested first, so no member is touched once the context is gone. A changed back-end
    // or a newer turn also drops this one; its transcript lines are still unsent and go with the
    // next message.
    if (!self || !backEnd || facts_.backEnd() != backEnd.data() || book_.turn != turn) {
        co_return;
    }
    deliver(turn, text, images, ids);
}

void PrompterMessages::deliver(int turn, const QString& text, const QStringList& images, const QList<int>& alike) {
    const QString composed = message(text, alike);
    // Stored before the check below, since composing has already taken the transcript lines: the
    // rescue finds the full message here.
    book_.asked = TurnBook::Asked{turn, composed, images, std::nullopt};
    if (facts_.aiDown()) {
        calls_.rescue(QStringLiteral("it is down"));
        return;
    }
    facts_.backEnd()->send(turn, composed, images);
}

QString PrompterMessages::message(const QString& text, const QList<int>& alike) {
    const QString transcript = book_.unsent.join(u'\n');
    QStringList sections;
    if (!book_.unsent.isEmpty()) {
        sections.append(QStringLiteral("CALL\n") + transcript);
        book_.unsent.clear();
    }
    // The search reads the end of this text. With 900 characters of transcript and an instruction
    // of 100, the 700 kept are the instruction, the line break and the last 599 of the transcript.
    if (const auto passages = fromTheFiles(transcript + u'\n' + text, alike)) {
        sections.append(*passages);
    }
    sections.append(text);
    return sections.join(QStringLiteral("\n\n"));
}

std::optional<QString> PrompterMessages::fromTheFiles(const QString& said, const QList<int>& alike) {
    const std::optional<CallLibrary>& library = facts_.library();
    if (!library || library->fits()) {
        return std::nullopt;
    }
    forgetOldPassages();
    QSet<int> excluded;
    for (auto sent = book_.passagesSent.cbegin(); sent != book_.passagesSent.cend(); ++sent) {
        excluded.insert(sent.key());
    }
    QList<CallLibrary::Passage> passages = library->search(said.right(keywordReach), keywordPassages, excluded);
    const qsizetype keywordCount = passages.size();
    const QList<CallLibrary::Passage>& all = library->passages();
    for (const int id : alike) {
        // Compares with the keyword hits only, so a passage found both ways appears once, in its
        // keyword place.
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
        // Noting the turn is what keeps the passage out of the next searches.
        book_.passagesSent.insert(passage.id, book_.turn);
        formatted.append(QStringLiteral("### ") + passage.heading() + u'\n' + passage.text);
    }
    return QStringLiteral("FROM THE FILES (matching what was just said)\n") + formatted.join(QStringLiteral("\n\n"));
}

void PrompterMessages::forgetOldPassages() {
    for (auto sent = book_.passagesSent.begin(); sent != book_.passagesSent.end();) {
        // A passage sent with turn 4 is still held back at turn 9, as 5 is not above the limit,
        // and is free again at turn 10.
        sent = book_.turn - sent.value() > passageRest ? book_.passagesSent.erase(sent) : std::next(sent);
    }
}
