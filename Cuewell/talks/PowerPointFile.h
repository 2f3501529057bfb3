#pragma once

#include "Cuewell/talks/Deck.h"
#include "Platform/result/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <variant>

// Reads a PowerPoint presentation (PPTX) into slides: for every visible
// slide its text blocks with their places, its speaker notes and its click
// builds. Only the presentation, the slides, their relationships and the
// notes are unpacked, each part within bounds of memory and disk; elements
// are matched by local name, so namespace prefixes never matter.
// Synchronous: call it off the GUI thread.
class PowerPointFile {
public:
    // Bytes one part may declare and be read with, and all parts together.
    static constexpr qint64 partLimit = 64 * 1024 * 1024;
    static constexpr qint64 partsLimit = 256 * 1024 * 1024;
    // The unpack is ended past this, and the file counts as unreadable.
    static constexpr std::chrono::seconds toolTime{60};
    // Characters of a paragraph a block keeps.
    static constexpr qsizetype blockCharacters = 600;

    // An unreadable presentation, or why its temporary folder could not be
    // made.
    using Trouble = Deck::ReadTrouble;

    // The visible slides in presentation order, without pieces; none when
    // no visible slide can be read. A file whose presentation part cannot
    // be read (not a zip archive, too large, damaged) is unreadable.
    static platform::Result<QList<DeckSlide>, Trouble> slides(const QString& path);

    // One page for each visible slide, for the prompter: its block texts,
    // then its notes; none when the file cannot be read.
    static QStringList pages(const QString& path);
};
