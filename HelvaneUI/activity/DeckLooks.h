#pragma once

#include "HelvaneUI/foundation/Motion.h"
#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The live deck's look table: its words, type, fills, symbols, motion and
// the pulse of the dot that marks running work.
class DeckLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString pillHelp READ pillHelp CONSTANT)
    Q_PROPERTY(QString foldHelp READ foldHelp CONSTANT)
    Q_PROPERTY(QString doneSymbol READ doneSymbol CONSTANT)
    Q_PROPERTY(QString failedSymbol READ failedSymbol CONSTANT)
    Q_PROPERTY(QString unfoldSymbol READ unfoldSymbol CONSTANT)
    Q_PROPERTY(QString foldSymbol READ foldSymbol CONSTANT)
    Q_PROPERTY(QString noProviderSymbol READ noProviderSymbol CONSTANT)
    Q_PROPERTY(QColor pillFill READ pillFill CONSTANT)
    Q_PROPERTY(QColor listFill READ listFill CONSTANT)
    Q_PROPERTY(QColor actionFill READ actionFill CONSTANT)
    Q_PROPERTY(QColor ringTrack READ ringTrack CONSTANT)
    Q_PROPERTY(QFont pillFont READ pillFont CONSTANT)
    Q_PROPERTY(QFont footerFont READ footerFont CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont stageFont READ stageFont CONSTANT)
    Q_PROPERTY(QFont whoFont READ whoFont CONSTANT)
    Q_PROPERTY(QFont timeFont READ timeFont CONSTANT)
    Q_PROPERTY(QFont actionFont READ actionFont CONSTANT)
    Q_PROPERTY(QFont ringFont READ ringFont CONSTANT)
    Q_PROPERTY(QFont chevronFont READ chevronFont CONSTANT)
    Q_PROPERTY(Motion fold READ fold CONSTANT)
    Q_PROPERTY(Motion stageFade READ stageFade CONSTANT)
    Q_PROPERTY(int tooltipDelay READ tooltipDelay CONSTANT)
    Q_PROPERTY(double pulseDot READ pulseDot CONSTANT)
    Q_PROPERTY(double stuckDot READ stuckDot CONSTANT)
    Q_PROPERTY(double pillStuckDot READ pillStuckDot CONSTANT)
    Q_PROPERTY(double listShift READ listShift CONSTANT)

public:
    using QObject::QObject;

    static QString pillHelp() { return QStringLiteral("What is running and what came back"); }
    static QString foldHelp() { return QStringLiteral("Fold the deck"); }
    static QString doneSymbol();
    static QString failedSymbol();
    static QString unfoldSymbol();
    static QString foldSymbol();
    static QString noProviderSymbol();
    static QColor pillFill() { return QColor::fromRgbF(1, 1, 1, 0.06f); }
    static QColor listFill() { return QColor::fromRgbF(1, 1, 1, 0.045f); }
    static QColor actionFill() { return QColor::fromRgbF(1, 1, 1, 0.09f); }
    static QColor ringTrack() { return QColor::fromRgbF(1, 1, 1, 0.12f); }
    static QFont pillFont();
    static QFont footerFont();
    static QFont titleFont();
    static QFont stageFont();
    static QFont whoFont();
    // Equal-width digits.
    static QFont timeFont();
    static QFont actionFont();
    static QFont ringFont();
    static QFont chevronFont();
    // The canvas spring of the notch shell: folding, unfolding and hiding.
    // Everything it moves fades with it and cannot pass its end (the
    // list's and a leaving row's opacity, which the list's shift and the
    // row's height follow), so it ends once the rest of its way is less
    // than half of one of the 255 steps of an opacity: no frame is drawn
    // that changes nothing.
    static Motion fold();
    // A new stage text fading in.
    static Motion stageFade();
    // A tooltip comes once the pointer rests, as the desktop's do.
    static int tooltipDelay() { return 700; }
    static double pulseDot() { return 5; }
    static double stuckDot() { return 5; }
    static double pillStuckDot() { return 6; }
    // How far the list moves in from the bottom edge as it comes.
    static double listShift() { return 8; }

    // A palette colour by its field name ("primary", "success", ...).
    Q_INVOKABLE static QColor tone(const QString& field, const Palette& palette);
    // The pulsing dot's opacity at `seconds` since 1 January 2001, UTC:
    // |sin(1.8 t)| × 0.55 + 0.45, with t taken at steps of 1/15 s, so the
    // dot changes at most 15 times a second; 1 when it stands still.
    Q_INVOKABLE static double pulseOpacity(double seconds, bool still);
};
