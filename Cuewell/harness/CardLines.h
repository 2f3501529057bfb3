#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The lines the card branch of the deck-to-talk scenario prints of the talk's
// second file, the briefs that follow the current work, the folder looks and
// the documents read for a call, so a script can compare them.
namespace cardlines {

// "then notes.txt: Deck name, text 120, files ["notes.txt"]"; "NO DECK"
// without a deck.
QString then(const QString& file, const std::optional<QString>& deck, qsizetype text, const QStringList& files);
// The four lines of the brief test; `files` is -1 while no work is current.
QString briefWithFirst(const QString& brief, int files);
QString briefWithSecond(const QString& brief, int files);
QString briefBack(const QString& brief);
QString briefNone(const QString& brief);
// "looked in 12 for 1.4 s: ["a.pdf", "b/c.docx"] note"; it ends with the
// space when there is no note.
QString lookedIn(int documents, double seconds, const QStringList& picked, const std::optional<QString>& note);
// "on this computer, in 12: ["a.pdf"] note".
QString onThisComputer(int documents, const QStringList& picked, const std::optional<QString>& note);
// "from the zip: ["a.zip"]".
QString fromTheZip(const QStringList& files);
// "read a.pdf: 2 pages, 1234".
QString read(const QString& name, const QString& size, qsizetype characters);

}  // namespace cardlines
