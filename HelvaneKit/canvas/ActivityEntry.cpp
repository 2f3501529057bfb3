/*
 * Reads activity log lines into entries and derives from each an identifier and a readable title.
 * parse() walks the JSON lines, keeps those with an action and cuts the result to the newest ones.
 * title() looks for a fixed sentence first and otherwise builds words from the action through
 * capitalised(). Nothing derived is stored: id() and title() compute their text anew on each call.
 */
#include "HelvaneKit/canvas/ActivityEntry.h"

#include "HelvaneKit/canvas/CanvasEquality.h"
#include "HelvaneKit/canvas/CanvasReading.h"
#include "HelvaneKit/canvas/JsonLines.h"
#include "HelvaneKit/canvas/LogTime.h"
#include "HelvaneKit/text/Folding.h"
#include "HelvaneKit/text/Graphemes.h"

#include <QHash>

namespace {

// Built on the first call and shared by all later ones. The keys are whole action names, compared
// exactly, so an action missing here gets the general wording of title().
const QHash<QString, QString>& fixedTitles() {
    static const QHash<QString, QString> titles{
        {QStringLiteral("helvane_worktree_create"), QStringLiteral("Started an isolated worktree")},
        {QStringLiteral("helvane_worktree_merge"), QStringLiteral("Merged a worktree")},
        {QStringLiteral("helvane_worktree_pr"), QStringLiteral("Opened a pull request")},
        {QStringLiteral("helvane_worktree_remove"), QStringLiteral("Removed a worktree")},
        {QStringLiteral("helvane_worktree_commit"), QStringLiteral("Committed in a worktree")},
        {QStringLiteral("helvane_worker"), QStringLiteral("Delegated a job")},
        {QStringLiteral("helvane_show"), QStringLiteral("Showed a view")},
        {QStringLiteral("helvane_run"), QStringLiteral("Ran a command with a stored key")},
        {QStringLiteral("helvane_cost_record"), QStringLiteral("Recorded a cost")},
        {QStringLiteral("helvane_invite"), QStringLiteral("Created an invitation")},
        {QStringLiteral("helvane_masters_send"), QStringLiteral("Messaged the other masters")},
        {QStringLiteral("helvane_create_task"), QStringLiteral("Created a task")},
        {QStringLiteral("helvane_import_project"), QStringLiteral("Imported a project")},
        {QStringLiteral("helvane_customize"), QStringLiteral("Changed Helvane")},
        {QStringLiteral("helvane_plug_add"), QStringLiteral("Added a plug")},
        {QStringLiteral("helvane_agent_add"), QStringLiteral("Added an AI")},
        {QStringLiteral("helvane_server_setup"), QStringLiteral("Set up a server")},
        {QStringLiteral("helvane_handoff"), QStringLiteral("Handed a step to you")},
        {QStringLiteral("helvane_request_secret"), QStringLiteral("Asked for a key")},
        {QStringLiteral("helvane_vault_import"), QStringLiteral("Imported keys")},
    };
    return titles;
}

// The range 0x0A to 0x0D covers line feed, vertical tab, form feed and carriage return. A hyphen
// or a no-break space does not separate, so "re-run" becomes "Re-run".
bool separatesWords(QChar c) {
    const char16_t unit = c.unicode();
    return unit == u' ' || unit == u'\t' || (unit >= 0x0A && unit <= 0x0D) || unit == 0x85 || unit == 0x2028 ||
           unit == 0x2029;
}

// The first character of every word in upper case and the rest in lower
// case; words are the runs between spaces, tabs and line ends.
QString capitalised(QStringView text) {
    QString result;
    result.reserve(text.size());
    qsizetype start = 0;
    // For "git push" the first word ends at 3, "Git" and the space are added, and start moves to
    // 4. Two separators in a row give an empty word between them, and both are copied, so the
    // spacing of the text is kept.
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !separatesWords(text[end])) {
            ++end;
        }
        const QStringView word = text.sliced(start, end - start);
        // The first character is a grapheme and may span several UTF-16 units, so the rest begins
        // after its full size and not after one unit.
        const QStringView first = Graphemes::first(word);
        result += Folding::upper(first);
        result += Folding::lower(word.sliced(first.size()));
        if (end < text.size()) {
            result += text[end];
        }
        start = end + 1;
    }
    return result;
}

}  // namespace

QString ActivityEntry::id() const {
    // Milliseconds become fractional seconds, 1700000000500 giving 1700000000.5; 17 significant
    // digits are enough to tell any two doubles apart. The hash is cast to a signed number and may
    // bring a minus sign of its own, so the text cannot be split reliably at hyphens.
    const double seconds = double(at.toMSecsSinceEpoch()) / 1000.0;
    return QString::number(seconds, 'g', 17) + u'-' + action + u'-' + QString::number(qint64(qHash(detail)));
}

QString ActivityEntry::title() const {
    // Tested before the table because an approval is told by its outcome, not by its action.
    if (action == u"approval") {
        return capitalised(outcome);
    }
    if (const auto fixed = fixedTitles().constFind(action); fixed != fixedTitles().constEnd()) {
        return *fixed;
    }
    // "helvane_git_push" loses its prefix, becomes "git push" and then "Git Push". The removal
    // applies wherever "helvane_" occurs in the action, not just at the start.
    QString words = action;
    words.remove(QStringLiteral("helvane_"));
    words.replace(u'_', u' ');
    return capitalised(words);
}

std::vector<ActivityEntry> ActivityEntry::parse(QByteArrayView log, qint64 last) {
    // Taken once before the loop, so that all entries without a readable time share the same
    // moment.
    const QDateTime parsedAt = QDateTime::currentDateTimeUtc();
    std::vector<ActivityEntry> entries;
    JsonLines::forEachObject(log, [&](const WireValue& line) {
        std::optional<QString> action = CanvasReading::str(line, u"action");
        if (!action) {
            return;
        }
        // The values follow the declaration order of the struct. Four of them are strings, so a
        // changed order would still compile and put texts into the wrong fields.
        entries.push_back({LogTime::at(line, parsedAt), CanvasReading::text(line, u"actor"), std::move(*action),
                           CanvasReading::text(line, u"detail"), CanvasReading::text(line, u"outcome")});
    });
    return LogTime::tail(std::move(entries), last);
}

bool ActivityEntry::operator==(const ActivityEntry& other) const {
    // Compares what fields() lists; a new member has to be added there to count.
    return CanvasEquality::fields(fields(), other.fields());
}
