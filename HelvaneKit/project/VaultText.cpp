/*
 * Reduces the text to its entry lines, then picks one of them: the first that matches the key or,
 * without a key, the sole entry. The picked line is stripped down to its value, and every other
 * outcome ends in a message alone.
 */
#include "HelvaneKit/project/VaultText.h"

#include "HelvaneKit/project/OutputLines.h"
#include "HelvaneKit/text/SpacesAndTabs.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Strips from the front in two steps, since the name pattern is anchored and would not match while
// "export" still stands before the name. For example, export A="x y" becomes A="x y", then "x y"
// in its quotes, then the bare x y.
QString valueOfEntry(const QString& entry) {
    // "export" and the white space after it, as the key pattern takes it,
    // so "export<tab>KEY=value" gives the value and not the whole line.
    static const QRegularExpression exportWord(QStringLiteral("^export\\s+"));
    static const QRegularExpression nameAndSeparator(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.-]*\\s*[=:]\\s*"));
    QString value = entry;
    value.remove(exportWord);
    value.remove(nameAndSeparator);
    return trimmedWhere(value, [](QChar c) { return c == u'"' || c == u'\'' || c == u' '; }).toString();
}

// Keeps value and message exclusive: an entry such as KEY="" trims to nothing and so yields the
// message.
VaultText::Extract valueOr(const QString& value, QString message) {
    return value.isEmpty() ? VaultText::Extract{std::nullopt, std::move(message)} : VaultText::Extract{value, {}};
}

}  // namespace

VaultText::Extract VaultText::extract(QStringView text, const std::optional<QString>& key) {
    QStringList entries;
    for (const QString& line : outputlines::trimmedLines(text)) {
        if (!line.startsWith(u'#') && !line.startsWith(u"//")) {
            entries << line;
        }
    }
    // An empty key counts as no key.
    if (key && !key->isEmpty()) {
        // Escaping makes a dot in the key match only a dot. The required separator after the name
        // is what keeps KEY from matching KEY_OTHER=1.
        const QRegularExpression named(u"^(export\\s+)?"_s + QRegularExpression::escape(*key) + u"\\s*[=:]"_s);
        for (const QString& entry : std::as_const(entries)) {
            // The first match decides even when its value is empty: with KEY= above KEY=abc, the
            // answer is that KEY is empty.
            if (named.match(entry).hasMatch()) {
                return valueOr(valueOfEntry(entry), *key + u" is empty in that file."_s);
            }
        }
        return {std::nullopt, *key + u" is not in that file."_s};
    }
    if (entries.isEmpty()) {
        return {std::nullopt, u"That file is empty."_s};
    }
    if (entries.size() == 1) {
        return valueOr(valueOfEntry(entries.first()), u"That file is empty."_s);
    }
    return {std::nullopt,
            u"That file holds "_s + QString::number(entries.size()) + u" values; say which key (e.g. HCLOUD_TOKEN)."_s};
}
