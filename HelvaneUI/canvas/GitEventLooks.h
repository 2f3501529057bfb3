#pragma once

#include "HelvaneKit/canvas/CanvasBlock.h"
#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The git event block's look and texts for QML: the card, the header, the
// lanes line, the note, the picture's play time and its ease, and the
// "Open PR" button's address.
class GitEventLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont verbFont READ verbFont CONSTANT)
    Q_PROPERTY(QFont lanesFont READ lanesFont CONSTANT)
    Q_PROPERTY(QFont noteFont READ noteFont CONSTANT)
    Q_PROPERTY(QColor doneColor READ doneColor CONSTANT)
    Q_PROPERTY(QColor cardFill READ cardFill CONSTANT)
    Q_PROPERTY(double cardRadius READ cardRadius CONSTANT)
    Q_PROPERTY(double cardPadding READ cardPadding CONSTANT)
    Q_PROPERTY(double rowSpacing READ rowSpacing CONSTANT)
    Q_PROPERTY(double columnSpacing READ columnSpacing CONSTANT)
    Q_PROPERTY(double headSpacing READ headSpacing CONSTANT)
    Q_PROPERTY(double symbolSize READ symbolSize CONSTANT)
    Q_PROPERTY(int noteLines READ noteLines CONSTANT)
    Q_PROPERTY(double playSeconds READ playSeconds CONSTANT)
    Q_PROPERTY(Motion settleSpring READ settleSpring CONSTANT)
    Q_PROPERTY(QString openText READ openText CONSTANT)

public:
    using QObject::QObject;

    static QFont verbFont();
    static QFont lanesFont();
    static QFont noteFont();
    static QColor doneColor();
    static QColor cardFill();
    static double cardRadius() { return 14; }
    static double cardPadding() { return 12; }
    static double rowSpacing() { return 14; }
    static double columnSpacing() { return 3; }
    static double headSpacing() { return 6; }
    static double symbolSize() { return 13; }
    static int noteLines() { return 2; }
    static double playSeconds();
    static Motion settleSpring() { return Motion::spring(0.5, 0.85); }
    static QString openText();

    // The block's texts: {action, verb, symbol, lanes, showsLanes, note,
    // address (empty when there is no button)}.
    Q_INVOKABLE static QVariantMap event(const CanvasBlockValue& block);
    // The picture's eased progress after `elapsed` seconds of playing.
    Q_INVOKABLE static double progressAt(double elapsed);
    // Opens the pull request's address; false for one that is refused.
    Q_INVOKABLE static bool open(const QString& address);
};
