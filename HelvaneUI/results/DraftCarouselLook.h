#pragma once

#include "HelvaneKit/results/DraftCarouselData.h"

#include <QList>
#include <QString>

// A batch of drafted messages: how many the batch holds and how many of its
// samples were reviewed, the samples as cards side by side, each with its
// review button, and whether sending is authorised.
struct DraftCarouselLook {
    static constexpr double spacing = 8;
    static constexpr double cardWidth = 250;
    static constexpr double cardHeight = 170;
    static constexpr double cardInset = 13;
    static constexpr double cardSpacing = 6;
    static constexpr double cardRadius = 16;
    static constexpr double buttonGap = 4;
    static constexpr int previewLines = 3;

    struct Card {
        QString id;
        // The kind as written, the position and the batch's total.
        QString position;
        QString recipient;
        QString subject;
        QString preview;
        QString buttonTitle;
    };

    // The total and the kind in lower case with an "s", whatever the total.
    QString batchLine;
    QString reviewCount;
    QList<Card> cards;
    QString footer;

    static DraftCarouselLook of(const DraftCarouselData& data);
};
