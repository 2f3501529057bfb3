#pragma once

#include "HelvaneKit/canvas/CanvasIdea.h"
#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QList>
#include <QString>

// One sticky note of an ideas block: its tint and resting tilt by its
// place, how it lies while it has not come in yet, what it shows of the
// idea, and the text a click sends.
struct IdeaLook {
    QColor tint;
    double tilt = 0;
    // The extra turn of a note that has not come in yet.
    double hiddenTurn = 0;
    QString title;
    bool hasTag = false;
    QString tag;
    // Five dots, filled up to the score.
    QList<bool> dots;
    bool hasDetail = false;
    QString detail;
    QString developText;

    static IdeaLook of(const CanvasIdea& idea, int position);
    static QColor tintAt(int position);
    static QString developTextOf(const QString& title);

    // As many columns of at least 158 as fit, 10 apart; a still picture
    // stands in rows of three.
    static int columnsFor(double width);
    static constexpr double leastColumn = 158;
    static constexpr double spacing = 10;
    static constexpr int staticRow = 3;

    static constexpr int firstDelay = 80;
    static constexpr int nextDelay = 55;
    static Motion entrance();
    static Motion hover();
};

// How a note looks at rest and while the pointer is over it.
struct IdeaHoverLook {
    double turn = 0;
    double scale = 1;
    double borderAlpha = 0;
    double developOpacity = 0;
    double shadowAlpha = 0;
    double shadowRadius = 0;
    double shadowOffset = 0;

    // `tilt` is the note's resting tilt.
    static IdeaHoverLook of(bool hover, double tilt);
};
