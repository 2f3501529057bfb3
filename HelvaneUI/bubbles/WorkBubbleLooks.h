#pragma once

#include "HelvaneUI/foundation/Motion.h"
#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The work bubble's look table: its palette, words, type, fixed whites, sizes, the
// turning arc's period and the spring a card leaves with.
class WorkBubbleLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Palette palette READ palette CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(QString closeHelp READ closeHelp CONSTANT)
    Q_PROPERTY(QString putAwayHelp READ putAwayHelp CONSTANT)
    Q_PROPERTY(QString stopLabel READ stopLabel CONSTANT)
    Q_PROPERTY(QString closeSymbol READ closeSymbol CONSTANT)
    Q_PROPERTY(QFont countFont READ countFont CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont headerCountFont READ headerCountFont CONSTANT)
    Q_PROPERTY(QFont emptyFont READ emptyFont CONSTANT)
    Q_PROPERTY(QFont groupFont READ groupFont CONSTANT)
    Q_PROPERTY(QFont cardTitleFont READ cardTitleFont CONSTANT)
    Q_PROPERTY(QFont amountFont READ amountFont CONSTANT)
    Q_PROPERTY(QFont statusFont READ statusFont CONSTANT)
    Q_PROPERTY(QFont stopFont READ stopFont CONSTANT)
    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(QColor ring READ ring CONSTANT)
    Q_PROPERTY(QColor cardFill READ cardFill CONSTANT)
    Q_PROPERTY(QColor barTrack READ barTrack CONSTANT)
    Q_PROPERTY(QColor putAwayFill READ putAwayFill CONSTANT)
    Q_PROPERTY(double ringLine READ ringLine CONSTANT)
    Q_PROPERTY(double ringInset READ ringInset CONSTANT)
    Q_PROPERTY(double turningOpacity READ turningOpacity CONSTANT)
    Q_PROPERTY(int turnMs READ turnMs CONSTANT)
    Q_PROPERTY(Motion leave READ leave CONSTANT)
    Q_PROPERTY(int tooltipDelay READ tooltipDelay CONSTANT)

public:
    using QObject::QObject;

    // The bubble is black in both schemes: what stands on it takes the
    // dark palette's colours.
    static Palette palette() { return Palette::dark(); }

    static QString title();
    static QString emptyText();
    static QString closeHelp();
    static QString putAwayHelp();
    static QString stopLabel();
    static QString closeSymbol();
    static QFont countFont();
    static QFont titleFont();
    static QFont headerCountFont();
    static QFont emptyFont();
    static QFont groupFont();
    static QFont cardTitleFont();
    static QFont amountFont();
    static QFont statusFont();
    static QFont stopFont();
    static QColor ink() { return Qt::white; }
    static QColor ring();
    static QColor cardFill();
    static QColor barTrack();
    static QColor putAwayFill();
    static double ringLine() { return 3; }
    static double ringInset() { return 7; }
    static double turningOpacity() { return 0.8; }
    // One full turn of the arc of running work without progress.
    static int turnMs() { return 1400; }
    // A card put away leaves with the shell's canvas spring.
    static Motion leave();
    static int tooltipDelay() { return 700; }
};
