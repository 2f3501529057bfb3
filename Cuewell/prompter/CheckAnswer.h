#pragma once

#include <QString>

// Whether a back-end's answer to the start-up check reads as the "ready" it
// was asked for. An AI may dress the word ("Ready.", "I'm ready!"), and an
// answer still arriving may have only its first letters so far; a sentence
// of its own means the AI did not keep to what it was told.
class CheckAnswer {
public:
    // The longest answer, in words, that still counts as "ready".
    static constexpr qsizetype mostWords = 4;

    static bool readsReady(const QString& answer, bool whole);
};
