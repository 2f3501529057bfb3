#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// Turns a large paste into the draft into an attachment of its own. A
// change of the draft from `before` to `after` is a paste worth taking out
// when it grows the draft by more than 400 characters or by more than six
// line feeds, and the run it put in (between the text the two share at the
// start and at the end) is longer than 200 characters. Dictated text is
// never taken: nothing is while dictation listens, nor within 1.5 seconds
// of a dictated draft. Characters are graphemes; a carriage return before
// a line feed makes one character that is not a line feed.
namespace pastecapture {

struct Voice {
    bool listening = false;
    QDateTime lastDictated;
    QDateTime now;
};

struct Capture {
    // What the paste put in, whole.
    QString run;
    // The draft without it.
    QString kept;
    bool operator==(const Capture&) const = default;
};

std::optional<Capture> capture(const QString& before, const QString& after, const Voice& voice);

}  // namespace pastecapture
