/*
 * Supplies the audio tile's fixed sizes, colours, symbols and labels to QML as constant
 * properties. The static getters hold no state and know nothing of whether a sound is playing, so
 * the values for play and pause are offered side by side and the reader picks one. The waveform's
 * measures depend on each other: the bar count, bar width and gap together give its full width.
 */
#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The looks of the audio tile for `AudioTile.qml`: the round play button,
// the fixed waveform of 36 bars (6 + 18 × |sin(0.7 i) × cos(0.23 i)|
// high; they do not follow the sound) and the name.
class AudioTileLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(double paddingH READ paddingH CONSTANT)
    Q_PROPERTY(QColor fill READ fill CONSTANT)
    Q_PROPERTY(double buttonSide READ buttonSide CONSTANT)
    Q_PROPERTY(QColor buttonFill READ buttonFill CONSTANT)
    Q_PROPERTY(QColor buttonMark READ buttonMark CONSTANT)
    Q_PROPERTY(double buttonMarkSize READ buttonMarkSize CONSTANT)
    Q_PROPERTY(QString playSymbol READ playSymbol CONSTANT)
    Q_PROPERTY(QString pauseSymbol READ pauseSymbol CONSTANT)
    Q_PROPERTY(QString playLabel READ playLabel CONSTANT)
    Q_PROPERTY(QString pauseLabel READ pauseLabel CONSTANT)
    Q_PROPERTY(QVariantList barHeights READ barHeights CONSTANT)
    Q_PROPERTY(double barWidth READ barWidth CONSTANT)
    Q_PROPERTY(double barSpacing READ barSpacing CONSTANT)
    Q_PROPERTY(double waveformWidth READ waveformWidth CONSTANT)
    Q_PROPERTY(QColor barFill READ barFill CONSTANT)
    Q_PROPERTY(QColor playingBarFill READ playingBarFill CONSTANT)
    Q_PROPERTY(QFont nameFont READ nameFont CONSTANT)
    Q_PROPERTY(Motion toggle READ toggle CONSTANT)

public:
    using QObject::QObject;

    // Sets both the length of barHeights() and the number of bars in waveformWidth(), so the list
    // and the width change together.
    static constexpr int barCount = 36;

    static double spacing() { return 12; }
    static double paddingH() { return 12; }
    static QColor fill() { return QColor::fromRgbF(1, 1, 1, 0.05F); }
    static double buttonSide() { return 36; }
    // Nearly opaque white, so the black mark on it keeps its contrast whatever lies behind the
    // tile.
    static QColor buttonFill() { return QColor::fromRgbF(1, 1, 1, 0.92F); }
    static QColor buttonMark() { return Qt::black; }
    static double buttonMarkSize() { return 14; }
    static QString playSymbol() { return QStringLiteral("play.fill"); }
    static QString pauseSymbol() { return QStringLiteral("pause.fill"); }
    static QString playLabel() { return QStringLiteral("Play"); }
    static QString pauseLabel() { return QStringLiteral("Pause"); }
    // Depends on the index alone, so the waveform looks the same for every sound and each time it
    // is drawn.
    static double barHeight(int index);
    static QVariantList barHeights();
    // Equal to the gap, so bars and gaps alternate evenly, one bar starting every 5. Changing
    // either value also changes waveformWidth().
    static double barWidth() { return 2.5; }
    static double barSpacing() { return 2.5; }
    static double waveformWidth();
    static QColor barFill() { return QColor::fromRgbF(1, 1, 1, 0.35F); }
    // The same white as barFill at a higher alpha, 0.75 against 0.35, so only the brightness of
    // the bars differs between the two.
    static QColor playingBarFill() { return QColor::fromRgbF(1, 1, 1, 0.75F); }
    static QFont nameFont();
    static Motion toggle() { return Motion::spring(0.25, 0.8); }
};
