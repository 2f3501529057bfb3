/*
 * Decides which open to-do a chat message reports as finished. Message and to-do texts pass
 * through the same normalisation, so they can be compared for equality. A bare phrase such as
 * "done" names nothing and can only confirm the to-do that was asked about. Any other message is
 * stripped of its known openings and closings, and what remains must equal the text of exactly one
 * open to-do. When in doubt the answer is none.
 */
#include "HelvaneKit/project/TodoConfirmation.h"

#include "HelvaneKit/project/TodoWords.h"
#include "HelvaneKit/text/Graphemes.h"

namespace {

constexpr QStringView markOpening = u"mark ";

const QStringList& namingOpenings() {
    static const QStringList openings{QStringLiteral("done "), QStringLiteral("completed "),
                                      QStringLiteral("finished ")};
    return openings;
}

const QStringList& markClosings() {
    static const QStringList closings{QStringLiteral(" as done"), QStringLiteral(" done")};
    return closings;
}

const QStringList& namingClosings() {
    static const QStringList closings{
        QStringLiteral(" is done"),      QStringLiteral(" done"),   QStringLiteral(" completed"),
        QStringLiteral(" is completed"), QStringLiteral(" bitti"),  QStringLiteral(" tamamlandı"),
        QStringLiteral(" yapıldı"),      QStringLiteral(" yaptım"), QStringLiteral(" hallettim")};
    return closings;
}

// The to-do texts the normalised message may name, in the order they are
// tried, every one kept.
QStringList candidatesOf(const QString& message, QStringView typed) {
    QStringList candidates;
    // The colon is looked for in the typed text, not in the normalised one. Without it "done buy
    // milk" gives no candidate from these openings.
    if (typed.contains(u':')) {
        for (const QString& opening : namingOpenings()) {
            if (message.startsWith(opening)) {
                candidates << message.mid(opening.size());
            }
        }
    }
    if (message.startsWith(markOpening)) {
        // Both closings can fit: "mark buy milk as done" gives "buy milk" and also "buy milk as".
        // Keeping both lets a to-do whose own text ends in "as" be found too.
        for (const QString& closing : markClosings()) {
            if (message.endsWith(closing)) {
                // Opening and closing may share one space: "mark done" gives 9 - 5 - 5 = -1.
                // Passed to mid, a length of -1 would mean the whole rest, "done", hence the test.
                const qsizetype left = message.size() - markOpening.size() - closing.size();
                candidates << (left > 0 ? message.mid(markOpening.size(), left) : QString());
            }
        }
    }
    // These are tried on "mark" messages as well. "report is done" gives "report" through " is
    // done" and "report is" through " done".
    for (const QString& closing : namingClosings()) {
        if (message.endsWith(closing)) {
            candidates << message.left(message.size() - closing.size());
        }
    }
    return candidates;
}

}  // namespace

const QSet<QString>& TodoConfirmation::bare() {
    static const QSet<QString> phrases{
        QStringLiteral("done"),           QStringLiteral("its done"),      QStringLiteral("it is done"),
        QStringLiteral("thats done"),     QStringLiteral("i did it"),      QStringLiteral("ive done it"),
        QStringLiteral("i have done it"), QStringLiteral("completed"),     QStringLiteral("finished"),
        QStringLiteral("i finished it"),  QStringLiteral("mark it done"),  QStringLiteral("mark it as done"),
        QStringLiteral("close it"),       QStringLiteral("done close it"), QStringLiteral("bitti"),
        QStringLiteral("bitirdim"),       QStringLiteral("yaptım"),        QStringLiteral("yaptim"),
        QStringLiteral("yapıldı"),        QStringLiteral("hallettim"),     QStringLiteral("halloldu"),
        QStringLiteral("tamamlandı"),     QStringLiteral("tamamladım"),    QStringLiteral("bunu yaptım"),
        QStringLiteral("o bitti")};
    return phrases;
}

std::optional<QString> TodoConfirmation::match(QStringView message, const QList<OpenTodo>& open,
                                               const std::optional<QString>& asked) {
    // These tests need the message as typed; a question mark anywhere makes it no confirmation.
    if (Graphemes::count(message) > longestMessage || message.contains(u'\n') || message.contains(u'?')) {
        return std::nullopt;
    }
    const QString normal = todowords::normalised(message);
    if (normal.isEmpty()) {
        return std::nullopt;
    }
    // A bare phrase is settled here and never reaches the candidates, where "mark it done" would
    // look for a to-do called "it".
    if (bare().contains(normal)) {
        if (!asked) {
            return std::nullopt;
        }
        // The to-do asked about may have left the open list since, so its id counts only while it
        // is still there.
        for (const OpenTodo& todo : open) {
            if (todo.id == *asked) {
                return asked;
            }
        }
        return std::nullopt;
    }
    const QStringList candidates = candidatesOf(normal, message);
    std::optional<QString> found;
    for (const OpenTodo& todo : open) {
        const QString text = todowords::normalised(todo.text);
        const QString withoutDays = todowords::dateless(text);
        if (!candidates.contains(text) && !candidates.contains(withoutDays)) {
            continue;
        }
        // A second to-do with another id makes the message ambiguous, and none is chosen over the
        // other. The loop has to run through the whole list to notice this.
        if (found && *found != todo.id) {
            return std::nullopt;
        }
        found = todo.id;
    }
    return found;
}
