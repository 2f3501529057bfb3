/*
 * Builds the card branch's lines from values the caller has already gathered. The four brief lines
 * share `brief` and `filesCount`, and lists of files go through `decklines::texts`, so they are
 * quoted as in the deck lines. The wording is compared by scripts, so a changed space or comma
 * changes the result.
 */
#include "Cuewell/harness/CardLines.h"

#include "Cuewell/harness/DeckLines.h"

using namespace Qt::StringLiterals;

namespace cardlines {
namespace {

// The text goes in as it is, without escaping; an empty one shows as two quotes, as in "none: ''".
QString brief(const QString& label, const QString& text) {
    return label + u": '"_s + text + u'\'';
}

// A count of -1 is printed like any other number, giving ", files -1".
QString filesCount(int files) {
    return u", files "_s + QString::number(files);
}

}  // namespace

QString then(const QString& file, const std::optional<QString>& deck, qsizetype text, const QStringList& files) {
    return u"then "_s + file + u": "_s + deck.value_or(u"NO DECK"_s) + u", text "_s + QString::number(text) +
           u", files "_s + decklines::texts(files);
}

QString briefWithFirst(const QString& text, int files) {
    return brief(u"brief with Ferlo"_s, text) + filesCount(files);
}

QString briefWithSecond(const QString& text, int files) {
    return brief(u"with Harborstead"_s, text) + filesCount(files);
}

QString briefBack(const QString& text) {
    return brief(u"back"_s, text);
}

QString briefNone(const QString& text) {
    return brief(u"none"_s, text);
}

QString lookedIn(int documents, double seconds, const QStringList& picked, const std::optional<QString>& note) {
    // The time is rounded to one decimal, so 1.36 prints as "1.4 s".
    return u"looked in "_s + QString::number(documents) + u" for "_s + QString::asprintf("%.1f", seconds) + u" s: "_s +
           decklines::texts(picked) + u' ' + note.value_or(QString());
}

QString onThisComputer(int documents, const QStringList& picked, const std::optional<QString>& note) {
    return u"on this computer, in "_s + QString::number(documents) + u": "_s + decklines::texts(picked) + u' ' +
           note.value_or(QString());
}

QString fromTheZip(const QStringList& files) {
    return u"from the zip: "_s + decklines::texts(files);
}

QString read(const QString& name, const QString& size, qsizetype characters) {
    return u"read "_s + name + u": "_s + size + u", "_s + QString::number(characters);
}

}  // namespace cardlines
