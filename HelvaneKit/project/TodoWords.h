#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// How the to-do utilities cut and normalise words. Characters are grapheme
// clusters, taken by their first scalar, so a decomposed ü ("u" and a
// combining diaeresis) never splits "bugün"; words come out composed (NFC),
// so they compare equal to the vocabulary however they were typed.
namespace todowords {

// The runs of letters of a text, in order; every other character cuts
// ("today's" gives "today" and "s").
QStringList letterWords(QStringView text);

// Lower-cased, without apostrophes (' and ’), every character that is no
// letter, number or "?" made a space, and the pieces joined by single
// spaces: "That's done!" gives "thats done".
QString normalised(QStringView text);

// A normalised text without its day words: "call mom tomorrow" gives
// "call mom".
QString dateless(QStringView normalisedText);

}  // namespace todowords
