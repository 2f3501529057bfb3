#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The fixed texts, fonts, colours, sizes and motion of the agents flow
// block: working blue marks everything active.
class AgentsFlowLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(QString idleText READ idleText CONSTANT)
    Q_PROPERTY(QFont emptyFont READ emptyFont CONSTANT)
    Q_PROPERTY(QFont idleFont READ idleFont CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont lineFont READ lineFont CONSTANT)
    Q_PROPERTY(QFont nameFont READ nameFont CONSTANT)
    Q_PROPERTY(QColor workingBlue READ workingBlue CONSTANT)
    Q_PROPERTY(QColor activeCardFill READ activeCardFill CONSTANT)
    Q_PROPERTY(QColor cardFill READ cardFill CONSTANT)
    Q_PROPERTY(QColor activeBorder READ activeBorder CONSTANT)
    Q_PROPERTY(QColor trackFill READ trackFill CONSTANT)
    Q_PROPERTY(QColor pillFill READ pillFill CONSTANT)
    Q_PROPERTY(double cardWidth MEMBER cardWidth CONSTANT)
    Q_PROPERTY(double cardRadius MEMBER cardRadius CONSTANT)
    Q_PROPERTY(double spacing MEMBER spacing CONSTANT)
    Q_PROPERTY(double markSize MEMBER markSize CONSTANT)
    Q_PROPERTY(double liveDotSize MEMBER liveDotSize CONSTANT)
    Q_PROPERTY(double lineWidth MEMBER lineWidth CONSTANT)
    Q_PROPERTY(double lineHeight MEMBER lineHeight CONSTANT)
    Q_PROPERTY(double dotSize MEMBER dotSize CONSTANT)
    Q_PROPERTY(Motion trackMotion READ trackMotion CONSTANT)
    Q_PROPERTY(int dotPeriod READ dotPeriod CONSTANT)

public:
    using QObject::QObject;

    static constexpr int mostProjects = 8;
    static constexpr int mostWorkers = 4;
    static constexpr double cardWidth = 148;
    static constexpr double cardRadius = 10;
    static constexpr double spacing = 14;
    // The provider tile and the project picture.
    static constexpr double markSize = 18;
    static constexpr double liveDotSize = 5;
    static constexpr double pillPadding = 12;
    static constexpr double pillSpacing = 6;
    // The flow line under a card, and the dot that travels down it.
    static constexpr double lineWidth = 2;
    static constexpr double lineHeight = 14;
    static constexpr double dotSize = 4;

    static QString emptyText();
    static QString idleText();
    static QFont emptyFont();
    static QFont idleFont();
    static QFont titleFont();
    static QFont lineFont();
    static QFont nameFont();
    static QColor workingBlue();
    static QColor activeCardFill();
    static QColor cardFill();
    static QColor activeBorder();
    static QColor trackFill();
    static QColor pillFill();
    // The flow lines grow in over 0.7 s, ease-out, 0.15 s after the block
    // comes on screen.
    static Motion trackMotion();
    // A dot travels down its line in this many milliseconds, again and again.
    static int dotPeriod() { return 900; }
};
