#pragma once

#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/views/PanelKinds.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantList>

// A line coloured as it is read: the words already said, the words the
// voice has reached beyond them, and the rest, wrapping as one paragraph.
// Each word is a piece of its own, followed by a space or not as the text
// has it, so the paragraph is drawn from plain text.
struct SpokenText {
    struct Piece {
        QString text;
        PanelKinds::WordTone tone = PanelKinds::WordTone::Ahead;
        bool spaceAfter = false;
        bool operator==(const Piece&) const = default;
    };

    // How far a long line is cut around the reading point.
    static constexpr int room = 120;

    QString said;
    QString voice;
    QString rest;
    QList<Piece> pieces;

    // `window`: show only the part of a long line around the reading point.
    static SpokenText of(const Prompter::Line& line, bool window);
    static QColor colour(PanelKinds::WordTone tone);

    QVariantList piecesVariant() const;

    bool operator==(const SpokenText&) const = default;
};
